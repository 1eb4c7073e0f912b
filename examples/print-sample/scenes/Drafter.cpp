/*
 * Turns the strokes, texts and dimensions of one drawing view into primitives of 2D reps. A
 * Drafter puts a bag that carries the view's origin into the sheet, and inside it one rep that
 * takes everything except hatching, which gets a clipped rep of its own. The dimension and leader
 * methods are composed from the simple ones, so they work in the same view coordinates.
 */
#include "examples/print-sample/scenes/Drafter.h"

#include <cmath>

#include "host/kernel/VUXNumbers.h"
#include "host/math/VUXMathConstants.h"
#include "host/scene/primitives/VUX2DGeometricTextGP.h"
#include "host/scene/primitives/VUX2DPrimitives.h"

namespace sample {
namespace {

constexpr float kNoteSize = 3.4f;
constexpr float kTextGap = 1.1f;
constexpr float kExtensionGap = 1;
constexpr float kOvershoot = 2;
// Measured upright. The lines rise at 45°, so the distance across them is 3 / √2, about 2.1.
constexpr float kHatchPitch = 3;

VUXGraphicAttributeSet AttributesOf(Drafter::Pen iPen) {
    using enum Drafter::Pen;
    // Indices into the host's standard tables.
    constexpr unsigned kFine = 1, kMedium = 2, kBold = 3;
    constexpr unsigned kSolid = 1, kDashed = 3, kChain = 4;
    VUXGraphicAttributeSet attributes;
    attributes.SetThickness(iPen == Frame ? kBold : iPen == Outline ? kMedium : kFine);
    attributes.SetLineType(iPen == Hidden ? kDashed : iPen == Centre ? kChain : kSolid);
    if (iPen == Centre) attributes.SetColorRGBA(176, 32, 32, 255);
    return attributes;
}

std::vector<float> Flatten(const Drafter::Points& iPoints) {
    std::vector<float> values;
    for (const auto& [x, y] : iPoints) values.insert(values.end(), {x, y});
    return values;
}

// The flattened array is a temporary that lasts only until this statement ends, so its pointer is
// good for the constructor call and no longer.
VUX2DLineGP* NewLine(const Drafter::Points& iPoints, VUXLineMode iMode) {
    return new VUX2DLineGP(Flatten(iPoints).data(), static_cast<int>(iPoints.size()), 1, iMode);
}

VUX2DGeometricTextGP* NewText(const std::string& iText, const VUX2DGeomTextAttributeSet& iLayout) {
    return new VUX2DGeometricTextGP(iText, iLayout, VUXFont::sGetFont(VUXFont::sGetDefaultFont(), 0u, true));
}

}  // namespace

// The matrix leaves both axes alone and only moves the origin. The scenes draw with temporary
// Drafters, so the bag has to hang in the sheet before the references held here are gone.
Drafter::Drafter(VUX2DBagRep& ioSheet, const Point& iOrigin) {
    _view->SetMatrix(VUX3x3Matrix({1, 0}, {0, 1}, iOrigin));
    _view->AddChild(*_rep);
    ioSheet.AddChild(*_view);
}

void Drafter::Line(Pen iPen, const Points& iPoints) { _rep->AddGP(NewLine(iPoints, kLineStrip), AttributesOf(iPen)); }

void Drafter::Loop(Pen iPen, const Points& iPoints) { _rep->AddGP(NewLine(iPoints, kLineLoop), AttributesOf(iPen)); }

void Drafter::Box(Pen iPen, const Point& iLow, const Point& iHigh) {
    Loop(iPen, {iLow, {iHigh.x, iLow.y}, iHigh, {iLow.x, iHigh.y}});
}

void Drafter::Arc(Pen iPen, const Point& iCentre, float iRadius, float iFrom, float iTo) {
    const VUX2DArcCircleGP::Data arc{
        {iCentre.x, iCentre.y}, iRadius, iFrom * VUXDegreeToRadian, iTo * VUXDegreeToRadian, kFillNone};
    _rep->AddGP(new VUX2DArcCircleGP(arc), AttributesOf(iPen));
}

void Drafter::CentreCross(const Point& iCentre, float iReach) {
    Line(Pen::Centre, {{iCentre.x - iReach, iCentre.y}, {iCentre.x + iReach, iCentre.y}});
    Line(Pen::Centre, {{iCentre.x, iCentre.y - iReach}, {iCentre.x, iCentre.y + iReach}});
}

// Gathers the corners of all faces into one run, with a count for each face to tell where it ends.
// Two faces of 9 points give the counts 9 and 9 over 36 floats.
void Drafter::Section(const std::vector<Points>& iFaces) {
    Points corners;
    std::vector<int> counts;
    for (const Points& face : iFaces) {
        Loop(Pen::Outline, face);
        corners.insert(corners.end(), face.begin(), face.end());
        counts.push_back(static_cast<int>(face.size()));
    }
    const std::vector<float> outlines = Flatten(corners);
    const VUX2DBoundingBox box(outlines);
    float left, right, bottom, top;
    box.GetParameter(left, right, bottom, top);

    // The lines cover the whole box, and a scissor keeps what lies on the faces.
    Points ends;
    // Each line climbs as far as it runs. Starting a full rise below the box makes the first line
    // end in the lower right corner: for a box from 0 to 34 across and -42 to 42 up, y goes from
    // -76 to 41 in 40 lines.
    const float rise = right - left;
    for (float y = bottom - rise; y < top; y += kHatchPitch) ends.insert(ends.end(), {{left, y}, {right, y + rise}});
    const auto hatching = VUXMakeRef<VUX2DCustomRep>();
    hatching->AddGP(NewLine(ends, kLineSegments), AttributesOf(Pen::Thin));
    // The lines stick out above and below the faces, so the bounds are given as the box of the
    // faces instead.
    hatching->AddBoundingElement(box);
    const auto scissor =
        VUXAdopt(VUX2DScissorBagRep::CreateRep(static_cast<int>(counts.size()), counts.data(), outlines.data(), 1));
    scissor->AddChild(*hatching);
    _view->AddChild(*scissor);
}

void Drafter::Text(const Point& iAt, const std::string& iText, float iSize, short iAlignment, float iAngle) {
    _rep->AddGP(NewText(iText, {.x = iAt.x, .y = iAt.y, .size = iSize, .anchorRow = iAlignment, .angle = iAngle}),
                AttributesOf(Pen::Thin));
}

// iFrom gives only the direction and must differ from iTip. With the tip at (0, 0), iFrom at (10,
// 0) and a length of 3, the corners are (0, 0), (3, 0.5) and (3, -0.5).
void Drafter::Arrowhead(const Point& iTip, const Point& iFrom, float iLength) {
    const VUXMathVector2Df back = (iFrom - iTip).Normalized() * iLength;
    const VUXMathVector2Df side = VUXMathVector2Df(-back.y, back.x) / 6;
    _rep->AddGP(new VUX2DPolygonGP(Flatten({iTip, iTip + back + side, iTip + back - side}).data(), 3),
                AttributesOf(Pen::Thin));
}

// The points may lie at different heights, as each gets the offset that takes it to iY. From (21,
// -21) to (34, -26) with iY at -51, the offsets are -30 and -25 and the text is 13. With the
// points swapped the number would be negative.
void Drafter::Width(const Point& iLeft, const Point& iRight, float iY) {
    Dimension(iLeft, iRight, {0, iY - iLeft.y}, {0, iY - iRight.y}, VUXFormatGeneral(iRight.x - iLeft.x));
}

void Drafter::Height(const Point& iLow, const Point& iHigh, float iX, const std::string& iPrefix,
                     const std::string& iSuffix) {
    Dimension(iLow, iHigh, {iX - iLow.x, 0}, {iX - iHigh.x, 0}, iPrefix + VUXFormatGeneral(iHigh.y - iLow.y) + iSuffix);
}

// The first offset gives the direction of both extension lines, so it must not be zero, and the
// second has to point the same way.
void Drafter::Dimension(const Point& iFrom, const Point& iTo, const VUXMathVector2Df& iFromOffset,
                        const VUXMathVector2Df& iToOffset, const std::string& iText) {
    const Point start = iFrom + iFromOffset;
    const Point end = iTo + iToOffset;
    const VUXMathVector2Df outwards = iFromOffset.Normalized();
    Line(Pen::Thin, {iFrom + outwards * kExtensionGap, start + outwards * kOvershoot});
    Line(Pen::Thin, {iTo + outwards * kExtensionGap, end + outwards * kOvershoot});
    Line(Pen::Thin, {start, end});
    Arrowhead(start, end);
    Arrowhead(end, start);

    // The text stands to the left of the way from start to end and turns with it: above a line
    // drawn left to right, and to the left of one drawn upwards, turned by 90°. Swapped points
    // would turn it upside down.
    const VUXMathVector2Df along = (end - start).Normalized();
    Text(start + (end - start) / 2 + VUXMathVector2Df(-along.y, along.x) * kTextGap, iText, kNoteSize, kTextAlignCentre,
         static_cast<float>(std::atan2(along.y, along.x) * VUXRadianToDegree));
}

void Drafter::Leader(const Point& iTip, const Point& iElbow, const std::string& iText) {
    const bool rightwards = iElbow.x >= iTip.x;
    // The text is made first because its measured width sets the length of the shelf. Left of the
    // tip it is aligned right and the shelf runs leftwards, so both still begin at the elbow.
    VUX2DGeometricTextGP* text = NewText(iText, {.x = iElbow.x,
                                                 .y = iElbow.y + kTextGap,
                                                 .size = kNoteSize,
                                                 .anchorRow = rightwards ? kTextAlignLeft : kTextAlignRight});
    const float shelf = text->Get().box.width;
    _rep->AddGP(text, AttributesOf(Pen::Thin));
    Line(Pen::Thin, {iTip, iElbow, {iElbow.x + (rightwards ? shelf : -shelf), iElbow.y}});
    Arrowhead(iTip, iElbow);
}

}  // namespace sample
