#include "host/canvas/model/VUXPrtShapeElts.h"
#include "host/canvas/svg/SvgBuilder.h"
#include "host/canvas/svg/SvgPathData.h"
#include "host/math/VUXMathConstants.h"

namespace vuxhost::svg {
namespace {

constexpr double kSegmentCost = sizeof(VUXPrtPathSeg) + 24;
/// In pages. A canvas finds a rectangle's corners from its size, which beyond this is too coarse in single precision.
constexpr double kMaxRectangleSide = 1000;

/// From the right end of its horizontal axis, as its dashes run.
std::vector<VUXPrtPathSeg> OvalOutline(const VUXMathPoint2D& iCenter, const VUXMathVector2D& iRadii) {
    return {VUXPrtPathSeg::MoveTo({iCenter.x + iRadii.x, iCenter.y}),
            VUXPrtPathSeg::ArcTo({iCenter, iRadii.x, iRadii.y, 0, 0, VUX2PI}), VUXPrtPathSeg::Close()};
}

/// From the left end of its top edge, as its dashes run.
std::vector<VUXPrtPathSeg> RectangleOutline(const Box& iBox, const VUXMathVector2D& iRadii) {
    const double left = iBox.x + iRadii.x, right = iBox.x + iBox.width - iRadii.x;
    const double top = iBox.y + iRadii.y, bottom = iBox.y + iBox.height - iRadii.y;
    std::vector segments{VUXPrtPathSeg::MoveTo({left, iBox.y})};
    double angle = -VUXPIBY2;
    for (const VUXMathPoint2D& corner : {VUXMathPoint2D(right, top), {right, bottom}, {left, bottom}, {left, top}}) {
        segments.push_back(iRadii.x > 0 ? VUXPrtPathSeg::ArcTo({corner, iRadii.x, iRadii.y, 0, angle, VUXPIBY2})
                                        : VUXPrtPathSeg::LineTo(corner));
        angle += VUXPIBY2;
    }
    segments.push_back(VUXPrtPathSeg::Close());
    return segments;
}

/// Makes the bare shape of an element, or null for one without extent.
class Geometry {
public:
    Geometry(Document& ioDocument, Node iElement, const Context& iContext, const VUXMathVector2D& iPageSize)
        : _document(ioDocument),
          _element(iElement),
          _context(iContext),
          _frame(iContext.toPage),
          _pageSize(iPageSize) {}

    Shape Make() const {
        Shape shape = Make(_document.Tag(_element));
        if (shape) shape->SetTransformAttributes(_frame.Remainder());
        return shape;
    }

private:
    Shape Make(std::string_view iTag) const {
        if (iTag == "path") return Path(ParsePathData(Attribute(_element, "d")));
        if (iTag == "rect") return Rectangle();
        if (iTag == "circle") return Circle();
        if (iTag == "ellipse") return Ellipse();
        if (iTag == "line") return VUXMakeRef<VUXPrtLineElt>(Point("x1", "y1"), Point("x2", "y2"));
        return Polyline(iTag == "polygon");
    }

    VUXMathPoint2D Point(const char* iX, const char* iY) const {
        return _frame.Map(_context.PointOf(_element, iX, iY));
    }

    /// Either radius stands in for the other.
    VUXMathVector2D Radii() const {
        const std::optional<double> x = _context.Find(_element, "rx", Axis::X),
                                    y = _context.Find(_element, "ry", Axis::Y);
        const VUXMathVector2D radii(x.value_or(y.value_or(0)), y.value_or(x.value_or(0)));
        return radii.x > 0 && radii.y > 0 ? radii : VUXMathVector2D();
    }

    bool IsFilled() const { return _context.style.ColorOf(_context.style.fill) || !_context.style.fill.server.empty(); }

    Shape Path(std::vector<VUXPrtPathSeg> iSegments) const {
        if (iSegments.size() < 2 || !_document.Spend(kSegmentCost * iSegments.size())) return nullptr;
        for (VUXPrtPathSeg& segment : iSegments) segment = _frame.Map(segment);
        return VUXMakeRef<VUXPrtPathElt>(iSegments);
    }

    Shape Rectangle() const {
        const Box box = _context.BoxOf(_element);
        if (!box.HasArea()) return nullptr;
        const VUXMathVector2D radii(std::min(Radii().x, box.width / 2), std::min(Radii().y, box.height / 2));
        const double scale = _frame.Scale();
        const VUXMathVector2D size = VUXMathVector2D(box.width, box.height) * scale;
        if (size.Norm() > kMaxRectangleSide * _pageSize.Norm()) return Path(RectangleOutline(box, radii));
        const VUXMathPoint2D upperLeft = Point("x", "y");
        return VUXMakeRef<VUXPrtRectangleElt>(upperLeft, upperLeft + VUXMathVector2D(size.x, -size.y), radii.x * scale,
                                              radii.y * scale);
    }

    Shape Circle() const {
        const double radius = _context.Find(_element, "r", Axis::Diagonal).value_or(0);
        if (!(radius * _frame.Scale() > 0)) return nullptr;
        if (Shape path = CutOval({radius, radius})) return path;
        return VUXMakeRef<VUXPrtCircleElt>(Point("cx", "cy"), radius * _frame.Scale());
    }

    Shape Ellipse() const {
        const VUXMathVector2D radii = Radii() * _frame.Scale();
        if (!(radii.x > 0)) return nullptr;
        if (Shape path = CutOval(Radii())) return path;
        return VUXMakeRef<VUXPrtEllipseElt>(Point("cx", "cy"), radii.x, radii.y);
    }

    /// Generators fill each visible piece of a curve up to its chord, which is right for one straight cut only. So a
    /// filled circle or ellipse that crosses several edges of the page is a path; null for any other.
    Shape CutOval(const VUXMathVector2D& iRadii) const {
        const VUXMathPoint2D center = _context.PointOf(_element, "cx", "cy");
        const Bounds placed =
            MapBox(_context.toPage, {center.x - iRadii.x, center.y - iRadii.y, 2 * iRadii.x, 2 * iRadii.y});
        const int cuts =
            (placed.xMin < 0) + (placed.yMin < 0) + (placed.xMax > _pageSize.x) + (placed.yMax > _pageSize.y);
        return cuts > 1 && IsFilled() ? Path(OvalOutline(center, iRadii)) : nullptr;
    }

    Shape Polyline(bool iClosed) const {
        const std::vector<double> numbers = Scanner(Attribute(_element, "points")).Numbers();
        std::vector<VUXMathPoint2D> points;
        for (std::size_t i = 1; i < numbers.size(); i += 2) points.emplace_back(numbers[i - 1], numbers[i]);
        if (points.size() < 2 || !_document.Spend(sizeof(VUXMathPoint2D) * points.size())) return nullptr;

        // The model's polyline gets a closing edge when it is filled, so only a path can be both filled and open.
        if (!iClosed && IsFilled()) {
            std::vector<VUXPrtPathSeg> segments;
            for (const VUXMathPoint2D& point : points)
                segments.push_back(segments.empty() ? VUXPrtPathSeg::MoveTo(point) : VUXPrtPathSeg::LineTo(point));
            return Path(std::move(segments));
        }
        for (VUXMathPoint2D& point : points) point = _frame.Map(point);
        if (iClosed && points.size() > 2) return VUXMakeRef<VUXPrtPolygonElt>(std::move(points));
        return VUXMakeRef<VUXPrtPolylineElt>(std::move(points));
    }

    Document& _document;
    Node _element;
    const Context& _context;
    Frame _frame;
    VUXMathVector2D _pageSize;
};

}  // namespace

Element Builder::BuildShape(Node iElement, const Context& iContext) {
    const Shape shape = iContext.style.visible ? Geometry(_document, iElement, iContext, _pageSize).Make() : nullptr;
    return shape ? PaintShape(shape, UserBox(*shape, iContext), iContext) : nullptr;
}

}  // namespace vuxhost::svg
