/*
 * Builds linear and radial gradients and clones them. Each Clone passes the geometry to its own
 * constructor, as the base has no setters for it, and CopyRampInto fills in the rest.
 */
#include "host/canvas/model/VUXPrintGradient.h"

VUXImplementClass(VUXPrintGradient, VUXBaseUnknown);
VUXImplementClass(VUXPrintGradientLinear, VUXPrintGradient);
VUXImplementClass(VUXPrintGradientRadial, VUXPrintGradient);

VUXPrintGradient::VUXPrintGradient(const VUXMathPoint2D& iPoint1, const VUXMathPoint2D& iPoint2, double iRadius)
    : _point1(iPoint1), _point2(iPoint2), _radius(iRadius) {}

// A new field that the constructors do not take must be copied here, or clones lose it. The stops
// are copied by value, so adding one to a clone leaves the original alone.
VUXPrintGradient* VUXPrintGradient::CopyRampInto(VUXPrintGradient* ioCopy) const {
    ioCopy->_matrix = _matrix;
    ioCopy->_spread = _spread;
    ioCopy->_stops = _stops;
    return ioCopy;
}

VUXPrintGradientLinear::VUXPrintGradientLinear(const VUXMathPoint2D& iStart, const VUXMathPoint2D& iEnd)
    : VUXPrintGradient(iStart, iEnd, 0.0) {}

VUXPrintGradient* VUXPrintGradientLinear::Clone() const {
    return CopyRampInto(new VUXPrintGradientLinear(GetPoint1(), GetPoint2()));
}

VUXPrintGradientRadial::VUXPrintGradientRadial(const VUXMathPoint2D& iCenter, const VUXMathPoint2D& iFocus,
                                               double iRadius)
    : VUXPrintGradient(iCenter, iFocus, iRadius) {}

VUXPrintGradient* VUXPrintGradientRadial::Clone() const {
    return CopyRampInto(new VUXPrintGradientRadial(GetPoint1(), GetPoint2(), GetRadius()));
}
