// What a render does with the operations that it does not override.

#include "host/scene/primitives/PrimitiveArrays.h"
#include "host/scene/primitives/VUX2DGeometricTextGP.h"
#include "host/scene/primitives/VUX2DPrimitives.h"
#include "host/scene/primitives/VUX3DPrimitives.h"
#include "host/scene/primitives/VUXVisSGPrimitives.h"
#include "host/scene/render/CurveSampling.h"
#include "host/scene/render/VUXRender.h"

using vuxhost::CopyRecords;
using vuxhost::CountRecords;

namespace {

// Takes x, y pairs, so ten floats make five points. A filled curve becomes a polygon with no
// parts, and the fill value is handed on as it is; otherwise the points form an open strip.
void DrawCurve(VUXRender& ioRender, const std::vector<float>& iPoints, int iFilled) {
    if (iPoints.empty()) return;
    const int count = CountRecords(iPoints, 2);
    if (iFilled) {
        ioRender.ImmediateDraw2DPolygon(iPoints.data(), count, iFilled, 0, nullptr, nullptr, nullptr, kTessCurve);
    } else {
        ioRender.ImmediateDraw2DLine(iPoints.data(), count, kLineStrip, kTessCurve);
    }
}

// Item vertices come in drawing order, so the index list simply counts up: nine floats give three
// vertices and the indices 0, 1, 2. Any kind that is neither triangles nor a fan is treated as a
// strip.
void DrawItemAsFace(VUXRender& ioRender, VisSGItemKind iKind, std::vector<float> iPositions) {
    VUXViz3DFace::Indices all;
    for (std::uint32_t i = 0; i < iPositions.size() / 3; ++i) all.push_back(i);
    const VUXTessellationPart part = iKind == kVisSGTriangles     ? kPartTriangles
                                     : iKind == kVisSGTriangleFan ? kPartFan
                                                                  : kPartStrip;
    // The loop above must come first, because the positions are moved into the buffer here. The
    // face lives only until this function returns, so a render must not keep a pointer to it.
    VUX3DFaceGP face(VUXVertexBuffer(std::move(iPositions)), VUXViz3DFace::OfOnePart(part, std::move(all)));
    ioRender.Draw3DFace(face);
}

// Flattens the positions of each item into one array and sends it to the operation that fits its
// kind. Only positions are read; other vertex attributes are not passed on. A null primitive draws
// nothing.
void DrawItems(VUXRender& ioRender, const IVisSGPrimitive* iPrimitive) {
    if (!iPrimitive) return;
    for (const auto& item : iPrimitive->GetItems(~0)) {
        // This counts vertices, not floats, which is what the immediate operations expect.
        const int count = item->GetNbVertices();
        std::vector<float> positions;
        for (int i = 0; i < count; ++i) {
            for (const float value : item->GetAttribute(item->kPosition, i)) positions.push_back(value);
        }
        switch (item->GetKind()) {
            case kVisSGPoints:
                ioRender.ImmediateDraw3DMarker(positions.data(), count, kSymbolCross);
                break;
            case kVisSGLines:
                ioRender.ImmediateDraw3DLine(positions.data(), count, kLineSegments, kTessSegments);
                break;
            case kVisSGLineStrip:
                ioRender.ImmediateDraw3DLine(positions.data(), count, kLineStrip, kTessCurve);
                break;
            case kVisSGLineLoop:
                ioRender.ImmediateDraw3DLine(positions.data(), count, kLineLoop, kTessCurve);
                break;
            // Whatever is not points or lines goes through `Draw3DFace`, so a render that
            // overrides it also receives these items.
            default:
                DrawItemAsFace(ioRender, item->GetKind(), std::move(positions));
        }
    }
}

}  // namespace

int VUXRender::IsToSmall(const VUX2DBoundingBox&) { return 0; }

int VUXRender::IsToSmall(const VUX3DBoundingSphere&) { return 0; }

void VUXRender::Draw2DRectangle(VUX2DRectangleGP& iRectangle) {
    const auto& [min, max, filled] = iRectangle.Get();
    // The corners go round the outline: a minimum of (0, 0) and a maximum of (4, 2) give (0, 0),
    // (4, 0), (4, 2), (0, 2). Listing them row by row would make the outline cross itself.
    const float corners[] = {min[0], min[1], max[0], min[1], max[0], max[1], min[0], max[1]};
    ImmediateDraw2DPolygon(corners, 4, filled, 0, nullptr, nullptr, nullptr, kTessSegments);
}

void VUXRender::Draw2DPolygon(VUX2DPolygonGP& iPolygon) {
    const VUX2DPolygonGP::Data& data = iPolygon.Get();
    if (data.fill == kFillHidden) return;
    ImmediateDraw2DPolygon(data.points.data(), data.nbPoints, data.fill, CountRecords(data.partTypes),
                           data.partTypes.data(), data.partCounts.data(), data.indices.data(), kTessSegments);
}

void VUXRender::Draw2DArcCircle(VUX2DArcCircleGP& iArc, VUXViewpoint*, VUXViewport*) {
    const auto& [center, radius, start, end, filled] = iArc.Get();
    // A circle is sampled as an ellipse with two equal radii.
    DrawCurve(*this, vuxhost::SampleArc({center, radius, radius, start, end, 0}), filled);
}

void VUXRender::Draw2DArcEllipse(VUX2DArcEllipseGP& iArc, VUXViewpoint*, VUXViewport*) {
    DrawCurve(*this, vuxhost::SampleArc(iArc.Get()), iArc.IsFilled());
}

// The Bezier form is tried first, and the NURBS form is sampled only when that gives no points. If
// both come out empty, nothing is drawn. There must be one weight for each control point, as the
// weights are copied with that count.
void VUXRender::ImmediateDraw2DNurbsOrPolyBezier(int iOrder, const float* iControlPoints, int iNbControlPoints,
                                                 const float* iKnots, int iNbKnots, float iFirst, float iLast,
                                                 const float* iWeights, const float* iBezierPoints,
                                                 int iNbBezierPoints) {
    std::vector<float> points = vuxhost::SamplePolyBezier(CopyRecords(iBezierPoints, iNbBezierPoints, 2));
    if (points.empty()) {
        points = vuxhost::SampleNurbs({iOrder, CopyRecords(iControlPoints, iNbControlPoints, 2),
                                       CopyRecords(iKnots, iNbKnots, 1), iFirst, iLast,
                                       CopyRecords(iWeights, iNbControlPoints, 1)});
    }
    DrawCurve(*this, points, kFillNone);
}

void VUXRender::Draw2DGeometricText(VUX2DGeometricTextGP& iText, VUXViewpoint*, VUXViewport*) {
    // The operation below takes the attributes by mutable reference, so it gets a copy and the
    // primitive stays unchanged.
    VUX2DGeomTextAttributeSet attributes = iText.Get().attributes;
    ImmediateDraw2DGeomText(iText.Get().font, iText.Get().text, attributes, 0, 0);
}

// The edge holds only indices, so its buffer has to be current before the edge is drawn.
// Afterwards the current buffer is set to null, not restored, so a caller that had set one must
// set it again.
void VUXRender::Draw3DEdge(VUX3DEdgeGP& iEdge) {
    bool created = false;
    SetCurrentVertexBuffer(iEdge.GetVertexBuffer());
    DrawVUXViz3DEdge(iEdge.GetVizPrimitive(created));
    SetCurrentVertexBuffer(nullptr);
}

// Follows the same order as `Draw3DEdge`. The default `DrawVUXViz3DFace` does nothing, so faces
// appear only in a render that overrides that operation or this one.
void VUXRender::Draw3DFace(VUX3DFaceGP& iFace) {
    bool created = false;
    SetCurrentVertexBuffer(iFace.GetVertexBuffer());
    DrawVUXViz3DFace(iFace.GetVizPrimitive(created));
    SetCurrentVertexBuffer(nullptr);
}

// Turns the indices into a plain list of positions, repeating a vertex that is used twice: the
// indices 0, 1, 0 give nine floats and a strip of three points. Without an edge or a current
// buffer, nothing is drawn.
void VUXRender::DrawVUXViz3DEdge(VUXViz3DEdge* iEdge) {
    if (!iEdge || !_vertexBuffer) return;
    std::vector<float> points;
    for (const std::uint32_t index : iEdge->GetIndices()) {
        for (const float value : _vertexBuffer->GetVertex(index)) points.push_back(value);
    }
    ImmediateDraw3DLine(points.data(), CountRecords(points, 3), kLineStrip, kTessCurve);
}

void VUXRender::DrawVUXViz3DLine(VUXViz3DLine* iLine) {
    if (iLine) ImmediateDraw3DLine(iLine->GetPoints(), iLine->GetNbPoints(), iLine->GetMode(), kTessCurve);
}

void VUXRender::DrawVUXViz3DMarker(VUXViz3DMarker* iMarker) {
    if (iMarker) ImmediateDraw3DMarker(iMarker->GetPoints(), iMarker->GetNbPoints(), iMarker->GetSymbol());
}

void VUXRender::DrawVisPrimitive(VisPrimitive& iPrimitive) { DrawItems(*this, &iPrimitive); }

void VUXRender::DrawVUXVizUV3DFace(VUXVizUV3DFace* iFace) {
    // The temporary that `QuerySGPrimitive` returns lives until the end of this full expression,
    // so the pointer stays valid during the whole call. Storing the raw pointer first would lose
    // that. A null result is handled by `DrawItems`.
    if (iFace) DrawItems(*this, iFace->QuerySGPrimitive().Get());
}

void VUXRender::DrawVUXVizUV3DEdge(VUXVizUV3DEdge* iEdge) {
    if (iEdge) DrawItems(*this, iEdge->QuerySGPrimitive().Get());
}

void VUXRender::DrawVUXVizUV3DLine(VUXVizUV3DLine* iLine) {
    if (iLine) DrawItems(*this, iLine->QuerySGPrimitive().Get());
}

// This and the four forwards below end in `Draw3DFace`, so overriding that one operation catches
// them all, though without their textures. The textured planar forms pass through
// `Draw3DPlanarFace` first, so an override there is honoured too.
void VUXRender::Draw3DPlanarFace(VUX3DPlanarFaceGP& iFace) { Draw3DFace(iFace); }
void VUXRender::Draw3DFace1DTexture(VUX3DFaceGP& iFace) { Draw3DFace(iFace); }
void VUXRender::Draw3DFace2DTexture(VUX3DFaceGP& iFace) { Draw3DFace(iFace); }
void VUXRender::Draw3DPlanarFace1DTexture(VUX3DPlanarFaceGP& iFace) { Draw3DPlanarFace(iFace); }
void VUXRender::Draw3DPlanarFace2DTexture(VUX3DPlanarFaceGP& iFace) { Draw3DPlanarFace(iFace); }

void VUXRender::DrawLightSource(VUXLightSourceGP&) {}
// Unlike the faces, the textured cylinders do not fall back to the plain one, so a render has to
// override each form that it wants to show.
void VUXRender::Draw3DCylinder(VUX3DCylinderGP&) {}
void VUXRender::Draw3DCylinder1DTexture(VUX3DCylinderGP&) {}
void VUXRender::Draw3DCylinder2DTexture(VUX3DCylinderGP&) {}
void VUXRender::DrawVUXViz3DFace(VUXViz3DFace*) {}

void VUXRender::ImmediateDraw3DMarker(const float*, int, VUXSymbolType) {}
void VUXRender::ImmediateDraw3DLine(const float*, int, int, TessFlag) {}
void VUXRender::ImmediateDraw3DImagePixel(const float*, const VUXPixelImage*, int, int, int) {}
void VUXRender::ImmediateDraw3DAnnotationText(const float*, const VUXUnicodeString&, VUXAnchorPoint, float, int) {}
void VUXRender::ImmediateDraw2DMarker(const float*, int, VUXSymbolType) {}
void VUXRender::ImmediateDraw2DLine(const float*, int, int, TessFlag) {}
void VUXRender::ImmediateDraw2DImagePixel(const float*, const VUXPixelImage*, int, int, int) {}
void VUXRender::ImmediateDraw2DPolygon(const float*, int, int, int, const int*, const int*, const int*, TessFlag) {}
// The two overloads are independent: overriding the one without the alpha flag does not catch
// calls to the other.
void VUXRender::ImmediateDraw2DQuadStrip(const float*, int, const float*) {}
void VUXRender::ImmediateDraw2DQuadStrip(const float*, int, const float*, const unsigned char&) {}
void VUXRender::ImmediateDraw2DAnnotationText(const float*, const VUXUnicodeString&, VUXAnchorPoint, float, int,
                                              const VUXGraphicAttributeSet*, const VUXGraphicAttributeSet*) {}
void VUXRender::ImmediateDraw2DGeomText(VUXFont*, const VUXUnicodeString&, VUX2DGeomTextAttributeSet&, float, int) {}
void VUXRender::ImmediateDrawFreeTypeText(const VUXFreeTypeTextGP*) {}

// Where the clipping operations are not overridden, a replayed scope still draws its contents,
// just unclipped.
void VUXRender::DrawScissor(float*, const VUXGraphicAttributeSet&) {}
void VUXRender::EndDrawScissor() {}
void VUXRender::DrawClippingPlanes(float*) {}
void VUXRender::EndDrawClippingPlanes(float*) {}
void VUXRender::DrawClippingVolumes(l_VUXVisClippingVolumesFilter*) {}
void VUXRender::EndDrawClippingVolumes(l_VUXVisClippingVolumesFilter*) {}
void VUXRender::DrawCurveClipping(l_VUXVisCurveClippingFilter*) {}
void VUXRender::EndDrawCurveClipping() {}
void VUXRender::BeginDrawDL(VUXVizElementType) {}
void VUXRender::EndDrawDL(VUXVizElementType) {}

// `SetCurrentAttribute` calls this and `SetLineAttributes` each time, even if nothing changed. A
// render that overrides neither can still read the values from `GetCurrentAttribute`.
void VUXRender::SetColor(float, float, float, float) {}
void VUXRender::SetLineAttributes(const int&, const int&) {}
// Layer states of a display list arrive here, and the base render does not store the number.
void VUXRender::SetRepLayerNumber(int) {}
void VUXRender::SetUDLLayerTable(VUXUDLLayerTable*) {}
void VUXRender::SetUDLLineTypeTable(VUXUDLLineTypeTable*) {}
void VUXRender::SetUDLInheritanceMode(unsigned char) {}
void VUXRender::SetUDLLineType(unsigned short) {}
void VUXRender::SetUDLLineWeight(unsigned char) {}
void VUXRender::SetUDLLineTypeScale(float) {}
