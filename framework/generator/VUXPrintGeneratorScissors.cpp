// Scissors, the viewport, and the clipping that every drawing operation goes through.

#include <algorithm>
#include <array>

#include "framework/common/EnvironmentSwitch.h"
#include "framework/generator/VUXPrintGenerator.h"
#include "framework/generator/page/Margins.h"
#include "framework/generator/page/ScissorRegion.h"
#include "framework/geometry/Bounds2f.h"
#include "host/clipping/VUXPrintPolygonTools.h"
#include "host/kernel/VUXChecks.h"

using namespace vuxprt;

namespace {

/// Keeps what is drawn exactly on the margin.
constexpr float kPaperSlack = 0.01f;  // mm

/// The places that the host's reports name for an outline that is not convex.
constexpr const char* kConvexityCheckSource = "VUXPrintGenerator";
constexpr int kScissorCheckLine = 1343;
constexpr int kPaperCheckLine = 1382;

bool IsElementClippingOff() {
    // Read once, at the first call; a later change of the switch has no effect in the same
    // process.
    static const bool isSet = IsSwitchSet("VUX_PRINT_WITHOUT_2D_CLIPPING");
    return isSet;
}

bool IsSingleScissorKeptWhole() {
    static const bool isSet = IsSwitchSet("VUXPrintForceFullMultiScissor");
    return isSet;
}

/// The closed ring just around a printable area; counter-clockwise unless the margins overlap.
std::array<Point2f, 5> GetPaperScissor(const auto& iArea) {
    // An area from 10 to 200 becomes 9.99 to 200.01. The first corner comes again at the end to
    // close the ring.
    const float left = iArea.xMin - kPaperSlack;
    const float right = iArea.xMax + kPaperSlack;
    const float bottom = iArea.yMin - kPaperSlack;
    const float top = iArea.yMax + kPaperSlack;
    return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}}};
}

/// A polygon that is not convex is reported, and used all the same.
void MakeCounterClockwise(std::span<Point2f> ioPolygon, int iCheckLine) {
    VUXPrint2DfPointsBufByPts points(PointCount(ioPolygon), AsWritableFloats(ioPolygon));
    const VUXPrintPolygonTools polygon(points);
    int orientation = 0;
    if (!polygon.IsPolygonConvex(&orientation) && !polygon.HasNullArea()) {
        Check_TRUE_Failed__("polygTool.IsPolygonConvex(&orientation) || polygTool.HasNullArea()", kConvexityCheckSource,
                            iCheckLine);
    }
    // Reverses the caller's own points in place. Only an orientation of 1 or more counts as
    // counter-clockwise.
    if (orientation < 1) points.InvertListPointsOrder();
}

/// Unlike std::clamp, this bears margins that leave no paper between them.
float Between(float iValue, float iLow, float iHigh) { return std::min(std::max(iValue, iLow), iHigh); }

}  // namespace

const VUXPrt2DfPolygonsSpaceSubdivision& VUXPrintGenerator::GetScissorSet() const { return _scissor->Set(); }

std::span<const float> VUXPrintGenerator::GetScissorPolygon() const {
    // The length counts floats, two for each point. The view refers to the current region, so it
    // must not be kept across a change of scissor.
    return {AsFloats(_scissor->FirstRing()), 2 * _scissor->FirstRing().size()};
}

void VUXPrintGenerator::ResetScissor() {
    // Rebuilds the region from _paperScissor, so that member must be up to date before the call.
    // The region is marked as coming from the paper and not from a scissor of the drawing.
    const auto ring = GetPaperScissor(_paperScissor);
    VUXPrt2DfPolygonsSpaceSubdivision paper;
    paper.AddOutsidePolygon(PointCount(ring), AsFloats(ring));
    *_scissor = ScissorRegion(paper, ScissorRegion::Source::kPaper);
}

void VUXPrintGenerator::BeginDrawScissor(int iCount, const float* iPoints) {
    VUXPrint2DfPolyPolygons scissor;
    scissor.AddPolygon(iCount, iPoints);
    if (scissor.GetNbPolygons() > 0) {
        // The points are still in drawing coordinates here; BeginDrawScissors maps them to the
        // page after they have passed through the table.
        MakeCounterClockwise(AsWritablePoints(scissor.GetPointsForFrameChange(), iCount), kScissorCheckLine);
    }
    // The table belongs to this function and is freed on return; BeginDrawScissors builds its own
    // subdivision from it.
    const std::unique_ptr<float[]> table(scissor.GetPolyPolygonAsFloatTable());
    BeginDrawScissors(table.get());
}

void VUXPrintGenerator::BeginDrawScissors(const float* iTable) {
    // Lines queued so far were drawn under the former scissor, so they go out before it is
    // replaced.
    DrawCurrentPolyline();
    const bool keepsSingleWhole = IsSingleScissorKeptWhole();
    const VUXPrt2DfPolygonsSpaceSubdivision scissor(iTable);
    // Maps the polygons to the page in place, since the paper ring that they are cut against is in
    // page coordinates.
    for (Point2f& point : AsWritablePoints(scissor.GetPointsForFrameChange(), scissor.GetTotalPoints())) {
        GetDeviceCoordinates(point.x, point.y);
    }
    auto paper = GetPaperScissor(_paperScissor);
    MakeCounterClockwise(paper, kPaperCheckLine);
    // An empty set is taken as given in either case, a single polygon only when the switch is on,
    // and two or more are cut to the paper.
    const bool isTakenAsGiven = scissor.GetNbPolygons() <= (keepsSingleWhole ? 1 : 0);
    *_scissor = isTakenAsGiven ? ScissorRegion(scissor, ScissorRegion::Source::kScissor)
                               : ScissorRegion::WithinPaper(scissor, paper);
}

void VUXPrintGenerator::EndDrawScissor() {
    DrawCurrentPolyline();
    // Goes back to the area in _paperScissor, which is the viewport if one has been set since the
    // parameters were last updated.
    ResetScissor();
}

void VUXPrintGenerator::SetViewport(float iX, float iY, float iWidth, float iHeight) {
    Point2f first{iX, iY};
    Point2f second{iX + iWidth, iY + iHeight};
    GetDeviceCoordinates(first.x, first.y);
    GetDeviceCoordinates(second.x, second.y);
    // Unless the parameters keep the image's own frame, the viewport cannot reach into the
    // margins: on paper 210 wide with margins of 10, a viewport from -5 to 250 shrinks to 10 to
    // 200.
    if (!_parameters.GetSaveWithImageReferentialKept()) {
        const Margins margins = Margins::Of(_parameters);
        for (Point2f* corner : {&first, &second}) {
            corner->x = Between(corner->x, margins.left, _paperWidth - margins.right);
            corner->y = Between(corner->y, margins.bottom, _paperHeight - margins.top);
        }
    }
    // A rotated mapping can exchange the corners, so the smaller and larger values are sorted out
    // again.
    _paperScissor = {std::min(first.x, second.x), std::min(first.y, second.y), std::max(first.x, second.x),
                     std::max(first.y, second.y)};
    ResetScissor();
}

bool VUXPrintGenerator::IsPlainlyVisible(std::span<const Point2f> iPoints) const {
    // A quick test that spares the clipper. False does not mean hidden, only that the points have
    // to be clipped to find out.
    return IsElementClippingOff() || !_clippingEnabled || _scissor->SurelyContains(iPoints);
}

VUXPrintClipping_State VUXPrintGenerator::Clipping2D(VUXPrt2DElement* iElement, Pieces& oPieces) {
    oPieces.clear();
    if (!iElement) return ClippingInvalid;
    if (IsElementClippingOff() || !_clippingEnabled || _scissor->IsWholePlane()) {
        // Without clipping the single piece is the caller's element itself with one more
        // reference, not a copy.
        oPieces.push_back(VUXRetain(iElement));
        return ClippingInside;
    }
    return _scissor->Clip(*iElement, oPieces);
}

VUXPrintClipping_State VUXPrintGenerator::ClipSegment(Point2f iFrom, Point2f iTo, std::vector<Point2f>& ioPairs) {
    const std::array ends = {iFrom, iTo};
    if (IsPlainlyVisible(ends)) {
        // Results are appended and the list is never cleared here, so callers can gather many
        // segments in one list. Whole pairs are added, which the callers' loops in steps of two
        // rely on.
        ioPairs.insert(ioPairs.end(), ends.begin(), ends.end());
        return ClippingInside;
    }
    const auto segment = VUXMakeRef<VUXPrt2DSegment>(VUXMathPoint2D(iFrom.x, iFrom.y), VUXMathPoint2D(iTo.x, iTo.y));
    Pieces pieces;
    const Clipping_State state = Clipping2D(segment.Get(), pieces);
    for (const VUXRef<VUXPrt2DElement>& piece : pieces) {
        const auto* visible = VUXDynamicCast<const VUXPrt2DSegment>(piece.Get());
        // Pieces that are not segments are left out, which keeps the list in pairs.
        if (!visible) continue;
        for (const VUXMathPoint2D& end : {visible->GetStartPoint(), visible->GetEndPoint()}) {
            ioPairs.push_back({static_cast<float>(end.x), static_cast<float>(end.y)});
        }
    }
    return state;
}

PolygonList VUXPrintGenerator::ClipPolyPolygon(std::span<const int> iCounts, const float* iPoints) const {
    PolygonList polygons = PolygonList::Closed(iCounts, iPoints);
    // Coordinates that are infinite or not numbers would upset the clipping, so such a set yields
    // no polygons at all.
    if (!BoundsOf(polygons.points).IsFinite()) return {};
    // Only _clippingEnabled counts here; the switch that turns off element clipping does not
    // affect sets of polygons.
    if (_clippingEnabled) return _scissor->Clip(std::move(polygons));
    return polygons;
}
