/*
 * Fills shapes with patterns by reducing each pattern to an upright tile on the page.
 * FillWithPattern has ResolveTiling read the pattern, then tries PeriodicTile, whose tiles are
 * shared through `_tiles`. Failing that, CoveringTile lays out the periods that the shape needs,
 * or hands over to BitmapTile when they are too many. Every tile is kept both as a drawing and as
 * an image, and the size of the images depends on what is left in `_pixelsLeft`.
 */
#include "host/canvas/model/PathFlattening.h"
#include "host/canvas/model/VUXPrtShapeElts.h"
#include "host/canvas/svg/SvgBuilder.h"
#include "host/canvas/svg/SvgTileImage.h"
#include "host/kernel/VUXNumbers.h"

// A canvas cuts the model's tile out of the page where it is drawn, so the tile must be an upright box on the page.

namespace vuxhost::svg {
namespace {

/// More periods than this in one shape are each small, and become pixels.
constexpr double kMaxDrawnPeriods = 1500;

/// In pixels of the document, around a tile that covers a shape: the canvas rounds its edges.
constexpr double kCoverMargin = 2;

/// The image of a tile has this many pixels to a pixel of the document, within a bound on its sides.
constexpr double kTileOversampling = 4;
// Bounds the image of a drawn tile, and that of the single period from which BitmapTile repeats.
constexpr double kMaxTileSide = 1024;
constexpr double kMaxBitmapTileSide = 2400;

/// Only the canvas lets a pattern follow its shape's transform or fill a circle, so a shape is filled through a path
/// around its area in the coordinates of the page. Text has no such path.
Shape AreaOnPage(Shape iShape) {
    VUXMath3x3Matrix toPage;
    const bool transformed = iShape->GetTransformAttributes().GetTransformationMatrix(toPage);
    if (!transformed && iShape->IsAKindOf(VUXPrtPathElt::ClassName())) return iShape;
    std::vector<VUXPrtPathSeg> segments;
    for (const Contour& contour : FlattenShape(iShape.Get())) {
        // Starting at the last point closes the contour: corners A, B, C are drawn as C, A, B, C.
        segments.push_back(VUXPrtPathSeg::MoveTo(toPage * contour.points.back()));
        for (const VUXMathPoint2D& point : contour.points) segments.push_back(VUXPrtPathSeg::LineTo(toPage * point));
    }
    if (segments.empty()) return iShape;
    Shape area = VUXMakeRef<VUXPrtPathElt>(segments);
    // The stroke stays with the original shape, so the area shows nothing until it gets the
    // pattern.
    area->SetDrawStyle(VUXPrtDrawStyle::kNone);
    area->SetFillAttributes(iShape->GetFillAttributes());
    return area;
}

// Moves a start by whole periods to the first place from zero on: with a period of 10, both 25 and
// -5 become 5. The small addition keeps a start just short of a multiple, such as 29.9999999999,
// near 0 instead of almost a full period away.
double FirstOnPage(double iStart, double iPeriod) {
    constexpr double kRounding = 1e-9;
    return iStart - iPeriod * std::floor(iStart / iPeriod + kRounding);
}

}  // namespace

Shape Builder::FillWithPattern(Shape iShape, Node iPattern, const Box& iBox, const Context& iContext) {
    const std::optional<Tiling> tiling = ResolveTiling(iPattern, iBox, iContext);
    if (!tiling) return nullptr;
    std::optional<Tile> tile = PeriodicTile(*tiling, iContext);
    if (!tile) tile = CoveringTile(*tiling, MapBox(iContext.toPage, iBox), iContext);
    // The drawing's cost is charged for each shape, even when the tile itself comes from `_tiles`.
    if (!tile || !_document.Spend(tile->cost)) return nullptr;

    const Shape area = AreaOnPage(std::move(iShape));
    const Box& box = tile->box;
    VUXPrtFillAttributes fill = area->GetFillAttributes();
    fill.SetPattern(tile->image, {box.x, box.y + box.height}, {0, box.height}, {box.width, 0});
    area->SetFillAttributes(fill);
    area->SetFillPattern(tile->drawing);
    area->SetDrawStyle(area->GetDrawStyle() | VUXPrtDrawStyle::kPatternFill);
    return area;
}

std::optional<Builder::Tiling> Builder::ResolveTiling(Node iPattern, const Box& iBox, const Context& iContext) {
    const PaintServer server(_document, iPattern);
    const bool inUserSpace = server["patternUnits"] == "userSpaceOnUse";
    Context units = iContext;
    // The tile's sides are then fractions of the shape's box: a width of 0.25 on a box 200 wide
    // makes a tile of 50.
    if (!inUserSpace) units.viewport = {1, 1};
    Box tile{units.Resolve(server.LengthOf("x"), Axis::X), units.Resolve(server.LengthOf("y"), Axis::Y),
             units.Resolve(server.LengthOf("width"), Axis::X), units.Resolve(server.LengthOf("height"), Axis::Y)};
    if (!tile.HasArea() || !server.Content()) return std::nullopt;
    if (!inUserSpace) tile = ToBox(MapBox(iBox.FromUnitSquare(), tile));

    Tiling tiling{server.Content(), tile, iContext.toPage * ParseTransform(server["patternTransform"]), {}};
    // A view box takes precedence over the units of the content. The target starts at 0, 0 because
    // AddTileContent adds the tile's corner.
    if (const std::optional<Box> viewBox = ParseViewBox(server["viewBox"]))
        tiling.fromContent = FitViewBox(*viewBox, {0, 0, tile.width, tile.height}, server["preserveAspectRatio"]);
    else if (server["patternContentUnits"] == "objectBoundingBox")
        tiling.fromContent = Scaling(iBox.width, iBox.height);
    if (!IsWithinReach(tile, tiling.toPage)) return std::nullopt;
    return tiling;
}

double Builder::AddTileContent(const Tiling& iTiling, const Context& iContext, VUXPrtNodeTreeElt& ioParent) {
    const Document::Visit visit(_document, iTiling.content);
    // A refused visit adds nothing and costs nothing.
    if (!visit) return 0;
    Context context = ContextOfDefinition(iTiling.content, iContext);
    context.inPattern = true;
    // Read from the right: content to tile, tile to its corner in the pattern, pattern to the
    // page.
    context.toPage = iTiling.toPage * Translation(iTiling.tile.x, iTiling.tile.y) * iTiling.fromContent;
    const double budget = _document.Budget();
    AddChildren(iTiling.content, context, ioParent);
    // What building took from the budget serves as the price of drawing it once more.
    return budget - _document.Budget();
}

std::optional<Builder::Tile> Builder::PeriodicTile(Tiling iTiling, const Context& iContext) {
    const Box placed = ToBox(MapBox(iTiling.toPage, iTiling.tile));
    if (!KeepsAxes(iTiling.toPage) || !placed.HasArea()) return std::nullopt;
    const Box box{FirstOnPage(placed.x, placed.width), FirstOnPage(placed.y, placed.height), placed.width,
                  placed.height};
    // The canvas cuts the tile out of the page, so a whole period has to fit there. The negation
    // also turns away values that are not numbers.
    if (!(box.x + box.width <= _pageSize.x && box.y + box.height <= _pageSize.y)) return std::nullopt;
    // The content has to move with the box. If the tile lies at 25 with a period of 10, the box
    // starts at 5 and the content shifts by -20, two whole periods, which leaves the pattern
    // looking the same.
    iTiling.toPage = Translation(box.x - placed.x, box.y - placed.y) * iTiling.toPage;

    const VUXMath3x3Matrix content = iTiling.toPage * Translation(iTiling.tile.x, iTiling.tile.y) * iTiling.fromContent;
    // With the axes kept, scale and shift describe the content's matrix in full. Together with the
    // box they tell when two shapes can share a tile.
    const std::array key{content(0, 0), content(1, 1), content(0, 2), content(1, 2),
                         box.x,         box.y,         box.width,     box.height};
    // A key with a value that is not a number has no place in the order of the map.
    if (!std::ranges::all_of(key, [](double iValue) { return std::isfinite(iValue); })) return std::nullopt;
    const auto [entry, isNew] = _tiles.try_emplace({iTiling.content, key}, Tile{box});
    Tile& tile = entry->second;
    if (isNew) {
        // The drawing must be filled before PaintTile makes the image from it.
        tile.cost = AddTileContent(iTiling, iContext, *tile.drawing);
        tile.image = PaintTile(tile);
    }
    return tile;
}

std::optional<Builder::Tile> Builder::CoveringTile(const Tiling& iTiling, const Bounds& iArea,
                                                   const Context& iContext) {
    const double margin = kCoverMargin * _pixelSize;
    // Only the part on the page is covered, as nothing beyond it shows.
    Tile cover{ToBox({std::max(iArea.xMin - margin, 0.0), std::max(iArea.yMin - margin, 0.0),
                      std::min(iArea.xMax + margin, _pageSize.x), std::min(iArea.yMax + margin, _pageSize.y)})};
    VUXMath3x3Matrix toPeriods;
    // In these coordinates each period is a unit square, so rounding to whole numbers finds the
    // periods that the area touches, even for a turned pattern.
    if (!cover.box.HasArea() || !(iTiling.toPage * iTiling.tile.FromUnitSquare()).Inverse(toPeriods))
        return std::nullopt;
    const Bounds periods = MapBox(toPeriods, cover.box);
    const VUXMathPoint2D first(std::floor(periods.xMin), std::floor(periods.yMin));
    // An area from 1.2 to 3.7 touches the periods 1, 2 and 3: the first is 1, and 4 - 1 gives
    // three columns.
    const double columns = std::ceil(periods.xMax) - first.x, rows = std::ceil(periods.yMax) - first.y;
    // Rules out infinite counts and those that are not numbers before they bound the loops.
    if (!(columns >= 1 && rows >= 1 && std::isfinite(columns * rows))) return std::nullopt;
    if (columns * rows > kMaxDrawnPeriods) return BitmapTile(iTiling, cover.box, toPeriods, iContext);

    auto content = VUXMakeRef<VUXPrtGroupElt>();
    // The content is built once but drawn in every period, so its cost is multiplied. The size of
    // the group is added so that even an empty pattern has a price.
    cover.cost = (sizeof(VUXPrtGroupElt) + AddTileContent(iTiling, iContext, *content)) * columns * rows;
    const Element period = ClipToBox(std::move(content), iTiling.tile, iTiling.toPage);
    if (!period || cover.cost > _document.Budget()) return std::nullopt;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const VUXMathVector2D step((first.x + column) * iTiling.tile.width, (first.y + row) * iTiling.tile.height);
            VUXPrtTransformAttributes shift;
            // Only the linear part applies, since the content already lies where the pattern
            // begins and the step is a distance.
            shift.AddTranslation(LinearPart(iTiling.toPage) * step);
            // All copies share the one period; the group around each holds its shift.
            Element copy = Wrap(period);
            copy->SetTransformAttributes(shift);
            cover.drawing->AddChild(std::move(copy));
        }
    }
    cover.image = PaintTile(cover);
    return cover;
}

std::optional<Builder::Tile> Builder::BitmapTile(const Tiling& iTiling, const Box& iBox,
                                                 const VUXMath3x3Matrix& iToPeriods, const Context& iContext) {
    const int width = TilePixels(iBox.width, kMaxBitmapTileSide), height = TilePixels(iBox.height, kMaxBitmapTileSide);
    // Gives the sides of a period in pixels of the bitmap, also when the pattern is turned or
    // skewed.
    const VUXMath2x2Matrix periodToPixels =
        LinearPart(Scaling(width / iBox.width, height / iBox.height) * iTiling.toPage * iTiling.tile.FromUnitSquare());
    const auto pixelsAlong = [&](const VUXMathVector2D& iSide) {
        // Bounded before the conversion, so that a huge length still fits an integer; a tiny one
        // gets a pixel.
        return std::max(VUXToInt(std::ceil(std::min((periodToPixels * iSide).Norm(), kMaxTileSide))), 1);
    };
    const int periodWidth = pixelsAlong({1, 0}), periodHeight = pixelsAlong({0, 1});
    _pixelsLeft -= width * height + periodWidth * periodHeight;

    const auto content = VUXMakeRef<VUXPrtGroupElt>();
    AddTileContent(iTiling, iContext, *content);
    const VUXRef<VUXPixelImage> period = PaintTileImage(*content, _colors, iToPeriods, periodWidth, periodHeight);
    Tile tile{iBox};
    // The matrix leads from the unit square of the bitmap to the periods.
    if (period) tile.image = RepeatTileImage(*period, iToPeriods * iBox.FromUnitSquare(), width, height);
    if (!tile.image) return std::nullopt;
    // The drawing is the same bitmap put at the box. Its cost stays 0, as the pixels are already
    // paid for from `_pixelsLeft`.
    tile.drawing->AddChild(
        VUXMakeRef<VUXPrtBitmapImageElt>(tile.image, VUXMathPoint2D(iBox.x, iBox.y), iBox.width, iBox.height));
    return tile;
}

int Builder::TilePixels(double iSide, double iMost) const {
    // With a pixel size of 0.75, a side of 30 is 40 pixels of the document and 160 of the image.
    const double wanted = std::ceil(iSide / _pixelSize * kTileOversampling);
    // Once the allowance is used up an image shrinks to a single pixel, so there is still one to
    // hand over.
    return static_cast<int>(std::clamp(wanted, 1.0, _pixelsLeft > 0 ? iMost : 1.0));
}

VUXRef<VUXPixelImage> Builder::PaintTile(const Tile& iTile) {
    const Box& box = iTile.box;
    const int width = TilePixels(box.width, kMaxTileSide), height = TilePixels(box.height, kMaxTileSide);
    _pixelsLeft -= width * height;
    // Moves the corner of the box to the origin first and then scales its sides to 1, which is the
    // unit square that PaintTileImage is given in BitmapTile too.
    return PaintTileImage(*iTile.drawing, _colors, Scaling(1 / box.width, 1 / box.height) * Translation(-box.x, -box.y),
                          width, height);
}

}  // namespace vuxhost::svg
