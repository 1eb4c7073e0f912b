#pragma once

#include <algorithm>
#include <limits>
#include <span>

#include "host/math/VUXMath2D.h"

/// An upright rectangle; empty by default.
struct VUXPrt2DBox {
    double xMin = std::numeric_limits<double>::infinity();
    double xMax = -std::numeric_limits<double>::infinity();
    double yMin = std::numeric_limits<double>::infinity();
    double yMax = -std::numeric_limits<double>::infinity();

    static VUXPrt2DBox Around(std::span<const VUXMathPoint2D> iPoints) {
        VUXPrt2DBox box;
        for (const VUXMathPoint2D& point : iPoints) box.Add(point);
        return box;
    }

    /// Grows to hold the point. A coordinate that is not a number leaves the box for ever not finite.
    void Add(const VUXMathPoint2D& iPoint) {
        xMin = std::min(xMin, iPoint.x);
        xMax = std::max(xMax, iPoint.x);
        yMin = std::min(yMin, iPoint.y);
        yMax = std::max(yMax, iPoint.y);
        if (std::isunordered(iPoint.x, iPoint.y)) xMax = std::numeric_limits<double>::infinity();
    }

    /// False for an empty box too.
    bool IsFinite() const { return std::isfinite((xMax - xMin) + (yMax - yMin)); }

    bool Contains(const VUXMathPoint2D& iPoint) const {
        return xMin <= iPoint.x && iPoint.x <= xMax && yMin <= iPoint.y && iPoint.y <= yMax;
    }

    bool Contains(const VUXPrt2DBox& iOther) const {
        return xMin <= iOther.xMin && iOther.xMax <= xMax && yMin <= iOther.yMin && iOther.yMax <= yMax;
    }

    bool Meets(const VUXPrt2DBox& iOther) const {
        return xMin <= iOther.xMax && iOther.xMin <= xMax && yMin <= iOther.yMax && iOther.yMin <= yMax;
    }

    VUXPrt2DBox Grown(double iMargin) const { return {xMin - iMargin, xMax + iMargin, yMin - iMargin, yMax + iMargin}; }
};
