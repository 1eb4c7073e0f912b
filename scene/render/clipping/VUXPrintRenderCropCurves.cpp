/*
 * Crops lines to the inside of crop curves and prints what is kept. DrawCurveClipping registers a
 * filter and freezes the model matrix, DrawCropped cuts lines with the filter registered last, and
 * EndDrawCurveClipping forgets them all. A line is compared with each curve in turn, the kept
 * segments gather in one list without repeats, and segments that meet end to end are printed as
 * one polyline. Depending on the filter the comparison happens on the page or in the model, but
 * the result is in page coordinates either way.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "framework/common/EnvironmentSwitch.h"
#include "host/scene/reps/VUXVisFilters.h"
#include "scene/render/LineModes.h"
#include "scene/render/VUXPrintRender.h"

using vuxprt::AreSameCropPoint;

namespace {

using Curve = std::span<const VUXMathPointf>;

// The smallest closed curve is a triangle whose first point is repeated at the end.
constexpr std::size_t kMinClosedCurvePoints = 4;

bool AreSame(const VUXMathPointf& iA, const VUXMathPointf& iB) {
    return AreSameCropPoint(VUXMathPoint(iA), VUXMathPoint(iB));
}

bool IsClosed(Curve iCurve) { return iCurve.size() >= kMinClosedCurvePoints && AreSame(iCurve.front(), iCurve.back()); }

// Splits the flat list of coordinates into curves by their point counts. The spans point into the
// filter's data, so the filter has to outlive them.
std::vector<Curve> CurvesOf(const l_VUXVisCurveClippingFilter& iFilter) {
    const l_VUXVisCurveClippingFilter::Data& data = iFilter.GetData();
    Curve rest = vuxprt::AsPoints3D(data.points.data(), static_cast<int>(data.points.size() / 3));
    std::vector<Curve> curves;
    for (const unsigned count : data.counts) {
        // Counts that ask for more points than remain are cut short: 5 and 4 over 7 points give
        // curves of 5 and 2.
        curves.push_back(rest.first(std::min<std::size_t>(count, rest.size())));
        rest = rest.subspan(curves.back().size());
    }
    return curves;
}

/// The matrix may be null.
std::vector<VUXMathPoint> Placed(Curve iCurve, const VUX4x4Matrix* iMatrix) {
    std::vector<VUXMathPoint> placed(iCurve.begin(), iCurve.end());
    if (!iMatrix || iMatrix->IsIdentity()) return placed;
    // Rounded as the line's points are, so that a line drawn along the curve still lies on it.
    for (VUXMathPoint& point : placed) point = VUXMathPoint(VUXMathPointf(iMatrix->TransformPoint(point)));
    return placed;
}

/// For a segment whose first crossing is one of its own ends: the next crossing, if the curve holds what lies between.
std::optional<VUXMathPoint> FarCrossing(const VUXMathPoint& iStart, const VUXMathPoint& iEnd,
                                        std::span<const VUXMathPoint> iCurve) {
    const int count = static_cast<int>(iCurve.size());
    VUXMathPoint own, next;
    const bool crossesAgain =
        VUXPrintRender::FindIntersectionWithCurve(iStart, iEnd, iCurve.data(), count, own, next, true);
    // Testing the midpoint tells a stretch through the inside from one that leaves the curve and
    // meets it again.
    if (crossesAgain && VUXPrintRender::IsInsideCurve(own + 0.5 * (next - own), iCurve.data(), count)) return next;
    return std::nullopt;
}

}  // namespace

bool IsPDFCropViewDisabled() {
    // The switch is read on the first call and then kept, so later changes have no effect.
    static const bool kDisabled = vuxprt::IsSwitchSet("PRINT_PDF_CROP_VIEW_DISABLE");
    return kDisabled;
}

void VUXPrintRender::DrawCurveClipping(l_VUXVisCurveClippingFilter* iFilter) {
    if (!iFilter || IsPDFCropViewDisabled()) return;
    AddValidCurvesToFilter(iFilter);
    // Copied now, so that later changes of the model matrix do not move the curves.
    _cropMatrix = _modelMatrix;
}

void VUXPrintRender::EndDrawCurveClipping() { _cropCurves.clear(); }

bool VUXPrintRender::AddValidCurvesToFilter(l_VUXVisCurveClippingFilter* iFilter) {
    if (iFilter && !IsPDFCropViewDisabled()) {
        // The filter goes in once for each closed curve, so one without closed curves adds
        // nothing.
        _cropCurves.insert(_cropCurves.end(), std::ranges::count_if(CurvesOf(*iFilter), IsClosed), iFilter);
    }
    return true;
}

void VUXPrintRender::DrawCropped(std::vector<VUXMathPointf> iPoints, int iLineType) {
    LineData kept;
    // Needs at least one registered filter, since back() is undefined on an empty list. The kept
    // line is drawn during the call, so the result is not used here.
    ClipPolyLineByCurve({std::move(iPoints), iLineType}, {_cropCurves.back(), &_cropMatrix}, kept);
}

HRESULT VUXPrintRender::ClipPolyLineByCurve(const LineData& iLine, const FilterData& iFilter, LineData& oLine) {
    if (iLine.points.size() < 2 || !iFilter.filter || iFilter.filter->GetData().counts.empty()) return E_FAIL;
    // The curves of a projected filter are compared with the line on the page, the others with it in the model.
    const bool cutsOnPage = iFilter.filter->GetData().projected;
    const auto onPage = [this](const VUXMathPointf& iPoint) {
        const Point2f page = ToPage(iPoint);
        return VUXMathPointf(page.x, page.y, 0);
    };
    std::vector<VUXMathPoint> line;
    for (const VUXMathPointf& point : iLine.points) line.emplace_back(cutsOnPage ? onPage(point) : point);

    std::vector<Curve> curves = CurvesOf(*iFilter.filter);
    // Open curves take part only if no curve is closed.
    if (std::ranges::any_of(curves, IsClosed)) std::erase_if(curves, std::not_fn(IsClosed));
    _clippedLinePoints = {};
    bool added = false;
    // Every curve adds to the same list, so a segment that two curves keep is stored and printed
    // once.
    for (const Curve curve : curves) CropSegments(line, Placed(curve, cutsOnPage ? iFilter.matrix : nullptr), added);

    oLine = {{}, iLine.lineType};
    for (const ClippedLineData& segment : _clippedLinePoints.GetSegments()) {
        // A line that only touches a curve can leave a segment without length, which is not drawn.
        if (AreSameCropPoint(segment.start, segment.end)) continue;
        for (const VUXMathPointf& end : {VUXMathPointf(segment.start), VUXMathPointf(segment.end)}) {
            oLine.points.push_back(cutsOnPage ? end : onPage(end));
        }
    }
    if (added) _clippingVolumesActive = false;
    DrawKeptSegments(oLine);
    return S_OK;
}

void VUXPrintRender::CropSegments(std::span<const VUXMathPoint> iLine, std::span<const VUXMathPoint> iCurve,
                                  bool& oAdded) {
    const int nbCurvePoints = static_cast<int>(iCurve.size());
    bool endInside = IsInsideCurve(iLine.front(), iCurve.data(), nbCurvePoints);
    for (std::size_t index = 1; index < iLine.size(); ++index) {
        const VUXMathPoint& start = iLine[index - 1];
        const VUXMathPoint& end = iLine[index];
        // The exchange hands the last answer on as that of the new start, so each vertex is tested
        // once per curve.
        const bool startInside = std::exchange(endInside, IsInsideCurve(end, iCurve.data(), nbCurvePoints));

        ClippedLineData kept{start, end};
        if (!startInside || !endInside) {
            // A crossing takes the place of each end that lies outside.
            VUXMathPoint& first = startInside ? kept.end : kept.start;
            const bool two = !startInside && !endInside;
            if (!FindIntersectionWithCurve(start, end, iCurve.data(), nbCurvePoints, first, kept.end, two)) continue;
            // If the crossing found is the end that was kept, nothing would be left, so the next
            // crossing is tried.
            if (!two && ComparePoints(kept.start, kept.end)) first = FarCrossing(start, end, iCurve).value_or(first);
        }
        AddToClippedLinePoints(kept, oAdded);
    }
}

void VUXPrintRender::AddToClippedLinePoints(ClippedLineData& ioSegment, bool& oAdded) {
    if (ioSegment.stored || !_clippedLinePoints.Add(ioSegment)) return;
    ioSegment.stored = true;
    // Only ever raised, so that it tells whether any curve added a segment.
    oAdded = true;
}

void VUXPrintRender::DrawKeptSegments(const LineData& iSegments) {
    const Points3D ends = iSegments.points;
    std::size_t first = 0;
    for (std::size_t next = 2; next <= ends.size(); next += 2) {
        // A run goes on while one segment ends where the next begins. The ends a b, b c, d e give
        // the runs a b b c and d e.
        if (next < ends.size() && AreSame(ends[next - 1], ends[next])) continue;
        const Points3D run = ends.subspan(first, next - first);
        DrawClippedPolyline({{run.begin(), run.end()}, iSegments.lineType});
        first = next;
    }
}

void VUXPrintRender::DrawClippedPolyline(const LineData& iLine) {
    if (iLine.points.empty()) return;
    std::vector<Point2f> points;
    points.reserve(iLine.points.size());
    // The points are on the page already, so they are not converted again.
    for (const VUXMathPointf& point : iLine.points) points.push_back({point.x, point.y});
    SendPolyline(std::move(points), iLine.points.size() == 2 ? kTessSegments : kTessCurve);
}
