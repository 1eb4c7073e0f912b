#include "host/canvas/model/VUXPrtShapeElts.h"
#include "host/canvas/svg/SvgBuilder.h"
#include "host/canvas/svg/SvgPathData.h"

namespace vuxhost::svg {
namespace {

constexpr double kSegmentCost = sizeof(VUXPrtPathSeg) + 24;

/// Makes the bare shape of an element, or null for one without extent.
class Geometry {
public:
    Geometry(Document& ioDocument, Node iElement, const Context& iContext)
        : _document(ioDocument), _element(iElement), _context(iContext), _frame(iContext.toPage) {}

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
        return radii.x > 0 && radii.y > 0 ? radii * _frame.Scale() : VUXMathVector2D();
    }

    Shape Path(std::vector<VUXPrtPathSeg> iSegments) const {
        if (iSegments.size() < 2 || !_document.Spend(kSegmentCost * iSegments.size())) return nullptr;
        for (VUXPrtPathSeg& segment : iSegments) segment = _frame.Map(segment);
        return VUXMakeRef<VUXPrtPathElt>(iSegments);
    }

    Shape Rectangle() const {
        const Box box = _context.BoxOf(_element);
        if (!box.HasArea()) return nullptr;
        const VUXMathPoint2D upperLeft = Point("x", "y");
        const VUXMathVector2D size = VUXMathVector2D(box.width, box.height) * _frame.Scale(), radii = Radii();
        return VUXMakeRef<VUXPrtRectangleElt>(upperLeft, upperLeft + VUXMathVector2D(size.x, -size.y),
                                              std::min(radii.x, size.x / 2), std::min(radii.y, size.y / 2));
    }

    Shape Circle() const {
        const double radius = _context.Find(_element, "r", Axis::Diagonal).value_or(0) * _frame.Scale();
        return radius > 0 ? VUXMakeRef<VUXPrtCircleElt>(Point("cx", "cy"), radius) : nullptr;
    }

    Shape Ellipse() const {
        const VUXMathVector2D radii = Radii();
        return radii.x > 0 ? VUXMakeRef<VUXPrtEllipseElt>(Point("cx", "cy"), radii.x, radii.y) : nullptr;
    }

    Shape Polyline(bool iClosed) const {
        const std::vector<double> numbers = Scanner(Attribute(_element, "points")).Numbers();
        std::vector<VUXMathPoint2D> points;
        for (std::size_t i = 1; i < numbers.size(); i += 2) points.emplace_back(numbers[i - 1], numbers[i]);
        if (points.size() < 2 || !_document.Spend(sizeof(VUXMathPoint2D) * points.size())) return nullptr;

        // The model's polyline gets a closing edge when it is filled, so only a path can be both filled and open.
        const Style& style = _context.style;
        if (!iClosed && (style.ColorOf(style.fill) || !style.fill.server.empty())) {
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
};

}  // namespace

Element Builder::BuildShape(Node iElement, const Context& iContext) {
    const Shape shape = iContext.style.visible ? Geometry(_document, iElement, iContext).Make() : nullptr;
    return shape ? PaintShape(shape, UserBox(*shape, iContext), iContext) : nullptr;
}

}  // namespace vuxhost::svg
