#pragma once

#include <vector>

#include "host/math/VUXMath2D.h"

/// A view on a caller's float points, whichever way they are laid out. The operations that change the points work in
/// place, and do nothing on a view of constant points.
class VUXPrint2DfPointsBuffer {
public:
    int GetNbPoints() const { return _count; }
    /// Points count from 0.
    VUXMathPoint2Df GetPoint(int iIndex) const { return {_x[iIndex * _stride], _y[iIndex * _stride]}; }
    std::vector<VUXMathPoint2D> GetPoints() const;

    void InvertListPointsOrder();
    /// Keeps the first of the points that are equal within rounding, wherever they stand; answers the number left.
    int RemoveDuplicateVertices();

protected:
    VUXPrint2DfPointsBuffer(int iCount, const float* iX, const float* iY, std::ptrdiff_t iStride);
    VUXPrint2DfPointsBuffer(int iCount, float* ioX, float* ioY, std::ptrdiff_t iStride);

private:
    void SetPoint(int iIndex, const VUXMathPoint2Df& iPoint);

    int _count;
    std::ptrdiff_t _stride;
    const float* _x;
    const float* _y;
    float* _writableX = nullptr;
    float* _writableY = nullptr;
};

/// Points given as x, y pairs.
class VUXPrint2DfPointsBufByPts : public VUXPrint2DfPointsBuffer {
public:
    VUXPrint2DfPointsBufByPts(int iCount, const float* iPoints)
        : VUXPrint2DfPointsBuffer(iCount, iPoints, iPoints ? iPoints + 1 : nullptr, 2) {}
    VUXPrint2DfPointsBufByPts(int iCount, float* ioPoints)
        : VUXPrint2DfPointsBuffer(iCount, ioPoints, ioPoints ? ioPoints + 1 : nullptr, 2) {}
};

/// Points given as one array of x and one of y.
class VUXPrint2DfPointsBufByAxes : public VUXPrint2DfPointsBuffer {
public:
    VUXPrint2DfPointsBufByAxes(int iCount, float* ioX, float* ioY) : VUXPrint2DfPointsBuffer(iCount, ioX, ioY, 1) {}
};
