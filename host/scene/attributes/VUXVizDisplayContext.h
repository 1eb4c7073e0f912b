#pragma once

#include <array>

#include "host/kernel/VUXBaseUnknown.h"
#include "host/scene/attributes/VUXLineAttributes.h"

/// The line types and thicknesses of one document. A new context has the standard ones.
class VUXVizDisplayContext : public VUXBaseUnknown {
public:
    VUXVizDisplayContext();

    VUXLinetypeTable& GetLineTypeTable() { return _linetypes; }
    const VUXLinetypeTable& GetLineTypeTable() const { return _linetypes; }

    void SetLinetype(int iSlot, unsigned short iPattern, unsigned short iFactor, unsigned short iKind) {
        _linetypes.SetStipple(iSlot, iPattern, iFactor, iKind);
    }
    void SetLinetypeSegments(int iSlot, int iCount, const float* iSegments) {
        _linetypes.SetSegments(iSlot, iCount, iSegments);
    }

    /// An index outside the table reads as 1.
    float GetThicknessInMM(int iIndex) const { return At(iIndex).millimetres; }
    int GetThicknessInPixel(int iIndex) const { return At(iIndex).pixels; }

    /// Each array has kEditableThicknessCount entries, the first for index 1. Entries whose flag is 0 are skipped.
    void SetThicknessTable(const short* iPixels, const float* iMillimetres, const short* iUsed);

private:
    struct Thickness {
        int pixels;
        float millimetres;
    };

    const Thickness& At(int iIndex) const {
        return _thicknesses[iIndex >= 1 && iIndex <= kThicknessCount ? iIndex - 1 : 0];
    }

    VUXLinetypeTable _linetypes;
    std::array<Thickness, kThicknessCount> _thicknesses;
};
