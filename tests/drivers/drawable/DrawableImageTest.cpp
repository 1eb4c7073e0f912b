/*
 * Checks the drawable images by comparing them with pictures written as text. ExpectPicture runs
 * the same drawing on a new RGB page and a new bilevel page, and PictureOf turns each into text,
 * so both kinds must agree. Lines are also compared at random with DrawStepByStep, which walks the
 * whole length of a line and serves as the measure for ends at a moderate distance. The last tests
 * cover polygon filling, transparent ink on the RGB page and a scaled bitmap.
 */
#include <array>
#include <climits>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>

#include <gmock/gmock.h>

#include "drivers/drawable/VUXDrawableBilevelImage.h"
#include "drivers/drawable/VUXDrawableRGBImage.h"

namespace {

using testing::ElementsAre;
using Picture = std::vector<std::string>;

/// "#" for a dark pixel and "." for a light one, row by row.
Picture PictureOf(VUXDrawablePixelImage& ioImage) {
    ioImage.Flush();
    Picture picture(ioImage.GetHeight());
    std::vector<unsigned char> rgba(4 * ioImage.GetWidth());
    for (int y = 0; y < ioImage.GetHeight(); ++y) {
        ioImage.ReadRGBARow(y, rgba.data());
        for (int x = 0; x < ioImage.GetWidth(); ++x) picture[y] += rgba[4 * x] < 128 ? '#' : '.';
    }
    return picture;
}

/// Both kinds of page must show the same picture, whose size they take.
void ExpectPicture(const Picture& iExpected, const std::function<void(VUXDrawablePixelImage&)>& iDraw) {
    VUXDrawableRGBImage rgb(iExpected[0].size(), iExpected.size());
    VUXDrawableBilevelImage bilevel(iExpected[0].size(), iExpected.size());
    for (VUXDrawablePixelImage* image : std::initializer_list<VUXDrawablePixelImage*>{&rgb, &bilevel}) {
        // Blue of 1 makes this ink not quite black, yet the bilevel page must show it as dark too.
        image->SetColor(0, 0, 1);
        iDraw(*image);
        EXPECT_EQ(PictureOf(*image), iExpected) << "format " << image->GetFormat();
    }
}

void Fill(VUXDrawablePixelImage& ioImage, const std::vector<int>& iCounts, const std::vector<int>& iPoints) {
    ioImage.DrawFillArea(iCounts.size(), iCounts.data(), iPoints.data());
}

using Ends = std::array<int, 4>;

/// Draws a line thinner than 3 pixels by stepping through every row or column from its first end to its last, inside
/// the image or not. The ends must be well inside the range of int.
void DrawStepByStep(VUXDrawablePixelImage& ioImage, int iThickness, const Ends& iEnds) {
    const auto [x0, y0, x1, y1] = iEnds;
    // This check comes before the line is widened: a vertical line of thickness 2 at x = 16 on a
    // page of 16 columns would otherwise paint column 15.
    if (std::min(x0, x1) >= ioImage.GetWidth() || std::min(y0, y1) >= ioImage.GetHeight()) return;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    // A diagonal counts as steep and is stepped by rows. So is a line of a single point, for which
    // dx and dy are zero and the loop ends after one row.
    if (std::abs(dx) <= std::abs(dy)) {
        const int step = dy < 0 ? -1 : 1;
        int width = iThickness;
        double advance = 0;
        if (dx != 0) {
            const double slope = dy / dx;
            // The span is the line's extent along the row, rounded to nearest: at 45 degrees a
            // thickness of 2 gives 2 * 1.414 = 2.83 and so 3 pixels, one of them left of the line.
            width = static_cast<int>(iThickness * std::sqrt(slope * slope + 1) / std::abs(slope) + 0.5);
            advance = dx / dy * step;
        }
        double x = x0 - width / 2;
        // The position is found by adding up step by step, so rounding gathers over the length,
        // and the image must arrive at the same pixels however far away the line starts. The end
        // is tested after drawing, so the last row is included.
        for (int y = y0;; y += step, x += advance) {
            // Both conversions cut towards zero, so x = -0.5 starts the span at column 0.
            ioImage.DrawHLine(y, static_cast<int>(x), static_cast<int>(std::trunc(x) + width));
            if (y == y1) return;
        }
    }
    const int step = dx < 0 ? -1 : 1;
    const double slope = dy / dx;
    const int height = dy == 0 ? iThickness : static_cast<int>(iThickness * std::sqrt(slope * slope + 1) + 0.5);
    double y = y0 - height / 2;
    for (int x = x0;; x += step, y += slope * step) {
        for (int i = 0; i < height; ++i) ioImage.DrawPoint(x, static_cast<int>(std::trunc(y) + i));
        if (x == x1) return;
    }
}

TEST(DrawableImage, SpansLeaveOutTheirEndAndNothingIsDrawnOutside) {
    ExpectPicture({"...#####..", "##########", "##.......#"}, [](VUXDrawablePixelImage& ioImage) {
        ioImage.DrawHLine(0, 8, 3);
        ioImage.DrawHLine(1, -5, 50);
        // The qualified call runs the base class's own version, which walks down from 1 and leaves
        // out -3: columns 1 and 0 are painted.
        ioImage.VUXDrawablePixelImage::DrawHLine(2, 1, -3);
        ioImage.DrawPoint(9, 2);
        for (const int outside : {-1, 3, 1 << 30}) ioImage.DrawHLine(outside, 0, 10);
        ioImage.DrawPoint(10, 0);
        ioImage.DrawPoint(0, 3);
    });
}

TEST(DrawableImage, LongSpansAndWhiteInkStopAtTheRightColumn) {
    ExpectPicture({"...####.................####..", "........########.............."},
                  [](VUXDrawablePixelImage& ioImage) {
                      ioImage.DrawHLine(0, 3, 28);
                      ioImage.DrawHLine(1, 8, 16);
                      ioImage.SetColor(255, 255, 255);
                      ioImage.DrawHLine(0, 7, 24);
                  });
}

TEST(DrawableImage, ThinLinesAreSpansOrColumns) {
    ExpectPicture({"######", "......", "#..##.", "#..##.", ".#.##."}, [](VUXDrawablePixelImage& ioImage) {
        ioImage.DrawLine(0, 2, 2, 6);
        ioImage.SetThickness(2);
        // Half of the thickness, 1, goes above the line, so rows -1 and 0 are drawn and only row 0
        // shows; the vertical line takes columns 3 and 4 likewise.
        ioImage.DrawLine(0, 0, 10, 0);
        ioImage.DrawLine(4, 9, 4, 2);
    });
    ExpectPicture({"##...", "..##.", "....#"}, [](VUXDrawablePixelImage& ioImage) { ioImage.DrawLine(0, 0, 4, 2); });
}

TEST(DrawableImage, LinesFromFarAwayDrawWhatCrossesTheImage) {
    // Two diagonals, x = y and x = 15 - y.
    ExpectPicture({"#..............#", ".#............#.", "..#..........#..", "...#........#...", "....#......#....",
                   ".....#....#.....", "......#..#......", ".......##.......", ".......##.......", "......#..#......",
                   ".....#....#.....", "....#......#....", "...#........#...", "..#..........#..", ".#............#.",
                   "#..............#"},
                  [](VUXDrawablePixelImage& ioImage) {
                      // The ends are 4,000,000,000 apart, more than a 32-bit int can hold, so
                      // their difference needs a wider type.
                      ioImage.DrawLine(-2'000'000'000, -2'000'000'000, 2'000'000'000, 2'000'000'000);
                      ioImage.DrawLine(-2'000'000'000, 2'000'000'015, 2'000'000'000, -1'999'999'985);
                  });
    // x = 8 + y / 2 advancing by exact halves, a vertical line at x = 3 and two rows of a horizontal one.
    ExpectPicture({"...#....#.......", "...#....#.......", "...#.....#......", "...#.....#......", "...#......#.....",
                   "...#......#.....", "...#.......#....", "...#.......#....", "...#........#...", "...#........#...",
                   "...#.........#..", "...#.........#..", "################", "################", "...#...........#",
                   "...#...........#"},
                  [](VUXDrawablePixelImage& ioImage) {
                      ioImage.DrawLine(-999'999'992, -2'000'000'000, 1'000'000'008, 2'000'000'000);
                      ioImage.DrawLine(3, 2'000'000'000, 3, -2'000'000'000);
                      ioImage.SetThickness(2);
                      ioImage.DrawLine(-2'000'000'000, 13, 2'000'000'000, 13);
                  });
    // y = 3 + x / 4 from left to right, and y = 10 + x / 4 from right to left.
    ExpectPicture({"................", "................", "................", "####............", "....####........",
                   "........####....", "............####", "................", "................", "................",
                   "####............", "....####........", "........####....", "............####", "................",
                   "................"},
                  [](VUXDrawablePixelImage& ioImage) {
                      ioImage.DrawLine(-2'000'000'000, -499'999'997, 2'000'000'000, 500'000'003);
                      ioImage.DrawLine(2'000'000'000, 500'000'010, -2'000'000'000, -499'999'990);
                  });
}

TEST(DrawableImage, LinesBetweenTheLimitsOfIntAreDrawnToo) {
    // x = y, x = 2 and y = 9; the other diagonal, x = -1 - y, passes by.
    ExpectPicture({"#.#.....", ".##.....", "..#.....", "..##....", "..#.#...", "..#..#..", "..#...#.", "..#....#",
                   "..#.....", "########", "..#....."},
                  [](VUXDrawablePixelImage& ioImage) {
                      // The distance here is 2^32 - 1 along both axes, the greatest that two
                      // 32-bit ints can have.
                      ioImage.DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
                      ioImage.DrawLine(INT_MAX, INT_MIN, INT_MIN, INT_MAX);
                      ioImage.DrawLine(2, INT_MIN, 2, INT_MAX);
                      ioImage.DrawLine(INT_MAX, 9, INT_MIN, 9);
                  });
    // The corners beyond the limits are held at them, so the quadrilateral lies between x = y - 2 and x = y + 2.
    // Its fill leaves out the last column, which only the outline x = y + 2 reaches.
    ExpectPicture({"###.............", "####............", "#####...........", ".#####..........", "..#####.........",
                   "...#####........", "....#####.......", ".....#####......", "......#####.....", ".......#####....",
                   "........#####...", ".........#####..", "..........#####.", "...........#####", "............###.",
                   ".............##."},
                  [](VUXDrawablePixelImage& ioImage) {
                      ioImage.SetThickness(5);
                      ioImage.DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
                  });
}

TEST(DrawableImage, LinesSetThePixelsOfEveryStepWhereverTheirEndsAre) {
    std::mt19937 random(3);
    const auto uniform = [&](double iLeast, double iMost) {
        return std::uniform_real_distribution<double>(iLeast, iMost)(random);
    };
    VUXDrawableRGBImage rgb(16, 12);
    VUXDrawableBilevelImage bilevel(13, 11);
    for (int i = 0; i < 1200; ++i) {
        // Through a point in or near the image, in any direction, out to ends near, far or very far.
        const double mostReach = std::pow(10, i % 6);
        // Only the first four lines reach millions of pixels, because the comparison steps through
        // all of them; these four already cover both thicknesses on both kinds of page. Otherwise
        // the logarithm is drawn evenly up to a limit that cycles from 1 to 100000, so short and
        // long reaches both come up often.
        const auto reach = [&] { return i < 4 ? uniform(1e6, 5e6) : std::exp(uniform(0, std::log(mostReach))); };
        const double x = uniform(-8, 24);
        const double y = uniform(-8, 20);
        const double angle = uniform(0, 2 * std::numbers::pi);
        const double back = reach();
        const double forth = reach();
        const Ends ends{static_cast<int>(std::lround(x - back * std::cos(angle))),
                        static_cast<int>(std::lround(y - back * std::sin(angle))),
                        static_cast<int>(std::lround(x + forth * std::cos(angle))),
                        static_cast<int>(std::lround(y + forth * std::sin(angle)))};
        const int thickness = 1 + i % 2;
        const auto pictureBy = [&](const std::function<void(VUXDrawablePixelImage&)>& iDraw) {
            std::unique_ptr<VUXDrawablePixelImage> image;
            if (i / 2 % 2 == 0) {
                image = std::make_unique<VUXDrawableRGBImage>(16, 12);
            } else {
                image = std::make_unique<VUXDrawableBilevelImage>(13, 11);
            }
            image->SetColor(0, 0, 1);
            iDraw(*image);
            return PictureOf(*image);
        };
        EXPECT_EQ(pictureBy([&](VUXDrawablePixelImage& ioImage) {
                      ioImage.SetThickness(thickness);
                      ioImage.DrawLine(ends[0], ends[1], ends[2], ends[3]);
                  }),
                  pictureBy([&](VUXDrawablePixelImage& ioImage) { DrawStepByStep(ioImage, thickness, ends); }))
            << "thickness " << thickness << " from (" << ends[0] << ", " << ends[1] << ") to (" << ends[2] << ", "
            << ends[3] << ")";
    }
}

TEST(DrawableImage, AThickObliqueLineIsAQuadrilateral) {
    // The corners are (1, 3), (3, 1), (5, 3) and (3, 5).
    ExpectPicture({".......", "...#...", "..###..", ".#####.", "..###..", "...#..."},
                  [](VUXDrawablePixelImage& ioImage) {
                      // At a thickness of 3 an oblique line is filled as an area rather than
                      // stepped. Half of it, 1.5, is 1.06 along each axis at 45 degrees, so the
                      // corners lie 1 away from the ends.
                      ioImage.SetThickness(3);
                      ioImage.DrawLine(2, 2, 4, 4);
                  });
}

TEST(DrawableImage, AreasAreFilledEvenOddFromRowZeroOn) {
    ExpectPicture({"#######.", "#######.", "###.###.", "#######.", "#######."}, [](VUXDrawablePixelImage& ioImage) {
        ioImage.SetThickness(9);
        // The outlines of both polygons are painted, so the inner one, from (2, 1) to (4, 3),
        // leaves just the pixel (3, 2) free.
        Fill(ioImage, {4, 4}, {0, 0, 6, 0, 6, 4, 0, 4, 2, 1, 4, 1, 4, 3, 2, 3});
    });
    ExpectPicture({"####....", "###.....", "##......", "#.......", "........"}, [](VUXDrawablePixelImage& ioImage) {
        // The triangle starts above the image; its slanted side is x + y = 3, which gives four
        // pixels on row 0 and one on row 3.
        Fill(ioImage, {3}, {0, -4, 7, -4, 0, 3});
        // A polygon of two points voids the whole call, so the triangle given with it is not drawn
        // either.
        Fill(ioImage, {3, 2}, {0, 0, 7, 0, 7, 4, 0, 0, 1, 1});
    });
}

TEST(DrawableImage, TransparentInkIsBlendedAndRoundedUp) {
    VUXDrawableRGBImage image(2, 1);
    image.SetColor(10, 20, 30);
    image.DrawPoint(0, 0);
    image.SetColor(250, 250, 250);
    // The first channel becomes 10 + 240 * 128 / 255 = 130.47 and the others 135.45 and 140.43,
    // each taken up to the next whole number: 131, 136 and 141.
    image.SetTransparency(128);
    image.DrawPoint(0, 0);
    image.SetColor(255, 255, 255);
    // White on the white page must stay at 255 for every alpha below 255, the fully transparent 0
    // included.
    for (int alpha = 0; alpha < 255; ++alpha) {
        image.SetTransparency(alpha);
        image.DrawPoint(1, 0);
    }
    EXPECT_THAT(std::vector(image.GetPixelsToRead(), image.GetPixelsToRead() + 6),
                ElementsAre(131, 136, 141, 255, 255, 255));
}

TEST(DrawableImage, ABitmapIsScaledToTheResolutionAndSurvivesTheRowBeingDrawnOn) {
    const unsigned char clearAndBlack[] = {0, 0, 0, 0, 0, 0, 0, 255};
    VUXPixelImage bitmap(2, 1, kPixelRGBA, clearAndBlack, kCallerKeepsPixels);
    // 0.508 mm at 100 dpi is 2 pixels, so the bitmap takes columns 2 to 5 on two rows. Its left
    // half is clear and lets the point at column 2 show through, although its colour bytes are
    // black.
    bitmap.SetXPixelSize(0.508f);
    bitmap.SetYPixelSize(0.508f);
    ExpectPicture({"..#.##.#", "....##.."}, [&](VUXDrawablePixelImage& ioImage) {
        ioImage.DrawPoint(2, 0);
        ioImage.DrawBitmap(2, 0, &bitmap, 100);
        ioImage.DrawPoint(7, 0);
    });
}

}  // namespace
