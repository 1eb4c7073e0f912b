/*
 * Holds the shapes that can be clipped and how each cuts itself. CutBy hands the geometry to the
 * cutting algorithm for its kind, then wraps each piece in a new element of the same class. The
 * original is never altered, and an answer of Inside leaves it to the clipping tool to keep the
 * element itself. Polygons and bitmaps work out their state here; the other shapes pass on the one
 * that the algorithm gives.
 */
#include "host/clipping/VUXPrt2DElements.h"

#include <array>

#include "host/clipping/algorithms/AreaCutting.h"
#include "host/clipping/algorithms/LineCutting.h"
#include "host/clipping/algorithms/PixelCutting.h"
#include "host/images/VUXPixelImage.h"

using namespace vuxhost;

VUXImplementClass(VUXPrt2DElement, VUXBaseUnknown);
VUXImplementClass(VUXPrt2DSegment, VUXPrt2DElement);
VUXImplementClass(VUXPrt2DPointsElement, VUXPrt2DElement);
VUXImplementClass(VUXPrt2DPolyline, VUXPrt2DPointsElement);
VUXImplementClass(VUXPrt2DPolygon, VUXPrt2DPointsElement);
VUXImplementClass(VUXPrt2DPolyBEZIER, VUXPrt2DPointsElement);
VUXImplementClass(VUXPrt2DEllipse, VUXPrt2DElement);
VUXImplementClass(VUXPrt2DBITMAP, VUXPrt2DElement);

VUXPrt2DBox VUXPrt2DElement::ComputeBoundingBox(int iCount, const float* iPoints) {
    return VUXPrt2DBox::Around(PointsFromPairs(iCount, iPoints));
}

VUXPrt2DBox VUXPrt2DSegment::GetBoundingBox() const { return VUXPrt2DBox::Around(std::array{_start, _end}); }

// Coordinates are held in double and handed out as float, so a caller may read back slightly
// rounded values; cutting works on the doubles.
VUXPrt2DElementData VUXPrt2DSegment::GetData() const {
    VUXPrt2DElementData data;
    AppendAsFloats(std::array{_start, _end}, data.points);
    return data;
}

VUXPrt2DClipState VUXPrt2DSegment::CutBy(const VUXPrt2DPolyPolygon& iRegion, VUXPrt2DElementList& ioPieces) const {
    const auto [state, pieces] = CutPolyline(iRegion, std::array{_start, _end});
    // A piece of a straight line is straight, so its two ends describe it fully. Pieces are
    // appended whatever the state, which relies on CutPolyline giving some only for Cut.
    for (const Ring& piece : pieces) ioPieces.push_back(VUXMakeRef<VUXPrt2DSegment>(piece.front(), piece.back()));
    return state;
}

VUXPrt2DPointsElement::VUXPrt2DPointsElement(int iCount, const double* iPoints)
    : _points(PointsFromPairs(iCount, iPoints)) {}

VUXPrt2DPointsElement::VUXPrt2DPointsElement(int iCount, const float* iPoints)
    : _points(PointsFromPairs(iCount, iPoints)) {}

VUXPrt2DElementData VUXPrt2DPointsElement::GetData() const {
    VUXPrt2DElementData data;
    AppendAsFloats(_points, data.points);
    return data;
}

VUXPrt2DClipState VUXPrt2DPolyline::CutBy(const VUXPrt2DPolyPolygon& iRegion, VUXPrt2DElementList& ioPieces) const {
    auto [state, pieces] = CutPolyline(iRegion, GetVerticesTable());
    for (Ring& piece : pieces) ioPieces.push_back(VUXMakeRef<VUXPrt2DPolyline>(std::move(piece)));
    return state;
}

VUXPrt2DClipState VUXPrt2DPolygon::CutBy(const VUXPrt2DPolyPolygon& iRegion, VUXPrt2DElementList& ioPieces) const {
    const RingView ring = GetVerticesTable();
    // Asked first so that an untouched polygon is kept as it is, instead of being rebuilt from cut
    // areas.
    if (LiesInside(iRegion, ring)) return VUXPrt2DClipState::Inside;
    std::vector<Area> areas = CutArea(iRegion, {Ring(ring.begin(), ring.end())});
    for (Area& area : areas) ioPieces.push_back(VUXMakeRef<VUXPrt2DPolygon>(JoinHoles(std::move(area))));
    // The loop moved the contents out of the areas but not the areas out of the list, so being
    // empty still means that nothing was left.
    return areas.empty() ? VUXPrt2DClipState::Outside : VUXPrt2DClipState::Cut;
}

VUXPrt2DClipState VUXPrt2DPolyBEZIER::CutBy(const VUXPrt2DPolyPolygon& iRegion, VUXPrt2DElementList& ioPieces) const {
    auto [state, pieces] = CutPolyBezier(iRegion, GetControlPoints(), _degree);
    // The pieces keep the degree, without which their control points could not be read as curves.
    for (Ring& piece : pieces) ioPieces.push_back(VUXMakeRef<VUXPrt2DPolyBEZIER>(std::move(piece), _degree));
    return state;
}

VUXPrt2DBox VUXPrt2DEllipse::GetBoundingBox() const { return BoxOfArc(_arc); }

VUXPrt2DElementData VUXPrt2DEllipse::GetData() const {
    VUXPrt2DElementData data;
    data.arc = _arc;
    return data;
}

VUXPrt2DClipState VUXPrt2DEllipse::CutBy(const VUXPrt2DPolyPolygon& iRegion, VUXPrt2DElementList& ioPieces) const {
    const auto [state, pieces] = CutArc(iRegion, _arc);
    for (const VUXPrt2DArc& arc : pieces) {
        ioPieces.push_back(VUXMakeRef<VUXPrt2DEllipse>(arc.centre, arc.a, arc.b, arc.start, arc.end, arc.tilt));
    }
    return state;
}

VUXPrt2DBITMAP::VUXPrt2DBITMAP(double iX, double iY, const VUXPixelImage* iImage)
    : _corner(iX, iY), _image(VUXRetain(iImage)) {}

// Defined here because the header only names VUXPixelImage, and letting go of the reference needs
// the whole class.
VUXPrt2DBITMAP::~VUXPrt2DBITMAP() = default;

// With the corner at (10, 20) and pixels of 0.5 by 0.25, column 4 and row 8 give (12, 22). Indices
// are not checked, and the bounding box relies on this by asking for the pixel just past the last
// row and column.
VUXMathPoint2D VUXPrt2DBITMAP::GetModelPointFromPixel(int iColumn, int iRow) const {
    if (!_image) return _corner;
    return _corner + VUXMathVector2D(iColumn * double{_image->GetXPixelSize()}, iRow * double{_image->GetYPixelSize()});
}

const VUXPixelImage* VUXPrt2DBITMAP::GetPixelImage() const { return _image.Get(); }

VUXPrt2DBox VUXPrt2DBITMAP::GetBoundingBox() const {
    // Without an image the box shrinks to the corner, which still counts as finite.
    const VUXMathPoint2D opposite = _image ? GetModelPointFromPixel(_image->GetWidth(), _image->GetHeight()) : _corner;
    return VUXPrt2DBox::Around(std::array{_corner, opposite});
}

VUXPrt2DElementData VUXPrt2DBITMAP::GetData() const {
    VUXPrt2DElementData data;
    data.placement = VUXMathPoint2Df(_corner);
    data.image = _image.Get();
    return data;
}

VUXPrt2DClipState VUXPrt2DBITMAP::CutBy(const VUXPrt2DPolyPolygon& iRegion, VUXPrt2DElementList& ioPieces) const {
    if (!_image) return VUXPrt2DClipState::Invalid;
    const PixelGrid grid{
        _corner, {_image->GetXPixelSize(), _image->GetYPixelSize()}, _image->GetWidth(), _image->GetHeight()};
    const std::vector<PixelBlock> blocks = CutPixels(iRegion, grid);
    if (blocks.empty()) return VUXPrt2DClipState::Outside;
    // The upper bounds of a block are exclusive: an image of 4 by 3 pixels is whole as {0, 0, 4,
    // 3}. The test for no blocks has to come before this look at the first.
    if (blocks.front() == PixelBlock{0, 0, grid.width, grid.height}) return VUXPrt2DClipState::Inside;

    for (const PixelBlock& block : blocks) {
        const VUXMathPoint2D corner = GetModelPointFromPixel(block.x0, block.y0);
        // VUXAdopt takes over the reference that comes with the new image; the piece takes its
        // own, so this one can end with the loop's turn.
        const VUXRef<VUXPixelImage> pixels = VUXAdopt(_image->CreateSubImage(block.x0, block.y0, block.x1, block.y1));
        ioPieces.push_back(VUXMakeRef<VUXPrt2DBITMAP>(corner.x, corner.y, pixels.Get()));
    }
    return VUXPrt2DClipState::Cut;
}
