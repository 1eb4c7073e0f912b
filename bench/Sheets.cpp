/*
 * Makes the drawings that are timed: random strokes, those strokes as a scene of line primitives
 * or as an image that calls the generator directly, and a scene of overlapping dashes. Each
 * drawing starts its own Dice with the default seed, so the same count gives the same drawing
 * again. Positions keep far enough from the edges for nothing to leave the sheet.
 */
#include "bench/Sheets.h"

#include <cmath>
#include <random>

#include "framework/generator/VUXPrintGenerator.h"
#include "host/math/VUXMathConstants.h"
#include "host/scene/primitives/VUX2DPrimitives.h"
#include "host/scene/reps/VUX2DReps.h"
#include "scene/images/VUXPrint2DRepImageBase.h"

namespace bench {
namespace {

// ScatteredStrokes changes the colour at these steps and StrokeImage sends it only there, so both
// must use the same number.
constexpr int kStrokesOfOneColor = 100;
constexpr unsigned kPenThicknessIndex = 2;
constexpr float kLongestStep = 4;
// A stroke starts at least 44 mm from the edges and takes ten steps of at most 4 mm along each
// axis, 40 mm in all, so it stays on the sheet.
constexpr float kBorder = kLongestStep * Stroke::kPointCount;

class Dice {
public:
    float Between(float iLow, float iHigh) { return std::uniform_real_distribution(iLow, iHigh)(_engine); }
    float X() { return Between(kBorder, kSheetWidth - kBorder); }
    float Y() { return Between(kBorder, kSheetHeight - kBorder); }

private:
    std::minstd_rand _engine;
};

// Draws without a scene in between. It keeps only a reference, so the strokes must outlive the
// image.
class StrokeImage : public VUXPrintImage {
public:
    explicit StrokeImage(const std::vector<Stroke>& iStrokes) : _strokes(iStrokes) {}

    int GetSize(float& oWidth, float& oHeight) override {
        oWidth = kSheetWidth;
        oHeight = kSheetHeight;
        return 1;
    }

    using VUXPrintImage::Decode;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) override {
        iGenerator->Begin(iParameters);
        iGenerator->SetDrawWidth(kPenWidth);
        for (std::size_t i = 0; i < _strokes.size(); ++i) {
            const auto& [points, color] = _strokes[i];
            if (i % kStrokesOfOneColor == 0) {
                // Index 1 is used again for each colour. It has to be selected anew after it is
                // defined, since a driver may read its colour table only on selection, as the
                // canvas generator does.
                iGenerator->DefineColor(1, color[0] / 255.0f, color[1] / 255.0f, color[2] / 255.0f);
                iGenerator->SelectDrawColor(1);
            }
            iGenerator->DrawPolyline(Stroke::kPointCount, points.data());
        }
        iGenerator->End();
        return 1;
    }

private:
    const std::vector<Stroke>& _strokes;
};

}  // namespace

std::vector<Stroke> ScatteredStrokes(int iCount) {
    Dice dice;
    std::vector<Stroke> strokes(iCount);
    std::array<unsigned char, 3> color{};
    for (int i = 0; i < iCount; ++i) {
        if (i % kStrokesOfOneColor == 0) {
            // Levels stop at 200, well short of white.
            for (unsigned char& level : color) level = static_cast<unsigned char>(dice.Between(0, 200));
        }
        auto& points = strokes[i].points;
        // Sets the first point and zeroes the rest. Braces evaluate from left to right, so x is
        // drawn before y and the sequence stays fixed.
        points = {dice.X(), dice.Y()};
        // Coordinates alternate between x and y, so k - 2 is the same axis of the point before:
        // points[2] continues points[0], and points[3] continues points[1].
        for (std::size_t k = 2; k < points.size(); ++k) points[k] = points[k - 2] + dice.Between(-1, 1) * kLongestStep;
        strokes[i].color = color;
    }
    return strokes;
}

VUXRef<VUXPrintImage> SceneOf(const std::vector<Stroke>& iStrokes) {
    const auto rep = VUXMakeRef<VUX2DCustomRep>();
    VUXGraphicAttributeSet attributes;
    attributes.SetThickness(kPenThicknessIndex);
    for (const auto& [points, color] : iStrokes) {
        // Set for every stroke, since each primitive is added with its own attributes.
        attributes.SetColorRGBA(color[0], color[1], color[2], 255);
        rep->AddGP(new VUX2DLineGP(points.data(), Stroke::kPointCount), attributes);
    }
    return VUXMakeRef<VUXPrint2DRepImageBase>(rep.Get());
}

VUXRef<VUXPrintImage> GeneratorCallsOf(const std::vector<Stroke>& iStrokes) {
    return VUXMakeRef<StrokeImage>(iStrokes);
}

VUXRef<VUXPrintImage> OverlappingDashes(int iCount) {
    constexpr float kLength = 20;
    const auto rep = VUXMakeRef<VUX2DCustomRep>();
    VUXGraphicAttributeSet attributes;
    attributes.SetLineType(kLineTypeDashed);

    Dice dice;
    VUXMathPoint2Df start;
    VUXMathVector2Df run;
    for (int i = 0; i < iCount; ++i) {
        // Elements 9, 19 and so on keep the direction of the one before and start halfway along
        // it, so two dashes of 20 mm share 10 mm. Element 0 takes the other branch, which sets
        // start and run before they are used.
        if (i % 10 == 9) {
            start = start + run / 2;
        } else {
            // Half a turn covers all directions of a segment. Even a shifted one ends at most 30
            // mm from the start drawn here, within the border of 44 mm.
            const float angle = dice.Between(0, VUXPI);
            start = {dice.X(), dice.Y()};
            run = kLength * VUXMathVector2Df(std::cos(angle), std::sin(angle));
        }
        const float ends[] = {start.x, start.y, start.x + run.x, start.y + run.y};
        rep->AddGP(new VUX2DLineGP(ends, 2), attributes);
    }
    return VUXMakeRef<VUXPrint2DRepImageBase>(rep.Get());
}

// The form has the size of the sheet and there are no margins. Merging of overlaps is off unless
// Discard turns it on.
VUXPrintParameters SheetParameters() {
    VUXPrintParameters parameters;
    parameters.SetCurrentForm(VUXPrintForm("A0 ISO", kSheetWidth, kSheetHeight));
    parameters.SetMargins(0, 0, 0, 0);
    parameters.SetRotation(kRotation0);
    parameters.SetLTOCheck(0);
    return parameters;
}

}  // namespace bench
