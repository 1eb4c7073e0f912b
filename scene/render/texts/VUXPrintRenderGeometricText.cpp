/*
 * Places geometric text on the page and queues it as text primitives. DrawGeometricText fills one
 * set of attributes in steps: sizes first, then angles, then the width, anchor and font details.
 * The sizes have to come first because, in a 3D viewpoint, SetTextAngles corrects the height that
 * SetTextSizes stored. The finished text is not cut but leaves with a scissor region, and it is
 * dropped when that region is empty or has become too thin.
 */
#include <cmath>
#include <utility>

#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "framework/generator/VUXPrintGenerator.h"
#include "framework/geometry/PolygonSets.h"
#include "framework/geometry/VUXPrintGeomUtil.h"
#include "framework/geometry/VUXPrt2DfPolygonsSpaceSubdivision.h"
#include "host/math/VUXMathConstants.h"
#include "host/scene/primitives/VUX2DGeometricTextGP.h"
#include "scene/primitives/VUXPrintPrimitiveRender.h"
#include "scene/primitives/VUXPrintTextPrimitive.h"
#include "scene/render/VUXPrintRender.h"

using vuxprt::TextAttributes;

namespace {

/// A clip region thinner than this on the paper has collapsed to a line.
constexpr double kLeastRegionThickness = 0.001;

float Radians(double iDegrees) { return static_cast<float>(iDegrees * VUXDegreeToRadian); }
float Degrees(double iRadians) { return static_cast<float>(iRadians * VUXRadianToDegree); }
// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
float Rounded(float iValue) { return std::floor(iValue + 0.5f); }

/// Such a text is placed by its baseline instead, one size lower.
bool HangsFromTop(const VUX2DGeomTextAttributeSet& iLayout) {
    return iLayout.anchorColumn == kTextAlignTop || iLayout.anchorColumn == kTextAlignCap;
}

VUXPrintTextAttribute AnchorOf(const VUX2DGeomTextAttributeSet& iLayout) {
    static constexpr VUXPrintTextAttribute kAnchors[3][5] = {
        {kTextAnchorLeftTop, kTextAnchorLeftTop, kTextAnchorLeftHalf, kTextAnchorLeftBase, kTextAnchorLeftBottom},
        {kTextAnchorCentreTop, kTextAnchorCentreTop, kTextAnchorCentreHalf, kTextAnchorCentreBase,
         kTextAnchorCentreBottom},
        {kTextAnchorRightTop, kTextAnchorRightTop, kTextAnchorRightHalf, kTextAnchorRightBase, kTextAnchorRightBottom},
    };
    const short row = iLayout.anchorRow;
    // Goes together with the origin in DrawGeometricText, which is lowered by one size under the
    // same condition. Changing only one of the two would shift such texts by a whole size.
    const short column = HangsFromTop(iLayout) ? kTextAlignBase : iLayout.anchorColumn;
    // Both values are checked before they index the table; an unknown pair falls back to the left
    // end of the baseline.
    const bool known = row >= kTextAlignLeft && row <= kTextAlignRight && column >= 0 && column <= kTextAlignBottom;
    return known ? kAnchors[row][column] : kTextAnchorLeftBase;
}

/// On the screen, glyphs keep their height and lean by the sine of the slant; this is the angle that they then make.
float ScreenSlant(float iSlant) {
    // A slant of 30 degrees has a sine of 0.5 and gives about 26.6 degrees. Outside -90 to 90 the
    // glyphs point downwards, so the second argument is negative: 150 gives about 153.4.
    const bool upright = iSlant >= -90 && iSlant < 90;
    return Degrees(std::atan2(std::sin(Radians(iSlant)), upright ? 1.0f : -1.0f));
}

/// What the scissor, which may be null, and the convex clip polygon have in common; null when that is nothing.
vuxprt::SharedSubdivision Intersection(const VUXPrt2DfPolygonsSpaceSubdivision* iScissor,
                                       VUXPrint2DfPolyPolygons& iClip, bool iWholeScissor) {
    int nbClipPoints = 0;
    float* clipPoints = iClip.GetPolygon(1, &nbClipPoints);
    auto common = std::make_shared<VUXPrt2DfPolygonsSpaceSubdivision>();
    // A scissor of several polygons needs the intersection of the whole subdivision, and
    // iWholeScissor forces that way for a single polygon too. It runs on a copy, which keeps the
    // caller's scissor as it is.
    if (iScissor && (iWholeScissor || iScissor->GetNbPolygons() > 1)) {
        VUXPrt2DfPolygonsSpaceSubdivision scissor(*iScissor);
        return scissor.IntersectWithConvexPolygon(nbClipPoints, clipPoints, common.get()) ? common : nullptr;
    }
    int nbScissorPoints = 0;
    // Only the first polygon matters here. Without a scissor, the pointer stays null and the count
    // 0.
    const float* scissorPoints = iScissor ? iScissor->GetConstPolygon(1, &nbScissorPoints) : nullptr;
    return IntersectPolygons(scissorPoints, nbScissorPoints, clipPoints, nbClipPoints, *common) ? common : nullptr;
}

}  // namespace

void VUXPrintRender::Draw2DGeometricText(VUX2DGeometricTextGP& iText, VUXViewpoint* iViewpoint, VUXViewport*) {
    const VUX2DGeometricTextGP::Data& data = iText.Get();
    if (data.text.IsEmpty() || !data.font || Compute2DClippingPolygon(nullptr) == ClippingOutside) return;
    // QueueClippedText files the text under this layer. ImmediateDraw2DGeomText does not set it
    // and so uses the layer stored last.
    _textLayer = _currentLayer;
    DrawGeometricText(*data.font, data.text, data.attributes, iViewpoint);
}

void VUXPrintRender::ImmediateDraw2DGeomText(VUXFont* iFont, const VUXUnicodeString& iText,
                                             VUX2DGeomTextAttributeSet& iAttributes, float, int) {
    if (!iFont || Compute2DClippingPolygon(nullptr) == ClippingOutside) return;
    DrawGeometricText(*iFont, iText, iAttributes, GetViewpoint());
}

void VUXPrintRender::DrawGeometricText(VUXFont& iFont, const VUXUnicodeString& iText,
                                       const VUX2DGeomTextAttributeSet& iLayout, VUXViewpoint* iViewpoint) {
    if (!iViewpoint || IsTextFiltered()) return;
    TextAttributes attributes;
    SetTextSizes(iFont, iLayout, *iViewpoint, attributes);
    // A text seen edge-on has no height on the page and is dropped here. This also covers the case
    // where SetTextSizes left the width ratio unset.
    if (attributes[kTextHeight] == 0) return;
    SetTextAngles(iLayout, *iViewpoint, attributes);

    VUX2DGeomTextBoundingBox box;
    iFont.Compute2DGeomTextBoundingBox(iText, iLayout, box);
    attributes[kTextWidth] = box.width;
    attributes[kTextAnchor] = AnchorOf(iLayout);
    attributes[kTextCode] = iLayout.code;
    attributes[kTextKerning] = static_cast<float>(iLayout.kerning);
    attributes[kTextFontVersion] = static_cast<float>(iLayout.fontVersion);

    // For a text that hangs from y = 10 with size 4, the baseline is put at y = 6.
    const Point2f origin{iLayout.x, HangsFromTop(iLayout) ? iLayout.y - iLayout.size : iLayout.y};
    QueueClippedText(
        std::make_unique<VUXPrintTextPrimitive>(iText, ToPage(origin, iViewpoint), attributes, &iFont, LineStyle()));
}

bool VUXPrintRender::IsTextFiltered() {
    int count = 0;
    float* region = _clipCache.Get2DPolygons().GetPolygon(1, &count);
    // With two points or fewer there is no region that could have collapsed, so the text is kept.
    if (count <= 2) return false;
    const VUXPrintVisuParameters* visu = _parameters->GetVisuParameters();
    // The thickness is measured at the generator's scale unless the parameters switch text zoom
    // off; without such parameters, zoom counts as on. A tolerance of 0.0004 is filtered at scale
    // 2 (0.0008) but kept at scale 5 (0.002).
    const float scale = _generator && (!visu || visu->GetZoomText()) ? _generator->GetScale() : 1;
    return Get2DPointListAlignmentTolerance(count, region) * scale < kLeastRegionThickness;
}

void VUXPrintRender::SetTextSizes(const VUXFont& iFont, const VUX2DGeomTextAttributeSet& iLayout,
                                  VUXViewpoint& iViewpoint, TextAttributes& ioAttributes) const {
    const float em = iFont.GetUnitsPerEm();
    // Ascent and descent are in font units, which the em converts. With ascent 900, descent -300,
    // em 1000 and size 5, the height is 1200 * 5 / 1000 = 6.
    const float height = static_cast<float>(iFont.GetAscent() - iFont.GetDescent()) * iLayout.size / em;
    // Only a negative ratio stands for the normal width; 0 is kept as it is.
    const float ratio = iLayout.ratio < 0 ? 1 : iLayout.ratio;
    // The mark for the font's own spacing is no length: native text would have its letters kilometres apart.
    const float spacing = iLayout.scale == kTextDefaultSpacing ? 0 : em * iLayout.scale * iLayout.factor;
    ioAttributes[kTextExtraSpacing] = Get2DDistance(spacing, &iViewpoint);
    ioAttributes[kTextScale] = iLayout.scale;
    if (!iViewpoint.Is3D()) {
        ioAttributes[kTextHeight] = Get2DDistance(height, &iViewpoint);
        ioAttributes[kTextWidthRatio] = ratio;
        return;
    }

    // In space each direction of the text's plane is foreshortened in its own way.
    const Point2f origin = ToPage(Point2f{}, &iViewpoint);
    // Measures from the projected origin, as ToPage places points and not vectors.
    const auto pageLength = [&](Point2f iVector) { return vuxprt::Distance(origin, ToPage(iVector, &iViewpoint)); };
    const float angle = Radians(iLayout.angle);
    // The vector stands at right angles to the baseline: at an angle of 90 degrees it is (-height,
    // 0).
    const float pageHeight = pageLength({-height * std::sin(angle), height * std::cos(angle)});
    ioAttributes[kTextHeight] = pageHeight;
    // Dividing by the foreshortened height keeps the width independent of it. If 10 units measure
    // 10 on the page but the height shrinks to 5, a ratio of 1 becomes 2.
    if (pageHeight != 0) ioAttributes[kTextWidthRatio] = Get2DDistance(ratio * height, &iViewpoint) / pageHeight;
    // If the em has no length on the page, the scale stored above stays.
    if (const float pageEm = pageLength({0, em}); pageEm != 0) {
        const float scale = Get2DDistance(iLayout.scale * em, &iViewpoint) / pageEm;
        ioAttributes[kTextScale] = iLayout.scale > 0 ? scale : -scale;
    }
}

void VUXPrintRender::SetTextAngles(const VUX2DGeomTextAttributeSet& iLayout, VUXViewpoint& iViewpoint,
                                   TextAttributes& ioAttributes) const {
    const auto onPage = [&](float iDegrees) { return Degrees(Get2DAngle(Radians(iDegrees), &iViewpoint)); };
    const float orientation = onPage(iLayout.angle);
    // The stems are projected separately from the baseline, as a viewpoint may change the angle
    // between them. With no rotation, angle 30 and slant 10 give 110 - 30 = 80, hence a slant of
    // 10.
    float stems = onPage(iLayout.angle + 90 - iLayout.slant) - orientation;
    // The difference of two angles can be a full turn off: a baseline at 170 and stems at -100
    // differ by -270, which is really 90, an upright text.
    if (stems > 180) stems -= 360;
    if (stems < -180) stems += 360;
    float slant = 90 - Rounded(stems);

    if (iViewpoint.Is3D()) {
        // Reduces the length along the stems to the height across the baseline: 10 at a slant of
        // 60 degrees gives 5.
        ioAttributes[kTextHeight] = std::abs(std::cos(Radians(slant)) * ioAttributes[kTextHeight]);
    } else {
        if (!VUXPrintPropertiesManager::GetTilingEnable()) slant = ScreenSlant(slant);
        // Brings the slant back to the range from -90 to 270, so -135 becomes 225. The rounding
        // that follows is needed again because ScreenSlant returns fractions.
        if (slant > 270) slant -= 360;
        if (slant < -90) slant += 360;
        slant = Rounded(slant);
    }
    ioAttributes[kTextOrientation] = orientation;
    ioAttributes[kTextSlant] = slant;
}

// A text is not cut here: the clip region joins its scissor, and the generator applies both.
void VUXPrintRender::QueueClippedText(std::unique_ptr<VUXPrintPrimitive> iText) {
    _layerUpdateFlag = false;
    vuxprt::SharedSubdivision region = _subdivision;
    if (VUXPrint2DfPolyPolygons& clip = _clipCache.Get2DPolygons(); clip.GetNbPolygons() > 0) {
        region = Intersection(_subdivision.get(), clip, _forceFullMultiScissor);
        // Has to stop here: a null region is also what a text without any scissor carries, so
        // going on would lose the clipping.
        if (!region) return;
    }
    SetIdentifierAndPropertiesToPrimitive(*iText);
    iText->ShareSubdivision(std::move(region));
    _primitiveRender->AddPrimitive(std::move(iText), _textLayer);
}
