/*
 * Turns polygons, quad strips, rectangles and textured areas into shapes on the printed page.
 * Plain shapes become rings of points handed to ClipPoints together with their fill and, for
 * quads, their colour. A textured polygon takes another path: its contours are clipped into one
 * set, which MakePolygon wraps in a primitive that carries the texture mapping. Whether an area is
 * filled decides much of the flow, since an invisible fill drops the shape while an outline is
 * still drawn.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "framework/geometry/PolygonClipper.h"
#include "framework/geometry/PolygonSets.h"
#include "framework/parameters/VUXPrintParameters.h"
#include "host/clipping/VUXPrt2DElements.h"
#include "host/scene/attributes/VUXGraphicMaterial.h"
#include "host/scene/primitives/VUX2DPrimitives.h"
#include "scene/primitives/VUXPrintPolygonPrimitive.h"
#include "scene/render/VUXPrintRender.h"
#include "scene/render/shapes/TexturePlacement.h"

using vuxprt::AsPoints;
using vuxprt::Point2f;
using vuxprt::Rgb;

namespace {

constexpr int kFloatsPerRgb = 3;
// The mean in DrawQuads reads channels 0 to 2 only, so with this stride the fourth float of each
// colour is stepped over.
constexpr int kFloatsPerRgba = 4;

/// The vertices that indices, counted from 1, stand for; none at all when one of them is out of range.
std::vector<Point2f> Gathered(std::span<const Point2f> iVertices, std::span<const int> iIndices) {
    std::vector<Point2f> points;
    points.reserve(iIndices.size());
    for (const int index : iIndices) {
        // The test has to come before the access below. With 4 vertices, index 4 reads element 3,
        // while 0 and 5 discard the whole facet rather than one corner of it.
        if (index < 1 || index > vuxprt::PointCount(iVertices)) return {};
        points.push_back(iVertices[index - 1]);
    }
    return points;
}

/// The way round a triangle strip: out along its even vertices and back along its odd ones.
std::vector<int> StripOutline(std::span<const int> iStrip) {
    std::vector<int> outline(iStrip.size());
    for (std::size_t position = 0; position < iStrip.size(); ++position) {
        // Even positions fill the outline from the front and odd ones from the back. A strip 1 2 3
        // 4 5 becomes 1 3 5 4 2, which goes round the edge instead of zigzagging across it.
        outline[position % 2 == 0 ? position / 2 : iStrip.size() - 1 - position / 2] = iStrip[position];
    }
    return outline;
}

/// Calls iFill with the vertex indices of each polygon of a tessellation. A strip or a fan is one polygon, which
/// leaves no seams on the paper.
template <class Fill>
void ForEachFacet(std::span<const int> iTypes, const int* iCounts, const int* iIndices, Fill iFill) {
    for (const int type : iTypes) {
        const int count = *iCounts++;
        // A count below 1 ends the walk through all the parts, not just this one.
        if (count < 1) return;
        if (type != kPartTriangles && type != kPartStrip && type != kPartFan) continue;
        std::span<const int> part(iIndices, count);
        iIndices += count;

        if (type == kPartStrip) {
            iFill(StripOutline(part));
        } else if (type == kPartFan) {
            // A fan lists its centre and then its rim in order, so it is an outline already.
            iFill(part);
        } else {
            // Separate triangles take three indices each; one or two left over at the end are
            // ignored.
            for (; part.size() >= 3; part = part.subspan(3)) iFill(part.first(3));
        }
    }
}

/// One polygon that fills as the contours do together: each further one is reached from the first point and left the
/// same way, so that the bridge has no area.
std::vector<Point2f> Bridged(const VUXPrint2DfPolyPolygons& iContours) {
    std::vector<Point2f> outline;
    for (int index = 1; index <= iContours.GetNbPolygons(); ++index) {
        const std::span<const Point2f> contour = vuxprt::PolygonPoints(iContours, index);
        if (contour.empty()) continue;
        // Returns to the first point before leaving for the next contour. Contours A B C and D E F
        // give A B C A D E F D, and the closing edge from D to A runs back along the bridge from A
        // to D.
        if (!outline.empty() && outline.back() != outline.front()) outline.push_back(outline.front());
        outline.insert(outline.end(), contour.begin(), contour.end());
        // Closes a further contour at its own start, so that the way back leaves from the point
        // where the bridge arrived. The first contour is closed by the line above once another one
        // follows.
        if (index > 1 && contour.back() != contour.front()) outline.push_back(contour.front());
    }
    return outline;
}

}  // namespace

// Builds the primitive in page coordinates but does not send it. The colour is settled in steps,
// each overriding the one before: the area style, the caller's colour, white for blanking, and
// last the kept white.
std::unique_ptr<VUXPrintPolygonPrimitive> VUXPrintRender::MakePolygon(Points iPoints, int iFilled,
                                                                      const std::optional<Rgb>& iColor) const {
    const bool blanking = iFilled == kFillBlanking;
    // A colour with even one unset channel counts as no colour, and the area style stays.
    const bool hasOwnColor = iColor && iColor->red != kUnset && iColor->green != kUnset && iColor->blue != kUnset;
    vuxprt::PrimitiveStyle style = AreaStyle();
    if (hasOwnColor) style.color = *iColor;
    if (blanking) style.color = vuxprt::kWhite;
    // ImmediateDrawFreeTypeText raises this flag on a white-pixel job. The first white polygon
    // after it uses the flag up; polygons of another colour leave it raised.
    if (_specTreeWhitePixelBackground && _parameters->GetWhitePixel() && style.color == vuxprt::kWhite) {
        style.color = vuxprt::kKeptWhite;
        _specTreeWhitePixelBackground = false;
    }

    auto polygon = std::make_unique<VUXPrintPolygonPrimitive>(ToPage(iPoints), blanking, style);
    // The current transparency belongs to the current colour, so a blanking area or one with a
    // colour of its own does not get it.
    if (!blanking && !hasOwnColor && _color.IsSet() && _color.alpha > 0) polygon->SetFillTransparency(_color.alpha);
    return polygon;
}

void VUXPrintRender::ImmediateDraw2DPolygon(const float* iPoints, int iNbPoints, int iFilled, int iNbParts,
                                            const int* iTypes, const int* iCounts, const int* iIndices, TessFlag) {
    const Points points = AsPoints(iPoints, iNbPoints);
    if (points.empty() || (iFilled && IsFillInvisible())) return;
    const Clip2DParameters parameters{.filled = iFilled};

    // An outline ignores any tessellation, and a fill without parts is drawn as a single ring. The
    // ring is closed by repeating its first point unless it already ends there: A B C becomes A B
    // C A.
    if (!iFilled || iNbParts == 0) {
        std::vector<Point2f> ring(points.begin(), points.end());
        if (points.front() != points.back()) ring.push_back(points.front());
        ClipPoints(ComeFrom::Polygon, ring, parameters);
    } else if (iNbParts > 0 && iTypes && iCounts && iIndices) {
        ForEachFacet(std::span(iTypes, iNbParts), iCounts, iIndices, [&](std::span<const int> iFacet) {
            ClipPoints(ComeFrom::Polygon, Gathered(points, iFacet), parameters);
        });
    }
}

void VUXPrintRender::ImmediateDraw2DQuadStrip(const float* iPoints, int iNbPoints, const float* iColors) {
    DrawQuads(AsPoints(iPoints, iNbPoints), iColors, kFloatsPerRgb);
}

void VUXPrintRender::ImmediateDraw2DQuadStrip(const float* iPoints, int iNbPoints, const float* iColors,
                                              const unsigned char& iWithAlpha) {
    DrawQuads(AsPoints(iPoints, iNbPoints), iColors, iWithAlpha ? kFloatsPerRgba : kFloatsPerRgb);
}

void VUXPrintRender::DrawQuads(Points iPoints, const float* iColors, int iFloatsPerColor) {
    if (!iColors) return;
    // Each quad shares its last two vertices with the next, hence the step of 2: six points give
    // quads from vertices 0 to 3 and 2 to 5. Fewer than four points draw nothing.
    for (std::size_t first = 0; first + 3 < iPoints.size(); first += 2) {
        const auto mean = [&](std::size_t iChannel) {
            float sum = 0;
            // Each quad gets one flat colour, the average of its four corners: reds of 0, 0, 1 and
            // 1 give 0.5.
            for (std::size_t at = first; at < first + 4; ++at) sum += iColors[at * iFloatsPerColor + iChannel];
            return 0.25f * sum;
        };
        // The last two vertices change places, as strip order would make the outline cross itself.
        const std::array quad{iPoints[first], iPoints[first + 1], iPoints[first + 3], iPoints[first + 2]};
        ClipPoints(ComeFrom::Quad, quad, {.filled = kFillSolid, .fillColor = Rgb{mean(0), mean(1), mean(2)}});
    }
}

void VUXPrintRender::Draw2DRectangle(VUX2DRectangleGP& iRectangle) {
    const auto& [low, high, filled] = iRectangle.Get();
    if (filled && IsFillInvisible()) return;
    const Point2f outline[] = {
        {low[0], low[1]}, {high[0], low[1]}, {high[0], high[1]}, {low[0], high[1]}, {low[0], low[1]}};
    ClipPoints(ComeFrom::Rectangle, outline, {.filled = filled});
}

void VUXPrintRender::Draw2DPolygon(VUX2DPolygonGP& iPolygon) {
    const VUX2DPolygonGP::Data& data = iPolygon.Get();
    if (data.nbPoints < 1 || data.fill == kFillHidden || (data.fill && IsFillInvisible())) return;

    const bool tessellated = data.fill && !data.partTypes.empty();
    const VUXGraphicMaterial* material = GetCurrentMaterial();
    // A texture is used only for a filled, tessellated polygon whose material is activated with
    // the value 1; anything else is drawn plainly.
    if (tessellated && material && material->GetMaterialPropertiesActivation() == 1) {
        return DrawTexturedPolygon(iPolygon, *material);
    }
    // A tessellation also uses the vertices that it added behind those of the contours.
    const int nbPoints = tessellated ? static_cast<int>(data.points.size() / 2) : data.nbPoints;
    ImmediateDraw2DPolygon(data.points.data(), nbPoints, data.fill, static_cast<int>(data.partTypes.size()),
                           data.partTypes.data(), data.partCounts.data(), data.indices.data(), kTessSegments);
}

void VUXPrintRender::DrawTexturedPolygon(const VUX2DPolygonGP& iPolygon, const VUXGraphicMaterial& iMaterial) {
    const VUX2DPolygonGP::Data& data = iPolygon.Get();
    // Works on the contours and not on the tessellation, so only the first nbPoints vertices are
    // passed.
    const VUXPrint2DfPolyPolygons area = ClipContours(AsPoints(data.points.data(), data.nbPoints), data.contours);
    if (area.GetNbPolygons() == 0) return;

    VUXRef<VUXPixelImage> texture = VUXRetain(iMaterial.GetTextureImage());
    // A plain fill knows nothing of contours.
    if (!texture) return ClippedDraw2DPolygon(Bridged(area), data.fill, std::nullopt);

    vuxprt::TextureMapping mapping{iMaterial.GetPlanar(0), iMaterial.GetPlanar(1)};
    // The turn is chosen from where the drawing's x direction points on the page. Subtracting the
    // image of the origin removes the translation.
    const int turn = vuxprt::TextureTurn(mapping, ToPage(Point2f{1, 0}) - ToPage(Point2f{}));
    // The image and its mapping change together; when no turned image is made, both stay as they
    // were.
    if (VUXPixelImage* turned = turn != 0 ? texture->CreateRotatedImage(turn) : nullptr) {
        texture = VUXAdopt(turned);
        mapping = vuxprt::TurnedMapping(mapping, turn);
    }
    VUXMathPoint2D origin, unit;
    Get2DCoordinates2(0, 0, 0, origin.x, origin.y, nullptr);
    Get2DCoordinates2(1, 1, 0, unit.x, unit.y, nullptr);

    // All contours travel in one point array; the counts given to SetTexture tell where each one
    // ends.
    auto polygon = MakePolygon(AsPoints(area.GetConstAllPoints(), area.GetTotalPoints()), data.fill, std::nullopt);
    polygon->SetTexture(texture.Get(), vuxprt::PolygonCounts(area), vuxprt::PageMapping(mapping, origin, unit));
    SendPrimitive(std::move(polygon));
}

// The points hold the contours one after another, and iCounts gives their lengths. An area that is
// outside the clip or has no finite box gives an empty set.
VUXPrint2DfPolyPolygons VUXPrintRender::ClipContours(Points iPoints, std::span<const int> iCounts) {
    const VUXPrt2DBox box = VUXPrt2DElement::ComputeBoundingBox(vuxprt::PointCount(iPoints), vuxprt::AsFloats(iPoints));
    if (Compute2DClippingPolygon(&box) == ClippingOutside || !box.IsFinite()) return {};

    vuxprt::PolygonClipper* clipper = RegionClipper();
    vuxprt::PolygonSetBuilder kept;
    for (const int count : iCounts) {
        // Limits a count to the points that are left: counts 4 and 3 over six points give contours
        // of 4 and 2. A negative count gives an empty contour.
        const Points contour = iPoints.first(std::clamp(count, 0, vuxprt::PointCount(iPoints)));
        iPoints = iPoints.subspan(contour.size());
        if (clipper) {
            clipper->Clip(contour, [&](Points iPiece) { kept.Add(iPiece); });
        } else {
            kept.Add(contour);
        }
    }
    return kept.Build();
}
