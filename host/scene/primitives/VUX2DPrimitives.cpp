/*
 * Implements the flat primitives of a drawing: each copies its input when built, hands itself or
 * its arrays to a render when drawn, and works out its box from its own data. Null arrays and
 * counts below 1 become empty arrays. Filled polygons of several contours are also cut into
 * triangles at construction, after their winding has been resolved if the rule asks for it. Circle
 * and ellipse arcs share one box computation.
 */
#include "host/scene/primitives/VUX2DPrimitives.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "host/clipping/VUXPrt2DPolygonalTools.h"
#include "host/images/VUXPixelImage.h"
#include "host/math/VUXMathConstants.h"
#include "host/scene/primitives/PrimitiveArrays.h"
#include "host/scene/render/VUXRender.h"
#include "host/scene/tessellation/VUXTessellation.h"

using vuxhost::CopyRecords;
using vuxhost::CountRecords;

namespace {

using PolygonData = VUX2DPolygonGP::Data;

PolygonData UntessellatedPolygon(const float* iPoints, std::vector<int> iContours, int iFill) {
    // Dropping empty contours first keeps the sum below equal to the points copied: counts 4, 0, 3
    // become 4, 3 with 7 points, or 14 floats. Without points no contour survives.
    std::erase_if(iContours, [iPoints](int iCount) { return !iPoints || iCount < 1; });
    PolygonData data;
    data.nbPoints = std::accumulate(iContours.begin(), iContours.end(), 0);
    data.points = CopyRecords(iPoints, data.nbPoints, 2);
    data.contours = std::move(iContours);
    data.fill = iFill;
    return data;
}

/// Contours that enclose, by either rule, what the given ones enclose by non-zero winding.
PolygonData ResolveWinding(const PolygonData& iPolygon) {
    VUXPrt2DPolygonalToolNonZeroWindingNumber tool;
    const float* contour = iPolygon.points.data();
    for (const int count : iPolygon.contours) {
        tool.AddPolygon(VUXPrint2DfPointsBufByPts(count, contour), tool.oo_keep, tool.op_subject);
        contour += 2 * count;
    }
    std::vector<int> definitions;
    std::vector<float> points;
    // If the tool fails, the contours are used as they came.
    if (!tool.Run() || !tool.RetrievePolyPolygon(definitions, points)) return iPolygon;
    // After a leading entry, which is skipped, the definitions hold running totals in descending
    // order. Reading them backwards and taking differences gives the counts: 2, 7, 4 becomes 4, 7
    // and then 4, 3.
    std::vector<int> counts(definitions.rbegin(), definitions.rend() - 1);
    std::adjacent_difference(counts.begin(), counts.end(), counts.begin());
    return UntessellatedPolygon(points.data(), std::move(counts), iPolygon.fill);
}

/// Appends the triangles of an area to a polygon, with the vertices they need beyond its contours.
void AddTessellation(const PolygonData& iArea, bool iSharesPoints, PolygonData& ioPolygon) {
    const VUXTessellation mesh = Tesselation(iArea.points.data(), CountRecords(iArea.contours), iArea.contours.data());
    // When the area has the polygon's own contours, the mesh begins with points already stored, so
    // only the extra ones are appended and indices stay as they are. Otherwise the whole mesh goes
    // behind the contours: with 8 contour points, index 1 becomes 9.
    const int offset = iSharesPoints ? 0 : ioPolygon.nbPoints;
    for (std::size_t i = iSharesPoints ? iArea.nbPoints : 0; i < mesh.points.size(); ++i) {
        ioPolygon.points.insert(ioPolygon.points.end(), {mesh.points[i].x, mesh.points[i].y});
    }
    // Types and counts run in parallel, one entry per part; a reader finds where a part's indices
    // begin by adding up the earlier counts.
    for (const VUXTriangleGroup& group : mesh.groups) {
        ioPolygon.partTypes.push_back(static_cast<int>(group.kind));
        ioPolygon.partCounts.push_back(CountRecords(group.indices));
        for (const int index : group.indices) ioPolygon.indices.push_back(index + offset);
    }
}

PolygonData TessellatedPolygon(const float* iPoints, std::vector<int> iContours, int iFill, bool iNonZeroWinding) {
    PolygonData data = UntessellatedPolygon(iPoints, std::move(iContours), iFill);
    data.nonZeroWinding = iNonZeroWinding;
    if (iFill != kFillNone && data.nbPoints > 0) {
        // The resolved contours serve only the triangles; the polygon keeps the given ones as its
        // outline. Either way the conditional yields a temporary, so the area does not change
        // while the polygon grows.
        AddTessellation(iNonZeroWinding ? ResolveWinding(data) : data, !iNonZeroWinding, data);
    }
    return data;
}

// The box of an arc is that of its two ends and of those extreme points of the full ellipse that
// lie on the arc.
VUX2DBoundingBox ArcBox(const VUX2DArcEllipseGP::Data& iArc) {
    VUX2DBoundingBox box;
    const auto add = [&](double iParameter) {
        const auto [x, y] = iArc.PointAt(iParameter);
        box.Add(static_cast<float>(x), static_cast<float>(y));
    };
    add(iArc.start);
    add(iArc.end);
    const double cosine = std::cos(iArc.rotation);
    const double sine = std::sin(iArc.rotation);
    // These are the parameters where the derivative of x, then of y, is zero; the opposite
    // extremes lie half a turn on. Without rotation they are 0 and pi for x, pi/2 and 3 pi/2 for
    // y.
    const double widest = std::atan2(-iArc.b * sine, iArc.a * cosine);
    const double highest = std::atan2(iArc.b * cosine, iArc.a * sine);
    for (const double extreme : {widest, widest + VUXPI, highest, highest + VUXPI}) {
        // Brings the distance from the start into one turn, whatever turn the angles are given in.
        // For an arc from 3 pi/2 to 5 pi/2, extreme 0 lies pi/2 past the start and counts, while
        // extreme pi lies 3 pi/2 past it, beyond the sweep of pi.
        const double pastStart = extreme - iArc.start - VUX2PI * std::floor((extreme - iArc.start) / VUX2PI);
        if (pastStart <= iArc.Sweep()) add(extreme);
    }
    return box;
}

}  // namespace

VUX2DLineGP::VUX2DLineGP(const float* iPoints, int iNbPoints, int, int iMode)
    : _points(CopyRecords(iPoints, iNbPoints, 2)), _mode(iMode) {}

void VUX2DLineGP::Draw(VUXRender& ioRender) {
    const int count = CountRecords(_points, 2);
    // Two points make a straight line in any mode, so they are not announced as a curve.
    const bool straight = _mode == kLineSegments || count == 2;
    ioRender.ImmediateDraw2DLine(_points.data(), count, _mode, straight ? kTessSegments : kTessCurve);
}

VUX2DMarkerGP::VUX2DMarkerGP(const float* iPoints, int iNbPoints, VUXSymbolType iSymbol)
    : _points(CopyRecords(iPoints, iNbPoints, 2)), _symbol(iSymbol) {}

void VUX2DMarkerGP::Draw(VUXRender& ioRender) {
    ioRender.ImmediateDraw2DMarker(_points.data(), CountRecords(_points, 2), _symbol);
}

VUX2DRectangleGP::VUX2DRectangleGP(const float iMin[2], const float iMax[2], int iFilled)
    : _data{{iMin[0], iMin[1]}, {iMax[0], iMax[1]}, iFilled} {}

void VUX2DRectangleGP::Draw(VUXRender& ioRender) { ioRender.Draw2DRectangle(*this); }

VUX2DBoundingBox VUX2DRectangleGP::GetBoundingBox() const {
    // The box sorts the ends of each axis, so swapped corners do no harm.
    return {_data.min[0], _data.max[0], _data.min[1], _data.max[1]};
}

VUX2DPolygonGP::VUX2DPolygonGP(const float* iPoints, int iNbPoints, int iFill)
    : _data(UntessellatedPolygon(iPoints, {iNbPoints}, iFill)) {}

void VUX2DPolygonGP::Draw(VUXRender& ioRender) {
    // A single contour or a tessellated polygon goes to the render whole. Several contours without
    // a fill are drawn one by one as closed lines; with a fill but no parts they draw nothing.
    if (_data.contours.size() < 2 || !_data.partTypes.empty()) {
        ioRender.Draw2DPolygon(*this);
    } else if (_data.fill == kFillNone) {
        // A render would join the contours into one outline.
        const float* contour = _data.points.data();
        for (const int count : _data.contours) {
            ioRender.ImmediateDraw2DLine(contour, count, kLineLoop, kTessCurve);
            contour += 2 * count;
        }
    }
}

VUX2DPolyPolygonGP::VUX2DPolyPolygonGP(const float* iPoints, int iNbPolygons, const int* iCounts, int iFill,
                                       int iFillRule)
    : VUX2DPolygonGP(TessellatedPolygon(iPoints, CopyRecords(iCounts, iNbPolygons, 1), iFill, iFillRule != 0)) {}

VUX2DArcCircleGP::VUX2DArcCircleGP(const float iCenter[2], double iRadius, double iStart, double iEnd, int iFilled, int)
    : _data{{iCenter[0], iCenter[1]}, iRadius, iStart, iEnd, iFilled} {}

void VUX2DArcCircleGP::Draw(VUXRender& ioRender) {
    ioRender.Draw2DArcCircle(*this, ioRender.GetViewpoint(), ioRender.GetViewport());
}

VUX2DBoundingBox VUX2DArcCircleGP::GetBoundingBox() const {
    // A circle is an ellipse with equal axes and no rotation.
    return ArcBox({_data.center, _data.radius, _data.radius, _data.start, _data.end, 0});
}

std::array<double, 2> VUX2DArcEllipseGP::Data::PointAt(double iParameter) const {
    // The parameter equals the polar angle only when a and b are equal. With a = 2, b = 1 and a
    // quarter turn of rotation, parameter 0 gives the centre plus (0, 2).
    const double x = a * std::cos(iParameter);
    const double y = b * std::sin(iParameter);
    const double cosine = std::cos(rotation);
    const double sine = std::sin(rotation);
    return {center[0] + x * cosine - y * sine, center[1] + x * sine + y * cosine};
}

double VUX2DArcEllipseGP::Data::Sweep() const {
    // An end before the start wraps round: from 3 pi/2 to pi/2 the remainder is -pi and the sweep
    // pi. An end exactly one turn before the start gives a full turn, not zero.
    return end >= start ? std::min(end - start, VUX2PI) : VUX2PI + std::fmod(end - start, VUX2PI);
}

VUX2DArcEllipseGP::VUX2DArcEllipseGP(const float iCenter[2], double iA, double iB, double iStart, double iEnd,
                                     double iRotation, int iFilled, int)
    : VUX2DArcEllipseGP({{iCenter[0], iCenter[1]}, iA, iB, iStart, iEnd, iRotation}, iFilled) {}

void VUX2DArcEllipseGP::Draw(VUXRender& ioRender) {
    ioRender.Draw2DArcEllipse(*this, ioRender.GetViewpoint(), ioRender.GetViewport());
}

VUX2DBoundingBox VUX2DArcEllipseGP::GetBoundingBox() const { return ArcBox(_data); }

VUX2DPolyBezierGP::VUX2DPolyBezierGP(const float* iPoints, int iNbPoints, int)
    : _points(CopyRecords(iPoints, iNbPoints, 2)) {}

void VUX2DPolyBezierGP::Draw(VUXRender& ioRender) {
    // One render call serves both kinds of curve: here the NURBS arguments are empty, and
    // VUX2DNurbsGP leaves out the Bezier ones at the end.
    ioRender.ImmediateDraw2DNurbsOrPolyBezier(0, nullptr, 0, nullptr, 0, 0, 0, nullptr, _points.data(),
                                              CountRecords(_points, 2));
}

VUX2DNurbsGP::VUX2DNurbsGP(int iOrder, const float* iPoints, int iNbPoints, const float* iKnots, int iNbKnots,
                           float iFirst, float iLast, const float* iWeights, int)
    : _data{iOrder, CopyRecords(iPoints, iNbPoints, 2), CopyRecords(iKnots, iNbKnots, 1), iFirst,
            iLast,  CopyRecords(iWeights, iNbPoints, 1)} {}

void VUX2DNurbsGP::Draw(VUXRender& ioRender) {
    // An empty vector may still return a non-null pointer, so a curve without weights passes null
    // explicitly.
    ioRender.ImmediateDraw2DNurbsOrPolyBezier(_data.order, _data.points.data(), CountRecords(_data.points, 2),
                                              _data.knots.data(), CountRecords(_data.knots), _data.first, _data.last,
                                              _data.weights.empty() ? nullptr : _data.weights.data(), nullptr, 0);
}

VUX2DImagePixelGP::VUX2DImagePixelGP(const float iCorner[2], const VUXPixelImage* iImage, int iMode, int iXOffset,
                                     int iYOffset)
    : _corner{iCorner[0], iCorner[1]},
      _image(VUXAdopt(iImage ? iImage->Duplicate() : nullptr)),
      _mode(iMode),
      _xOffset(iXOffset),
      _yOffset(iYOffset) {}

// Defined here because the header only declares VUXPixelImage, and releasing the reference needs
// the full type.
VUX2DImagePixelGP::~VUX2DImagePixelGP() = default;

const VUXPixelImage* VUX2DImagePixelGP::GetImage() const { return _image.Get(); }

void VUX2DImagePixelGP::Draw(VUXRender& ioRender) {
    if (_image) ioRender.ImmediateDraw2DImagePixel(_corner.data(), _image.Get(), _mode, _xOffset, _yOffset);
}

VUX2DBoundingBox VUX2DImagePixelGP::GetBoundingBox() const {
    if (!_image) return {};
    // Offsets and sizes in pixels become model units through the pixel size: corner 10, offset 4
    // and pixel size 0.5 give 12, and a width of 100 pixels ends at 62.
    const float x = _corner[0] + _xOffset * _image->GetXPixelSize();
    const float y = _corner[1] + _yOffset * _image->GetYPixelSize();
    return {x, x + _image->GetWidth() * _image->GetXPixelSize(), y, y + _image->GetHeight() * _image->GetYPixelSize()};
}
