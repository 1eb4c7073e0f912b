/*
 * Finds the thickness index nearest to a width in millimetres, records what was chosen and passes
 * the record to the display context on request. Without a context the global thickness functions
 * answer instead.
 */
#include "drivers/rep/ThicknessTable.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "host/scene/attributes/VUXVizDisplayContext.h"

namespace vuxprt {
namespace {

constexpr int kLastRecordedIndex = 54;

}  // namespace

ThicknessTable::ThicknessTable(VUXVizDisplayContext* iContext) : _context(iContext) {
    _pixels.fill(1);
    _millimetres.fill(1.0f);
}

int ThicknessTable::Select(float iWidth) {
    // Of two equally near thicknesses the lower index wins.
    const int index = std::ranges::min(std::views::iota(1, kThicknessCount + 1), {}, [&](int iIndex) {
        return std::abs((_context ? _context->GetThicknessInMM(iIndex) : VUXGetMMThickness(iIndex, 0)) - iWidth);
    });
    // Indices count from 1 and slots from 0; higher indices are returned but not recorded.
    if (index <= kLastRecordedIndex) {
        const int pixels = _context ? _context->GetThicknessInPixel(index) : VUXGetPixelThickness(index, 0);
        _pixels[index - 1] = static_cast<short>(pixels);
        _millimetres[index - 1] = iWidth;
    }
    return index;
}

void ThicknessTable::SendToContext() const {
    if (!_context) return;
    std::array<short, kEditableThicknessCount> used;
    used.fill(1);
    _context->SetThicknessTable(_pixels.data(), _millimetres.data(), used.data());
}

}  // namespace vuxprt
