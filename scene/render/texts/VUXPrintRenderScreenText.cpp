/*
 * Draws annotations and FreeType texts as text primitives. For an annotation, the pixel height
 * that the screen font would give is found first, and DrawAnnotationText then converts it to a
 * page length and sends the primitive. A FreeType text instead takes its height from its own
 * bounding box and goes through QueueClippedText, which gives it a scissor. When the default font
 * is a stroke font, annotations are adjusted to look like the screen font.
 */
#include <cmath>
#include <iterator>
#include <utility>

#include "framework/generator/VUXPrintGenerator.h"
#include "host/fonts/VUXFont.h"
#include "host/kernel/VUXNumbers.h"
#include "host/scene/attributes/VUXCharacterFont.h"
#include "host/scene/attributes/VUXColorMap.h"
#include "host/scene/primitives/VUXTextPrimitives.h"
#include "scene/primitives/VUXPrintTextPrimitive.h"
#include "scene/render/VUXPrintRender.h"

using vuxprt::TextAttributes;

namespace {

/// The height on the paper, in millimetres, of an annotation that has none.
constexpr float kDefaultAnnotationHeight = 4;
/// The share of the height asked for that an annotation gets when the screen font falls far short of it.
constexpr double kOversizeShare = 0.9;

// A stroke font looks as large as the screen font when it is this much lower, narrower and more widely spaced.
constexpr double kStrokeHeightShare = 0.6;
constexpr float kStrokeWidthRatio = 0.8f;
constexpr float kStrokeSpacing = 0.1f;

/// The version by which drivers know the font of a FreeType text.
constexpr float kFreeTypeFontVersion = 20000;
/// Pure white would print black on a white-pixel job.
constexpr vuxprt::Rgb kFreeTypeWhite{0.99f, 0.99f, 0.99f};

constexpr int kDefaultFontIndex = 0;
constexpr unsigned kAnyFontCode = 0xFFFFFFFF;

/// The screen font has these sizes as they are asked for; the first and the large ones stand for any size beyond.
bool IsExactFontIndex(int iIndex) { return iIndex >= 2 && iIndex <= 5; }

/// Whether a 3D annotation is written on a patch of the current colour.
bool HasBackground(int iMode) { return iMode == 1 || iMode == 3; }

// Any index other than the default implies that iPixels holds a value.
// ImmediateDraw3DAnnotationText relies on this when it reads the pixels without a check.
int FontIndexFor(const VUXCharacterFont& iFont, float iSize, std::optional<float> iPixels) {
    return iSize != 0 && iPixels ? iFont.GetFontIndex(*iPixels) : kDefaultFontIndex;
}

int StringHeight(const VUXCharacterFont& iFont, const VUXUnicodeString& iText, int iIndex) {
    int width = 0, height = 0, descent = 0;
    iFont.GetStringSize(iText, width, height, descent, iIndex);
    return height;
}

VUXPrintTextAttribute AnchorOf(VUXAnchorPoint iAnchor) {
    // Three anchors for each height, from bottom through base to top, in the order of
    // VUXAnchorPoint: entry 4 is the centre of the baseline. A value outside the table gives the
    // left end of the baseline.
    static constexpr VUXPrintTextAttribute kAnchors[] = {
        kTextAnchorLeftBottom, kTextAnchorCentreBottom, kTextAnchorRightBottom,
        kTextAnchorLeftBase,   kTextAnchorCentreBase,   kTextAnchorRightBase,
        kTextAnchorLeftTop,    kTextAnchorCentreTop,    kTextAnchorRightTop,
    };
    return iAnchor >= 0 && iAnchor < std::ssize(kAnchors) ? kAnchors[iAnchor] : kTextAnchorLeftBase;
}

}  // namespace

void VUXPrintRender::ImmediateDraw2DAnnotationText(const float* iPosition, const VUXUnicodeString& iText,
                                                   VUXAnchorPoint iAnchor, float iSize, int,
                                                   const VUXGraphicAttributeSet*, const VUXGraphicAttributeSet*) {
    // This check also guards the font, which is dereferenced below without another test.
    if (!CanAnnotate(iPosition, 2)) return;
    const std::optional<float> pixels = AnnotationPixels(iSize);
    const int index = FontIndexFor(*GetCharacterFont(), iSize, pixels);
    int height = StringHeight(*GetCharacterFont(), iText, index);
    // Corrects the height only if the font reaches less than half of what was asked. With 30
    // pixels asked and a font height of 12, 24 is below 30 and the height becomes 27; with 20
    // asked, 12 stays. Without a pixel size, asked is 0 and the font height stands.
    if (const double asked = std::floor(pixels.value_or(0)); 2 * height < asked && !IsExactFontIndex(index)) {
        height = VUXToInt(asked * kOversizeShare);
    }
    // Comes after the correction, so that the reduction applies to the final height: 27 becomes
    // 16. The matching width and spacing are set in DrawAnnotationText.
    if (IsThereDefaultFontWithNullFormat()) height = VUXToInt(height * kStrokeHeightShare);
    DrawAnnotationText({iPosition[0], iPosition[1], 0}, iAnchor, static_cast<float>(height), iText);
}

void VUXPrintRender::ImmediateDraw3DAnnotationText(const float* iPosition, const VUXUnicodeString& iText,
                                                   VUXAnchorPoint iAnchor, float iSize, int iMode) {
    if (!CanAnnotate(iPosition, 3)) return;
    const std::optional<float> pixels = AnnotationPixels(iSize);
    const int index = FontIndexFor(*GetCharacterFont(), iSize, pixels);
    // Sizes that the screen font really has use its measured height; for the others the requested
    // pixels are taken, rounded down.
    const float height = index == kDefaultFontIndex || IsExactFontIndex(index)
                             ? static_cast<float>(StringHeight(*GetCharacterFont(), iText, index))
                             : std::floor(*pixels);

    // The colour is changed only for this one text. Without the restoring line at the end, later
    // drawing that reads _color, such as MakePolygon, would use the annotation's colour.
    const Color current = _color;
    if (const VUXColorMap* colors = HasBackground(iMode) ? GetColorMap() : nullptr) {
        // These names refer to the channels inside _color, so the colour map's result is written
        // straight into the member.
        auto& [red, green, blue] = _color.rgb;
        colors->GetColor(colors->GetForegroundColor(red, green, blue), red, green, blue);
    }
    DrawAnnotationText(VUXMathPointf(iPosition), iAnchor, height, iText);
    _color = current;
}

// Only the position is tested against the clip box, not the extent of the text. iDimension is the
// number of coordinates that iPosition holds.
bool VUXPrintRender::CanAnnotate(const float* iPosition, int iDimension) {
    return iPosition && GetViewpoint() && GetCharacterFont() &&
           ClippingPointsByBox(iPosition, 1, iDimension) == ClippingInside;
}

std::optional<float> VUXPrintRender::AnnotationPixels(float iSize) const {
    // The size is scaled by the current view relative to a reference view. With scalings of 4 and
    // 2, a size of 10 gives 20 pixels. A missing reference counts as scaling 1, and a scaling of 0
    // gives no value, which avoids the division.
    const VUX2DViewpoint* reference = Get3DViewpoint() ? GetReference2DViewpointFor3D() : GetReference2DViewpoint();
    const float referenceScale = reference ? reference->GetMatrix().GetScaling() : 1;
    if (referenceScale == 0) return std::nullopt;
    return _viewpoint2D->GetMatrix().GetScaling() * iSize / referenceScale;
}

void VUXPrintRender::DrawAnnotationText(const VUXMathPointf& iPosition, VUXAnchorPoint iAnchor, float iHeight,
                                        const VUXUnicodeString& iText) {
    // The default height below needs the generator's scale, so nothing is drawn without one.
    if (!_generator) return;
    const bool stroked = IsThereDefaultFontWithNullFormat();
    TextAttributes attributes;
    for (const int kind : {kTextWeight, kTextSlant, kTextOrientation, kTextCode, kTextKerning, kTextFontVersion}) {
        attributes[kind] = 0;
    }
    attributes[kTextFont] = kTextFontDefault;
    // The default is a length on the paper, so the scale is divided out: at scale 2 the height is
    // 2 units. Otherwise the height is the distance between two converted pixels, made positive
    // because the y axis may be reversed.
    attributes[kTextHeight] = iHeight == 0 ? kDefaultAnnotationHeight / _generator->GetScale()
                                           : std::abs(PrintPointOfPixel(0, iHeight).y - PrintPointOfPixel(0, 0).y);
    attributes[kTextAnchor] = AnchorOf(iAnchor);
    attributes[kTextWidthRatio] = stroked ? kStrokeWidthRatio : 1;
    attributes[kTextScale] = stroked ? kStrokeSpacing : 0;
    SendPrimitive(std::make_unique<VUXPrintTextPrimitive>(iText, ToPage(iPosition), attributes, nullptr, LineStyle()));
}

void VUXPrintRender::ImmediateDrawFreeTypeText(const VUXFreeTypeTextGP* iText) {
    // Raised before the null test, so even a call without a text affects the next white polygon
    // that MakePolygon builds.
    if (_parameters->GetWhitePixel()) _specTreeWhitePixelBackground = true;
    if (iText) DrawFreeTypeText(*iText, GetViewpoint());
}

void VUXPrintRender::DrawFreeTypeText(const VUXFreeTypeTextGP& iText, VUXViewpoint* iViewpoint) {
    const VUXFreeTypeFace* face = iText.GetTextureFont() ? iText.GetTextureFont()->GetFace() : nullptr;
    if (!face || !iViewpoint || Compute2DClippingPolygon(nullptr) == ClippingOutside) return;
    VUXMathPointf lowCorner, highCorner;
    iText.GetBoundingBox(lowCorner, highCorner);
    // The height is the upper corner's y alone; whatever lies below y = 0 in the box adds nothing.
    const float height = Get2DDistance(highCorner.y, iViewpoint);
    if (height == 0) return;

    TextAttributes attributes;
    attributes[kTextHeight] = height;
    attributes[kTextWidthRatio] = 1;
    attributes[kTextScale] = 0;
    attributes[kTextKerning] = face->HasKerning() ? 1 : 0;
    attributes[kTextFontVersion] = kFreeTypeFontVersion;

    VUXFont* font = nullptr;
    VUXFontGetFontForVersion(face->GetFontName(), font, 1);
    vuxprt::PrimitiveStyle style = LineStyle();
    if (style.color == vuxprt::kWhite) style.color = kFreeTypeWhite;
    const Point2f origin = ToPage(Point2f{iText.GetPosition().x, iText.GetPosition().y}, iViewpoint);
    QueueClippedText(std::make_unique<VUXPrintTextPrimitive>(iText.GetString(), origin, attributes, font, style));
}

// True when the default font is a stroke font. An empty name skips the lookup and gives false, as
// does a name for which no font is found.
bool VUXPrintRender::IsThereDefaultFontWithNullFormat() {
    const VUXString name = VUXFont::sGetDefaultFont();
    const VUXFont* font = name.IsEmpty() ? nullptr : VUXFont::sGetFont(name, kAnyFontCode, true);
    return font && font->GetType() == kFontKindStroke;
}
