#pragma once

#include <vector>

#include "host/clipping/VUXPrt2DElements.h"
#include "host/clipping/VUXPrt2DPolyPolygon.h"
#include "host/clipping/algorithms/Rings.h"

// Every kind of line is cut the same way: find the parameters at which it meets the border, then ask of each stretch
// between them whether it lies in the region.

namespace vuxhost {

/// The pieces are given only when the state is Cut.
template <class Piece>
struct CutResult {
    VUXPrt2DClipState state = VUXPrt2DClipState::Outside;
    std::vector<Piece> pieces;
};

CutResult<Ring> CutPolyline(const VUXPrt2DPolyPolygon& iRegion, RingView iPoints);
CutResult<Ring> CutPolyBezier(const VUXPrt2DPolyPolygon& iRegion, RingView iControlPoints, int iDegree);
CutResult<VUXPrt2DArc> CutArc(const VUXPrt2DPolyPolygon& iRegion, const VUXPrt2DArc& iArc);

VUXPrt2DBox BoxOfArc(const VUXPrt2DArc& iArc);

}  // namespace vuxhost
