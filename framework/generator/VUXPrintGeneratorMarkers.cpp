/*
 * Draws point markers with a thin solid pen of their own. DrawMarker flushes what is pending,
 * switches line width and type, lets DrawMarkerShape build the symbol from lines, circles and
 * rectangles, then flushes again and restores both settings. DrawMarkerShape relies on that and
 * sets no pen itself.
 */
#include <utility>

#include "framework/generator/VUXPrintGenerator.h"
#include "host/math/VUXMathConstants.h"

namespace {

constexpr float kDefaultHalfWidth = 0.75f;  ///< Millimetres on the paper.
constexpr float kPenWidth = 0.1f;           ///< Millimetres.

}  // namespace

void VUXPrintGenerator::DrawMarker(float iX, float iY, VUXPrintMarkerAttribute iKind, float iSize) {
    DrawCurrentPolyline();
    const float width = _drawWidth;
    SetDrawWidth(kPenWidth);
    const int lineType = std::exchange(_lineType, kLineTypeSolid);
    SetLineStyle(kLineTypeSolid);

    // A size of 0 asks for the default, which is divided by the scale to stay the same on paper:
    // at scale 0.5 it is 1.5 drawing units. Any other size is the full width, so 4 gives a half
    // width of 2.
    DrawMarkerShape(iX, iY, iKind, iSize == 0 ? kDefaultHalfWidth / GetScale() : iSize / 2);

    // The last stroke must not wait for the caller's pen.
    DrawCurrentPolyline();
    SetDrawWidth(width);
    _lineType = lineType;
    SetLineStyle(lineType);
}

void VUXPrintGenerator::DrawMarkerShape(float iX, float iY, VUXPrintMarkerAttribute iKind, float iHalfWidth) {
    const float h = iHalfWidth;
    const auto cross = [&] {
        DrawLine(iX - h, iY - h, iX + h, iY + h);
        DrawLine(iX - h, iY + h, iX + h, iY - h);
    };
    const auto plus = [&] {
        DrawLine(iX, iY - h, iX, iY + h);
        DrawLine(iX - h, iY, iX + h, iY);
    };
    const auto circle = [&](float iRadius, int iFill) {
        DrawArcCircle(iX, iY, iRadius, 0, static_cast<float>(VUX2PI), iFill);
    };
    const auto square = [&](float iHalf) { FillRectangle(iX - iHalf, iY - iHalf, iX + iHalf, iY + iHalf); };
    const auto inDrawColor = [&](auto iFill) {
        // Tells the driver alone; _fillColor keeps the caller's colour and serves to set it back.
        DrvSelectFillColor(_drawColor);
        iFill();
        DrvSelectFillColor(_fillColor);
    };

    switch (iKind) {
        case kMarkerCross:
            return cross();
        case kMarkerPlus:
            return plus();
        case kMarkerCircle:
            return circle(h, 0);
        case kMarkerConcentricCircles:
            circle(h, 0);
            return circle(h / 2, 0);
        case kMarkerDisc:
            // Half the radius of the plain circle: a size of 4 gives a radius of 1.
            return inDrawColor([&] { circle(h / 2, 1); });
        case kMarkerSquare:
            return inDrawColor([&] { square(h); });
        case kMarkerStar:
            cross();
            return plus();
        case kMarkerDot:
            return square(h / 4);
        case kMarkerSmallDot:
            return square(h / 8);
    }
}
