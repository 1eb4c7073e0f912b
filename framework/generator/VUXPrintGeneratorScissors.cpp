// Scissors, the viewport, and the clipping that every drawing operation goes through.

#include <algorithm>
#include <array>

#include "framework/common/EnvironmentSwitch.h"
#include "framework/generator/VUXPrintGenerator.h"
#include "framework/generator/page/Margins.h"
#include "framework/generator/page/ScissorRegion.h"
#include "host/clipping/VUXPrintPolygonTools.h"
#include "host/kernel/VUXChecks.h"

using namespace vuxprt;

namespace {

/// Keeps what is drawn exactly on the margin.
constexpr float kPaperSlack = 0.01f;  // mm

/// The place that the host's reports name for a scissor that is not convex.
constexpr const char* kConvexityCheckSource = "VUXPrintGenerator";
constexpr int kConvexityCheckLine = 1343;

bool IsElementClippingOff() {
    static const bool isSet = IsSwitchSet("VUX_PRINT_WITHOUT_2D_CLIPPING");
    return isSet;
}

bool IsSingleScissorKeptWhole() {
    static const bool isSet = IsSwitchSet("VUXPrintForceFullMultiScissor");
    return isSet;
}

/// The closed, counter-clockwise ring just around a printable area.
std::array<Point2f, 5> PaperRing(const auto& iArea) {
    const float left = iArea.xMin - kPaperSlack;
    const float right = iArea.xMax + kPaperSlack;
    const float bottom = iArea.yMin - kPaperSlack;
    const float top = iArea.yMax + kPaperSlack;
    return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}}};
}

/// Unlike std::clamp, this bears margins that leave no paper between them.
float Between(float iValue, float iLow, float iHigh) { return std::min(std::max(iValue, iLow), iHigh); }

}  // namespace

const VUXPrt2DfPolygonsSpaceSubdivision& VUXPrintGenerator::GetScissorSet() const { return _scissor->Set(); }

std::span<const float> VUXPrintGenerator::GetScissorPolygon() const {
    return {AsFloats(_scissor->FirstRing()), 2 * _scissor->FirstRing().size()};
}

void VUXPrintGenerator::ResetScissor() {
    const auto ring = PaperRing(_paperScissor);
    VUXPrt2DfPolygonsSpaceSubdivision paper;
    paper.AddOutsidePolygon(PointCount(ring), AsFloats(ring));
    *_scissor = ScissorRegion(paper, ScissorRegion::Source::kPaper);
}

void VUXPrintGenerator::BeginDrawScissor(int iCount, const float* iPoints) {
    VUXPrint2DfPolyPolygons scissor;
    scissor.AddPolygon(iCount, iPoints);
    if (scissor.GetNbPolygons() > 0) {
        VUXPrint2DfPointsBufByPts points(iCount, scissor.GetPointsForFrameChange());
        const VUXPrintPolygonTools polygon(points);
        int orientation = 0;
        if (!polygon.IsPolygonConvex(&orientation) && !polygon.HasNullArea()) {
            Check_TRUE_Failed__("polygTool.IsPolygonConvex(&orientation) || polygTool.HasNullArea()",
                                kConvexityCheckSource, kConvexityCheckLine);
        }
        if (orientation < 1) points.InvertListPointsOrder();
    }
    const std::unique_ptr<float[]> table(scissor.GetPolyPolygonAsFloatTable());
    BeginDrawScissors(table.get());
}

void VUXPrintGenerator::BeginDrawScissors(const float* iTable) {
    DrawCurrentPolyline();
    const bool keepsSingleWhole = IsSingleScissorKeptWhole();
    const VUXPrt2DfPolygonsSpaceSubdivision scissor(iTable);
    for (Point2f& point : AsWritablePoints(scissor.GetPointsForFrameChange(), scissor.GetTotalPoints())) {
        GetDeviceCoordinates(point.x, point.y);
    }
    if (scissor.GetNbPolygons() <= (keepsSingleWhole ? 1 : 0)) {
        *_scissor = ScissorRegion(scissor, ScissorRegion::Source::kScissor);
    } else {
        auto ring = PaperRing(_paperScissor);
        *_scissor = ScissorRegion::WithinPaper(scissor, ring);
    }
}

void VUXPrintGenerator::EndDrawScissor() {
    DrawCurrentPolyline();
    ResetScissor();
}

void VUXPrintGenerator::SetViewport(float iX, float iY, float iWidth, float iHeight) {
    Point2f first{iX, iY};
    Point2f second{iX + iWidth, iY + iHeight};
    GetDeviceCoordinates(first.x, first.y);
    GetDeviceCoordinates(second.x, second.y);
    if (!_parameters.GetSaveWithImageReferentialKept()) {
        const Margins margins = Margins::Of(_parameters);
        for (Point2f* corner : {&first, &second}) {
            corner->x = Between(corner->x, margins.left, _paperWidth - margins.right);
            corner->y = Between(corner->y, margins.bottom, _paperHeight - margins.top);
        }
    }
    _paperScissor = {std::min(first.x, second.x), std::min(first.y, second.y), std::max(first.x, second.x),
                     std::max(first.y, second.y)};
    ResetScissor();
}

bool VUXPrintGenerator::IsPlainlyVisible(std::span<const Point2f> iPoints) const {
    return IsElementClippingOff() || !_clippingEnabled || _scissor->SurelyContains(iPoints);
}

VUXPrintClipping_State VUXPrintGenerator::Clipping2D(VUXPrt2DElement* iElement, Pieces& oPieces) {
    oPieces.clear();
    if (!iElement) return ClippingInvalid;
    if (IsElementClippingOff() || !_clippingEnabled || _scissor->IsWholePlane()) {
        oPieces.push_back(VUXRetain(iElement));
        return ClippingInside;
    }
    return _scissor->Clip(*iElement, oPieces);
}

VUXPrintClipping_State VUXPrintGenerator::ClipSegment(Point2f iFrom, Point2f iTo, std::vector<Point2f>& ioPairs) {
    const std::array ends = {iFrom, iTo};
    if (IsPlainlyVisible(ends)) {
        ioPairs.insert(ioPairs.end(), ends.begin(), ends.end());
        return ClippingInside;
    }
    const auto segment = VUXMakeRef<VUXPrt2DSegment>(VUXMathPoint2D(iFrom.x, iFrom.y), VUXMathPoint2D(iTo.x, iTo.y));
    Pieces pieces;
    const Clipping_State state = Clipping2D(segment.Get(), pieces);
    for (const VUXRef<VUXPrt2DElement>& piece : pieces) {
        const auto* visible = VUXDynamicCast<const VUXPrt2DSegment>(piece.Get());
        if (!visible) continue;
        for (const VUXMathPoint2D& end : {visible->GetStartPoint(), visible->GetEndPoint()}) {
            ioPairs.push_back({static_cast<float>(end.x), static_cast<float>(end.y)});
        }
    }
    return state;
}

PolygonList VUXPrintGenerator::ClipPolyPolygon(std::span<const int> iCounts, const float* iPoints) const {
    PolygonList polygons = PolygonList::Closed(iCounts, iPoints);
    if (_clippingEnabled) return _scissor->Clip(std::move(polygons));
    return polygons;
}
