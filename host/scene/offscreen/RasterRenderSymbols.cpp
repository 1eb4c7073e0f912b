// Markers and texts.

#include <cmath>

#include "host/fonts/VUXFont.h"
#include "host/math/VUXMathConstants.h"
#include "host/scene/attributes/VUXCharacterFont.h"
#include "host/scene/offscreen/RasterRender.h"
#include "host/scene/primitives/VUXTextPrimitives.h"

namespace vuxhost {
namespace {

constexpr double kMarkerRadiusMM = 0.75;
// Shared by circles of every size, since the shape is scaled only after it is built.
constexpr int kCircleSteps = 24;

struct Symbol {
    std::vector<Chain> chains;
    bool filled = false;
};

// The loop runs one step past the last side, so the last point falls on the first and AddChains
// can close the path. The half step turns the shape so that a polygon with four sides has its
// corners at 45 degrees and its edges parallel to the axes.
Chain RegularPolygon(int iSides, double iRadius) {
    Chain ring;
    for (int i = 0; i <= iSides; ++i) {
        const double angle = VUX2PI * (i + 0.5) / iSides;
        ring.push_back({{iRadius * std::cos(angle), iRadius * std::sin(angle), 0}});
    }
    return ring;
}

/// A symbol around the origin, one unit to each side.
Symbol ShapeOf(VUXSymbolType iSymbol) {
    // A line through the origin, from (-x, -y) to (x, y).
    const auto bar = [](double iX, double iY) { return Chain{{{-iX, -iY, 0}}, {{iX, iY, 0}}}; };
    const auto circle = [](double iRadius) { return RegularPolygon(kCircleSteps, iRadius); };
    // RegularPolygon takes the distance to the corners, hence the root of two: a half side of 1
    // gives corners at (1, 1), (-1, 1) and so on.
    const auto square = [](double iHalfSide) { return RegularPolygon(4, iHalfSide * std::sqrt(2.0)); };
    switch (iSymbol) {
        case kSymbolNone:
            return {};
        case kSymbolPlus:
            return {{bar(1, 0), bar(0, 1)}};
        case kSymbolCircle:
            return {{circle(1)}};
        case kSymbolConcentric:
            return {{circle(1), circle(0.5)}};
        case kSymbolFullCircle:
            return {{circle(0.5)}, true};
        case kSymbolFullSquare:
            return {{square(1)}, true};
        case kSymbolStar:
            return {{bar(1, 1), bar(1, -1), bar(1, 0), bar(0, 1)}};
        case kSymbolDot:
            return {{square(0.25)}, true};
        case kSymbolSmallDot:
            return {{square(0.125)}, true};
        // Any other symbol is drawn as a diagonal cross, so its points still show.
        default:
            return {{bar(1, 1), bar(1, -1)}};
    }
}

/// The size of the em that makes a font's line that high.
float EmSize(const VUXFont& iFont, double iLineHeight) {
    const int line = iFont.GetAscent() - iFont.GetDescent();
    // A font without a usable line height gives 0 instead of a division by zero.
    return line > 0 ? static_cast<float>(iLineHeight * iFont.GetUnitsPerEm() / line) : 0;
}

}  // namespace

void RasterRender::ImmediateDraw2DMarker(const float* iPoints, int iNbPoints, VUXSymbolType iSymbol) {
    DrawMarkers(ReadChain(iPoints, iNbPoints, 2), iSymbol);
}

void RasterRender::ImmediateDraw3DMarker(const float* iPoints, int iNbPoints, VUXSymbolType iSymbol) {
    DrawMarkers(ReadChain(iPoints, iNbPoints, 3), iSymbol);
}

void RasterRender::DrawMarkers(const Chain& iPoints, VUXSymbolType iSymbol) {
    const Symbol symbol = ShapeOf(iSymbol);
    // At least 2 pixels: 0.75 mm at 2 pixels per millimetre would be 1.5.
    const double radius = std::max(kMarkerRadiusMM * _sizes.millimetre, 2.0);
    for (const ShadedPoint& position : iPoints) {
        // Only the centre is projected. The shape is laid out around it in pixels, so markers keep
        // their size at any zoom and do not tilt with the view.
        const std::optional<VUXMathPoint> center = ProjectPoint(position.point);
        if (!center) continue;
        Mark mark = NewMark(symbol.filled ? Mark::Kind::FillNonZero : Mark::Kind::Stroke, symbol.chains);
        // Replaces the width of the current thickness, so a thick pen does not blot out the shape.
        mark.width = 1;
        for (Chain& chain : mark.chains) {
            for (ShadedPoint& vertex : chain) vertex.point = *center + vertex.point.AsVector() * radius;
        }
        _picture.AddMark(std::move(mark));
    }
}

void RasterRender::ImmediateDraw2DGeomText(VUXFont* iFont, const VUXUnicodeString& iText,
                                           VUX2DGeomTextAttributeSet& iAttributes, float, int) {
    if (!iFont) return;
    const VUXTextGeometry glyphs = iFont->Tess2DText(iText, iAttributes);
    std::vector<Chain> chains = ReadContours(glyphs.points.data(), glyphs.counts);
    // Outline glyphs are closed contours to fill, while other fonts give lines to stroke. Both are
    // in model coordinates here, so they are clipped and projected like any other geometry.
    _picture.AddMark(iFont->IsOutline() ? NewMark(Mark::Kind::FillNonZero, ProjectRings(std::move(chains)))
                                        : NewMark(Mark::Kind::Stroke, ProjectLines(chains)));
}

void RasterRender::ImmediateDrawFreeTypeText(const VUXFreeTypeTextGP* iText) {
    // Each link is tested in turn, so a missing text, texture font or face ends in a null font and
    // nothing is drawn.
    const VUXFreeTypeFace* face = iText && iText->GetTextureFont() ? iText->GetTextureFont()->GetFace() : nullptr;
    VUXFont* font = face ? VUXFont::sGetFont(face->GetFontName(), 0u, true) : nullptr;
    if (!font) return;
    // The text format gives the height of a line, while the layout wants the size of the em, hence
    // EmSize.
    VUX2DGeomTextAttributeSet layout{.x = iText->GetPosition().x,
                                     .y = iText->GetPosition().y,
                                     .size = EmSize(*font, iText->GetTextFormat()->height),
                                     .kerning = face->HasKerning()};
    ImmediateDraw2DGeomText(font, iText->GetString(), layout, 0, 0);
}

void RasterRender::ImmediateDraw2DAnnotationText(const float* iPosition, const VUXUnicodeString& iText,
                                                 VUXAnchorPoint iAnchor, float iSize, int iMode,
                                                 const VUXGraphicAttributeSet*, const VUXGraphicAttributeSet*) {
    if (!iPosition) return;
    // The flat position gets z = 0, since the 3D version reads three floats.
    const float position[] = {iPosition[0], iPosition[1], 0};
    ImmediateDraw3DAnnotationText(position, iText, iAnchor, iSize, iMode);
}

void RasterRender::ImmediateDraw3DAnnotationText(const float* iPosition, const VUXUnicodeString& iText,
                                                 VUXAnchorPoint iAnchor, float iSize, int) {
    const VUXFont* font = VUXFont::sGetFont(VUXFont::sGetDefaultFont(), 0u, true);
    // Only the anchor point is projected and clipped; the text itself is laid out in pixels and
    // stays upright.
    const auto pixel = iPosition ? ProjectPoint(VUXMathPoint(VUXMathPointf(iPosition))) : std::nullopt;
    if (!font || !pixel) return;

    int width = 0, defaultHeight = 0, descent = 0;
    // Only the default height is used, and only when iSize is not positive.
    GetCharacterFont()->GetStringSize(iText, width, defaultHeight, descent, 0);
    constexpr std::array kLines{kTextAlignBottom, kTextAlignBase, kTextAlignTop};
    // An anchor outside the range is replaced, which keeps the index into kLines valid.
    const int anchor = iAnchor >= kAnchorBottomLeft && iAnchor <= kAnchorTopRight ? iAnchor : kAnchorBaseLeft;
    // The anchor number holds both directions: 5 gives 5 % 3 = 2 for the row and 5 / 3 = 1, the
    // base line, for the column.
    const VUXTextGeometry glyphs =
        font->Tess2DText(iText, {.x = static_cast<float>(pixel->x),
                                 .y = static_cast<float>(pixel->y),
                                 .size = EmSize(*font, (iSize > 0 ? iSize : defaultHeight) * _sizes.pixel),
                                 .anchorRow = static_cast<short>(anchor % 3),
                                 .anchorColumn = kLines[anchor / 3]});
    // The glyphs are already in pixels, so they go into the mark without ProjectRings or
    // ProjectLines, which would project them a second time.
    _picture.AddMark(NewMark(font->IsOutline() ? Mark::Kind::FillNonZero : Mark::Kind::Stroke,
                             ReadContours(glyphs.points.data(), glyphs.counts)));
}

}  // namespace vuxhost
