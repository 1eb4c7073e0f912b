/*
 * Registers the structural element classes and breaks a path down into simpler shapes.
 * VUXPrtGroupElt::BuildFromPathElt flattens the path into contours, fills them together as one
 * area and strokes each as a polyline. The group takes over the path's transform and effects,
 * while paint and opacity go to the pieces, so gradients are corrected for the transform on the
 * way.
 */
#include "host/canvas/model/VUXPrtStructureElts.h"

#include "host/canvas/model/PathFlattening.h"
#include "host/canvas/model/VUXPrtFilterContainerElt.h"
#include "host/canvas/model/VUXPrtShapeElts.h"

VUXImplementClass(VUXPrtGroupElt, VUXPrtNodeTreeElt);
VUXImplementClass(VUXPrtSwitchElt, VUXPrtNodeTreeElt);
VUXImplementClass(VUXPrtSymbolElt, VUXPrtNodeTreeElt);
VUXImplementClass(VUXPrtPatternElt, VUXPrtNodeTreeElt);
VUXImplementClass(VUXPrtClipPathElt, VUXPrtNodeTreeElt);
VUXImplementClass(VUXPrtMaskElt, VUXPrtNodeTreeElt);
VUXImplementClass(VUXPrtClosedFigureElt, VUXPrtShapeElt);
VUXImplementClass(VUXPrtClosedFigureRegionElt, VUXPrtShapeElt);

namespace {

/// A path's gradient is placed in its parent's coordinates, but the pieces lie below the path's transform.
template <class Paint>
Paint BelowTransform(Paint iPaint, const VUXPrtTransformAttributes& iTransform) {
    VUXMath3x3Matrix matrix, inverse;
    // Without a gradient or a transform, or when the matrix has no inverse, the paint stays as it
    // is.
    if (!iPaint.GetGradient() || !iTransform.GetTransformationMatrix(matrix) || !matrix.Inverse(inverse)) return iPaint;
    // The change goes to a clone, so the path's own gradient keeps its matrix.
    auto gradient = VUXAdopt(iPaint.GetGradient()->Clone());
    // The group applies the path's matrix M to its pieces, and M * inverse(M) * G is G again.
    // Under a move by 10 in x, an identity gradient matrix becomes a move by -10.
    gradient->SetMatrix(inverse * gradient->GetMatrix());
    iPaint.SetGradient(std::move(gradient));
    return iPaint;
}

// An area rather than a closed figure: only an area keeps its corners where it runs off the page.
VUXRef<VUXPrtShapeElt> BuildArea(const VUXPrtPathElt& iPath, const std::vector<vuxhost::Contour>& iContours) {
    std::vector<std::vector<VUXMathPoint2D>> rings;
    // One or two points enclose nothing and add no ring, but BuildOutline still gets such
    // contours.
    for (const vuxhost::Contour& contour : iContours)
        if (contour.points.size() > 2) rings.push_back(contour.points);
    VUXRef<VUXPrtShapeElt> area = VUXMakeRef<VUXPrtPolyPolygonElt>(rings);
    area->SetDrawStyle(VUXPrtDrawStyle::kFill);
    area->SetFillAttributes(BelowTransform(iPath.GetFillAttributes(), iPath.GetTransformAttributes()));
    area->SetOpacity(iPath.GetOpacity());
    return area;
}

VUXRef<VUXPrtShapeElt> BuildOutline(const VUXPrtPathElt& iPath, vuxhost::Contour iContour) {
    // The closing segment is spelled out by repeating the first point: a triangle of 3 points
    // becomes 4. A closed contour must therefore hold at least one point.
    if (iContour.closed) iContour.points.push_back(iContour.points.front());
    VUXRef<VUXPrtShapeElt> outline = VUXMakeRef<VUXPrtPolylineElt>(std::move(iContour.points));
    outline->SetStrokeAttributes(BelowTransform(iPath.GetStrokeAttributes(), iPath.GetTransformAttributes()));
    outline->SetOpacity(iPath.GetOpacity());
    return outline;
}

void CopyIdentityAndEffects(const VUXPrtPathElt& iPath, VUXPrtGroupElt& oGroup) {
    oGroup.SetId(iPath.GetId());
    oGroup.SetTitle(iPath.GetTitle());
    oGroup.SetTransformAttributes(iPath.GetTransformAttributes());
    oGroup.SetAdobeAttributes(iPath.GetAdobeAttributes());
    oGroup.SetClipPath(VUXRetain(iPath.GetClipPath()));
    oGroup.SetMask(VUXRetain(iPath.GetMask()));
    oGroup.SetFilter(VUXRetain(iPath.GetFilter()));
}

}  // namespace

VUXPrtGroupElt* VUXPrtGroupElt::BuildFromPathElt(VUXPrtPathElt* iPath) {
    using namespace VUXPrtDrawStyle;
    if (!iPath) return nullptr;
    const bool filled = iPath->GetDrawStyle() & (kFill | kPatternFill);
    const bool stroked = iPath->GetDrawStyle() & kStroke;
    if (!filled && (!stroked || (iPath->GetDrawStyle() & kHidden))) return nullptr;
    std::vector<vuxhost::Contour> contours = vuxhost::FlattenPath(*iPath);
    if (contours.empty()) return nullptr;

    auto group = VUXMakeRef<VUXPrtGroupElt>();
    CopyIdentityAndEffects(*iPath, *group);
    // The area has to be built first, because the loop below moves the points out of the contours.
    if (filled) group->AddChild(BuildArea(*iPath, contours));
    if (stroked)
        for (vuxhost::Contour& contour : contours) group->AddChild(BuildOutline(*iPath, std::move(contour)));
    // The local reference ends on return, so this one keeps the returned pointer valid. The early
    // returns above leave the group of a former call in place.
    iPath->_builtGroup = group;
    return group.Get();
}
