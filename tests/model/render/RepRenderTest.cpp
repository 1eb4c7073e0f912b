// The picture that the model render makes in a 2D rep, where effects are worked on rasters.

#include <gmock/gmock.h>

#include "drivers/rep/VUXPrintRepDevice.h"
#include "host/math/VUXMathConstants.h"
#include "host/scene/reps/VUX2DReps.h"
#include "model/images/VUXPrintModelImage.h"
#include "model/render/RasterLayer.h"
#include "scene/images/VUXPrint2DRepImageBase.h"
#include "tests/support/ModelScenes.h"
#include "tests/support/RecordingGenerator.h"

namespace {

using namespace vuxtest;
using testing::ElementsAre;

ModelElement Disc(double iX, double iY, double iRadius, ModelColor iColor = kModelBlack) {
    return Filled(VUXMakeRef<VUXPrtCircleElt>(VUXMathPoint2D(iX, iY), iRadius), iColor);
}

// The clip is set on the element passed in, and the same element comes back, so calls can nest.
ModelElement Clipped(ModelElement iElement, const ModelElement& iClip) {
    iElement->SetClipPath(Holding<VUXPrtClipPathElt>({iClip}));
    return iElement;
}

/// Draws on a black square of 100 units, one pixel to a unit, with white printing as black.
class RepRender : public testing::Test {
protected:
    static constexpr Pixel kGround{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

    // The element lies over a black box, so a spot it leaves unpainted reads as kGround. The page
    // is printed into a bag first and the bag is then rasterized, so the pixels show what the rep
    // holds.
    void Draw(const ModelElement& iElement) {
        const auto bag = VUXAdopt(VUX2DBagRep::CreateRep());
        VUXPrintRepDevice device(bag.Get(), nullptr, 0);
        VUXPrintModelImage image(ModelOf({ModelPage({ModelBox(0, 0, 100, 100, kModelBlack), iElement})}).Get());
        EXPECT_EQ(image.Print(&device, PlainA4(), 0), 1);
        VUXPrint2DRepImageBase picture(bag.Get());
        picture.GetSupport()->SetViewMode(kViewTextures, 1);
        _pixels = VUXAdopt(picture.Rasterize(100));
    }

    Pixel At(int iX, int iY) const { return PixelAt(*_pixels, iX, iY); }

private:
    VUXRef<VUXPixelImage> _pixels;
};

TEST_F(RepRender, NestedClipsKeepWhatWasDrawnBeforeThem) {
    const auto inner = Clipped(ModelBox(0, 0, 100, 100, kModelBlue), Disc(50, 50, 15));
    Draw(Clipped(Holding({ModelBox(0, 0, 100, 50), inner}), Disc(50, 50, 40)));
    // (50, 20) lies 30 from the centre, outside the inner disc of 15 but inside the outer one of
    // 40, so the red box must still show there. (50, 80) is as far out, but the red box ends at
    // 50. (15, 15) is about 49 away, beyond both clips.
    EXPECT_THAT((std::array{At(50, 50), At(50, 20), At(50, 80), At(15, 15)}),
                ElementsAre(kBlue, kRed, kGround, kGround));
}

TEST_F(RepRender, AWhiteMaskLetsThroughEvenWhenWhitePrintsAsBlack) {
    const auto box = Placed(Steps().Move(20, 0), ModelBox(0, 0, 80, 100));
    box->SetMask(Holding<VUXPrtMaskElt>({Disc(40, 60, 30, kModelWhite), Disc(40, 70, 8)}));
    Draw(box);
    // The mask must move with its box, which puts the white disc's centre at (60, 60). (34, 34) is
    // about 37 from there and hidden; around an unmoved centre at (40, 60) it would be 27 away and
    // wrongly red.
    EXPECT_THAT((std::array{At(60, 45), At(60, 70), At(34, 34)}), ElementsAre(kRed, kGround, kGround));
}

TEST_F(RepRender, ALevelOrUprightLineSurvivesItsClip) {
    for (const bool isLevel : {true, false}) {
        const auto line = VUXMakeRef<VUXPrtLineElt>(VUXMathPoint2D(-50, 0), VUXMathPoint2D(50, 0));
        VUXPrtStrokeAttributes stroke;
        stroke.SetStrokeColorIndex(kModelRed);
        stroke.SetStrokeWidth(6);
        line->SetStrokeAttributes(stroke);
        const auto placed = Placed(Steps().Move(50, 50).Turn(isLevel ? 0 : VUXPIBY2), line);
        Draw(Clipped(Holding({placed}), Disc(50, 50, 30)));
        // Swapping the coordinates lets one set of points serve both directions. The clip spans 20
        // to 80 along the line, so 10 is cut off, and 60 across is beyond the half width of 3.
        const auto along = [&](int iAlong, int iAcross) { return isLevel ? At(iAlong, iAcross) : At(iAcross, iAlong); };
        EXPECT_THAT((std::array{along(30, 50), along(10, 50), along(50, 60)}), ElementsAre(kRed, kGround, kGround));
    }
}

TEST_F(RepRender, ACircularArcBoundsAFilledFigure) {
    const auto arc = VUXMakeRef<VUXPrtCircularArcElt>(VUXMathPoint2D(50, 50), 30, 0, VUXPI);
    const auto sides = VUXMakeRef<VUXPrtPolylineElt>(ModelPoints{{20, 50}, {20, 20}, {80, 20}, {80, 50}});
    Draw(Filled(Holding<VUXPrtClosedFigureElt>({arc, sides})));
    // (24, 76) is inside the figure's bounding box but about 37 from the arc's centre, so it is
    // painted if the arc of radius 30 is taken for straight sides.
    EXPECT_THAT((std::array{At(50, 70), At(40, 30), At(24, 76)}), ElementsAre(kRed, kRed, kGround));
}

TEST(RasterLayer, AThinStripStaysSmall) {
    const vuxprt::RasterLayer page{VUXAdopt(VUXPixelImage::Create(640, 640, kPixelRGBA)), 0, 0, 200, 200};
    // The page has 3.2 pixels to a unit, so this strip covers about 1.6 by 640 of them. Stretching
    // its half unit to 640 pixels at equal scale would need a height of 256,000.
    const vuxprt::RasterLayer strip = vuxprt::CropRasterizationData(page, 10, 0, 10.5f, 200);
    ASSERT_TRUE(strip.image);
    EXPECT_LT(strip.image->GetWidth() * strip.image->GetHeight(), 1'000'000);
}

}  // namespace
