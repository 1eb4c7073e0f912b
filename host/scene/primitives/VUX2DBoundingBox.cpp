/*
 * Grows an upright box point by point; constructors and union all go through Add, which keeps each
 * minimum at or below its maximum.
 */
#include "host/scene/primitives/VUX2DBoundingBox.h"

#include <algorithm>
#include <cmath>

VUX2DBoundingBox::VUX2DBoundingBox(float iXMin, float iXMax, float iYMin, float iYMax) {
    Add(iXMin, iYMin);
    Add(iXMax, iYMax);
}

VUX2DBoundingBox::VUX2DBoundingBox(std::span<const float> iPoints) {
    // An odd last float is ignored.
    for (std::size_t i = 0; i + 1 < iPoints.size(); i += 2) Add(iPoints[i], iPoints[i + 1]);
}

void VUX2DBoundingBox::GetParameter(float& oXMin, float& oXMax, float& oYMin, float& oYMax) const {
    oXMin = _xMin;
    oXMax = _xMax;
    oYMin = _yMin;
    oYMax = _yMax;
}

void VUX2DBoundingBox::Add(float iX, float iY) {
    if (std::isnan(iX) || std::isnan(iY)) return;
    // The first point replaces the initial zeros, which would otherwise pull the origin into the
    // box.
    _xMin = _empty ? iX : std::min(_xMin, iX);
    _xMax = _empty ? iX : std::max(_xMax, iX);
    _yMin = _empty ? iY : std::min(_yMin, iY);
    _yMax = _empty ? iY : std::max(_yMax, iY);
    _empty = false;
}

VUX2DBoundingBox& VUX2DBoundingBox::operator+=(const VUX2DBoundingBox& iOther) {
    // An empty box would add its zeros as a point.
    if (!iOther._empty) {
        Add(iOther._xMin, iOther._yMin);
        Add(iOther._xMax, iOther._yMax);
    }
    return *this;
}
