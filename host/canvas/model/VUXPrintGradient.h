#pragma once

#include <array>
#include <vector>

#include "host/kernel/VUXBaseUnknown.h"
#include "host/math/VUXMath2D.h"
#include "host/math/VUXMathMatrices.h"

/// What a gradient paints beyond its first and last stop.
enum class VUXPrintSpreadMethod : int { Pad = 0, Reflect = 1, Repeat = 2 };

struct VUXPrintGradientStop {
    float offset = 0.0f;           ///< 0 to 1
    std::array<float, 4> color{};  ///< Red, green, blue and alpha, 0 to 1, not premultiplied
};

/// A colour ramp laid out by two points and a radius in a frame of its own.
class VUXPrintGradient : public VUXBaseUnknown {
    VUXDeclareClass;

public:
    /// An independent copy of the same kind. The caller owns its one reference.
    virtual VUXPrintGradient* Clone() const = 0;

    /// Maps the gradient's frame to the coordinates it paints in; the identity at first.
    const VUXMath3x3Matrix& GetMatrix() const { return _matrix; }
    void SetMatrix(const VUXMath3x3Matrix& iMatrix) { _matrix = iMatrix; }

    VUXPrintSpreadMethod GetSpreadMethod() const { return _spread; }
    void SetSpreadMethod(VUXPrintSpreadMethod iSpread) { _spread = iSpread; }

    /// In the order of their offsets.
    const std::vector<VUXPrintGradientStop>& GetStops() const { return _stops; }
    void AddStop(const VUXPrintGradientStop& iStop) { _stops.push_back(iStop); }

    /// The start of a linear gradient, the centre of a radial one.
    const VUXMathPoint2D& GetPoint1() const { return _point1; }
    /// The end of a linear gradient, the focus of a radial one.
    const VUXMathPoint2D& GetPoint2() const { return _point2; }
    /// 0 for a linear gradient.
    double GetRadius() const { return _radius; }

protected:
    VUXPrintGradient(const VUXMathPoint2D& iPoint1, const VUXMathPoint2D& iPoint2, double iRadius);

    /// Gives `ioCopy` this gradient's matrix, spread and stops, and returns it.
    VUXPrintGradient* CopyRampInto(VUXPrintGradient* ioCopy) const;

private:
    VUXMath3x3Matrix _matrix;
    VUXPrintSpreadMethod _spread = VUXPrintSpreadMethod::Pad;
    std::vector<VUXPrintGradientStop> _stops;
    VUXMathPoint2D _point1;
    VUXMathPoint2D _point2;
    double _radius;
};

/// Offset 0 lies at the start, offset 1 at the end.
class VUXPrintGradientLinear : public VUXPrintGradient {
    VUXDeclareClass;

public:
    VUXPrintGradientLinear(const VUXMathPoint2D& iStart, const VUXMathPoint2D& iEnd);
    VUXPrintGradient* Clone() const override;
};

/// Offset 0 lies at the focus, offset 1 on the circle.
class VUXPrintGradientRadial : public VUXPrintGradient {
    VUXDeclareClass;

public:
    VUXPrintGradientRadial(const VUXMathPoint2D& iCenter, const VUXMathPoint2D& iFocus, double iRadius);
    VUXPrintGradient* Clone() const override;
};
