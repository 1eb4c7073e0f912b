// Text attributes, the choice between native text and geometry, and text as geometry.

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "framework/generator/VUXPrintGenerator.h"
#include "framework/generator/page/ScissorRegion.h"
#include "framework/generator/text/TextUtilities.h"
#include "framework/generator/text/TrueTypeTessellation.h"
#include "host/clipping/VUXPrintPolygonTools.h"
#include "host/fonts/VUXFont.h"
#include "host/kernel/VUXNumbers.h"
#include "host/math/VUXMathConstants.h"
#include "host/scene/primitives/VUX2DGeometricTextGP.h"

using namespace vuxprt;

namespace {

constexpr double kParallelTolerance = 1e-4;  // radians
/// An italic stroke font leans by 15 degrees of its own, which mirroring it must not add again.
constexpr float kMirroredItalicSlant = 165.0f;
constexpr double kSlantTolerance = 0.01;  // degrees

float DegreesOfRotation(int iRotation) {
    // Indexed by the rotation constant, so kRotation0 to kRotation270 must be 0 to 3 in this
    // order. Three quarter turns are given as -90, and an unknown rotation counts as none.
    constexpr float kDegrees[] = {0.0f, 90.0f, 180.0f, -90.0f};
    return iRotation >= kRotation0 && iRotation <= kRotation270 ? kDegrees[iRotation] : 0.0f;
}

// The sign is kept: 725 becomes 5 and -400 becomes -40.
float WithinOneTurn(float iDegrees) { return std::fmod(iDegrees, 360.0f); }

struct FontStyle {
    bool isBold = false;
    bool isItalic = false;
};

FontStyle StyleOf(const VUXFont* iFont) {
    FontStyle style;
    if (iFont) VUXFont::sGetFontStyle(iFont->GetStyleCode(), style.isBold, style.isItalic);
    return style;
}

/// Whether a rectangle's sides run along and across a baseline.
bool IsSquareToBaseline(std::span<const Point2f> iRectangle, float iOrientation) {
    const Point2f side = iRectangle[1] - iRectangle[0];
    const double sideAngle = std::abs(std::atan2(double{side.y}, double{side.x}));
    const double baseline = iOrientation * VUXDegreeToRadian + (iOrientation < 0 ? VUX2PI : 0.0);
    const double difference = std::abs(sideAngle - baseline);
    // The remainder is the distance to the nearest quarter turn. A side at 90 degrees to the
    // baseline leaves 0 and passes; one at 45 degrees leaves an eighth of a turn and fails. One
    // side is enough, because the caller has already made sure that the polygon is a rectangle.
    return difference <= VUX2PI + kParallelTolerance &&
           std::abs(std::remainder(difference, VUXPIBY2)) <= kParallelTolerance;
}

}  // namespace

// Converts a value from the drawing's terms to the page's, stores it, and passes the converted
// value on. DrvSetTextAttribute does not convert again, so calls made directly to it must bring
// page values.
void VUXPrintGenerator::SetTextAttribute(VUXPrintTextAttribute iKind, float iValue) {
    const VUXPrintVisuParameters* visu = _parameters.GetVisuParameters();
    // Lengths follow the drawing's scale unless visualization parameters are present and switch
    // text zoom off.
    const float zoom = !visu || visu->GetZoomText() > 0 ? _scale : 1.0f;
    switch (iKind) {
        case kTextFont:
            _text.fontIndex = VUXToInt(iValue);
            // Drops the former font so that it cannot survive a number for which
            // DrvSetTextAttribute finds no font; DrawGeometricText then falls back to the default
            // one.
            _font = nullptr;
            break;
        case kTextHeight:
            iValue *= zoom;
            _text.height = iValue;
            break;
        case kTextWidth:
        case kTextExtraSpacing:
            iValue *= zoom;
            break;
        case kTextSlant:
            iValue = WithinOneTurn(iValue);
            _text.slant = iValue;
            break;
        case kTextOrientation:
            // Text turns with the drawing: 30 degrees on a page rotated by 90 gives 120.
            iValue += DegreesOfRotation(_rotation);
            _text.orientation = iValue;
            break;
        case kTextAnchor:
            _text.anchor = VUXToInt(iValue);
            break;
        case kTextCode:
            _text.code = VUXToInt(iValue);
            break;
        default:
            break;
    }
    DrvSetTextAttribute(iKind, iValue);
}

void VUXPrintGenerator::SetTextAttribute(VUXPrintTextAttribute iKind, VUXFont* iFont) {
    if (iKind == kTextFont) {
        _text.fontIndex = kTextFontHost;
        _font = iFont;
        // Keeps the stored weight in step with a font that brings its own style; a null font
        // counts as normal.
        SetTextAttribute(kTextWeight, static_cast<float>(StyleOf(iFont).isBold ? kTextWeightBold : kTextWeightNormal));
    }
    DrvSetTextAttribute(iKind, iFont);
}

void VUXPrintGenerator::DrvSetTextAttribute(VUXPrintTextAttribute iKind, float iValue) {
    const int number = VUXToInt(iValue);
    switch (iKind) {
        case kTextFont:
            _text.fontIndex = number;
            // Only numbers in this range are looked up; others leave _font alone. The lookup uses
            // the weight, slant and font version stored at this moment, so a later change of those
            // does not select another font until the font is set again.
            if (number >= kTextFontDefault && number <= kTextFontDingbats) {
                const bool isBold = _text.weight == kTextWeightBold || _text.weight == kTextWeightExtraBold;
                _font = FindNumberedFont(number, isBold, _text.slant != 0, _text.fontVersion);
            }
            break;
        case kTextHeight:
            _text.height = iValue;
            break;
        case kTextWeight:
            _text.weight = number;
            break;
        case kTextSlant:
            _text.slant = WithinOneTurn(iValue);
            break;
        case kTextOrientation:
            _text.orientation = iValue;
            break;
        case kTextAnchor:
            // An anchor without a known alignment leaves the alignments as they were.
            if (const std::optional<TextAlignment> alignment = AlignmentOfAnchor(number)) {
                _text.anchor = number;
                _text.horizontalAlignment = alignment->horizontal;
                _text.verticalAlignment = alignment->vertical;
            }
            break;
        case kTextWidthRatio:
            _text.widthRatio = iValue;
            break;
        case kTextScale:
            _text.scale = iValue;
            break;
        case kTextCode:
            _text.code = number;
            break;
        case kTextKerning:
            _text.kerning = number;
            break;
        case kTextFontVersion:
            _text.fontVersion = number;
            break;
        default:
            break;
    }
}

void VUXPrintGenerator::GetPrintTextManagement(VUXFont*, const VUXUnicodeString&, VUXPrintTextSupport& oSupport,
                                               VUXPrintTextClipping& oClipping) {
    // By default text is drawn as geometry. A generator whose device can write text itself has to
    // answer otherwise to get past the first test in DrawGeometricText.
    oSupport = kTextSupportGeometry;
    oClipping = kTextClippingNone;
}

void VUXPrintGenerator::DrawGeometricText(float iX, float iY, const VUXUnicodeString& iText) {
    if (iText.IsEmpty()) return;
    DrawCurrentPolyline();
    GetDeviceCoordinates(iX, iY);
    // Done before the driver is asked, so native text sees the stroke font's width too; the former
    // width returns at the end.
    const std::optional<float> formerWidth = ApplyStrokeFontWidth();

    VUXPrintTextSupport support = kTextSupportGeometry;
    VUXPrintTextClipping clipping = kTextClippingNone;
    GetPrintTextManagement(_font, iText, support, clipping);
    // Native text is used only if the driver offers it and can respect the present scissor.
    // Otherwise the text becomes geometry, which is clipped here, and a support of none draws
    // nothing.
    if (support != kTextSupportNone && support != kTextSupportGeometry && CanClipNativeText(clipping)) {
        DrvDrawText(iX, iY, iText);
    } else if (support != kTextSupportNone) {
        // The qualified calls reach this class's own versions even where a driver overrides them,
        // so the text really becomes strokes or filled outlines. The calls around the drawing let
        // the driver know that the areas in between are glyphs.
        if (!_font) VUXPrintGenerator::DrvSetTextAttribute(kTextFont, float{kTextFontDefault});
        SayCurrentFillAreaADiscretizedText(true);
        VUXPrintGenerator::DrvDrawText(iX, iY, iText);
        SayCurrentFillAreaADiscretizedText(false);
    }
    if (formerWidth) SetDrawWidth(*formerWidth);
}

bool VUXPrintGenerator::CanClipNativeText(VUXPrintTextClipping iClipping) const {
    if (!_scissor->IsScissor()) return true;
    // Geometry is the way out when the driver cannot clip text, when nothing is visible, or when
    // the scissor consists of several polygons.
    if (iClipping == kTextClippingNone || _scissor->HidesEverything() || GetScissorSet().GetNbPolygons() > 1) {
        return false;
    }
    // A driver that clips to more than rectangles can take any single polygon. One limited to
    // rectangles needs a rectangular scissor that lies square to the text.
    if (iClipping != kTextClippingRectangle) return true;
    const std::span<const Point2f> ring = _scissor->FirstRing();
    return VUXPrintPolygonTools(VUXPrint2DfPointsBufByPts(PointCount(ring), AsFloats(ring))).IsPolygonRectangular() &&
           IsSquareToBaseline(ring, _text.orientation);
}

std::optional<float> VUXPrintGenerator::ApplyStrokeFontWidth() {
    const double ratio = VUXPrintPropertiesManager::GetStrokeFontPrintRatio();
    // An empty result means that the width was not touched, so the caller has nothing to restore.
    if (!_font || _font->GetType() != kFontKindStroke || ratio == 0) return std::nullopt;
    const float formerWidth = _drawWidth;
    // A negative ratio is a width in its own right.
    SetDrawWidth(static_cast<float>(ratio > 0 ? GlyphSize(*_font, _text.height) * ratio : -ratio));
    return formerWidth;
}

VUX2DGeomTextAttributeSet VUXPrintGenerator::GetTextLayout(float iX, float iY) const {
    // Reads _font without a test, so callers must make sure that there is one.
    VUX2DGeomTextAttributeSet layout{.x = iX,
                                     .y = iY,
                                     .size = GlyphSize(*_font, _text.height),
                                     .anchorRow = _text.horizontalAlignment,
                                     .anchorColumn = _text.verticalAlignment,
                                     .code = static_cast<short>(_text.code),
                                     .angle = _text.orientation,
                                     .scale = _text.scale,
                                     .ratio = _text.widthRatio,
                                     .slant = _text.slant,
                                     .kerning = _text.kerning,
                                     .fontVersion = _text.fontVersion};
    if (_font->GetType() == kFontKindStroke && StyleOf(_font).isItalic &&
        std::abs(layout.slant - kMirroredItalicSlant) <= kSlantTolerance) {
        layout.slant = kMirroredSlant;
    }
    // Runs after the mirrored case above, so the cosine belongs to the slant that is finally used.
    // Size, ratio and scale are all adjusted, since a slant affects the glyphs' proportions as
    // well as their height.
    if (layout.slant != 0) {
        const float cosine = SlantCosine(layout.slant);
        layout.size = SlantedSize(layout.size, cosine);
        layout.ratio *= cosine;
        layout.scale *= cosine;
    }
    return layout;
}

void VUXPrintGenerator::DrvDrawText(float iX, float iY, const VUXUnicodeString& iText) {
    if (!_font) return;
    const PrintSlantScope printSlant;
    const VUX2DGeometricTextGP primitive(iText, GetTextLayout(iX, iY), _font);
    const auto& [text, font, layout, box] = primitive.Get();
    // Copied first so that the rule can be put back below, whatever the driver calls do to the
    // member.
    const VUXPrintFillRule fillRule = _fillRule;

    if (font->GetType() == kFontKindStroke) {
        StrokeGlyphs(font->Tess2DText(text, layout));
    } else {
        DrvSetPolygonFillRule(kFillRuleNonZero);
        // Glyphs are filled areas but take the drawing colour. Going straight to the driver leaves
        // _fillColor unchanged, and it is selected again afterwards.
        DrvSelectFillColor(_drawColor);
        const auto* trueType = VUXDynamicCast<const VUXTrueTypeFont>(font);
        // TrueType text with font version 0 is tessellated here and filled glyph by glyph; any
        // other outline font delivers the whole text as one area.
        if (trueType && layout.fontVersion == 0) {
            for (const VUXTextGeometry& glyph : TessellateTrueType(*trueType, text, layout)) FillGlyphs(glyph);
        } else {
            FillGlyphs(font->Tess2DText(text, layout));
        }
    }
    DrvSelectFillColor(_fillColor);
    DrvSetPolygonFillRule(fillRule);
}

void VUXPrintGenerator::StrokeGlyphs(const VUXTextGeometry& iStrokes) {
    // Applied here as well because DrvDrawText can run without DrawGeometricText. When it was
    // already applied there, the same width is set again and restored, which changes nothing.
    const std::optional<float> formerWidth = ApplyStrokeFontWidth();
    std::vector<Point2f> visible;
    ForEachPolygon(iStrokes.counts, iStrokes.points.data(), [&](std::span<const Point2f> iStroke) {
        // A stroke of two equal points has no length and is skipped.
        if (iStroke.size() == 2 && iStroke[0] == iStroke[1]) return;
        visible.clear();
        // A stroke of n points is split into n - 1 separate segments, so the driver receives the
        // visible parts as disjoint pairs.
        for (std::size_t i = 1; i < iStroke.size(); ++i) ClipSegment(iStroke[i - 1], iStroke[i], visible);
        if (!visible.empty()) DrvDrawPolyline(PointCount(visible), AsFloats(visible), 1);
    });
    if (formerWidth) SetDrawWidth(*formerWidth);
}

void VUXPrintGenerator::FillGlyphs(const VUXTextGeometry& iContours) {
    // The outlines are already in page coordinates, so they go straight to the clipper; FillArea
    // would map them a second time.
    const PolygonList visible = ClipPolyPolygon(iContours.counts, iContours.points.data());
    if (!visible.IsEmpty()) DrvFillArea(visible.Count(), visible.counts.data(), AsFloats(visible.points));
}
