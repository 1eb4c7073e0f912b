/*
 * Builds, measures and draws 2D reps. Extents travel up the graph: a bag merges the boxes of its
 * 2D children and maps the sum through its matrix, so the answer is in its parent's coordinates.
 * Drawing travels down: a bag holds the scope of its matrix open while DrawChildren runs, and a
 * scissor bag adds its polygons inside that scope. Primitive reps end the path by handing their
 * one primitive to the render.
 */
#include "host/scene/reps/VUX2DReps.h"

#include "host/scene/primitives/VUX2DPrimitives.h"
#include "host/scene/render/VUXCullingRender.h"

VUXImplementClass(VUX2DRep, VUXRep);
VUXImplementClass(VUX2DCustomRep, VUX2DRep);
VUXImplementClass(VUX2DBagRep, VUX2DRep);
VUXImplementClass(VUX2DFinalBagRep, VUX2DBagRep);
VUXImplementClass(VUX2DScissorBagRep, VUX2DBagRep);
VUXImplementClass(VUX2DPrimitiveRep, VUX2DRep);
VUXImplementClass(VUX2DPointRep, VUX2DPrimitiveRep);
VUXImplementClass(VUX2DPerforatedPolygonRep, VUX2DPrimitiveRep);
VUXImplementClass(VUX2DImagePixelRep, VUX2DPrimitiveRep);

namespace {

// All four corners are mapped, because a rotation can turn any of them into an extreme. A box of x
// 0..2 and y 0..1 turned by 90 degrees counterclockwise becomes x -1..0 and y 0..2. An empty box
// has no corners to map and is returned as it is.
VUX2DBoundingBox Placed(const VUX2DBoundingBox& iBox, const VUX3x3Matrix& iMatrix) {
    if (iBox.IsEmpty()) return iBox;
    float xMin, xMax, yMin, yMax;
    iBox.GetParameter(xMin, xMax, yMin, yMax);
    VUX2DBoundingBox placed;
    for (const VUXMathPoint2Df corner : {VUXMathPoint2Df(xMin, yMin), {xMax, yMin}, {xMax, yMax}, {xMin, yMax}}) {
        const VUXMathPoint2Df image = iMatrix.TransformPoint(corner);
        placed.Add(image.x, image.y);
    }
    return placed;
}

}  // namespace

VUX2DBoundingBox VUX2DCustomRep::GetBoundingElement() const {
    if (!_box.IsEmpty()) return _box;
    VUX2DBoundingBox box;
    for (int i = 0; i < GetGPSize(); ++i) box += GetGP(i)->GetBoundingBox();
    return box;
}

VUX2DBoundingBox VUX2DBagRep::GetBoundingElement() const {
    VUX2DBoundingBox box;
    for (const VUXRef<VUXRep>& child : GetChildren()) {
        // A child that is not a 2D rep adds nothing to the extent, though it is still drawn.
        if (const auto* flat = VUXDynamicCast<const VUX2DRep>(child.Get())) box += flat->GetBoundingElement();
    }
    return _matrix ? Placed(box, *_matrix) : box;
}

void VUX2DBagRep::Draw(VUXRepRender& ioRender) {
    const VUXRepRender::Scope frame(ioRender, _matrix.has_value(), GetMatrix());
    DrawChildren(ioRender);
}

VUX2DScissorBagRep* VUX2DScissorBagRep::CreateRep(int iNbPoints, const float* iPolygon, int iOption) {
    return CreateRep(1, &iNbPoints, iPolygon, iOption);
}

VUX2DScissorBagRep* VUX2DScissorBagRep::CreateRep(int iNbPolygons, const int* iCounts, const float* iPoints,
                                                  int iOption) {
    auto* rep = new VUX2DScissorBagRep;
    rep->_option = iOption;
    // The bag returned here has an empty scissor, so its children are drawn whole whatever the
    // option.
    if (iNbPolygons < 1 || !iCounts || !iPoints) return rep;
    rep->_scissor.push_back(static_cast<float>(iNbPolygons));
    std::size_t nbPoints = 0;
    for (const int given : std::span(iCounts, iNbPolygons)) {
        // A negative count is stored as 0, which keeps it from wrapping the unsigned total. Counts
        // of 3 and 4 give 2, 3, 4, then 14 coordinates.
        const int count = std::max(given, 0);
        rep->_scissor.push_back(static_cast<float>(count));
        nbPoints += count;
    }
    rep->_scissor.insert(rep->_scissor.end(), iPoints, iPoints + 2 * nbPoints);
    return rep;
}

void VUX2DScissorBagRep::DrawChildren(VUXRepRender& ioRender) {
    const VUXRepRender::Scope scissor(ioRender, _option != 0 && !_scissor.empty(), VUXDisplayList::Scissor{_scissor});
    VUX2DBagRep::DrawChildren(ioRender);
}

// The primitive must not be null: drawing and measuring dereference it without a test.
VUX2DPrimitiveRep::VUX2DPrimitiveRep(VUXGraphicPrimitive* iPrimitive) : _primitive(VUXAdopt(iPrimitive)) {}

void VUX2DPrimitiveRep::Draw(VUXRepRender& ioRender) {
    ioRender.AddPrimitive(*_primitive, GetGraphicAttributeSet(), GetGraphicMaterial());
}

VUX2DPointRep* VUX2DPointRep::CreateRep(const float iPoint[2], VUXSymbolType iSymbol) {
    return new VUX2DPointRep(new VUX2DMarkerGP(iPoint, 1, iSymbol));
}

VUX2DPerforatedPolygonRep* VUX2DPerforatedPolygonRep::CreateRep(int iNbPolygons, const int* iCounts,
                                                                const float* iPoints, int iFill) {
    return new VUX2DPerforatedPolygonRep(new VUX2DPolyPolygonGP(iPoints, iNbPolygons, iCounts, iFill));
}

VUX2DImagePixelRep* VUX2DImagePixelRep::CreateRep(const float iCorner[2], const VUXPixelImage* iImage, int,
                                                  int iAlphaMode, int iXOffset, int iYOffset) {
    // The mode 0 passed here is provisional; SetAlphaMode replaces it at once, so the translation
    // of modes stays in one place.
    auto* rep = new VUX2DImagePixelRep(new VUX2DImagePixelGP(iCorner, iImage, 0, iXOffset, iYOffset));
    rep->SetAlphaMode(iAlphaMode);
    return rep;
}

void VUX2DImagePixelRep::SetAlphaMode(int iMode) {
    constexpr int kImageModeKeepingAlpha = -1;
    _alphaMode = iMode;
    // The cast relies on CreateRep having wrapped a VUX2DImagePixelGP. Mode 2 reaches the
    // primitive as -1, while _alphaMode keeps 2 for GetAlphaMode.
    static_cast<VUX2DImagePixelGP&>(GetGP()).SetMode(iMode == kAlphaBlend ? kImageModeKeepingAlpha : iMode);
}
