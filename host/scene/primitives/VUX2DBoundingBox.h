#pragma once

#include <span>

/// An upright box in the plane of a rep. It may be empty.
class VUX2DBoundingBox {
public:
    VUX2DBoundingBox() = default;
    /// The ends of each axis may come in either order.
    VUX2DBoundingBox(float iXMin, float iXMax, float iYMin, float iYMax);
    /// The box around points of two floats each.
    explicit VUX2DBoundingBox(std::span<const float> iPoints);

    bool IsEmpty() const { return _empty; }
    /// An empty box reads zeros.
    void GetParameter(float& oXMin, float& oXMax, float& oYMin, float& oYMax) const;

    /// A point with a coordinate that is not a number is left out.
    void Add(float iX, float iY);
    VUX2DBoundingBox& operator+=(const VUX2DBoundingBox& iOther);

private:
    float _xMin = 0;
    float _xMax = 0;
    float _yMin = 0;
    float _yMax = 0;
    bool _empty = true;
};
