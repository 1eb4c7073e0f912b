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
        image->SetColor(0, 0, 1);
        iDraw(*image);
        EXPECT_EQ(PictureOf(*image), iExpected) << "format " << image->GetFormat();
    }
}

void Fill(VUXDrawablePixelImage& ioImage, const std::vector<int>& iCounts, const std::vector<int>& iPoints) {
    ioImage.DrawFillArea(iCounts.size(), iCounts.data(), iPoints.data());
}

TEST(DrawableImage, SpansLeaveOutTheirEndAndNothingIsDrawnOutside) {
    ExpectPicture({"...#####..", "##########", "##.......#"}, [](VUXDrawablePixelImage& ioImage) {
        ioImage.DrawHLine(0, 8, 3);
        ioImage.DrawHLine(1, -5, 50);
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
        ioImage.DrawLine(0, 0, 10, 0);
        ioImage.DrawLine(4, 9, 4, 2);
    });
    ExpectPicture({"##...", "..##.", "....#"}, [](VUXDrawablePixelImage& ioImage) { ioImage.DrawLine(0, 0, 4, 2); });
}

TEST(DrawableImage, AThickObliqueLineIsAQuadrilateral) {
    // The corners are (1, 3), (3, 1), (5, 3) and (3, 5).
    ExpectPicture({".......", "...#...", "..###..", ".#####.", "..###..", "...#..."},
                  [](VUXDrawablePixelImage& ioImage) {
                      ioImage.SetThickness(3);
                      ioImage.DrawLine(2, 2, 4, 4);
                  });
}

TEST(DrawableImage, AreasAreFilledEvenOddFromRowZeroOn) {
    ExpectPicture({"#######.", "#######.", "###.###.", "#######.", "#######."}, [](VUXDrawablePixelImage& ioImage) {
        ioImage.SetThickness(9);
        Fill(ioImage, {4, 4}, {0, 0, 6, 0, 6, 4, 0, 4, 2, 1, 4, 1, 4, 3, 2, 3});
    });
    ExpectPicture({"####....", "###.....", "##......", "#.......", "........"}, [](VUXDrawablePixelImage& ioImage) {
        Fill(ioImage, {3}, {0, -4, 7, -4, 0, 3});
        Fill(ioImage, {3, 2}, {0, 0, 7, 0, 7, 4, 0, 0, 1, 1});
    });
}

TEST(DrawableImage, TransparentInkIsBlendedAndRoundedUp) {
    VUXDrawableRGBImage image(2, 1);
    image.SetColor(10, 20, 30);
    image.DrawPoint(0, 0);
    image.SetColor(250, 250, 250);
    image.SetTransparency(128);
    image.DrawPoint(0, 0);
    image.SetColor(255, 255, 255);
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
    bitmap.SetXPixelSize(0.508f);
    bitmap.SetYPixelSize(0.508f);
    ExpectPicture({"..#.##.#", "....##.."}, [&](VUXDrawablePixelImage& ioImage) {
        ioImage.DrawPoint(2, 0);
        ioImage.DrawBitmap(2, 0, &bitmap, 100);
        ioImage.DrawPoint(7, 0);
    });
}

}  // namespace
