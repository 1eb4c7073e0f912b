#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "host/kernel/VUXNumbers.h"
#include "host/windows/ClassLibrary.h"

/// Small things that the parts of the GDI generator share.
namespace vuxprt {

// Roundings to device units, which saturate instead of overflowing.

inline int FloorUnits(double iValue) { return VUXToInt(std::floor(iValue)); }
inline int CeilUnits(double iValue) { return VUXToInt(std::ceil(iValue)); }
inline int NearestUnits(double iValue) { return FloorUnits(iValue + 0.5); }

inline POINT ToUnits(float iUnitsPerMillimetre, float iX, float iY) {
    return {FloorUnits(iUnitsPerMillimetre * iX), FloorUnits(iUnitsPerMillimetre * iY)};
}

inline std::vector<POINT> ToUnits(float iUnitsPerMillimetre, std::size_t iCount, const float* iPoints) {
    std::vector<POINT> points(iCount);
    for (std::size_t i = 0; i < iCount; ++i)
        points[i] = ToUnits(iUnitsPerMillimetre, iPoints[2 * i], iPoints[2 * i + 1]);
    return points;
}

/// A wrapper that owns a new drawing object; null when the object could not be made.
template <class Wrapper>
std::unique_ptr<Wrapper> Wrap(HGDIOBJ iObject) {
    auto wrapper = std::make_unique<Wrapper>();
    return wrapper->Attach(iObject) ? std::move(wrapper) : nullptr;
}

/// Keeps an object selected in a device context for as long as it lives.
class ScopedSelection {
public:
    ScopedSelection(HDC iDC, HGDIOBJ iObject) : _dc(iDC), _previous(SelectObject(iDC, iObject)) {}
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;
    ~ScopedSelection() { SelectObject(_dc, _previous); }

private:
    HDC _dc;
    HGDIOBJ _previous;
};

}  // namespace vuxprt
