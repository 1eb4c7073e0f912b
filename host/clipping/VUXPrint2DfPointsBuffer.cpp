/*
 * Reads and rewrites float points in the caller's own arrays through two pointers and a common
 * stride. A missing array or a negative count gives a view of no points, so the loops never touch
 * a null pointer.
 */
#include "host/clipping/VUXPrint2DfPointsBuffer.h"

#include "host/clipping/algorithms/Rings.h"

VUXPrint2DfPointsBuffer::VUXPrint2DfPointsBuffer(int iCount, const float* iX, const float* iY, std::ptrdiff_t iStride)
    : _count(iX && iY ? std::max(iCount, 0) : 0), _stride(iStride), _x(iX), _y(iY) {}

// The cast picks the constructor for constant points; without it this one would delegate to
// itself.
VUXPrint2DfPointsBuffer::VUXPrint2DfPointsBuffer(int iCount, float* ioX, float* ioY, std::ptrdiff_t iStride)
    : VUXPrint2DfPointsBuffer(iCount, static_cast<const float*>(ioX), ioY, iStride) {
    _writableX = ioX;
    _writableY = ioY;
}

std::vector<VUXMathPoint2D> VUXPrint2DfPointsBuffer::GetPoints() const {
    std::vector<VUXMathPoint2D> points(_count);
    for (int i = 0; i < _count; ++i) points[i] = VUXMathPoint2D(GetPoint(i));
    return points;
}

void VUXPrint2DfPointsBuffer::InvertListPointsOrder() {
    if (!_writableX) return;
    for (int low = 0, high = _count - 1; low < high; ++low, --high) {
        const VUXMathPoint2Df first = GetPoint(low);
        SetPoint(low, GetPoint(high));
        SetPoint(high, first);
    }
}

int VUXPrint2DfPointsBuffer::RemoveDuplicateVertices() {
    if (!_writableX) return _count;
    std::vector<VUXMathPoint2D> distinct;
    // Each point is compared with those already kept, so the work grows with the square of the
    // count.
    for (const VUXMathPoint2D& point : GetPoints()) {
        const auto repeats = [&](const VUXMathPoint2D& iEarlier) {
            return point.DistanceTo(iEarlier) <= vuxhost::RoundingAt(point);
        };
        if (std::ranges::none_of(distinct, repeats)) distinct.push_back(point);
    }
    // The count shrinks first because it bounds the loop below. For A, B, A the view ends with A,
    // B, and the caller's third slot keeps its old value.
    _count = static_cast<int>(distinct.size());
    for (int i = 0; i < _count; ++i) SetPoint(i, VUXMathPoint2Df(distinct[i]));
    return _count;
}

void VUXPrint2DfPointsBuffer::SetPoint(int iIndex, const VUXMathPoint2Df& iPoint) {
    _writableX[iIndex * _stride] = iPoint.x;
    _writableY[iIndex * _stride] = iPoint.y;
}
