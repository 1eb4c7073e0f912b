// Projection, lines, areas and faces.

#include "host/scene/offscreen/RasterRender.h"

#include <algorithm>
#include <cmath>

#include "host/kernel/VUXNumbers.h"
#include "host/scene/attributes/VUXVizDisplayContext.h"
#include "host/scene/offscreen/Sources.h"
#include "host/scene/primitives/VUX2DPrimitives.h"
#include "host/scene/primitives/VUXVizPrimitives.h"
#include "host/scene/supports/VUXSupport.h"

namespace vuxhost {
namespace {

/// Cairo's coordinates overflow long before a float's, so nothing farther outside the picture reaches it.
constexpr double kGuardPixels = 1024;
// The light of a surface edge-on to the lamp; one that faces it gets 1.
constexpr double kAmbientLight = 0.35;

using Triangle = std::array<std::uint32_t, 3>;

// Turns separate triangles, fans and strips into one list of index triples. Starting at 2 means
// that lists with fewer than three indices give nothing.
std::vector<Triangle> TrianglesOf(const VUXViz3DFace& iFace) {
    std::vector<Triangle> triangles;
    const auto separate = iFace.GetTriangles();
    for (std::size_t i = 2; i < separate.size(); i += 3) {
        triangles.push_back({separate[i - 2], separate[i - 1], separate[i]});
    }
    for (const auto& fan : iFace.GetFans()) {
        for (std::size_t i = 2; i < fan.size(); ++i) triangles.push_back({fan[0], fan[i - 1], fan[i]});
    }
    for (const auto& strip : iFace.GetStrips()) {
        for (std::size_t i = 2; i < strip.size(); ++i) {
            // Every other triangle of a strip runs the opposite way, so its first two corners are
            // swapped: i = 2 gives corners 0, 1, 2 and i = 3 gives 2, 1, 3. Otherwise the normals
            // of neighbours would cancel out in Light.
            triangles.push_back({strip[i - 2 + i % 2], strip[i - 1 - i % 2], strip[i]});
        }
    }
    return triangles;
}

/// Lights the vertices of a face from above the viewer's left shoulder, on whichever side they are seen.
void Light(const VUX3DViewpoint& iCamera, const std::vector<Triangle>& iTriangles, Chain& ioVertices) {
    std::vector<VUXMathVector> normals(ioVertices.size());
    for (const Triangle& triangle : iTriangles) {
        // Normals are taken in camera coordinates, so the light stays with the viewer when the
        // scene turns.
        const auto corner = [&](int iCorner) { return iCamera.ToCamera(ioVertices[triangle[iCorner]].point); };
        const VUXMathVector normal = (corner(1) - corner(0)).Cross(corner(2) - corner(0));
        // The cross product is not normalized, so larger triangles weigh more in the normal of a
        // shared vertex.
        for (const std::uint32_t index : triangle) normals[index] = normals[index] + normal;
    }
    const VUXMathVector towardsLight = VUXMathVector(-0.3, 0.5, 0.8).Normalized();
    for (std::size_t i = 0; i < ioVertices.size(); ++i) {
        // The absolute value lights both sides alike. A cosine of -0.5 gives 0.35 + 0.65 * 0.5 =
        // 0.675.
        ioVertices[i].light = std::lerp(kAmbientLight, 1.0, std::abs(normals[i].Normalized().Dot(towardsLight)));
    }
}

/// Dashes and gaps in turn; a dot is as long as the pen is wide.
std::vector<double> DashesOf(const VUXLinetype& iType, double iMillimetre, double iPenWidth) {
    // Cairo reads even places as dashes and odd ones as gaps, so a zero is put in wherever the
    // next length would land in the wrong place. With 4 pixels to the millimetre, the segments -2
    // and 5 become 0, 8, 20, 0. An empty result means a solid line.
    std::vector<double> dashes;
    if (iType.kind != kLinetypeKindSegments) return dashes;
    for (const float length : iType.segments) {
        if (!std::isfinite(length)) return {};
        const bool gap = length < 0;
        if (gap != (dashes.size() % 2 == 1)) dashes.push_back(0);
        // The lower limit of one pixel also keeps the list from being all zeros, which cairo
        // treats as an error.
        dashes.push_back(length == 0 ? iPenWidth : std::max(std::abs(length) * iMillimetre, 1.0));
    }
    // Cairo repeats a list of odd length with dashes and gaps exchanged, so the length is made
    // even.
    if (dashes.size() % 2 == 1) dashes.push_back(0);
    return dashes;
}

// The point goes through the map, but the normal goes through the transposed inverse, or it would
// not stay perpendicular to the plane under uneven scaling. If x is doubled, the normal (1, 1, 0)
// turns towards (0.5, 1, 0). It is normalized again because the clipping tolerance is a distance.
HalfSpace Mapped(const HalfSpace& iSpace, const Placement& iMap, const Placement& iInverse) {
    const VUXMathVector& normal = iSpace.normal;
    return {iMap.MapPoint(iSpace.point),
            VUXMathVector(iInverse.u.Dot(normal), iInverse.v.Dot(normal), iInverse.w.Dot(normal)).Normalized()};
}

HalfSpace ReadSpace(const float* iPoints, const float* iNormals, int iIndex) {
    return {VUXMathPoint(VUXMathPointf(iPoints + 3 * iIndex)), VUXMathVector(VUXMathVectorf(iNormals + 3 * iIndex))};
}

// Used both when planes are added and when they are removed, so the two counts agree for the same
// block.
int PlaneCount(const float* iBlock) {
    return std::clamp(VUXClippingPlaneBlock::GetCount(iBlock), 0, VUXClippingPlaneBlock::kCapacity);
}

}  // namespace

RasterRender::RasterRender(const VUXSupport& iSupport, Picture& ioPicture, const Sizes& iSizes)
    : VUXDrawRender(&iSupport), _picture(ioPicture), _sizes(iSizes) {
    const VUXMathPoint low(-kGuardPixels, -kGuardPixels, 0);
    const VUXMathPoint high(ioPicture.Box().x1 + kGuardPixels, ioPicture.Box().y1 + kGuardPixels, 0);
    // Four half-spaces through two opposite corners, with normals pointing inwards. For a picture
    // 800 pixels wide, x may run from -1024 to 1824. The normals have no z part, so nearness is
    // never clipped here.
    _guardBand = {{{low, {1, 0, 0}}, {low, {0, 1, 0}}, {high, {-1, 0, 0}}, {high, {0, -1, 0}}}};
}

void RasterRender::BeginDraw(VUXViewpoint& ioViewpoint) {
    VUXDrawRender::BeginDraw(ioViewpoint);
    _area = *GetViewport();
    // Planes left from an earlier draw go; the render's own planes come first, and those of
    // DrawClippingPlanes are stacked on top.
    _sceneSpaces.clear();
    for (int i = 0; i < GetNbClippingPlanes(); ++i) {
        _sceneSpaces.push_back(ReadSpace(GetClippingPlanePoints(), GetClippingPlaneNormals(), i));
    }
}

void RasterRender::EndDrawDL(VUXVizElementType) {
    // The sums are made in double, so that an origin plus a size cannot overflow an int before the
    // conversion.
    _picture.Flush({_area.x, _area.y, VUXToInt(1.0 * _area.x + _area.width), VUXToInt(1.0 * _area.y + _area.height)});
}

void RasterRender::SetColor(float iRed, float iGreen, float iBlue, float iAlpha) {
    _color = {iRed, iGreen, iBlue, iAlpha};
}

// The block holds the number of contours, whose sign is ignored, then the point count of each,
// then the x and y values. A block that starts with 2, 4, 3 has its first point at index 3. The
// contours are projected at once, with the model coordinates now in force. Waiting marks share
// ownership, so they keep their scissor after EndDrawScissor.
void RasterRender::DrawScissor(float* iScissor, const VUXGraphicAttributeSet&) {
    std::vector<int> counts(static_cast<unsigned>(VUXToInt(std::abs(iScissor[0]))));
    std::ranges::transform(std::span(iScissor + 1, counts.size()), counts.begin(), VUXToInt);
    _scissor = std::make_shared<std::vector<Chain>>(ProjectRings(ReadContours(iScissor + 1 + counts.size(), counts)));
}

void RasterRender::DrawClippingPlanes(float* iBlock) {
    for (int i = 0; i < PlaneCount(iBlock); ++i) {
        const HalfSpace space =
            ReadSpace(iBlock + VUXClippingPlaneBlock::kFirstPoint, iBlock + VUXClippingPlaneBlock::kFirstNormal, i);
        // Kept in scene coordinates, so the planes stay in place when the model coordinates change
        // below them.
        _sceneSpaces.push_back(Mapped(space, GetViewpoint()->GetModelToScene(), GetViewpoint()->GetSceneToModel()));
    }
}

void RasterRender::EndDrawClippingPlanes(float* iBlock) {
    // Takes the planes off the end, so blocks must be ended in the reverse order of their start,
    // with an unchanged count.
    _sceneSpaces.resize(_sceneSpaces.size() - PlaneCount(iBlock));
}

// A null pointer or a count below one gives an empty chain. Points of two floats get z = 0.
Chain RasterRender::ReadChain(const float* iPoints, int iNbPoints, int iDimension) {
    Chain chain;
    for (int i = 0; iPoints && i < iNbPoints; ++i, iPoints += iDimension) {
        chain.push_back({{iPoints[0], iPoints[1], iDimension == 3 ? iPoints[2] : 0}});
    }
    return chain;
}

std::vector<Chain> RasterRender::ReadContours(const float* iPoints, std::span<const int> iCounts) {
    std::vector<Chain> contours;
    for (const int count : iCounts) {
        contours.push_back(ReadChain(iPoints, count, 2));
        // Moves on by the points really read, two floats each: after a contour of 4 points the
        // next starts 8 floats later.
        iPoints += 2 * contours.back().size();
    }
    return contours;
}

// With a 3D camera z carries the nearness that the face buffer compares; a flat view sets it to 0.
VUXMathPoint RasterRender::ToPixels(const VUXMathPoint& iPoint) const {
    const auto width = static_cast<float>(_area.width);
    const auto height = static_cast<float>(_area.height);
    const float ratio = GetSupport()->GetRatioWH();
    VUXMathPoint pixel;
    if (const VUX3DViewpoint* camera = Get3DViewpoint()) {
        pixel = camera->ProjectFromCamera(camera->ToCamera(iPoint), width, height, ratio);
    } else {
        VUXMathPoint2Df flat;
        GetViewpoint()->ComputePixelFromModel(VUXMathPointf(iPoint), flat, width, height,
                                              GetSupport()->GetMMInSupportUnit(), ratio);
        pixel = {flat.x, flat.y, 0};
    }
    // The projected y runs downwards and the picture's runs upwards. In an area 600 pixels high, y
    // = 100 ends up 500 pixels above the lower edge.
    return {_area.x + pixel.x, _area.y + (height - pixel.y), pixel.z};
}

Chain RasterRender::ToPixels(Chain iChain) const {
    for (ShadedPoint& vertex : iChain) vertex.point = ToPixels(vertex.point);
    return iChain;
}

// Projects the corner and one neighbour along each axis, which gives the pixels per model unit.
// The origin is then moved back to model point (0, 0): if x = 10 falls on pixel 120 and x = 15 on
// pixel 130, the scale is 2 and the origin 100.
cairo_matrix_t RasterRender::PlaneToPixels(const VUXMathPoint& iCorner, double iWidth, double iHeight) const {
    const VUXMathPoint corner = ToPixels(iCorner);
    const VUXMathVector x = (ToPixels(iCorner + VUXMathVector(iWidth, 0, 0)) - corner) / iWidth;
    const VUXMathVector y = (ToPixels(iCorner + VUXMathVector(0, iHeight, 0)) - corner) / iHeight;
    const VUXMathPoint origin = corner - x * iCorner.x - y * iCorner.y;
    return {x.x, x.y, y.x, y.y, origin.x, origin.y};
}

// The inverse of the step in DrawClippingPlanes. It is computed anew for each projection, since
// the model coordinates may have changed in between.
std::vector<HalfSpace> RasterRender::ModelSpaces() const {
    std::vector<HalfSpace> spaces;
    for (const HalfSpace& space : _sceneSpaces) {
        spaces.push_back(Mapped(space, GetViewpoint()->GetSceneToModel(), GetViewpoint()->GetModelToScene()));
    }
    return spaces;
}

std::vector<Chain> RasterRender::ProjectLines(const std::vector<Chain>& iLines) const {
    const std::vector<HalfSpace> spaces = ModelSpaces();
    std::vector<Chain> projected;
    for (const Chain& line : iLines) {
        for (Chain& piece : ClipPolyline(line, spaces)) {
            // The planes cut in model coordinates, before projection, and the guard band cuts in
            // pixels, after it. Either cut can split a line into several pieces.
            std::ranges::move(ClipPolyline(ToPixels(std::move(piece)), _guardBand), std::back_inserter(projected));
        }
    }
    return projected;
}

std::vector<Chain> RasterRender::ProjectRings(std::vector<Chain> iRings) const {
    const std::vector<HalfSpace> spaces = ModelSpaces();
    // Each ring keeps its place in the list and is empty if nothing of it remains. The light of
    // its points passes through both cuts.
    for (Chain& ring : iRings) ring = ClipRing(ToPixels(ClipRing(std::move(ring), spaces)), _guardBand);
    return iRings;
}

std::optional<VUXMathPoint> RasterRender::ProjectPoint(const VUXMathPoint& iPoint) const {
    const VUXMathPoint pixel = ToPixels(iPoint);
    // The planes test the model point and the guard band tests the pixel. It is all or nothing, so
    // a symbol or text is never cut in two by a clipping plane.
    return IsInside(iPoint, ModelSpaces()) && IsInside(pixel, _guardBand) ? std::optional(pixel) : std::nullopt;
}

Mark RasterRender::NewMark(Mark::Kind iKind, std::vector<Chain> iChains) const {
    const int thickness = static_cast<int>(GetCurrentAttribute().GetThickness());
    const VUXVizDisplayContext* context = GetSupport()->GetDisplayContext();
    const float millimetres = context ? context->GetThicknessInMM(thickness) : VUXGetMMThickness(thickness, 0);
    Mark mark;
    mark.kind = iKind;
    mark.chains = std::move(iChains);
    mark.priority = static_cast<int>(GetCurrentAttribute().GetPriority());
    mark.color = _color;
    // A pen never gets thinner than one pixel: 0.35 mm at 2 pixels per millimetre would be 0.7 and
    // becomes 1.
    mark.width = std::max(1.0, millimetres * _sizes.millimetre);
    mark.scissor = _scissor;
    return mark;
}

void RasterRender::Stroke(const Chain& iPoints, int iMode) {
    std::vector<Chain> lines;
    if (iMode == kLineSegments) {
        // Points are taken in pairs, and a last point without a partner is left out.
        for (std::size_t i = 1; i < iPoints.size(); i += 2) lines.push_back({iPoints[i - 1], iPoints[i]});
    } else if ((iMode == kLineStrip || iMode == kLineLoop) && !iPoints.empty()) {
        lines.push_back(iPoints);
        // Repeating the first point closes the loop, and it also lets clipping treat the closing
        // edge like the others.
        if (iMode == kLineLoop) lines.back().push_back(iPoints.front());
    }
    Mark mark = NewMark(Mark::Kind::StrokeBehindFaces, ProjectLines(lines));
    const VUXLinetypeTable& types = VUXGetLinetypeTable(GetSupport()->GetDisplayContext());
    // Set after NewMark because the length of a dot depends on the final pen width.
    mark.dashes =
        DashesOf(types.Get(static_cast<int>(GetCurrentAttribute().GetLineType())), _sizes.millimetre, mark.width);
    _picture.AddMark(std::move(mark));
}

void RasterRender::Fill(std::vector<Chain> iRings, int iFill, Mark::Kind iRule) {
    if (iFill == kFillHidden || (iFill == kFillBlanking && !GetSupport()->GetBlankingPolygonMode())) return;
    // The box is measured before the rings are moved away and clipped, so a material keeps its
    // place when a plane cuts the area.
    VUX2DBoundingBox box;
    for (const Chain& ring : iRings) {
        for (const auto& [point, light] : ring) box.Add(static_cast<float>(point.x), static_cast<float>(point.y));
    }
    Mark mark = NewMark(iRule, ProjectRings(std::move(iRings)));
    // Blanking paints with the background colour, which covers what was painted before it, and
    // takes precedence over a material.
    if (iFill == kFillBlanking) {
        float red, green, blue;
        GetColorMap()->GetColor(VUXColorMap::kBackground, red, green, blue);
        mark.color = {red, green, blue, 1};
    } else if (const VUXGraphicMaterial* material = GetCurrentMaterial()) {
        float xMin, xMax, yMin, yMax;
        box.GetParameter(xMin, xMax, yMin, yMax);
        mark.source = MaterialSource(*material, PlaneToPixels({xMin, yMin, 0}, xMax - xMin, yMax - yMin));
    }
    _picture.AddMark(std::move(mark));
}

void RasterRender::ImmediateDraw2DLine(const float* iPoints, int iNbPoints, int iMode, TessFlag) {
    Stroke(ReadChain(iPoints, iNbPoints, 2), iMode);
}

void RasterRender::ImmediateDraw3DLine(const float* iPoints, int iNbPoints, int iMode, TessFlag) {
    Stroke(ReadChain(iPoints, iNbPoints, 3), iMode);
}

void RasterRender::Draw2DPolygon(VUX2DPolygonGP& iPolygon) {
    const VUX2DPolygonGP::Data& data = iPolygon.Get();
    if (data.fill == kFillNone) {
        VUXDrawRender::Draw2DPolygon(iPolygon);
    } else {
        // The contours, since smoothed triangles would show their seams.
        Fill(ReadContours(data.points.data(), data.contours), data.fill,
             data.nonZeroWinding ? Mark::Kind::FillNonZero : Mark::Kind::FillEvenOdd);
    }
}

void RasterRender::ImmediateDraw2DPolygon(const float* iPoints, int iNbPoints, int iFilled, int, const int*, const int*,
                                          const int*, TessFlag iFlag) {
    if (iFilled == kFillNone) {
        ImmediateDraw2DLine(iPoints, iNbPoints, kLineLoop, iFlag);
    } else {
        Fill({ReadChain(iPoints, iNbPoints, 2)}, iFilled, Mark::Kind::FillEvenOdd);
    }
}

void RasterRender::DrawVUXViz3DFace(VUXViz3DFace* iFace) {
    if (!iFace || !GetCurrentVertexBuffer() || !Get3DViewpoint()) return;
    const std::span<const float> coordinates = GetCurrentVertexBuffer()->GetCoordinates();
    Chain vertices = ReadChain(coordinates.data(), static_cast<int>(coordinates.size() / 3), 3);
    std::vector<Triangle> triangles = TrianglesOf(*iFace);
    // Must come before Light, which uses the indices unchecked. Comparing the largest index covers
    // all three corners.
    std::erase_if(triangles, [&](const Triangle& iTriangle) { return std::ranges::max(iTriangle) >= vertices.size(); });
    // The light is worked out on whole triangles, so that clipping can interpolate it at the cuts.
    Light(*Get3DViewpoint(), triangles, vertices);

    std::vector<Chain> rings;
    for (const auto& [a, b, c] : triangles) rings.push_back({vertices[a], vertices[b], vertices[c]});
    if (GetSupport()->ViewMode(kViewFacets)) {
        // The edges must be stroked before the shading below, which moves the rings away.
        for (const Chain& ring : rings) Stroke(ring, kLineLoop);
    }
    if (GetSupport()->ViewMode(kViewShading)) {
        // A triangle stays convex when half-spaces cut it, as AddFace requires.
        for (const Chain& ring : ProjectRings(std::move(rings))) _picture.AddFace(ring, _color);
    }
}

void RasterRender::ImmediateDraw2DImagePixel(const float* iCorner, const VUXPixelImage* iImage, int, int iXOffset,
                                             int iYOffset) {
    if (!iCorner || !iImage) return;
    const double pixelWidth = iImage->GetXPixelSize();
    const double pixelHeight = iImage->GetYPixelSize();
    // The offsets count pixels of the image, so they are scaled by its pixel size.
    const VUXMathPoint corner(iCorner[0] + iXOffset * pixelWidth, iCorner[1] + iYOffset * pixelHeight, 0);
    const VUXMathVector across(iImage->GetWidth() * pixelWidth, 0, 0);
    const VUXMathVector up(0, iImage->GetHeight() * pixelHeight, 0);

    cairo_matrix_t unitToPixels = PlaneToPixels(corner, across.x, up.y);
    // Cairo applies the latest change first: the unit square is scaled to the image's size, moved
    // to its corner and then mapped to pixels.
    cairo_matrix_translate(&unitToPixels, corner.x, corner.y);
    cairo_matrix_scale(&unitToPixels, across.x, up.y);
    Mark mark = NewMark(Mark::Kind::FillEvenOdd,
                        ProjectRings({Chain{{corner}, {corner + across}, {corner + across + up}, {corner + up}}}));
    mark.source = ImageSource(*iImage, unitToPixels);
    // Without a source the rectangle would be filled with the current colour, so no mark is added.
    if (mark.source) _picture.AddMark(std::move(mark));
}

}  // namespace vuxhost
