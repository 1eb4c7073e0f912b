/*
 * Replays stored print primitives as calls on a print generator. Each primitive is painted in the
 * same order: its scissor, its group, its transparency and layer, then the drawing for its kind.
 * The painter carries state from one primitive to the next, namely the group still open and the
 * last scissor with its converted table, so the order of painting matters. Polygons, polylines and
 * bitmaps give up their data once drawn and can therefore be painted only once.
 */
#include "scene/primitives/PrimitivePainter.h"

#include <algorithm>
#include <optional>

#include "framework/generator/VUXPrintGenerator.h"
#include "framework/geometry/VUXPrt2DfPolygonsSpaceSubdivision.h"
#include "host/fonts/VUXFont.h"
#include "scene/primitives/VUXPrintArcPrimitive.h"
#include "scene/primitives/VUXPrintBitmapPrimitive.h"
#include "scene/primitives/VUXPrintMarkerPrimitive.h"
#include "scene/primitives/VUXPrintNurbsPrimitive.h"
#include "scene/primitives/VUXPrintPolyBezierPrimitive.h"
#include "scene/primitives/VUXPrintPolygonPrimitive.h"
#include "scene/primitives/VUXPrintPolylinePrimitive.h"
#include "scene/primitives/VUXPrintTextPrimitive.h"

namespace vuxprt {
namespace {

/// The two slots of the generator's colour table that are redefined for each primitive.
constexpr int kLineColorIndex = 255;
// Separate from the line slot, so defining a fill colour does not redefine the colour of lines.
constexpr int kAreaColorIndex = 1;

/// The size that makes the generator choose one.
constexpr float kDefaultMarkerSize = 0;

// Weighs the components as the eye does; the weights add up to 1. Pure green gives 0.7152 and is
// light, while red and blue together give 0.2848 and are not. Exactly 0.5 does not count as light.
bool IsLight(Rgb iColor) { return 0.2126 * iColor.red + 0.7152 * iColor.green + 0.0722 * iColor.blue > 0.5; }

/// The colour that an untextured polygon is filled with, if it is filled at all.
std::optional<Rgb> FillColorOf(const VUXPrintPolygonPrimitive& iPolygon, const VUXPrintParameters& iParameters) {
    const Rgb color = iPolygon.GetColor();
    if (iPolygon.IsBlanking()) {
        // Blanking areas are filled only for the value 1. They return before the monochrome test
        // below, so a white one is still filled in monochrome.
        if (iParameters.GetTextBlanking() != 1) return std::nullopt;
        // With the white-pixel switch on, plain white is exchanged for kKeptWhite; other colours
        // pass unchanged.
        return iParameters.GetWhitePixel() && color == kWhite ? kKeptWhite : color;
    }
    // In monochrome a light fill would come out black and hide what is drawn on it.
    if (iParameters.GetColorMode() == kColorModeMonochrome && IsLight(color)) return std::nullopt;
    return color;
}

// Null when there is no default name or the lookup fails; the caller then leaves the font
// attribute as it was.
VUXFont* DefaultFont() {
    const VUXString name = VUXFont::sGetDefaultFont();
    VUXFont* font = nullptr;
    return !name.IsEmpty() && SUCCEEDED(VUXFontGetFontForVersion(name, font, 0)) ? font : nullptr;
}

}  // namespace

// The scissor encloses everything sent for the primitive, and its end must match its beginning.
// The group is not closed here, since the next primitive may belong to it.
void PrimitivePainter::Paint(VUXPrintPrimitive& ioPrimitive, int iLayer) {
    const VUXPrt2DfPolygonsSpaceSubdivision* scissor = ioPrimitive.GetScissor();
    if (scissor) BeginScissor(*scissor);
    EnterGroupOf(ioPrimitive);
    // Set for each primitive, so that none inherits the transparency or layer of the one before.
    _generator.SetFillColorTransparency(ioPrimitive.GetFillTransparency());
    _generator.DrvSetDrawLayer(iLayer);
    DrawByKind(ioPrimitive);
    if (scissor) _generator.EndDrawScissor();
}

void PrimitivePainter::BeginScissor(const VUXPrt2DfPolygonsSpaceSubdivision& iScissor) {
    // Compares addresses, not contents, so neighbours that share a scissor object convert it once.
    // The object must therefore stay alive and unchanged as long as primitives refer to it.
    if (&iScissor != _lastScissor) {
        _lastScissor = &iScissor;
        _lastScissorTable.reset(VUXPrint2DfPolyPolygons(iScissor).GetPolyPolygonAsFloatTable());
    }
    // The generator gets a bare pointer; the table stays owned by the painter until another
    // scissor replaces it.
    _generator.BeginDrawScissors(_lastScissorTable.get());
}

// Groups follow each other and never nest. Identifiers A, A, none, B give: begin A, nothing, end
// A, begin B.
void PrimitivePainter::EnterGroupOf(const VUXPrintPrimitive& iPrimitive) {
    const VUXUnicodeString& group = iPrimitive.GetIdentifier();
    // Drivers read the properties when a group begins, so they go out first.
    if (!group.IsEmpty() && iPrimitive.GetProperties()) _generator.SetGroupProperties(*iPrimitive.GetProperties());
    // Stands after the properties, so a primitive that continues the open group still sends its
    // own.
    if (group == _openGroup) return;
    if (!_openGroup.IsEmpty()) _generator.EndGroup();
    if (!group.IsEmpty()) _generator.BeginGroup(group);
    _openGroup = group;
}

// Redefines one slot and selects it for both drawing and filling. Polygons filled with a colour
// select the area slot instead.
void PrimitivePainter::SelectColor(Rgb iColor) {
    _generator.DefineColor(kLineColorIndex, iColor.red, iColor.green, iColor.blue);
    _generator.SelectDrawColor(kLineColorIndex);
    _generator.SelectFillColor(kLineColorIndex);
}

void PrimitivePainter::SelectLineAttributes(const VUXPrintPrimitive& iPrimitive) {
    SelectColor(iPrimitive.GetColor());
    const int lineType = iPrimitive.GetLineType();
    // Types in this range become attributes counted from 0: kLineTypeSolid gives 0, the value
    // after it 1. Any other number goes unchanged to the overload that takes a plain line type.
    if (lineType >= kLineTypeSolid && lineType <= kLineTypeAxis) {
        _generator.SetLineStyle(static_cast<VUXPrintLineAttribute>(lineType - kLineTypeSolid), 0, nullptr);
    } else {
        _generator.SetLineStyle(lineType);
    }
    // A negative width is raised to 0.
    _generator.SetDrawWidth(std::max(iPrimitive.GetLineWidth(), 0.0f));
}

void PrimitivePainter::SelectTextAttributes(const VUXPrintTextPrimitive& iText) {
    // A local copy, so marking the font as unset below does not alter the primitive.
    TextAttributes attributes = iText.GetAttributes();
    // The version decides which font a name stands for, so the generator needs it ahead of the font.
    if (attributes.IsSet(kTextFontVersion)) _generator.SetTextAttribute(kTextFontVersion, attributes[kTextFontVersion]);

    VUXFont* font = iText.GetFont();
    // The default font is looked up only when the text brings no font object and its attribute
    // asks for the default.
    if (!font && attributes[kTextFont] == static_cast<float>(kTextFontDefault)) {
        font = DefaultFont();
        // Keeps the loop below from sending the default number over the font object just chosen.
        // If no default font was found, the number stays and the loop sends it.
        if (font) attributes[kTextFont] = kTextAttributeUnset;
    }
    if (font) _generator.SetTextAttribute(kTextFont, font);

    for (int kind = 0; kind < kTextAttributeCount; ++kind) {
        if (attributes.IsSet(kind)) _generator.SetTextAttribute(VUXPrintTextAttribute{kind}, attributes[kind]);
    }
}

void PrimitivePainter::FillWithTexture(const VUXPrintPolygonPrimitive& iPolygon) {
    // The coordinate arrays belong to this local, which has to live until FillArea is done,
    // because SetPattern is given only pointers to them.
    TextureMapping mapping = iPolygon.GetTextureMapping();
    const std::span<const int> counts = iPolygon.GetSubPolygonCounts();
    _generator.SetPattern(iPolygon.GetTexture(), mapping.s.data(), mapping.t.data());
    _generator.SetFillMode(kFillModePattern);
    _generator.FillArea(static_cast<int>(counts.size()), counts.data(), AsFloats(iPolygon.GetPoints()));
    // Back to solid, since FillWithColor relies on the mode and does not set it.
    _generator.SetFillMode(kFillModeSolid);
}

// Without a colour the polygon leaves no mark at all, as no outline is drawn either. Unlike the
// textured fill, the points go out as one single polygon.
void PrimitivePainter::FillWithColor(const VUXPrintPolygonPrimitive& iPolygon) {
    const std::optional<Rgb> color = FillColorOf(iPolygon, _parameters);
    if (!color) return;
    _generator.DefineColor(kAreaColorIndex, color->red, color->green, color->blue);
    _generator.SelectFillColor(kAreaColorIndex);
    _generator.FillPolygon(PointCount(iPolygon.GetPoints()), AsFloats(iPolygon.GetPoints()));
}

// The casts are unchecked and rely on the type value naming the real class. A new kind needs a
// case here and its own Draw overload, or it is passed over silently.
void PrimitivePainter::DrawByKind(VUXPrintPrimitive& ioPrimitive) {
    switch (ioPrimitive.GetPrimitiveType()) {
        case VUXPrintPrimitiveType::Polygon:
            return Draw(static_cast<VUXPrintPolygonPrimitive&>(ioPrimitive));
        case VUXPrintPrimitiveType::Text:
            return Draw(static_cast<VUXPrintTextPrimitive&>(ioPrimitive));
        case VUXPrintPrimitiveType::Bitmap:
            return Draw(static_cast<VUXPrintBitmapPrimitive&>(ioPrimitive));
        case VUXPrintPrimitiveType::Polyline:
            return Draw(static_cast<VUXPrintPolylinePrimitive&>(ioPrimitive));
        case VUXPrintPrimitiveType::Marker:
            return Draw(static_cast<VUXPrintMarkerPrimitive&>(ioPrimitive));
        case VUXPrintPrimitiveType::Arc:
            return Draw(static_cast<VUXPrintArcPrimitive&>(ioPrimitive));
        case VUXPrintPrimitiveType::PolyBezier:
            return Draw(static_cast<VUXPrintPolyBezierPrimitive&>(ioPrimitive));
        case VUXPrintPrimitiveType::Nurbs:
            return Draw(static_cast<VUXPrintNurbsPrimitive&>(ioPrimitive));
    }
}

void PrimitivePainter::Draw(VUXPrintPolygonPrimitive& ioPolygon) {
    if (ioPolygon.GetTexture()) {
        FillWithTexture(ioPolygon);
    } else {
        FillWithColor(ioPolygon);
    }
    // Runs even if nothing was filled. The points and texture must not be needed after this.
    ioPolygon.FreeData();
}

void PrimitivePainter::Draw(const VUXPrintTextPrimitive& iText) {
    // Supplies the colour of the text, which SelectTextAttributes does not set.
    SelectLineAttributes(iText);
    SelectTextAttributes(iText);
    _generator.DrawGeometricText(iText.GetPosition().x, iText.GetPosition().y, iText.GetText());
}

void PrimitivePainter::Draw(VUXPrintBitmapPrimitive& ioBitmap) {
    const Point2f corner = ioBitmap.GetPosition();
    _generator.DrawBitmap(corner.x, corner.y, ioBitmap.GetQuarterTurns(), ioBitmap.GetImage());
    // Only after DrawBitmap, which still needs the image.
    ioBitmap.ReleaseImage();
}

void PrimitivePainter::Draw(VUXPrintPolylinePrimitive& ioPolyline) {
    SelectLineAttributes(ioPolyline);
    const TessFlag flag = ioPolyline.GetTessFlag();
    const bool perSegment = flag == kTessSegments || flag == kTessAxis;
    // Follows SelectLineAttributes, which sets a line style of its own. Segments and axes get the
    // per-segment style, and every other flag the continuous one.
    _generator.SetLineStyle(perSegment ? kLineStylePerSegment : kLineStyleContinuous, 0, nullptr);
    _generator.DrawPolyline(PointCount(ioPolyline.GetPoints()), AsFloats(ioPolyline.GetPoints()));
    ioPolyline.FreePoints();
}

void PrimitivePainter::Draw(const VUXPrintMarkerPrimitive& iMarker) {
    // Takes the colour alone, because a marker ignores the line type and width of the primitive
    // and is drawn with width 0.
    SelectColor(iMarker.GetColor());
    _generator.SetDrawWidth(0);
    const Point2f position = iMarker.GetPosition();
    _generator.DrawMarker(position.x, position.y, iMarker.GetMarkerKind(), kDefaultMarkerSize);
}

void PrimitivePainter::Draw(const VUXPrintArcPrimitive& iArc) {
    SelectLineAttributes(iArc);
    const auto& [centre, radius1, radius2, start, end, rotation] = iArc.GetArc();
    // Radii 5 and 5 with rotation 0 make a circle. The same radii with any rotation go out as an
    // ellipse, since the circle call has no argument for the rotation.
    if (radius1 == radius2 && rotation == 0) {
        _generator.DrawArcCircle(centre.x, centre.y, radius1, start, end, iArc.GetMode());
    } else {
        _generator.DrawArcEllipse(centre.x, centre.y, radius1, radius2, start, end, rotation, iArc.GetMode());
    }
}

// The points stay with the primitive, unlike those of a polyline.
void PrimitivePainter::Draw(const VUXPrintPolyBezierPrimitive& iCurve) {
    SelectLineAttributes(iCurve);
    _generator.DrawPolyBezier(PointCount(iCurve.GetPoints()), AsFloats(iCurve.GetPoints()));
}

void PrimitivePainter::Draw(const VUXPrintNurbsPrimitive& iCurve) {
    SelectLineAttributes(iCurve);
    const NurbsCurve& curve = iCurve.GetCurve();
    // Counts are passed for control points and knots but not for weights, so there must be one
    // weight per control point. A NURBS curve has as many knots as control points plus order: 4
    // points of order 4 need 8.
    _generator.DrawNurbs(curve.order, AsFloats(curve.controlPoints), PointCount(curve.controlPoints),
                         curve.knots.data(), static_cast<int>(curve.knots.size()), curve.first, curve.last,
                         curve.weights.data());
}

}  // namespace vuxprt
