/*
 * Folds the points of a job into one box. The overrides of the public operations take each point
 * as the producer gives it, before any mapping to the page or clipping, and pass it to Record.
 * Pages are still opened by the base class, which keeps their count.
 */
#include "framework/generator/VUXPrintBoundsGenerator.h"

#include <algorithm>
#include <utility>

#include "framework/generator/page/ScissorRegion.h"
#include "host/images/VUXPixelImage.h"

using namespace vuxprt;

VUXPrintBoundsGenerator::VUXPrintBoundsGenerator() : VUXPrintGenerator("BOUNDS") {}

VUXPrintBoundsGenerator::~VUXPrintBoundsGenerator() = default;

VUXPrintBoundsGenerator& VUXPrintBoundsGenerator::operator=(const VUXPrintBoundsGenerator&) = default;

// The order is both x limits, then both y limits, unlike the members of Box.
void VUXPrintBoundsGenerator::GetBounds(float& oXMin, float& oXMax, float& oYMin, float& oYMax) const {
    oXMin = _bounds.xMin;
    oXMax = _bounds.xMax;
    oYMin = _bounds.yMin;
    oYMax = _bounds.yMax;
}

void VUXPrintBoundsGenerator::Begin(const VUXPrintParameters& iParameters) {
    // Cleared before the first page is opened, so that the count covers this job only.
    _pageCount = 0;
    VUXPrintGenerator::StartNewPage(iParameters);
}

void VUXPrintBoundsGenerator::MoveTo(float iX, float iY) { Record(iX, iY); }

void VUXPrintBoundsGenerator::LineTo(float iX, float iY) { Record(iX, iY); }

void VUXPrintBoundsGenerator::FillArea(int iPolygonCount, const int* iCounts, const float* iPoints) {
    if (!iCounts || !iPoints || iPolygonCount < 1) return;
    const std::span counts(iCounts, static_cast<std::size_t>(iPolygonCount));
    // The minimum needs at least one count, which the test above ensures. A single negative count
    // drops the whole call.
    if (std::ranges::min(counts) < 0) return;
    ForEachPolygon(counts, iPoints, [this](std::span<const Point2f> iPolygon) {
        for (Point2f point : iPolygon) Record(point.x, point.y);
    });
}

void VUXPrintBoundsGenerator::DrawGeometricText(float iX, float iY, const VUXUnicodeString&) { Record(iX, iY); }

void VUXPrintBoundsGenerator::DrawBitmap(float iX, float iY, const VUXPixelImage* iImage) {
    if (!iImage) return;
    Record(iX, iY);
    // The opposite corner: an image at x = 10 with 200 pixels of 0.1 mm reaches x = 30.
    Record(iX + iImage->GetXPixelSize() * static_cast<float>(iImage->GetWidth()),
           iY + iImage->GetYPixelSize() * static_cast<float>(iImage->GetHeight()));
}

void VUXPrintBoundsGenerator::Record(float iX, float iY) {
    // The first point replaces the zero box, which would otherwise pull the origin in. After (5,
    // 7) and (3, 9) the box runs from (3, 7) to (5, 9).
    if (std::exchange(_isEmpty, false)) _bounds = {iX, iY, iX, iY};
    _bounds = {std::min(_bounds.xMin, iX), std::min(_bounds.yMin, iY), std::max(_bounds.xMax, iX),
               std::max(_bounds.yMax, iY)};
}
