/*
 * Draws the whole flange sheet: border, title block, notes and three views, each through a Drafter
 * with its own origin. Shapes and dimension numbers follow from the constants in Flange.h, while
 * the texts of the leaders are written out by hand. In the front view x and y are those of the
 * part. In the section and the side view x runs along the axis, from the mounting face at 0 to the
 * top at 34, and y goes across it.
 */
#include "examples/print-sample/scenes/Sheet.h"

#include <cmath>

#include "examples/print-sample/scenes/Drafter.h"
#include "examples/print-sample/scenes/Flange.h"
#include "scene/images/VUXPrint2DRepImageBase.h"

namespace sample {
namespace {

using namespace flange;
using enum Drafter::Pen;
using Point = Drafter::Point;

constexpr float kSheetWidth = 275;
constexpr float kSheetHeight = 188;
constexpr float kBorder = 5;
// The height of the flange's axis in all three views, which keeps their matching edges level with
// each other.
constexpr float kAxisY = 114;
constexpr float kHalfSide = kSide / 2;
constexpr float kHoleOffset = kHolePitch / 2;
constexpr float kSeatFloor = kHeight - kSeatDepth;
constexpr float kCaptionSize = 4.5f;
constexpr float kAxisOvershoot = 4;

// The border strip between the two boxes is divided into 6 columns and 4 rows, marked on both
// opposite sides. The first column and row draw no tick, since theirs would fall on the edge of
// the sheet.
void DrawFrame(Drafter&& ioFrame) {
    ioFrame.Box(Thin, {0, 0}, {kSheetWidth, kSheetHeight});
    ioFrame.Box(Frame, {kBorder, kBorder}, {kSheetWidth - kBorder, kSheetHeight - kBorder});
    constexpr int kColumns = 6, kRows = 4;
    constexpr float kSize = 3;
    for (int column = 0; column < kColumns; ++column) {
        const float x = kSheetWidth * column / kColumns;
        for (const float y : {0.0f, kSheetHeight - kBorder}) {
            if (column > 0) ioFrame.Line(Thin, {{x, y}, {x, y + kBorder}});
            ioFrame.Text({x + kSheetWidth / kColumns / 2, y + 1.4f}, std::to_string(column + 1), kSize,
                         kTextAlignCentre);
        }
    }
    for (int row = 0; row < kRows; ++row) {
        // Rows count down from the top while y grows upwards: row 0 starts at 188 and has its A at
        // 163.5, and row 3 starts at 47.
        const float y = kSheetHeight * (kRows - row) / kRows;
        for (const float x : {0.0f, kSheetWidth - kBorder}) {
            if (row > 0) ioFrame.Line(Thin, {{x, y}, {x + kBorder, y}});
            ioFrame.Text({x + kBorder / 2, y - kSheetHeight / kRows / 2 - 1}, {static_cast<char>('A' + row)}, kSize,
                         kTextAlignCentre);
        }
    }
}

/// The truncated cone that stands for first-angle projection.
void DrawProjectionSymbol(Drafter& ioBlock, const Point& iCentre) {
    const auto [x, y] = iCentre;
    // The ends of the cone are 4 and 8 high, the diameters of the two circles beside it, so the
    // shapes read as two views of one body. The radii and these offsets have to change together.
    ioBlock.Loop(Outline, {{x - 11, y - 2}, {x - 2, y - 4}, {x - 2, y + 4}, {x - 11, y + 2}});
    ioBlock.Arc(Outline, {x + 6, y}, 4);
    ioBlock.Arc(Outline, {x + 6, y}, 2);
    ioBlock.Line(Centre, {{x - 13, y}, {x + 12, y}});
    ioBlock.Line(Centre, {{x + 6, y - 5.5f}, {x + 6, y + 5.5f}});
}

constexpr float kTitleBlockWidth = 140;

void DrawTitleBlock(Drafter&& ioBlock) {
    struct Cell {
        Point low;
        Point high;
        const char* label;
        const char* value;
        float size = 3.4f;
    };
    // The cells tile the block of 140 by 35 without gaps, in coordinates from its lower left
    // corner. The one with empty texts is kept free for the projection symbol.
    constexpr Cell kCells[] = {
        {{0, 20}, {106, 35}, "TITLE", "BEARING FLANGE", 7},
        {{106, 20}, {140, 35}, "", ""},
        {{0, 10}, {46, 20}, "MATERIAL", "EN-GJS-400-15"},
        {{46, 10}, {106, 20}, "GENERAL TOLERANCES", "ISO 2768-mK"},
        {{106, 10}, {123, 20}, "SCALE", "1:1"},
        {{123, 10}, {140, 20}, "SIZE", "A4"},
        {{0, 0}, {46, 10}, "DRAWN", "Design office"},
        {{46, 0}, {106, 10}, "DRAWING NUMBER", "BF-0842-01"},
        {{106, 0}, {123, 10}, "REVISION", "B"},
        {{123, 0}, {140, 10}, "SHEET", "1 / 1"},
    };
    for (const Cell& cell : kCells) {
        ioBlock.Box(Outline, cell.low, cell.high);
        ioBlock.Text({cell.low.x + 1.5f, cell.high.y - 3}, cell.label, 2);
        ioBlock.Text({cell.low.x + 1.5f, cell.low.y + cell.size / 2}, cell.value, cell.size);
    }
    // Only the left and top sides need the heavy line. CreateSheet puts the block into the lower
    // right corner of the frame, which supplies the other two.
    ioBlock.Line(Frame, {{0, 0}, {0, 35}, {kTitleBlockWidth, 35}});
    DrawProjectionSymbol(ioBlock, {123.5f, 27.5f});
}

void DrawNotes(Drafter&& ioNotes) {
    ioNotes.Text({0, 0}, "NOTES", 3.4f);
    float y = -1;
    for (const char* note : {"1.  Dimensions are in millimetres.", "2.  Break sharp edges 0.3 × 45°.",
                             "3.  Bearing seat Ra 1.6; other machined faces Ra 6.3.",
                             "4.  Seat square to the mounting face within 0.02."}) {
        // The step is taken before drawing, so the baselines are at -6, -11, -16 and -21.
        ioNotes.Text({0, y -= 5}, note, 3);
    }
}

// Marks only the two ends of the plane; the upright centre line of the view runs between them.
// That line reaches 45 from the axis and the heavy strokes start at 46, so they stay apart. The
// arrows point along +x, and seen that way the part's axis runs to the right, as DrawSection lays
// it out.
void DrawCuttingPlane(Drafter& ioView) {
    for (const float side : {-1.0f, 1.0f}) {
        const float y = side * (kHalfSide + 7);
        ioView.Line(Frame, {{0, y - side * 3}, {0, y + side * 2}});
        // The shaft ends at -1, inside the arrowhead that covers -4.4 to -0.4, so it does not show
        // beyond the tip.
        ioView.Line(Thin, {{-10, y}, {-1, y}});
        ioView.Arrowhead({-0.4f, y}, {-10, y}, 4);
        ioView.Text({-13.5f, y - 1.6f}, "A", kCaptionSize, kTextAlignCentre);
    }
}

void DrawFrontView(Drafter&& ioView) {
    Point hole(kHoleOffset, kHoleOffset);
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // A quarter turn anticlockwise. From (31, 31) the next hole is (-31, 31), their sum points
        // straight up, and the side runs from (31, 42) to (-31, 42). Four turns only swap and
        // negate coordinates, so hole ends exactly where it began, and the leader below relies on
        // that.
        const Point next(-hole.y, hole.x);
        const VUXMathVector2Df outwards = VUXMathVector2Df(hole.x + next.x, hole.y + next.y).Normalized();
        ioView.Arc(Outline, hole, kCornerRadius, angle, angle + 90);
        ioView.Line(Outline, {hole + outwards * kCornerRadius, next + outwards * kCornerRadius});
        ioView.Arc(Outline, hole, kHoleRadius);
        ioView.CentreCross(hole, 8);
        hole = next;
    }
    for (const float radius : {kBossRadius, kBossRadius - kChamfer, kSeatRadius, kBoreRadius}) {
        ioView.Arc(Outline, {}, radius);
    }
    ioView.CentreCross({}, kHalfSide + 3);
    DrawCuttingPlane(ioView);

    // Starts 8 below the hole centres, where their crosses end, so that the extension lines carry
    // on from the crosses. The row lies at -59 to clear the cutting plane marks, which reach down
    // to -51.
    ioView.Width({-kHoleOffset, -kHoleOffset - 8}, {kHoleOffset, -kHoleOffset - 8}, -kHalfSide - 17);
    ioView.Width({-kHalfSide, -kHoleOffset}, {kHalfSide, -kHoleOffset}, -kHalfSide - 25);
    ioView.Height({-kHoleOffset - 8, -kHoleOffset}, {-kHoleOffset - 8, kHoleOffset}, -kHalfSide - 8);
    ioView.Height({-kHoleOffset, -kHalfSide}, {-kHoleOffset, kHalfSide}, -kHalfSide - 16);
    const VUXMathVector2Df diagonal = VUXMathVector2Df(1, 1).Normalized();
    // Tip and elbow lie on one ray from the hole's centre, so the arrow meets the edge squarely.
    // The count and the diameter in the text have to be kept in step with Flange.h, as does R11
    // below.
    ioView.Leader(hole + diagonal * kHoleRadius, hole + diagonal * 27, "4 × Ø9");
    const Point corner(-kHoleOffset, kHoleOffset);
    const VUXMathVector2Df backDiagonal(-diagonal.x, diagonal.y);
    ioView.Leader(corner + backDiagonal * kCornerRadius, corner + backDiagonal * 27, "R11");
}

/// The outside of the flange seen from the side, from the mounting face to the top; iSide is 1 above the axis.
Drafter::Points Profile(float iSide) {
    return {{0, iSide * kHalfSide},
            {kPlateHeight, iSide * kHalfSide},
            {kPlateHeight, iSide * kBossRadius},
            {kHeight - kChamfer, iSide * kBossRadius},
            {kHeight, iSide * (kBossRadius - kChamfer)}};
}

/// The inside, from the top back to the mounting face.
Drafter::Points Bore(float iSide) {
    return {{kHeight, iSide * kSeatRadius},
            {kSeatFloor, iSide * kSeatRadius},
            {kSeatFloor, iSide * kBoreRadius},
            {0, iSide * kBoreRadius}};
}

void DrawAcross(Drafter& ioView, Drafter::Pen iPen, float iX, float iRadius) {
    ioView.Line(iPen, {{iX, -iRadius}, {iX, iRadius}});
}

void DrawSection(Drafter&& ioView) {
    std::vector<Drafter::Points> faces;
    for (const float side : {-1.0f, 1.0f}) {
        faces.push_back(Profile(side));
        // Profile ends at the top and Bore starts there, so the 9 points go round the face once
        // and the loop closes along the mounting face. Reversing either list would make the
        // outline cross itself.
        for (const Point& point : Bore(side)) faces.back().push_back(point);
    }
    ioView.Section(faces);
    // The edges of the bore and the seat that are seen behind the cut; they bridge the gap between
    // the two faces.
    DrawAcross(ioView, Outline, 0, kBoreRadius);
    DrawAcross(ioView, Outline, kSeatFloor, kBoreRadius);
    DrawAcross(ioView, Outline, kHeight, kSeatRadius);
    ioView.Line(Centre, {{-kAxisOvershoot, 0}, {kHeight + kAxisOvershoot, 0}});
    ioView.Text({kHeight / 2, kHalfSide + 15}, "SECTION A–A", kCaptionSize, kTextAlignCentre);

    ioView.Height({0, -kBoreRadius}, {0, kBoreRadius}, -8, "Ø");
    ioView.Height({kHeight, -kSeatRadius}, {kHeight, kSeatRadius}, kHeight + 11, "Ø", " H7");
    ioView.Height({kHeight - kChamfer, -kBossRadius}, {kHeight - kChamfer, kBossRadius}, kHeight + 19, "Ø");
    ioView.Width({kSeatFloor, -kSeatRadius}, {kHeight, -kBossRadius + kChamfer}, -kHalfSide - 9);
    ioView.Width({0, -kHalfSide}, {kPlateHeight, -kHalfSide}, -kHalfSide - 9);
    // Starting at -52 with the usual gap of 1, these extension lines begin at -53, just where
    // those of the row above stop, and so continue them.
    ioView.Width({0, -kHalfSide - 10}, {kHeight, -kHalfSide - 10}, -kHalfSide - 17);
}

void DrawSideView(Drafter&& ioView) {
    for (const float side : {-1.0f, 1.0f}) {
        ioView.Line(Outline, Profile(side));
        ioView.Line(Hidden, {{kHeight, side * kSeatRadius}, {kSeatFloor, side * kSeatRadius}});
        ioView.Line(Hidden, {{kSeatFloor, side * kBoreRadius}, {0, side * kBoreRadius}});
        const float hole = side * kHoleOffset;
        for (const float y : {hole - kHoleRadius, hole + kHoleRadius}) ioView.Line(Hidden, {{0, y}, {kPlateHeight, y}});
        ioView.Line(Centre, {{-2, hole}, {kPlateHeight + 2, hole}});
    }
    DrawAcross(ioView, Outline, 0, kHalfSide);
    // Profile already has this edge from 42 in to 28 on both sides, so only the middle is left to
    // draw.
    DrawAcross(ioView, Outline, kPlateHeight, kBossRadius);
    DrawAcross(ioView, Outline, kHeight - kChamfer, kBossRadius);
    DrawAcross(ioView, Outline, kHeight, kBossRadius - kChamfer);
    DrawAcross(ioView, Hidden, kSeatFloor, kSeatRadius);
    ioView.Line(Centre, {{-kAxisOvershoot, 0}, {kHeight + kAxisOvershoot, 0}});
    ioView.Text({kHeight / 2, kHalfSide + 15}, "SIDE VIEW", kCaptionSize, kTextAlignCentre);
    // The middle of the chamfer, (33, 27). An elbow 6 further in both directions makes the leader
    // meet the slope at a right angle.
    const Point chamfer(kHeight - kChamfer / 2, kBossRadius - kChamfer / 2);
    ioView.Leader(chamfer, chamfer + VUXMathVector2Df(6, 6), "2 × 45°");
}

}  // namespace

VUXRef<VUXPrintImage> CreateSheet() {
    const auto sheet = VUXMakeRef<VUX2DBagRep>();
    DrawFrame({*sheet, {0, 0}});
    DrawTitleBlock({*sheet, {kSheetWidth - kBorder - kTitleBlockWidth, kBorder}});
    DrawNotes({*sheet, {13, 32}});
    DrawFrontView({*sheet, {73, kAxisY}});
    DrawSection({*sheet, {144, kAxisY}});
    DrawSideView({*sheet, {213, kAxisY}});

    // The image's viewpoint keeps the reps alive.
    const auto image = VUXMakeRef<VUXPrint2DRepImageBase>(sheet.Get());
    image->SetDescription("Bearing flange");
    return image;
}

}  // namespace sample
