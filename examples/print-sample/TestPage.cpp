/*
 * Draws a single page that tries out the generator's drawing operations: a heading with a rule to
 * measure, and below it a grid of captioned panels. Decode opens the page, defines the palette,
 * draws the heading and then lets DrawPanels walk a table of functions, each of which draws in its
 * own panel's coordinates. They all share one generator, whose pen, fill, font and modes last from
 * one call to the next. DrawPanels therefore sets pen, fill colour and font afresh for each panel,
 * and functions that change the line style, caps, joins, edge mode or fill mode set them again
 * before they return.
 */
#include "examples/print-sample/TestPage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "framework/generator/VUXPrintGenerator.h"
#include "host/fonts/VUXFont.h"
#include "host/images/VUXPixelImage.h"

namespace sample {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kThin = 0.25f;  // Millimetres.

// The values are row numbers in kPalette, and Decode defines the colours in that order from kBlack
// up. A new colour needs its name and its row at the same place: kAmber is 5, the sixth row.
enum Color { kBlack, kGrey, kRed, kGreen, kBlue, kAmber };
constexpr float kPalette[][3] = {{0, 0, 0},          {0.6f, 0.6f, 0.6f}, {0.8f, 0.2f, 0.2f},
                                 {0.2f, 0.6f, 0.3f}, {0.2f, 0.4f, 0.8f}, {1, 0.8f, 0.2f}};

/// Coordinates as the generator takes them.
struct Points {
    std::vector<float> xy;

    int Count() const { return static_cast<int>(xy.size() / 2); }
};

/// A panel of 45 by 35 mm, with its lower left corner on the page.
struct Panel {
    VUXPrintGenerator& g;
    float x;
    float y;

    /// Moves x, y pairs from the panel to the page.
    Points At(std::vector<float> iCoordinates) const {
        // Even places hold x and odd ones y. In the panel at 50, 113 the pair 4, 9 becomes 54,
        // 122.
        for (std::size_t i = 0; i < iCoordinates.size(); ++i) iCoordinates[i] += i % 2 ? y : x;
        return {std::move(iCoordinates)};
    }

    void Pen(Color iColor, float iWidth) const {
        g.SelectDrawColor(iColor);
        g.SetDrawWidth(iWidth);
    }

    void Polyline(std::vector<float> iCoordinates) const {
        const Points points = At(std::move(iCoordinates));
        g.DrawPolyline(points.Count(), points.xy.data());
    }

    void Font(VUXFont* iFont, float iHeight, VUXPrintTextAttribute iAnchor = kTextAnchorLeftBase) const {
        g.SetTextAttribute(kTextFont, iFont);
        g.SetTextAttribute(kTextHeight, iHeight);
        g.SetTextAttribute(kTextAnchor, static_cast<float>(iAnchor));
    }

    // Angle and slant are set on every call, so a turned text does not tilt the next one. Font,
    // height and anchor stay as Font last left them, so Font has to come first.
    void Text(float iX, float iY, const char* iText, float iAngle = 0, float iSlant = 0) const {
        g.SetTextAttribute(kTextOrientation, iAngle);
        g.SetTextAttribute(kTextSlant, iSlant);
        g.DrawGeometricText(x + iX, y + iY, iText);
    }
};

VUXFont* SansFont(bool iBold = false) { return VUXFont::sGetNearestFont("DejaVu Sans", iBold, false); }

/// A square picture, iSide millimetres wide. iShade gives a pixel's RGBA from its place, 0 to 1 from the top left.
template <class Shade>
VUXRef<VUXPixelImage> MakePicture(int iPixels, float iSide, Shade iShade) {
    auto picture = VUXMakeRef<VUXPixelImage>(iPixels, iPixels, kPixelRGBA);
    // The pixel size gives the picture its size on paper: 48 pixels over 10 mm are about 0.21 mm
    // each.
    picture->SetXPixelSize(iSide / iPixels);
    picture->SetYPixelSize(iSide / iPixels);
    unsigned char* channel = picture->GetPixelsToModify();
    for (int row = 0; row < iPixels; ++row) {
        for (int column = 0; column < iPixels; ++column) {
            // Shades are sampled at pixel centres and may stray outside 0 to 1, hence the clamp: 1
            // - u - v is negative towards the bottom right. The pointer runs straight on from row
            // to row, which relies on RGBA rows without padding.
            for (const float value : iShade((column + 0.5f) / iPixels, (row + 0.5f) / iPixels))
                *channel++ = static_cast<unsigned char>(255 * std::clamp(value, 0.0f, 1.0f));
        }
    }
    return picture;
}

using Rgba = std::array<float, 4>;

void DrawWidths(const Panel& p) {
    float y = 31;
    // Six lines, 4.2 mm apart, go from 31 down to 10 and so stay clear of the caption at height 2.
    for (const float width : {0.0f, 0.13f, 0.25f, 0.5f, 1.0f, 2.0f}) {
        p.Pen(kBlack, width);
        p.g.DrawLine(p.x + 4, p.y + y, p.x + 41, p.y + y);
        y -= 4.2f;
    }
}

void DrawLineTypes(const Panel& p) {
    constexpr float kDashes[] = {6, -1, 1, -1, 1, -3};
    for (int style = kLineStyleSolid; style <= kLineStyleUser; ++style) {
        p.g.SetLineStyle(static_cast<VUXPrintLineAttribute>(style), std::size(kDashes), kDashes);
        p.g.MoveTo(p.x + 4, p.y + 31 - 3.1f * style);
        p.g.LineTo(p.x + 41, p.y + 31 - 3.1f * style);
    }
    p.g.SetLineStyle(kLineTypeSolid);
}

void DrawCapsAndJoins(const Panel& p) {
    p.Pen(kBlue, 2.5f);
    for (int i = 0; i < 3; ++i) {
        // Counting up from the first cap and the first join relies on the three values of each
        // being consecutive in the enumeration.
        p.g.SetLineCap(static_cast<VUXPrintLineAttribute>(kLineCapFlat + i));
        p.g.SetLineJoin(static_cast<VUXPrintLineAttribute>(kLineJoinMiter + i));
        const float x = 5 + 13 * i;
        p.Polyline({x, 11, x, 29, x + 8, 29, x + 8, 20});
    }
    p.g.SetLineCap(kLineCapFlat);
    p.g.SetLineJoin(kLineJoinMiter);
}

void DrawMarkers(const Panel& p) {
    for (int kind = kMarkerCross; kind <= kMarkerSmallDot; ++kind)
        p.g.DrawMarker(p.x + 10 + 12.5f * (kind % 3), p.y + 29 - 9 * (kind / 3),
                       static_cast<VUXPrintMarkerAttribute>(kind), 5);
}

void DrawArcs(const Panel& p) {
    p.Pen(kBlue, 0.5f);
    p.g.DrawArcCircle(p.x + 13, p.y + 20, 10, 0, 2 * kPi, 0);
    p.Pen(kRed, 1);
    p.g.DrawArcCircle(p.x + 13, p.y + 20, 6, 0, kPi / 2, 0);
    p.g.SelectFillColor(kAmber);
    p.g.DrawArcCircle(p.x + 34, p.y + 20, 8, kPi / 2, 2 * kPi, 1);
}

void DrawEllipses(const Panel& p) {
    p.g.SelectFillColor(kAmber);
    p.g.DrawArcEllipse(p.x + 22.5f, p.y + 20, 6, 3, 0, 2 * kPi, 0, 1);
    p.Pen(kBlue, 0.5f);
    p.g.DrawArcEllipse(p.x + 22.5f, p.y + 20, 18, 7, 0, 2 * kPi, kPi / 6, 0);
    p.Pen(kRed, 0.5f);
    p.g.DrawArcEllipse(p.x + 22.5f, p.y + 20, 18, 7, 0, kPi, -kPi / 6, 0);
}

void DrawBeziers(const Panel& p) {
    // Seven points make two cubic pieces that share 23, 26, and five make two quadratic ones that
    // share 22, 13. Each shared point lies midway between its neighbours, so the pieces join
    // without a corner; moving one of them alone would show a kink.
    const Points cubic = p.At({4, 24, 10, 40, 17, 12, 23, 26, 29, 40, 35, 14, 41, 28});
    const Points quadratic = p.At({4, 13, 13, 23, 22, 13, 31, 3, 41, 13});
    p.Pen(kBlue, 0.5f);
    p.g.DrawPolyBezier(cubic.Count(), cubic.xy.data());
    p.Pen(kRed, 0.5f);
    p.g.DrawPolyQuadraticBezier(quadratic.Count(), quadratic.xy.data());
}

void DrawNurbs(const Panel& p) {
    const Points control = p.At({4, 9, 9, 31, 22, 31, 26, 9, 41, 9, 41, 31});
    // The knots must number control points plus order, here 6 + 4 = 10. Four equal knots at either
    // end make the curve start and finish on the first and last control points, and the weights of
    // 3 pull it towards the two in the middle.
    constexpr float kKnots[] = {0, 0, 0, 0, 1, 2, 3, 3, 3, 3};
    constexpr float kWeights[] = {1, 1, 3, 3, 1, 1};
    p.Pen(kGrey, 0);
    p.g.DrawPolyline(control.Count(), control.xy.data());
    p.Pen(kGreen, 0.5f);
    p.g.DrawNurbs(4, control.xy.data(), control.Count(), kKnots, std::size(kKnots), 0, 3, kWeights);
}

void DrawAreas(const Panel& p) {
    p.g.SelectFillColor(kBlue);
    p.g.FillRectangle(p.x + 4, p.y + 22, p.x + 20, p.y + 31);
    const Points triangle = p.At({4, 9, 20, 9, 12, 19});
    p.g.SelectFillColor(kRed);
    p.g.FillPolygon(triangle.Count(), triangle.xy.data());

    constexpr int kCounts[] = {4, 4};
    p.g.SelectFillColor(kAmber);
    p.g.SetEdgeMode(kEdgeModeSolid);
    // The inner ring runs the other way round from the outer one, so it is a hole under either
    // fill rule. The points are a temporary that lives until the call returns, which is long
    // enough for the pointer.
    p.g.DrawPolyPolygon(2, kCounts, p.At({24, 9, 41, 9, 41, 31, 24, 31, 29, 15, 29, 25, 36, 25, 36, 15}).xy.data());
    p.g.DrawPolygon(4, p.At({32.5f, 17, 34.5f, 20, 32.5f, 23, 30.5f, 20}).xy.data());
    p.g.SetEdgeMode(kEdgeModeNone);
}

void DrawFillRules(const Panel& p) {
    p.g.SelectFillColor(kGreen);
    for (const VUXPrintFillRule rule : {kFillRuleNonZero, kFillRuleEvenOdd}) {
        std::vector<float> star;
        const float centre = rule == kFillRuleEvenOdd ? 12 : 33;
        for (int i = 0; i < 5; ++i)
            star.insert(star.end(), {centre + 10 * std::sin(0.8f * kPi * i), 19 + 10 * std::cos(0.8f * kPi * i)});
        constexpr int kCount = 5;
        p.g.SetPolygonFillRule(rule);
        p.g.FillArea(1, &kCount, p.At(star).xy.data());
    }
}

void DrawClosedFigure(const Panel& p) {
    p.g.SelectFillColor(kBlue);
    p.g.BeginClosedFigure();
    p.Polyline({22, 9, 6, 9, 6, 31, 22, 31});
    // The curve starts where the polyline ended and finishes where it began, at 22, 9, so the
    // outline closes. Its handles at 46 lie outside the panel, but the curve itself reaches only
    // (22 + 3 * 46 + 3 * 46 + 22) / 8 = 40.
    const Points bulge = p.At({22, 31, 46, 31, 46, 9, 22, 9});
    p.g.DrawPolyBezier(bulge.Count(), bulge.xy.data());
    p.g.DrawConnectingEdge();
    p.g.StartNewRegion();
    // Wound against the outer outline, so the triangle is a hole whichever fill rule is in force.
    p.Polyline({12, 15, 28, 20, 12, 25, 12, 15});
    p.g.EndClosedFigure();
}

void DrawScissors(const Panel& p) {
    std::vector<float> hatching;
    // Each stroke climbs 25 mm at 45 degrees. Together they cover both clip shapes and run well
    // beyond the panel, from -25 to 66, so without the scissors they would cross its neighbours.
    for (int i = 0; i < 45; ++i) hatching.insert(hatching.end(), {1.5f * i - 25, 8, 1.5f * i, 33});
    const Points lines = p.At(hatching);

    const Points diamond = p.At({12, 9, 21, 20, 12, 31, 3, 20});
    p.Pen(kRed, kThin);
    p.g.BeginDrawScissor(diamond.Count(), diamond.xy.data());
    p.g.DrawDisjointPolyline(lines.Count(), lines.xy.data());
    p.g.EndDrawScissor();

    // One array of floats describes all the rings: their number, then for each ring its point
    // count and its coordinates. Here that is 2, then twice a 4 with eight numbers, 19 in all.
    std::vector<float> frame = {2};
    for (const Points& ring : {p.At({24, 9, 41, 9, 41, 31, 24, 31}), p.At({29, 15, 29, 25, 36, 25, 36, 15})}) {
        frame.push_back(static_cast<float>(ring.Count()));
        frame.insert(frame.end(), ring.xy.begin(), ring.xy.end());
    }
    p.Pen(kBlue, kThin);
    p.g.BeginDrawScissors(frame.data());
    p.g.DrawDisjointPolyline(lines.Count(), lines.xy.data());
    p.g.EndDrawScissor();
}

void DrawText(const Panel& p, VUXFont* iFont) {
    p.Font(iFont, 6);
    p.Text(3, 27, "Ø8 Bog");
    p.Font(iFont, 4);
    p.Text(3, 21, "Slanted", 0, 15);
    p.Text(28, 18, "Turned", 45);

    // The cross marks 22.5, 12. The two texts below are anchored half a millimetre from it on
    // opposite sides, so a wrong anchor shows at once.
    p.g.DrawMarker(p.x + 22.5f, p.y + 12, kMarkerPlus, 3);
    p.Font(iFont, 3.5f, kTextAnchorRightBottom);
    p.Text(22, 12.5f, "anchored");
    p.Font(iFont, 3.5f, kTextAnchorLeftTop);
    p.Text(23, 11.5f, "at a point");
}

void DrawStrokeText(const Panel& p) { DrawText(p, VUXFont::sGetFont("Simplex.font", 0, true)); }

void DrawOutlineText(const Panel& p) { DrawText(p, SansFont()); }

void DrawBitmaps(const Panel& p) {
    // Red at the top left, green at the top right and blue below, so that a turn or a flip shows.
    const auto opaque = MakePicture(48, 10, [](float u, float v) { return Rgba{1 - u - v, u - v, v, 1}; });
    opaque->ChangeFormat(kPixelRGB);
    p.g.DrawBitmap(p.x + 4, p.y + 21, 0, opaque.Get());
    p.g.DrawBitmap(p.x + 4, p.y + 9, 1, opaque.Get());

    // Pure black and white, so that the change to one bit per pixel loses nothing.
    const auto wedge = MakePicture(48, 10, [](float u, float v) {
        return u < v ? Rgba{0, 0, 0, 1} : Rgba{1, 1, 1, 1};
    });
    wedge->ChangeFormat(kPixelBilevel);
    p.g.DrawBitmap(p.x + 16, p.y + 21, 0, wedge.Get());

    const auto ring = MakePicture(128, 18, [](float u, float v) {
        // Positive between 0.25 and 0.49 from the centre. The factor of 40 takes it to full
        // opacity within 0.025 of either edge, about 3 of the 128 pixels, which leaves a soft rim.
        const float alpha = 40 * (0.12f - std::abs(std::hypot(u - 0.5f, v - 0.5f) - 0.37f));
        return alpha > 0 ? Rgba{0.2f, 0.4f + 0.4f * v, 0.8f, alpha} : Rgba{};
    });
    // Drawn before the ring, so that the bar shows through its hole and its soft rims.
    p.g.SelectFillColor(kAmber);
    p.g.FillRectangle(p.x + 18, p.y + 12, p.x + 43, p.y + 16);
    p.g.DrawBitmap(p.x + 24, p.y + 5, 0, ring.Get());
}

void DrawPatterns(const Panel& p) {
    // The generator borrows the tile for as long as it is the current pattern.
    static const auto tile = MakePicture(32, 1, [](float u, float v) {
        return (u < 0.5f) == (v < 0.5f) ? Rgba{0.2f, 0.4f, 0.8f, 1} : Rgba{1, 0.8f, 0.2f, 1};
    });
    const auto fill = [&p](float iAngle, const Points& iOutline) {
        constexpr float kTileSide = 4;
        // The vectors turn millimetres into tile sides. At angle 0 they are 0.25, 0 and 0, 0.25,
        // so 4 mm along either axis is one tile; at other angles they turn together and the tiles
        // stay square.
        const float cosine = std::cos(iAngle) / kTileSide;
        const float sine = std::sin(iAngle) / kTileSide;
        float u[] = {cosine, sine, 0, 0};
        float v[] = {-sine, cosine, 0, 0};
        p.g.SetPattern(tile.Get(), u, v);
        p.g.FillPolygon(iOutline.Count(), iOutline.xy.data());
    };
    p.g.SetFillMode(kFillModePattern);
    fill(0, p.At({4, 9, 20, 9, 20, 31, 4, 31}));
    fill(kPi / 6, p.At({23, 9, 42, 9, 32.5f, 31}));
    p.g.SetFillMode(kFillModeSolid);
}

// The order here is the order on the page, from the top left, row by row. Sixteen entries fill the
// grid; a seventeenth would land at y = 113 - 35 * 4 = -27, below the paper.
constexpr struct {
    const char* caption;
    void (*draw)(const Panel&);
} kPanels[] = {
    {"Widths", DrawWidths},
    {"Line types", DrawLineTypes},
    {"Caps and joins", DrawCapsAndJoins},
    {"Markers", DrawMarkers},
    {"Arcs", DrawArcs},
    {"Ellipses", DrawEllipses},
    {"Bézier curves", DrawBeziers},
    {"NURBS", DrawNurbs},
    {"Areas", DrawAreas},
    {"Even-odd, non-zero", DrawFillRules},
    {"Closed figure", DrawClosedFigure},
    {"Scissors", DrawScissors},
    {"Stroke text", DrawStrokeText},
    {"TrueType text", DrawOutlineText},
    {"Bitmaps", DrawBitmaps},
    {"Patterns", DrawPatterns},
};

// Expects a panel at 0, 0, so that its coordinates are those of the page. The rule has to stay 100
// mm long to agree with its label.
void DrawHeading(const Panel& iPage) {
    iPage.Pen(kBlack, 0.5f);
    iPage.Font(SansFont(true), 8, kTextAnchorCentreBase);
    iPage.Text(TestPage::kWidth / 2, 165, "VUXPrt test page");
    iPage.Polyline({TestPage::kRuleX, TestPage::kRuleY, TestPage::kRuleX + 100, TestPage::kRuleY});
    iPage.Font(SansFont(), 3.5f, kTextAnchorCentreBase);
    iPage.Text(TestPage::kWidth / 2, TestPage::kRuleY + 2.5f, "At full size this line is 100 mm long");
}

void DrawPanels(VUXPrintGenerator& ioGenerator) {
    int index = 0;
    for (const auto& [caption, draw] : kPanels) {
        // Four to a row, with rows going down: index 5 gives x = 5 + 45 = 50 and y = 113 - 35 =
        // 78.
        const Panel panel = {ioGenerator, 5.0f + 45 * (index % 4), 113.0f - 35 * (index / 4)};
        ioGenerator.BeginGroup(caption);
        panel.Pen(kGrey, 0.13f);
        panel.Polyline({0, 0, 45, 0, 45, 35, 0, 35, 0, 0});
        panel.Pen(kBlack, kThin);
        ioGenerator.SelectFillColor(kBlack);
        panel.Font(SansFont(), 3.2f);
        panel.Text(2, 2, caption);
        draw(panel);
        ioGenerator.EndGroup();
        ++index;
    }
}

}  // namespace

TestPage::TestPage() { VUXPrintImage::SetDescription("Test page"); }

int TestPage::GetSize(float& oWidth, float& oHeight) {
    oWidth = kWidth;
    oHeight = kHeight;
    return 1;
}

int TestPage::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters, unsigned short iFlags) {
    if (!iGenerator) return 0;
    // A page that is both first and last gets Begin and End around it; one in the middle of a
    // longer job gets only StartNewPage. The palette is defined after either start, on every page,
    // because all the drawing below selects colours by number.
    if (iFlags & kFirstPage) iGenerator->Begin(iParameters);
    if (iFlags & kFurtherPage) iGenerator->StartNewPage(iParameters);

    for (int color = kBlack; const auto& [red, green, blue] : kPalette)
        iGenerator->DefineColor(color++, red, green, blue);
    iGenerator->SelectFillColor(kBlack);
    DrawHeading({*iGenerator, 0, 0});
    DrawPanels(*iGenerator);

    if (iFlags & kLastPage) iGenerator->End();
    return 1;
}

int TestPage::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) {
    return Decode(iGenerator, iParameters, kFirstPage | kLastPage);
}

}  // namespace sample
