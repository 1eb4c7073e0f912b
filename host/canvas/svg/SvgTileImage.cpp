#include "host/canvas/svg/SvgTileImage.h"

#include <span>

#include <cairo.h>

#include "host/canvas/model/PathFlattening.h"
#include "host/canvas/model/PlaneGeometry.h"
#include "host/canvas/model/VUXPrtShapeElts.h"
#include "host/math/VUXMathConstants.h"

namespace vuxhost::svg {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface MakeSurface(int iWidth, int iHeight) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iWidth, iHeight), cairo_surface_destroy};
}

std::vector<Contour> EllipseOutline(const VUXMathPoint2D& iCenter, double iRadiusX, double iRadiusY) {
    return FlattenPath(
        VUXPrtPathElt({VUXPrtPathSeg::ArcTo({iCenter, iRadiusX, iRadiusY, 0, 0, VUX2PI}), VUXPrtPathSeg::Close()}));
}

std::vector<Contour> RectangleOutline(const VUXPrtRectangleElt& iRectangle) {
    VUXMathPoint2D upperLeft, lowerRight;
    double x = 0, y = 0;
    iRectangle.GetPoints(upperLeft, lowerRight);
    iRectangle.GetRadius(x, y);
    const double left = upperLeft.x + x, right = lowerRight.x - x, top = upperLeft.y - y, bottom = lowerRight.y + y;
    const auto corner = [&](double iX, double iY, int iQuarter) {
        return VUXPrtPathSeg::ArcTo({{iX, iY}, x, y, 0, iQuarter * VUXPIBY2, VUXPIBY2});
    };
    return FlattenPath(VUXPrtPathElt({corner(right, top, 0), corner(left, top, 1), corner(left, bottom, 2),
                                      corner(right, bottom, 3), VUXPrtPathSeg::Close()}));
}

std::vector<Contour> Outline(const VUXPrtShapeElt* iShape) {
    if (const auto* path = VUXDynamicCast<const VUXPrtPathElt>(iShape)) return FlattenPath(*path);
    if (const auto* rectangle = VUXDynamicCast<const VUXPrtRectangleElt>(iShape)) return RectangleOutline(*rectangle);
    if (const auto* circle = VUXDynamicCast<const VUXPrtCircleElt>(iShape))
        return EllipseOutline(circle->GetCenter(), circle->GetRadius(), circle->GetRadius());
    if (const auto* ellipse = VUXDynamicCast<const VUXPrtEllipseElt>(iShape))
        return EllipseOutline(ellipse->GetCenter(), ellipse->GetHorzRadius(), ellipse->GetVertRadius());
    if (const auto* line = VUXDynamicCast<const VUXPrtLineElt>(iShape))
        return {Contour{{line->GetStartPoint(), line->GetEndPoint()}}};
    if (const auto* polyline = VUXDynamicCast<const VUXPrtPointBasedElt>(iShape))
        return {Contour{polyline->GetPointArray(), iShape->IsAKindOf(VUXPrtPolygonElt::ClassName()) != 0}};
    return {};
}

class TilePainter {
public:
    TilePainter(cairo_surface_t* ioSurface, const VUXPrtColourTable& iColors)
        : _context(cairo_create(ioSurface)), _colors(iColors) {}
    ~TilePainter() { cairo_destroy(_context); }
    TilePainter(const TilePainter&) = delete;
    TilePainter& operator=(const TilePainter&) = delete;

    void Transform(const VUXMath3x3Matrix& iMatrix) {
        const cairo_matrix_t matrix{iMatrix(0, 0), iMatrix(1, 0), iMatrix(0, 1),
                                    iMatrix(1, 1), iMatrix(0, 2), iMatrix(1, 2)};
        cairo_transform(_context, &matrix);
    }

    void Paint(const VUXPrtGraphicPrimitiveElt* iElement, double iOpacity) {
        iOpacity *= iElement->GetOpacity() / 255.0;
        cairo_save(_context);
        if (VUXMath3x3Matrix matrix; iElement->GetTransformAttributes().GetTransformationMatrix(matrix))
            Transform(matrix);
        if (const auto* shape = VUXDynamicCast<const VUXPrtShapeElt>(iElement)) PaintShape(*shape, iOpacity);
        if (const auto* bitmap = VUXDynamicCast<const VUXPrtBitmapImageElt>(iElement)) PaintBitmap(*bitmap, iOpacity);
        if (const auto* parent = VUXDynamicCast<const VUXPrtNodeTreeElt>(iElement))
            for (const auto& child : parent->GetChildren()) Paint(child.Get(), iOpacity);
        cairo_restore(_context);
    }

private:
    void SetSource(unsigned int iColorIndex, const VUXPrintGradient* iGradient, double iOpacity) {
        unsigned char red = 0, green = 0, blue = 0;
        _colors.GetColour(iColorIndex, red, green, blue);
        const std::array color = iGradient ? iGradient->GetStops().front().color
                                           : std::array{red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f};
        cairo_set_source_rgba(_context, color[0], color[1], color[2], color[3] * iOpacity);
    }

    void PaintShape(const VUXPrtShapeElt& iShape, double iOpacity) {
        for (const Contour& contour : Outline(&iShape)) {
            cairo_new_sub_path(_context);
            for (const VUXMathPoint2D& point : contour.points) cairo_line_to(_context, point.x, point.y);
            if (contour.closed) cairo_close_path(_context);
        }
        if (iShape.GetDrawStyle() & VUXPrtDrawStyle::kFill) Fill(iShape.GetFillAttributes(), iOpacity);
        if (iShape.GetDrawStyle() & VUXPrtDrawStyle::kStroke) Stroke(iShape.GetStrokeAttributes(), iOpacity);
        cairo_new_path(_context);
    }

    void Fill(const VUXPrtFillAttributes& iFill, double iOpacity) {
        SetSource(iFill.GetFillColorIndex(), iFill.GetGradient(), iOpacity * iFill.GetFillOpacity() / 255);
        if (iFill.GetFillRule() == VUXPrtFillRule::EvenOdd) cairo_set_fill_rule(_context, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill_preserve(_context);
    }

    void Stroke(const VUXPrtStrokeAttributes& iStroke, double iOpacity) {
        SetSource(iStroke.GetStrokeColorIndex(), iStroke.GetGradient(), iOpacity * iStroke.GetStrokeOpacity() / 255);
        cairo_set_line_width(_context, iStroke.GetStrokeWidth());
        if (iStroke.GetStrokeCap() == kLineCapRound) cairo_set_line_cap(_context, CAIRO_LINE_CAP_ROUND);
        if (iStroke.GetStrokeCap() == kLineCapSquare) cairo_set_line_cap(_context, CAIRO_LINE_CAP_SQUARE);
        if (iStroke.GetStrokeJoin() == kLineJoinRound) cairo_set_line_join(_context, CAIRO_LINE_JOIN_ROUND);
        if (iStroke.GetStrokeJoin() == kLineJoinBevel) cairo_set_line_join(_context, CAIRO_LINE_JOIN_BEVEL);
        float* lengths = nullptr;
        unsigned char count = 0;
        iStroke.GetStrokeTypePattern(lengths, count);
        const std::unique_ptr<float[]> owner(lengths);
        cairo_set_dash(_context, std::vector<double>(lengths, lengths + count).data(), count, 0);
        cairo_stroke_preserve(_context);
    }

    void PaintBitmap(const VUXPrtBitmapImageElt& iBitmap, double iOpacity) {
        // No more of the bitmap's pixels can show than the tile has.
        const int width = cairo_image_surface_get_width(cairo_get_target(_context));
        const int height = cairo_image_surface_get_height(cairo_get_target(_context));
        const auto zoomed = VUXAdopt(iBitmap.GetPixelImage()->CreateZoomedImage(width, height, kZoomSmooth));
        const Surface source = MakeSurface(width, height);
        if (!zoomed || !cairo_image_surface_get_data(source.get())) return;
        std::vector<unsigned char> row(4 * width);
        auto* pixel = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(source.get()));
        for (int y = 0; y < height; ++y) {
            zoomed->ReadRGBARow(y, row.data());
            for (const unsigned char* rgba = row.data(); rgba != row.data() + row.size(); rgba += 4) {
                const std::uint32_t alpha = rgba[3];
                *pixel++ =
                    alpha << 24 | rgba[0] * alpha / 255 << 16 | rgba[1] * alpha / 255 << 8 | rgba[2] * alpha / 255;
            }
        }
        cairo_surface_mark_dirty(source.get());

        VUXMathVector2D size;
        iBitmap.GetSize(size.x, size.y);
        cairo_translate(_context, iBitmap.GetOrigin().x, iBitmap.GetOrigin().y + size.y);
        cairo_scale(_context, size.x / width, -size.y / height);
        cairo_set_source_surface(_context, source.get(), 0, 0);
        cairo_paint_with_alpha(_context, iOpacity);
    }

    cairo_t* _context;
    const VUXPrtColourTable& _colors;
};

}  // namespace

VUXRef<VUXPixelImage> PaintTileImage(const VUXPrtNodeTreeElt& iDrawing, const VUXPrtColourTable& iColors,
                                     const Box& iTile, int iWidth, int iHeight) {
    const Surface surface = MakeSurface(iWidth, iHeight);
    TilePainter painter(surface.get(), iColors);
    painter.Transform(Scaling(iWidth / iTile.width, -iHeight / iTile.height) *
                      Translation(-iTile.x, -iTile.y - iTile.height));
    painter.Paint(&iDrawing, 1);
    cairo_surface_flush(surface.get());

    auto image = VUXAdopt(VUXPixelImage::Create(iWidth, iHeight, kPixelRGBA));
    const auto* pixel = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    if (!image || !pixel) return nullptr;
    // Where nothing is drawn the tile is white, for the generators that drop alpha.
    unsigned char* channel = image->GetPixelsToModify();
    for (const std::uint32_t argb : std::span(pixel, iWidth * iHeight)) {
        const std::uint32_t alpha = argb >> 24;
        for (const int shift : {16, 8, 0}) *channel++ = alpha ? (argb >> shift & 0xFF) * 255 / alpha : 255;
        *channel++ = alpha;
    }
    return image;
}

}  // namespace vuxhost::svg
