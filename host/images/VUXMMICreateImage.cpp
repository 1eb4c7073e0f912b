/*
 * Paints textured triangles into a new RGBA image that just fits their bounding box. The box and
 * the resolution fix the size in pixels, then a copy of each triangle is scaled to the image and
 * filled row by row, with texture coordinates interpolated along the edges and across the row.
 * Rows count from the bottom while painting and are flipped when a byte offset is worked out.
 * Texels are copied, not blended, so a later triangle covers an earlier one.
 */
#include "host/images/VUXMMICreateImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "host/clipping/VUXPrt2DBox.h"
#include "host/images/PixelMath.h"
#include "host/kernel/VUXNumbers.h"

using vuxhost::Rgba;

namespace {

using Vertex = VUXMMITriangle2DP::Vertex;

/// The pixels along one side of the image. A size that only rounding has carried past a whole number stays at it.
int PixelsFor(double iLength, double iResolution) {
    constexpr double kRounding = 1e-3;
    const double pixels = iLength * iResolution;
    // A length of 10.0004 pixels stays at 10 while 10.2 becomes 11. A tiny positive length still
    // gets one pixel; zero, negative or NaN gives 0.
    return pixels > 0 ? std::max(VUXToInt(std::ceil(pixels - kRounding)), 1) : 0;
}

/// The first of iCount pixels whose centre is not before a coordinate.
int FirstPixelFrom(double iCoordinate, int iCount) {
    // Pixel i has its centre at i + 0.5, so 2.5 gives 2 and 2.6 gives 3. Using this for both ends
    // of a span makes it half open, and triangles that meet at an edge do not both paint a pixel
    // there.
    return std::clamp(VUXToInt(std::ceil(iCoordinate - 0.5)), 0, iCount);
}

int Texel(double iCoordinate, int iCount, bool iRepeats) {
    // Keeps the fraction, so 1.25 reads at 0.25 and -0.25 at 0.75. Without repeating, the clamp
    // below extends the border texels outwards.
    if (iRepeats) iCoordinate -= std::floor(iCoordinate);
    return std::clamp(VUXToInt(iCoordinate * iCount), 0, iCount - 1);
}

/// Where a pixel starts in the bytes of an image, its row counted from the bottom.
std::size_t OffsetOf(const VUXPixelImage& iImage, int iColumn, int iRow) {
    return (static_cast<std::size_t>(iImage.GetHeight() - 1 - iRow) * iImage.GetWidth() + iColumn) * sizeof(Rgba);
}

/// The point of an edge at a height. Neighbours work out their common edge alike, so no crack opens between them.
Vertex AtHeight(const Vertex& iLow, const Vertex& iHigh, double iY) {
    // The heights must differ. PaintTriangle ensures it by asking just for rows whose centre lies
    // from the lower end up to, but not including, the upper one.
    const double t = (iY - iLow.y) / (iHigh.y - iLow.y);
    return {std::lerp(iLow.x, iHigh.x, t), iY, std::lerp(iLow.u, iHigh.u, t), std::lerp(iLow.v, iHigh.v, t)};
}

void PaintRow(const Vertex& iLeft, const Vertex& iRight, int iRow, const VUXPixelImage& iTexture, bool iRepeats,
              VUXPixelImage& ioImage) {
    const int first = FirstPixelFrom(iLeft.x, ioImage.GetWidth());
    const int last = FirstPixelFrom(iRight.x, ioImage.GetWidth());
    // Also keeps a span of no width away from the divisions below.
    if (first == last) return;
    const double uStep = (iRight.u - iLeft.u) / (iRight.x - iLeft.x);
    const double vStep = (iRight.v - iLeft.v) / (iRight.x - iLeft.x);
    unsigned char* target = ioImage.GetPixelsToModify() + OffsetOf(ioImage, first, iRow);
    for (int column = first; column < last; ++column, target += sizeof(Rgba)) {
        // Measured from the pixel's centre to the true edge, not from the first painted pixel, so
        // the texture does not shift with rounding.
        const double along = column + 0.5 - iLeft.x;
        const int x = Texel(iLeft.u + along * uStep, iTexture.GetWidth(), iRepeats);
        const int y = Texel(iLeft.v + along * vStep, iTexture.GetHeight(), iRepeats);
        std::memcpy(target, iTexture.GetPixelsToRead() + OffsetOf(iTexture, x, y), sizeof(Rgba));
    }
}

/// The triangle is given in pixels of the image.
void PaintTriangle(VUXMMITriangle2DP iTriangle, const VUXPixelImage& iTexture, VUXPixelImage& ioImage) {
    // Sorting by height lets two triangles interpolate a shared edge from the same end, and leaves
    // a flat triangle without rows.
    std::ranges::sort(iTriangle.vertices, {}, &Vertex::y);
    const auto& [low, middle, high] = iTriangle.vertices;
    const bool repeats = iTriangle.flags & VUXMMITriangle2DP::kRepeatTexture;
    const int last = FirstPixelFrom(high.y, ioImage.GetHeight());
    for (int row = FirstPixelFrom(low.y, ioImage.GetHeight()); row < last; ++row) {
        const double y = row + 0.5;
        Vertex left = AtHeight(low, high, y);
        // The edge from low to high spans all rows; the other side changes edges at the middle
        // vertex. Which of them is on the left depends on the triangle, hence the swap.
        Vertex right = y < middle.y ? AtHeight(low, middle, y) : AtHeight(middle, high, y);
        if (right.x < left.x) std::swap(left, right);
        PaintRow(left, right, row, iTexture, repeats, ioImage);
    }
}

}  // namespace

VUXPixelImage* VUXMMICreateImage(const VUXMMITriangle2DP* iTriangles, int iCount, double iResolution,
                                 const VUXPixelImage* iTexture) {
    // The texture must be RGBA because PaintRow copies its pixels as four raw bytes.
    if (!iTriangles || iCount < 1 || vuxhost::IsEmpty(iTexture) || iTexture->GetFormat() != kPixelRGBA) return nullptr;
    const std::span<const VUXMMITriangle2DP> triangles(iTriangles, iCount);
    VUXPrt2DBox box;
    for (const VUXMMITriangle2DP& triangle : triangles) {
        for (const Vertex& vertex : triangle.vertices) box.Add({vertex.x, vertex.y});
    }
    if (!box.IsFinite()) return nullptr;

    const double width = box.xMax - box.xMin;
    const double height = box.yMax - box.yMin;
    VUXPixelImage* image =
        VUXPixelImage::Create(PixelsFor(width, iResolution), PixelsFor(height, iResolution), kPixelRGBA);
    if (!image) return nullptr;

    for (VUXMMITriangle2DP triangle : triangles) {
        for (Vertex& vertex : triangle.vertices) {
            // Scales to the whole number of pixels rather than by the resolution, so the box fills
            // the image exactly: at 10.2 units and 11 pixels, 5.1 lands on 5.5.
            vertex.x = (vertex.x - box.xMin) / width * image->GetWidth();
            vertex.y = (vertex.y - box.yMin) / height * image->GetHeight();
        }
        PaintTriangle(triangle, *iTexture, *image);
    }
    return image;
}
