/*
 * Fills a new context with the standard thicknesses and lets a caller replace the flagged ones.
 */
#include "host/scene/attributes/VUXVizDisplayContext.h"

VUXVizDisplayContext::VUXVizDisplayContext() {
    for (int index = 1; index <= kThicknessCount; ++index) {
        _thicknesses[index - 1] = {VUXGetPixelThickness(index, 0), VUXGetMMThickness(index, 0)};
    }
}

void VUXVizDisplayContext::SetThicknessTable(const short* iPixels, const float* iMillimetres, const short* iUsed) {
    if (!iPixels || !iMillimetres || !iUsed) return;
    for (int i = 0; i < kEditableThicknessCount; ++i) {
        // Entry i belongs to thickness index i + 1; those past kEditableThicknessCount keep their
        // standard values.
        if (iUsed[i]) _thicknesses[i] = {iPixels[i], iMillimetres[i]};
    }
}
