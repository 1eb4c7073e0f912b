#pragma once

#include <array>
#include <map>

#include "host/canvas/model/VUXPrtModel.h"
#include "host/canvas/model/VUXPrtStructureElts.h"
#include "host/canvas/svg/SvgContext.h"

namespace vuxhost::svg {

using Element = VUXRef<VUXPrtGraphicPrimitiveElt>;
using Shape = VUXRef<VUXPrtShapeElt>;

/// A gradient or pattern, with the attributes and children that it takes from those it refers to.
class PaintServer {
public:
    PaintServer(Document& ioDocument, Node iElement);

    std::string_view operator[](const char* iAttribute) const;
    Length LengthOf(const char* iAttribute, Length iDefault = {}) const;
    /// The element whose children serve.
    Node Content() const { return _content; }

private:
    std::vector<Node> _chain;
    Node _content;
};

/// Turns a document into an image element. Everything is placed in the coordinates of the image, so groups carry no
/// transform. The operations that build give null for what draws nothing.
class Builder {
public:
    Builder(Document& ioDocument, const VUXUnicodeString& iPath, double iPixelSize);

    VUXRef<VUXPrtImageElt> BuildPage();

private:
    // Structure
    std::optional<VUXMathVector2D> PageSize();
    Element BuildRoot(const VUXMathVector2D& iSize);
    Element Build(Node iElement, const Context& iParent, Node iUse = {});
    Element BuildContent(Node iElement, const Context& iContext, Node iUse);
    void AddChildren(Node iElement, const Context& iContext, VUXPrtNodeTreeElt& ioParent);
    template <class Container>
    VUXRef<Container> BuildChildren(Node iElement, const Context& iContext);
    Element BuildLink(Node iElement, const Context& iContext);
    Element BuildSwitch(Node iElement, const Context& iContext);
    Element BuildUse(Node iElement, const Context& iContext);
    Element BuildViewport(Node iElement, const Context& iContext, Node iUse);
    Element BuildInViewport(Node iElement, Context iContext, const Box& iViewport);
    VUXUnicodeString TitleOf(Node iElement);

    // Clip paths, masks, opacity and blending
    Element ApplyEffects(Element iContent, const Context& iContext);
    Element ApplyClipPath(Element iContent, std::string_view iId, const Context& iContext);
    Element ApplyMask(Element iContent, std::string_view iId, const Context& iContext);
    Element ClipToBox(Element iContent, const Box& iBox, const VUXMath3x3Matrix& iToPage);
    /// The box of what was built, in user units.
    Box UserBox(VUXPrtGraphicPrimitiveElt& iContent, const Context& iContext);
    /// The context for the children of a clip path, mask or pattern that an element of context `iUser` refers to.
    Context ContextOfDefinition(Node iDefinition, const Context& iUser);

    // Shapes, texts and images
    Element BuildShape(Node iElement, const Context& iContext);
    Element BuildText(Node iElement, const Context& iContext);
    Element BuildImage(Node iElement, const Context& iContext);
    VUXRef<VUXPixelImage> LoadImage(Node iElement);
    /// Whether a box lies near enough to the page for single precision and for rasterisers.
    bool IsWithinReach(const Box& iBox, const VUXMath3x3Matrix& iToPage) const;

    // Paint
    /// A paint made ready for one shape.
    struct Ink {
        std::optional<Color> color = {};  ///< With a gradient, what stands in for it on generators that have none.
        VUXRef<VUXPrintGradient> gradient = {};
        Node pattern = {};
    };
    /// `iBox` is what gradients and patterns are sized by.
    Element PaintShape(Shape iShape, const Box& iBox, const Context& iContext);
    Ink ResolvePaint(const Paint& iPaint, const Box& iBox, const Context& iContext);
    Ink ResolveGradient(Node iGradient, const Box& iBox, const Context& iContext);
    void SetFill(VUXPrtShapeElt& ioShape, const Ink& iInk, const Context& iContext);
    void SetStroke(VUXPrtShapeElt& ioShape, const Ink& iInk, const Box& iBox, const Context& iContext);
    unsigned int ColorIndex(const Color& iColor);

    // Patterns
    struct Tiling {
        Node content;
        Box tile;                      ///< In the units of the pattern.
        VUXMath3x3Matrix toPage;       ///< From those units.
        VUXMath3x3Matrix fromContent;  ///< To those units, with the tile's corner as origin.
    };
    /// What the model fills with: an upright box of the page that repeats, as a drawing and as an image.
    struct Tile {
        Box box;
        VUXRef<VUXPrtPatternElt> drawing = VUXMakeRef<VUXPrtPatternElt>();
        VUXRef<VUXPixelImage> image = {};
        double cost = 0;  ///< Of the drawing, which is drawn anew for every shape that it fills.
    };
    /// Gives the shape that now has the fill, which may be a new one; null when the pattern shows nothing.
    Shape FillWithPattern(Shape iShape, Node iPattern, const Box& iBox, const Context& iContext);
    std::optional<Tiling> ResolveTiling(Node iPattern, const Box& iBox, const Context& iContext);
    /// Gives what that cost.
    double AddTileContent(const Tiling& iTiling, const Context& iContext, VUXPrtNodeTreeElt& ioParent);
    /// One period of the pattern; nothing when that is turned or does not fit on the page.
    std::optional<Tile> PeriodicTile(Tiling iTiling, const Context& iContext);
    /// As many periods as cover `iArea` of the page.
    std::optional<Tile> CoveringTile(const Tiling& iTiling, const Bounds& iArea, const Context& iContext);
    /// The same as one bitmap, for periods too many to draw one by one. `iToPeriods` makes each a unit square.
    std::optional<Tile> BitmapTile(const Tiling& iTiling, const Box& iBox, const VUXMath3x3Matrix& iToPeriods,
                                   const Context& iContext);
    /// How many pixels the image of a tile has along a side of that length.
    int TilePixels(double iSide, double iMost) const;
    VUXRef<VUXPixelImage> PaintTile(const Tile& iTile);

    Document& _document;
    VUXUnicodeString _path;
    double _pixelSize;
    VUXMathVector2D _pageSize;  ///< In model units.

    VUXPrtColourTable _colors;
    std::map<std::uint32_t, unsigned int> _colorIndices;
    std::map<std::pair<Node, std::array<double, 8>>, Tile> _tiles;
    std::map<Node, VUXRef<VUXPixelImage>> _images;
    double _pixelsLeft = 128e6;  ///< For the images of the whole document; those beyond are passed over.
};

/// A group of one child.
VUXRef<VUXPrtGroupElt> Wrap(Element iContent);

}  // namespace vuxhost::svg
