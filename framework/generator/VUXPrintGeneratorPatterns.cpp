/*
 * Fills areas with a repeating pixel pattern by rendering them into a single bitmap. DrvSetPattern
 * stores the image and the two rows that map a page point to its place in the pattern.
 * FillPatternPolygon tessellates the area, and PatternMesh gives the vertices their pattern
 * coordinates while it gathers the bounds on the page and in the pattern. Those bounds set the
 * resolution of the rendered image and the place and pixel size with which it reaches
 * DrvDrawBitmap. A pattern must be set first, otherwise the fill draws nothing.
 */
#include <algorithm>

#include "framework/generator/VUXPrintGenerator.h"
#include "host/clipping/VUXPrt2DBox.h"
#include "host/images/VUXMMICreateImage.h"
#include "host/images/VUXPixelImage.h"
#include "host/scene/tessellation/VUXTessellation.h"

namespace {

using MappingRow = std::span<const float, 4>;
using Triangle = VUXMMITriangle2DP;

/// Pixels per millimetre, however coarse the pattern.
constexpr double kLeastResolution = 10;
/// Pixels along the longer side of the area, however fine the pattern.
constexpr double kMostPixels = 8000;

// The format limits the colours that a pattern may keep in this colour mode; any mode other than
// grey and monochrome keeps full colour.
VUXPixelImageFormat PatternFormatFor(VUXPrintColorMode iMode) {
    if (iMode == kColorModeGrey) return kPixelGreyAlpha;
    return iMode == kColorModeMonochrome ? kPixelBilevel : kPixelRGBA;
}

/// The triangles of an area, each vertex with its place in the pattern.
class PatternMesh {
public:
    // Only entries 0, 1 and 3 of a row count, since the points are flat. A row of 0.1, 0, 0, 2
    // sends the point (30, 0) to 0.1 * 30 + 2 = 5. The vertices must be complete before the groups
    // are added, because groups refer to them by index.
    PatternMesh(const VUXTessellation& iArea, MappingRow iU, MappingRow iV) {
        for (const VUXMathPoint2Df& point : iArea.points) {
            _vertices.push_back({point.x, point.y, iU[0] * point.x + iU[1] * point.y + iU[3],
                                 iV[0] * point.x + iV[1] * point.y + iV[3]});
        }
        for (const VUXTriangleGroup& group : iArea.groups) AddGroup(group);
    }

    const std::vector<Triangle>& Triangles() const { return _triangles; }
    const VUXPrt2DBox& PageBox() const { return _page; }

    /// Pixels per millimetre that keep about the pattern's own detail.
    double ResolutionFor(const VUXPixelImage& iPattern) const {
        const double width = _page.xMax - _page.xMin;
        const double height = _page.yMax - _page.yMin;
        const double longerSide = std::max(width, height);
        // An area without extent would lead to a division by zero below.
        if (longerSide == 0) return kLeastResolution;

        const double tiles = _tiles.xMax - _tiles.xMin;
        const int tilePixels = width >= height ? iPattern.GetWidth() : iPattern.GetHeight();
        // For an area 100 mm wide with tiles of 64 pixels, 20 tiles need 1280 pixels and give 12.8
        // per millimetre; 200 tiles would need 12800, so the limit applies and gives 80.
        if (tiles * tilePixels > kMostPixels) return kMostPixels / longerSide;
        return std::max(kLeastResolution, tiles * iPattern.GetWidth() / longerSide);
    }

private:
    void AddGroup(const VUXTriangleGroup& iGroup) {
        const std::vector<int>& indices = iGroup.indices;
        const std::size_t stride = iGroup.kind == VUXTriangleGroupKind::Triangles ? 3 : 1;
        // i is the last corner of a triangle. For the indices 1, 2, 3, 4 a fan gives 1-2-3 and
        // 1-3-4, while a strip gives 1-2-3 and 2-3-4. Separate triangles advance by three.
        for (std::size_t i = 2; i < indices.size(); i += stride) {
            const int first = indices[iGroup.kind == VUXTriangleGroupKind::Fan ? 0 : i - 2];
            _triangles.push_back({Triangle::kRepeatTexture, {Use(first), Use(indices[i - 1]), Use(indices[i])}});
        }
    }

    const Triangle::Vertex& Use(int iIndex) {
        // Indices count from 1. The bounds grow only by vertices that a triangle uses, so stray
        // points do not enlarge the image.
        const Triangle::Vertex& vertex = _vertices[iIndex - 1];
        _page.Add({vertex.x, vertex.y});
        _tiles.Add({vertex.u, vertex.v});
        return vertex;
    }

    std::vector<Triangle::Vertex> _vertices;
    std::vector<Triangle> _triangles;
    VUXPrt2DBox _page;
    VUXPrt2DBox _tiles;
};

}  // namespace

void VUXPrintGenerator::DrvSetPattern(const VUXPixelImage* iImage, float* const iU, float* const iV) {
    _patternImage = iImage;
    // If either row is missing, both keep their former values.
    for (std::size_t i = 0; iU && iV && i < std::size(_patternU); ++i) {
        _patternU[i] = iU[i];
        _patternV[i] = iV[i];
    }
    const VUXPixelImageFormat wanted = PatternFormatFor(_parameters.GetColorMode());
    if (!iImage || iImage->GetFormat() == wanted) return;

    VUXRef<VUXPixelImage> converted = VUXAdopt(iImage->Duplicate());
    // Without a copy the pattern stays in use in its own format.
    if (!converted) return;
    // The way through the wanted format takes the colours out; drivers still get the one format that they expect.
    converted->ChangeFormat(wanted);
    converted->ChangeFormat(kPixelRGBA);
    // This member keeps the converted copy alive for as long as _patternImage points to it.
    _convertedPattern = std::move(converted);
    _patternImage = _convertedPattern.Get();
}

void VUXPrintGenerator::FillPatternPolygon(int iPolygonCount, const int* iCounts, const float* iPoints) {
    if (!_patternImage) return;
    const PatternMesh mesh(Tesselation(iPoints, iPolygonCount, iCounts), _patternU, _patternV);
    if (mesh.Triangles().empty()) return;
    const VUXRef<VUXPixelImage> pattern = VUXAdopt(_patternImage->Duplicate(kPixelRGBA));
    if (!pattern) return;

    const VUXRef<VUXPixelImage> image =
        VUXAdopt(VUXMMICreateImage(mesh.Triangles().data(), static_cast<int>(mesh.Triangles().size()),
                                   mesh.ResolutionFor(*pattern), pattern.Get()));
    if (!image) return;
    const VUXPrt2DBox& box = mesh.PageBox();
    // The image has a whole number of pixels, so the pixel size is worked back from the box: 100
    // mm across 1280 pixels gives 0.078125 mm, and the bitmap covers the box exactly.
    image->SetXPixelSize(static_cast<float>((box.xMax - box.xMin) / image->GetWidth()));
    image->SetYPixelSize(static_cast<float>((box.yMax - box.yMin) / image->GetHeight()));
    DrvDrawBitmap(static_cast<float>(box.xMin), static_cast<float>(box.yMin), image.Get());
}
