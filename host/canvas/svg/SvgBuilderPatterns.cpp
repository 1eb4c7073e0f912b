#include "host/canvas/svg/SvgBuilder.h"
#include "host/canvas/svg/SvgTileImage.h"

namespace vuxhost::svg {
namespace {

constexpr double kMaxRepeatedTiles = 10e3;

/// The image of a tile has this many pixels to a pixel of the document, within bounds on its sides.
constexpr double kTileOversampling = 4;
constexpr double kMaxTileSide = 256;

}  // namespace

std::optional<Builder::Tiling> Builder::ResolveTiling(Node iPattern, const Box& iBox, const Context& iContext) {
    const PaintServer server(_document, iPattern);
    const bool inUserSpace = server["patternUnits"] == "userSpaceOnUse";
    Context units = iContext;
    if (!inUserSpace) units.viewport = {1, 1};
    Box tile{units.Resolve(server.LengthOf("x"), Axis::X), units.Resolve(server.LengthOf("y"), Axis::Y),
             units.Resolve(server.LengthOf("width"), Axis::X), units.Resolve(server.LengthOf("height"), Axis::Y)};
    if (!tile.HasArea() || !server.Content()) return std::nullopt;
    if (!inUserSpace) tile = ToBox(MapBox(iBox.FromUnitSquare(), tile));

    Tiling tiling{server.Content(), tile, iContext.toPage * ParseTransform(server["patternTransform"]), {}};
    if (const std::optional<Box> viewBox = ParseViewBox(server["viewBox"]))
        tiling.fromContent = FitViewBox(*viewBox, {0, 0, tile.width, tile.height}, server["preserveAspectRatio"]);
    else if (server["patternContentUnits"] == "objectBoundingBox")
        tiling.fromContent = Scaling(iBox.width, iBox.height);
    if (!IsWithinReach(tile, tiling.toPage)) return std::nullopt;
    return tiling;
}

double Builder::AddTileContent(const Tiling& iTiling, const Context& iContext, VUXPrtNodeTreeElt& ioParent) {
    const Document::Visit visit(_document, iTiling.content);
    if (!visit) return 0;
    Context context = ContextOfDefinition(iTiling.content, iContext);
    context.inPattern = true;
    context.toPage = iTiling.toPage * Translation(iTiling.tile.x, iTiling.tile.y) * iTiling.fromContent;
    const double budget = _document.Budget();
    AddChildren(iTiling.content, context, ioParent);
    return budget - _document.Budget();
}

bool Builder::SetPatternFill(VUXPrtShapeElt& ioShape, Tiling iTiling, const Context& iContext) {
    // Only the canvas lets a pattern follow its shape's transform.
    if (VUXMath3x3Matrix matrix; ioShape.GetTransformAttributes().GetTransformationMatrix(matrix)) return false;
    // It takes the tile from where that is drawn, one tile at a time: it must lie on the page, upright and whole.
    if (iContext.inPattern || !KeepsAxes(iTiling.toPage)) return false;
    const Box placed = ToBox(MapBox(iTiling.toPage, iTiling.tile));
    if (!placed.HasArea()) return false;
    const auto firstOnPage = [](double iStart, double iPeriod) {
        constexpr double kRounding = 1e-9;
        return iStart - iPeriod * std::floor(iStart / iPeriod + kRounding);
    };
    const Box first{firstOnPage(placed.x, placed.width), firstOnPage(placed.y, placed.height), placed.width,
                    placed.height};
    if (!(first.x + first.width <= _pageSize.x && first.y + first.height <= _pageSize.y)) return false;
    iTiling.toPage = Translation(first.x - placed.x, first.y - placed.y) * iTiling.toPage;

    const VUXMath3x3Matrix content = iTiling.toPage * Translation(iTiling.tile.x, iTiling.tile.y) * iTiling.fromContent;
    const std::array key{content(0, 0), content(1, 1), content(0, 2), content(1, 2),
                         first.x,       first.y,       first.width,   first.height};
    if (!std::ranges::all_of(key, [](double iValue) { return std::isfinite(iValue); })) return false;
    Tile& tile = _tiles[{iTiling.content, key}];
    if (!tile.drawing) {
        tile.drawing = VUXMakeRef<VUXPrtPatternElt>();
        tile.cost = AddTileContent(iTiling, iContext, *tile.drawing);
        const auto pixels = [&](double iSide) {
            return static_cast<int>(std::clamp(std::ceil(iSide / _pixelSize * kTileOversampling), 1.0, kMaxTileSide));
        };
        _document.Spend(4.0 * pixels(first.width) * pixels(first.height));
        tile.image = PaintTileImage(*tile.drawing, _colors, first, pixels(first.width), pixels(first.height));
    }

    VUXPrtFillAttributes fill = ioShape.GetFillAttributes();
    fill.SetPattern(tile.image, {first.x, first.y + first.height}, {0, first.height}, {first.width, 0});
    ioShape.SetFillAttributes(fill);
    ioShape.SetFillPattern(tile.drawing);
    ioShape.SetDrawStyle(ioShape.GetDrawStyle() | VUXPrtDrawStyle::kPatternFill);
    _document.Spend(tile.cost);
    return true;
}

Element Builder::RepeatTile(const Tiling& iTiling, Shape iWindow, const Box& iBox, const Context& iContext) {
    VUXMath3x3Matrix toCells;
    if (!iWindow || !(iTiling.toPage * iTiling.tile.FromUnitSquare()).Inverse(toCells)) return nullptr;
    const Bounds cells = MapBox(toCells * iContext.toPage, iBox);
    const VUXMathPoint2D first(std::floor(cells.xMin), std::floor(cells.yMin));
    const double columns = std::ceil(cells.xMax) - first.x, rows = std::ceil(cells.yMax) - first.y;
    if (!(columns >= 1 && rows >= 1 && columns * rows <= kMaxRepeatedTiles)) return nullptr;

    // The copies share one drawing, but each will be drawn.
    auto content = VUXMakeRef<VUXPrtGroupElt>();
    const double cost = sizeof(VUXPrtGroupElt) + AddTileContent(iTiling, iContext, *content);
    const Element tile = ClipToBox(std::move(content), iTiling.tile, iTiling.toPage);
    if (!tile || !_document.Spend(cost * columns * rows)) return nullptr;

    auto copies = VUXMakeRef<VUXPrtGroupElt>();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const VUXMathVector2D step((first.x + column) * iTiling.tile.width, (first.y + row) * iTiling.tile.height);
            VUXPrtTransformAttributes shift;
            shift.AddTranslation(LinearPart(iTiling.toPage) * step);
            Element copy = Wrap(tile);
            copy->SetTransformAttributes(shift);
            copies->AddChild(std::move(copy));
        }
    }
    copies->SetOpacity(ToByte(iContext.style.fillOpacity));
    return ClipToShape(std::move(copies), std::move(iWindow), iContext.style.fillRule);
}

}  // namespace vuxhost::svg
