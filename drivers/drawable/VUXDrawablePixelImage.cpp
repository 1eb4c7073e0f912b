#include "drivers/drawable/VUXDrawablePixelImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "drivers/drawable/RepeatedAddition.h"
#include "drivers/drawable/ScanlineFiller.h"
#include "framework/common/Units.h"
#include "host/kernel/VUXNumbers.h"
#include "host/kernel/VUXRef.h"
#include "scene/render/VUXPrintRender.h"

namespace {

/// From this thickness on, an oblique line is filled as a quadrilateral.
constexpr int kLeastFilledThickness = 3;
/// The grey that keyed insertion leaves out.
constexpr unsigned char kKeyLevel = 254;

double Distance(int iFrom, int iTo) { return static_cast<double>(iTo) - iFrom; }

int Rounded(double iValue) { return VUXToInt(std::floor(iValue + 0.5)); }

/// Steps from one end of a line to the other, counted from 0 at the first end.
struct Steps {
    std::int64_t first = 0;
    std::int64_t end = 0;
};

/// The steps, one pixel each, from iFrom to iTo, both included, that land in 0 to iSize - 1; none when all land out.
Steps VisibleSteps(int iFrom, int iTo, int iSize) {
    const std::int64_t last = std::abs(std::int64_t{iTo} - iFrom);
    const std::int64_t lastInside = std::int64_t{iSize} - 1;
    const Steps steps =
        iTo < iFrom ? Steps{std::max<std::int64_t>(iFrom - lastInside, 0), std::min<std::int64_t>(last, iFrom) + 1}
                    : Steps{std::max<std::int64_t>(-std::int64_t{iFrom}, 0), std::min(last, lastInside - iFrom) + 1};
    return steps.first < steps.end ? steps : Steps{};
}

/// Where iCount steps of iStep from iFrom land, when that is inside the image.
int Stepped(int iFrom, int iStep, std::int64_t iCount) { return static_cast<int>(iFrom + iStep * iCount); }

int PixelsAt(int iDpi, int iCount, float iPixelSize) {
    if (IsTIFFSizePrecise()) {
        const float millimetres = iPixelSize * static_cast<float>(iCount);
        return Rounded(millimetres * static_cast<float>(iDpi) / vuxprt::single::kMillimetresPerInch);
    }
    return Rounded(iPixelSize * (static_cast<double>(iCount) * iDpi) / vuxprt::kMillimetresPerInch);
}

/// Turns an RGBA image into a bilevel one in which what was transparent is the key.
void KeyOutTransparency(VUXPixelImage& ioImage) {
    ioImage.ChangeTransparencyToColor(kKeyLevel, kKeyLevel, kKeyLevel);
    if (FAILED(ioImage.ChangeFormat(kPixelRGB))) return;
    // The host takes the key from the first pixel of the last row.
    const std::size_t lastRow = std::size_t{3} * ioImage.GetWidth() * (ioImage.GetHeight() - 1);
    std::fill_n(ioImage.GetPixelsToModify() + lastRow, 3, kKeyLevel);
    ioImage.ChangeFormat(kPixelBilevel);
}

}  // namespace

VUXDrawablePixelImage::VUXDrawablePixelImage(int iWidth, int iHeight, VUXPixelImageFormat iFormat)
    : VUXPixelImage(iWidth, iHeight, iFormat) {}

VUXDrawablePixelImage::Span VUXDrawablePixelImage::VisibleSpan(int iY, int iX0, int iX1) const {
    if (!Contains(0, iY)) return {};
    return {std::clamp(std::min(iX0, iX1), 0, GetWidth()), std::clamp(std::max(iX0, iX1), 0, GetWidth())};
}

void VUXDrawablePixelImage::DrawHLine(int iY, int iX0, int iX1) {
    const int last = std::min(std::max(iX0, iX1), GetWidth() - 1);
    for (int x = std::max(std::min(iX0, iX1), 0); x <= last; ++x) DrawPoint(x, iY);
}

void VUXDrawablePixelImage::DrawLine(int iX0, int iY0, int iX1, int iY1) {
    if (std::min(iX0, iX1) >= GetWidth() || std::min(iY0, iY1) >= GetHeight()) return;
    if (_thickness >= kLeastFilledThickness && iX0 != iX1 && iY0 != iY1) {
        DrawThickLine(iX0, iY0, iX1, iY1);
    } else if (std::abs(Distance(iX0, iX1)) <= std::abs(Distance(iY0, iY1))) {
        DrawSteepLine(iX0, iY0, iX1, iY1);
    } else {
        DrawShallowLine(iX0, iY0, iX1, iY1);
    }
}

void VUXDrawablePixelImage::DrawSteepLine(int iX0, int iY0, int iX1, int iY1) {
    const int step = iY1 < iY0 ? -1 : 1;
    int spanWidth = _thickness;
    double advance = 0;
    if (iX0 != iX1) {
        const double slope = Distance(iY0, iY1) / Distance(iX0, iX1);
        spanWidth = VUXToInt(_thickness * std::sqrt(slope * slope + 1) / std::abs(slope) + 0.5);
        advance = Distance(iX0, iX1) / Distance(iY0, iY1) * step;
    }

    // Pages depend on x as the additions round it, so the rows before the image are skipped with that rounding.
    const Steps rows = VisibleSteps(iY0, iY1, GetHeight());
    double x = vuxprt::RepeatedlyAdded(Distance(spanWidth / 2, iX0), advance, rows.first);
    for (std::int64_t i = rows.first; i < rows.end; ++i, x += advance) {
        DrawHLine(Stepped(iY0, step, i), VUXToInt(x), VUXToInt(std::trunc(x) + spanWidth));
    }
}

void VUXDrawablePixelImage::DrawShallowLine(int iX0, int iY0, int iX1, int iY1) {
    const int step = iX1 < iX0 ? -1 : 1;
    const double slope = Distance(iY0, iY1) / Distance(iX0, iX1);
    const int columnHeight = iY0 == iY1 ? _thickness : VUXToInt(_thickness * std::sqrt(slope * slope + 1) + 0.5);

    const Steps columns = VisibleSteps(iX0, iX1, GetWidth());
    double y = vuxprt::RepeatedlyAdded(Distance(columnHeight / 2, iY0), slope * step, columns.first);
    for (std::int64_t i = columns.first; i < columns.end; ++i, y += slope * step) {
        const int x = Stepped(iX0, step, i);
        const double top = std::trunc(y);
        // However thick the line, only what lies in the image is drawn of the column.
        const int last = VUXToInt(std::min<double>(columnHeight, GetHeight() - top));
        for (int down = VUXToInt(std::max(-top, 0.0)); down < last; ++down) DrawPoint(x, VUXToInt(top + down));
    }
}

void VUXDrawablePixelImage::DrawThickLine(int iX0, int iY0, int iX1, int iY1) {
    const double dx = Distance(iX0, iX1);
    const double dy = Distance(iY0, iY1);
    const double length = std::sqrt(dx * dx + dy * dy);
    const double hx = Rounded(_thickness * dy / (2 * length));
    const double hy = Rounded(_thickness * dx / (2 * length));

    const int cornerCount = 4;
    const double exact[] = {iX0 - hx, iY0 + hy, iX0 + hx, iY0 - hy, iX1 + hx, iY1 - hy, iX1 - hx, iY1 + hy};
    int corners[2 * cornerCount];
    std::ranges::transform(exact, corners, VUXToInt);
    DrawFillArea(1, &cornerCount, corners);
}

void VUXDrawablePixelImage::DrawFillArea(int iPolygonCount, const int* iCounts, const int* iPoints) {
    if (!iCounts || !iPoints || iPolygonCount < 1) return;
    const std::span counts(iCounts, iPolygonCount);
    if (std::ranges::min(counts) < 3) return;

    const int thickness = std::exchange(_thickness, 1);
    vuxprt::ScanlineFiller filler;
    for (const int count : counts) {
        for (int i = 0; i < count; ++i) {
            const bool closing = i == count - 1;
            const int* from = iPoints + 2 * i;
            const int* to = closing ? iPoints : from + 2;
            DrawLine(from[0], from[1], to[0], to[1]);
            filler.AddEdge(from[0], from[1], to[0], to[1], closing);
        }
        iPoints += 2 * count;
    }
    filler.Scan(GetHeight(), GetWidth() - 1, [this](int iRow, int iX0, int iX1) { DrawHLine(iRow, iX0, iX1); });
    _thickness = thickness;
}

void VUXDrawablePixelImage::DrawBitmap(int iX, int iY, const VUXPixelImage* iImage, int iDpi) {
    if (!iImage || iImage->GetFormat() == kPixelUnknown) return;
    const int columns = PixelsAt(iDpi, iImage->GetWidth(), iImage->GetXPixelSize());
    const int rows = PixelsAt(iDpi, iImage->GetHeight(), iImage->GetYPixelSize());
    const auto zoomed = VUXAdopt(iImage->CreateZoomedImage(columns, rows, kZoomSharp));
    if (!zoomed) return;

    VUXInsertionMode mode = kInsertBlended;
    if (zoomed->GetFormat() != kPixelRGBA) {
        zoomed->ChangeFormat(GetFormat());
        mode = kInsertOpaque;
    } else if (GetFormat() == kPixelBilevel) {
        KeyOutTransparency(*zoomed);
        mode = kInsertKeyed;
    }
    // A row that is still held back would later be written over the bitmap.
    Flush();
    InsertPixelImage(iX, iY, zoomed.Get(), mode);
}
