/*
 * Builds path segments through one factory for each type and stores them in a path in drawing
 * order. Factories other than `Close` record the end point as the target, so a reader finds where
 * the next segment starts without working it out from the type.
 */
#include "host/canvas/model/VUXPrtPathElt.h"

#include "host/canvas/model/PathFlattening.h"
#include "host/canvas/model/VUXPrtStructureElts.h"

VUXImplementClass(VUXPrtPathElt, VUXPrtShapeElt);

// The target has no meaning here, so a reader must itself remember where the sub-path began.
VUXPrtPathSeg VUXPrtPathSeg::Close() { return {VUXPrtPathSegType::Close, {}}; }

VUXPrtPathSeg VUXPrtPathSeg::MoveTo(const VUXMathPoint2D& iTarget) { return {VUXPrtPathSegType::MoveTo, iTarget}; }

VUXPrtPathSeg VUXPrtPathSeg::LineTo(const VUXMathPoint2D& iTarget) { return {VUXPrtPathSegType::LineTo, iTarget}; }

VUXPrtPathSeg VUXPrtPathSeg::CurveToCubic(const VUXMathPoint2D& iControl1, const VUXMathPoint2D& iControl2,
                                          const VUXMathPoint2D& iTarget) {
    VUXPrtPathSeg segment(VUXPrtPathSegType::CurveToCubic, iTarget);
    segment._control1 = iControl1;
    segment._control2 = iControl2;
    return segment;
}

VUXPrtPathSeg VUXPrtPathSeg::CurveToQuad(const VUXMathPoint2D& iControl, const VUXMathPoint2D& iTarget) {
    // The single control point goes in the first slot; the second keeps its default.
    VUXPrtPathSeg segment(VUXPrtPathSegType::CurveToQuad, iTarget);
    segment._control1 = iControl;
    return segment;
}

VUXPrtPathSeg VUXPrtPathSeg::ArcTo(const VUXPrtPathArc& iArc) {
    // The end angle is start plus sweep, and a negative sweep runs clockwise: 2.0 and -0.5 end at
    // 1.5.
    VUXPrtPathSeg segment(VUXPrtPathSegType::Arc, vuxhost::PointOnEllipse(iArc, iArc.startAngle + iArc.sweepAngle));
    segment._arc = iArc;
    return segment;
}

VUXPrtPathElt::VUXPrtPathElt() = default;
VUXPrtPathElt::~VUXPrtPathElt() = default;

VUXPrtPathElt::VUXPrtPathElt(const std::vector<VUXPrtPathSeg>& iSegments) {
    _segments.reserve(iSegments.size());
    // Each segment is copied, so later changes to `iSegments` do not reach the path.
    for (const VUXPrtPathSeg& segment : iSegments) AddSegment(std::make_unique<VUXPrtPathSeg>(segment));
}
