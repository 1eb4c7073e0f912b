#pragma once

#include <pugixml.hpp>

#include "host/canvas/model/VUXPrtPaintAttributes.h"
#include "host/canvas/svg/SvgColor.h"
#include "host/canvas/svg/SvgSyntax.h"

namespace vuxhost::svg {

struct Paint {
    std::optional<Color> color = {};  ///< Also what stands in for a missing server.
    bool isCurrentColor = false;
    std::string_view server = {};  ///< The id of a gradient or pattern.
};

/// The computed properties of an element. Texts point into the document.
struct Style {
    Paint fill{Color()};
    double fillOpacity = 1.0;
    VUXPrtFillRule fillRule = VUXPrtFillRule::NonZero;
    VUXPrtFillRule clipRule = VUXPrtFillRule::NonZero;

    Paint stroke;
    double strokeOpacity = 1.0;
    Length strokeWidth{1.0};
    VUXPrintLineAttribute cap = kLineCapFlat;
    VUXPrintLineAttribute join = kLineJoinMiter;
    std::vector<Length> dashes;
    Length dashOffset;

    Color color;
    bool visible = true;

    std::string_view fontFamily = "serif";
    double fontSize = 16.0;
    bool bold = false;
    bool italic = false;
    double textAnchor = 0.0;  ///< The fraction of a text that lies before its position.
    VUXPrintTextAttribute textDecoration{};
    bool preserveSpace = false;

    /// The properties that are not inherited.
    struct Own {
        bool displayed = true;
        bool overflows = false;
        double opacity = 1.0;
        VUX2DGTransferMode blendMode = kTransferNormal;
        std::string_view clipPath;
        std::string_view mask;
        Paint stopColor{Color()};
        double stopOpacity = 1.0;
    } own;

    /// The style of `iElement` below a parent of this style.
    Style Cascade(pugi::xml_node iElement) const;

    std::optional<Color> ColorOf(const Paint& iPaint) const { return iPaint.isCurrentColor ? color : iPaint.color; }
};

}  // namespace vuxhost::svg
