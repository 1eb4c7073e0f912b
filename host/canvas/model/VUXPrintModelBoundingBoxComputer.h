#pragma once

#include "host/canvas/model/PlaneGeometry.h"
#include "host/canvas/model/VUXPrtGraphicPrimitiveElt.h"

/// Measures the geometry of elements, without stroke widths and whatever their clip paths, masks and filters.
class VUXPrintModelBoundingBoxComputer {
public:
    /// The box of an element and its visible descendants in the coordinates of its parent.
    /// Returns 1; or 0, with a box of zeros, when there is no geometry.
    int Compute(VUXPrtGraphicPrimitiveElt* iElement, double& oXMin, double& oXMax, double& oYMin, double& oYMax) const;
};

namespace vuxhost {

/// The same box, measured in the frame that `iToFrame` maps the parent's coordinates to.
Bounds MeasureElement(VUXPrtGraphicPrimitiveElt& iElement, const VUXMath3x3Matrix& iToFrame);

}  // namespace vuxhost
