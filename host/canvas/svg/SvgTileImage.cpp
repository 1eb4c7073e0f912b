/*
 * Renders tiles into RGBA images with cairo. PaintTileImage walks a tree of primitives and draws
 * it, while RepeatTileImage fills an image with copies of an existing one; both leave the
 * allocation, the reading back and the treatment of empty pixels to PaintedImage. The walk keeps
 * transforms and clips in the cairo state, which is saved and restored around an element, and
 * passes opacity down as an argument. Either function returns null when the image cannot be
 * created.
 */
#include "host/canvas/svg/SvgTileImage.h"

#include <map>

#include <cairo.h>

#include "host/canvas/drawing/CanvasRaster.h"
#include "host/canvas/model/PathFlattening.h"
#include "host/canvas/model/PlaneGeometry.h"
#include "host/canvas/model/VUXPrtShapeElts.h"
#include "host/canvas/model/VUXPrtStructureElts.h"

namespace vuxhost::svg {
namespace {

VUXMath3x3Matrix MatrixOf(const VUXPrtGraphicPrimitiveElt& iElement) {
    VUXMath3x3Matrix matrix;
    iElement.GetTransformAttributes().GetTransformationMatrix(matrix);
    return matrix;
}

class TilePainter {
public:
    TilePainter(cairo_t* ioContext, const VUXPrtColourTable& iColors) : _context(ioContext), _colors(iColors) {}

    void Transform(const VUXMath3x3Matrix& iMatrix) {
        const cairo_matrix_t matrix = ToCairo(iMatrix);
        cairo_transform(_context, &matrix);
    }

    void Paint(const VUXPrtGraphicPrimitiveElt* iElement, double iOpacity) {
        // Opacity multiplies on the way down: 128 within 128 leaves about 0.25 for what is drawn.
        iOpacity *= iElement->GetOpacity() / 255.0;
        // The restore at the end undoes matrix, clip, fill rule and line settings, so that they do
        // not reach the next sibling.
        cairo_save(_context);
        Transform(MatrixOf(*iElement));
        if (iElement->GetClipPath()) Clip(*iElement->GetClipPath());
        if (const auto* shape = VUXDynamicCast<const VUXPrtShapeElt>(iElement)) PaintShape(*shape, iOpacity);
        if (const auto* bitmap = VUXDynamicCast<const VUXPrtBitmapImageElt>(iElement)) PaintBitmap(*bitmap, iOpacity);
        if (const auto* parent = VUXDynamicCast<const VUXPrtNodeTreeElt>(iElement))
            for (const auto& child : parent->GetChildren()) Paint(child.Get(), iOpacity);
        cairo_restore(_context);
    }

private:
    void SetSource(unsigned int iColorIndex, double iOpacity) {
        unsigned char red = 0, green = 0, blue = 0;
        _colors.GetColour(iColorIndex, red, green, blue);
        cairo_set_source_rgba(_context, red / 255.0, green / 255.0, blue / 255.0, iOpacity);
    }

    void AddOutline(const VUXPrtShapeElt* iShape, const VUXMath3x3Matrix& iMatrix) {
        for (const Contour& contour : FlattenShape(iShape)) {
            // Leaves no current point, so that the first cairo_line_to acts as a move and no line
            // joins two contours.
            cairo_new_sub_path(_context);
            for (const VUXMathPoint2D& point : contour.points)
                cairo_line_to(_context, (iMatrix * point).x, (iMatrix * point).y);
            if (contour.closed) cairo_close_path(_context);
        }
    }

    void Clip(const VUXPrtClipPathElt& iClipPath) {
        // The outlines gather in one path, with their own matrices worked into the points, since
        // clipping to them one by one would keep only what they have in common.
        for (const auto& child : iClipPath.GetChildren())
            AddOutline(VUXDynamicCast<VUXPrtShapeElt>(child.Get()), MatrixOf(*child));
        if (cairo_has_current_point(_context)) cairo_clip(_context);
    }

    void PaintShape(const VUXPrtShapeElt& iShape, double iOpacity) {
        AddOutline(&iShape, {});
        if (iShape.GetDrawStyle() & VUXPrtDrawStyle::kFill) Fill(iShape.GetFillAttributes(), iOpacity);
        if (iShape.GetDrawStyle() & VUXPrtDrawStyle::kStroke) Stroke(iShape.GetStrokeAttributes(), iOpacity);
        // Filling and stroking preserve the path, so it has to be dropped here or it would become
        // part of the next outline.
        cairo_new_path(_context);
    }

    void Fill(const VUXPrtFillAttributes& iFill, double iOpacity) {
        SetSource(iFill.GetFillColorIndex(), iOpacity * iFill.GetFillOpacity() / 255);
        if (iFill.GetFillRule() == VUXPrtFillRule::EvenOdd) cairo_set_fill_rule(_context, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill_preserve(_context);
    }

    void Stroke(const VUXPrtStrokeAttributes& iStroke, double iOpacity) {
        SetSource(iStroke.GetStrokeColorIndex(), iOpacity * iStroke.GetStrokeOpacity() / 255);
        cairo_set_line_width(_context, iStroke.GetStrokeWidth());
        // Flat caps and miter joins are the defaults of cairo and need no call.
        if (iStroke.GetStrokeCap() == kLineCapRound) cairo_set_line_cap(_context, CAIRO_LINE_CAP_ROUND);
        if (iStroke.GetStrokeCap() == kLineCapSquare) cairo_set_line_cap(_context, CAIRO_LINE_CAP_SQUARE);
        if (iStroke.GetStrokeJoin() == kLineJoinRound) cairo_set_line_join(_context, CAIRO_LINE_JOIN_ROUND);
        if (iStroke.GetStrokeJoin() == kLineJoinBevel) cairo_set_line_join(_context, CAIRO_LINE_JOIN_BEVEL);
        float* lengths = nullptr;
        unsigned char count = 0;
        iStroke.GetStrokeTypePattern(lengths, count);
        // Takes ownership of the array that the call above hands out. cairo_set_dash copies its
        // values, so a temporary vector is enough, and a count of 0 gives a solid line.
        const std::unique_ptr<float[]> owner(lengths);
        cairo_set_dash(_context, std::vector<double>(lengths, lengths + count).data(), count, 0);
        cairo_stroke_preserve(_context);
    }

    void PaintBitmap(const VUXPrtBitmapImageElt& iBitmap, double iOpacity) {
        const VUXPixelImage* image = iBitmap.GetPixelImage();
        const int width = image->GetWidth(), height = image->GetHeight();
        // Converted once per image, however often the tile shows it. The address is the key, so an
        // image has to outlive the painter.
        const CanvasRaster& pixels = _bitmaps.try_emplace(image, *image).first->second;
        VUXMathVector2D size;
        iBitmap.GetSize(size.x, size.y);
        cairo_translate(_context, iBitmap.GetOrigin().x, iBitmap.GetOrigin().y);
        // From here on one unit is one pixel of the bitmap: 100 pixels across a size of 50 are
        // scaled by 0.5. The source is set afterwards because cairo ties it to the matrix in force
        // at that moment.
        cairo_scale(_context, size.x / width, size.y / height);
        cairo_set_source(_context, pixels.Source().get());
        cairo_paint_with_alpha(_context, iOpacity);
    }

    cairo_t* _context;
    const VUXPrtColourTable& _colors;
    std::map<const VUXPixelImage*, CanvasRaster> _bitmaps;
};

/// The image that `iPaint` leaves on a context whose units are its pixels.
template <class Paint>
VUXRef<VUXPixelImage> PaintedImage(int iWidth, int iHeight, Paint iPaint) {
    auto image = VUXAdopt(VUXPixelImage::Create(iWidth, iHeight, kPixelRGBA));
    if (!image) return nullptr;
    const PixelBox area{0, 0, iWidth, iHeight};
    CanvasRaster raster;
    iPaint(raster.Open(area).get());
    raster.Read(area, image->GetPixelsToModify());

    // Where nothing is drawn the tile is white, for the generators that drop alpha.
    unsigned char* pixel = image->GetPixelsToModify();
    for (int count = iWidth * iHeight; count > 0; --count, pixel += 4)
        if (pixel[3] == 0) std::fill_n(pixel, 3, 255);
    return image;
}

}  // namespace

VUXRef<VUXPixelImage> PaintTileImage(const VUXPrtNodeTreeElt& iDrawing, const VUXPrtColourTable& iColors,
                                     const VUXMath3x3Matrix& iToUnitSquare, int iWidth, int iHeight) {
    return PaintedImage(iWidth, iHeight, [&](cairo_t* ioContext) {
        TilePainter painter(ioContext, iColors);
        // First to the unit square, then to pixels: what lands on (0.5, 0.25) is drawn at (100,
        // 25) in an image of 200 by 100.
        painter.Transform(Scaling(iWidth, iHeight) * iToUnitSquare);
        painter.Paint(&iDrawing, 1);
    });
}

VUXRef<VUXPixelImage> RepeatTileImage(const VUXPixelImage& iPeriod, const VUXMath3x3Matrix& iToPeriods, int iWidth,
                                      int iHeight) {
    const CanvasSource source = CanvasRaster(iPeriod).Source();
    cairo_pattern_set_extend(source.get(), CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(source.get(), CAIRO_FILTER_BILINEAR);
    // One pixel is the same everywhere, and its scale may be more than a pattern's matrix can hold.
    if (iPeriod.GetWidth() > 1 || iPeriod.GetHeight() > 1) {
        // The matrix of a pattern leads from the target to the source. Read from the right, pixel
        // 100 of 200 becomes 0.5; with four periods across, that is 2 periods; and with a period
        // of 50 pixels it is source pixel 100, where a new copy begins.
        const cairo_matrix_t matrix = ToCairo(Scaling(iPeriod.GetWidth(), iPeriod.GetHeight()) * iToPeriods *
                                              Scaling(1.0 / iWidth, 1.0 / iHeight));
        cairo_pattern_set_matrix(source.get(), &matrix);
    }
    return PaintedImage(iWidth, iHeight, [&](cairo_t* ioContext) {
        cairo_set_source(ioContext, source.get());
        cairo_paint(ioContext);
    });
}

}  // namespace vuxhost::svg
