/*
 * Tests how a view of a scene is captured off screen and printed as a bitmap, and the functions
 * that size that bitmap. The fixture prints an image of a flat scene through a generator that
 * keeps the last bitmap, while the image counts its captures and notes a switch to tiles. A test
 * can also ask for the pixels directly, which leaves a raster in the image that later prints reuse
 * while the settings stay the same.
 */
#include <gmock/gmock.h>

#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "framework/interfaces/VUXIPrtRasterGeneratorImageInfo.h"
#include "host/images/VUXPixelManager.h"
#include "host/kernel/VUXEnvironment.h"
#include "host/scene/offscreen/VUXRasterSupport.h"
#include "scene/images/VUXPrintSupportImageBase.h"
#include "scene/raster/VUXPrintRasterUtilities.h"
#include "tests/support/RecordingGenerator.h"
#include "tests/support/Scenes.h"

namespace vuxtest {
namespace {

using Properties = VUXPrintPropertiesManager;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

/// Keeps the last bitmap it is given.
struct BitmapGenerator : RecordingGenerator {
    BitmapGenerator() : RecordingGenerator(kPublicOperations) {}
    void DrawBitmap(float iX, float iY, int, const VUXPixelImage* iImage) override {
        // A copy, because the tests look at the pixels after the print has ended.
        bitmap = VUXAdopt(iImage->Duplicate());
        const float numbers[] = {iX, iY, iImage->GetWidth() * iImage->GetXPixelSize(),
                                 iImage->GetHeight() * iImage->GetYPixelSize()};
        placement = std::to_string(iImage->GetWidth()) + "x" + std::to_string(iImage->GetHeight()) + " " +
                    PointsText(2, numbers);
    }
    VUXRef<VUXPixelImage> bitmap;
    std::string placement;  ///< Pixels, then the corner and the size on the page.
};

// Each override records or checks something and then passes on to the base, so the image behaves
// as usual unless a choice is set.
struct CountingImage : VUXPrintSupportImageBase {
    explicit CountingImage(const FlatScene& iScene)
        : VUXPrintSupportImageBase(iScene.support.Get(), iScene.viewpoint.Get(), kImageModeShading, 1) {}
    using VUXPrintSupportImageBase::IsAllocationForRasterGeneratorPossible;

    int RasterizeLowToHigh(const VUXPrintParameters& iParameters) override {
        ++captures;
        return VUXPrintSupportImageBase::RasterizeLowToHigh(iParameters);
    }
    int RasterizeAccordingToTiling(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) override {
        tiledDpi = iParameters.GetDPI();
        return VUXPrintSupportImageBase::RasterizeAccordingToTiling(iGenerator, iParameters);
    }
    int GetAllocationChoice(VUXUnicodeString iText, double iDpi) override {
        return choice.value_or(VUXPrintSupportImageBase::GetAllocationChoice(iText, iDpi));
    }

    int captures = 0;
    int tiledDpi = -1;
    std::optional<int> choice;
};

class RasterCapture : public testing::Test {
protected:
    int Print() {
        // Cleared first, so that a print without a bitmap does not show the one from an earlier
        // print. The recorded calls are not cleared here.
        generator.bitmap.Reset();
        generator.placement.clear();
        return image.Decode(&generator, parameters);
    }
    Pixel At(int iX, int iY) const { return generator.bitmap ? PixelAt(*generator.bitmap, iX, iY) : Pixel{}; }
    VUXRef<VUXPixelImage> Hold() {
        VUXPixelImage* pixels = nullptr;
        const int result = image.Decode(&pixels, parameters);
        EXPECT_EQ(result, pixels != nullptr);
        return VUXAdopt(pixels);
    }

    // Must come before the image, whose constructor takes the support and the viewpoint from it.
    FlatScene scene;
    CountingImage image{scene};
    VUXPrintParameters parameters = PlainA4();
    BitmapGenerator generator;
};

TEST_F(RasterCapture, QualityMagnifiesThePictureButNotItsSizeOnPaper) {
    scene.Add(BlockRep(10, 30, 20, 40, Colored(kRedPixel)));
    EXPECT_EQ(Print(), 1);
    EXPECT_EQ(generator.placement, "100x50 (0,0) (100,50)");
    EXPECT_EQ(generator.bitmap->GetFormat(), kPixelRGB);
    parameters.SetQuality(10);
    Print();
    // The longer side goes 10 percent of the way from 100 to 2000, which gives 290, and the
    // shorter side follows by the same factor of 2.9.
    EXPECT_EQ(generator.placement, "290x145 (0,0) (100,50)");
    // Times 2.9 the block covers columns 29 to 87 and rows 58 to 116, so each pair of pixels
    // straddles an edge.
    EXPECT_THAT((std::array{At(27, 100), At(30, 100), At(56, 114), At(56, 117)}),
                ElementsAre(kWhitePixel, kRedPixel, kRedPixel, kWhitePixel));
    EXPECT_EQ(scene.support->GetMMInSupportUnit(), 1);
}

TEST_F(RasterCapture, ACustomResolutionPicksOneOfThreeQualities) {
    parameters.SetUseCustomQuality(1);
    // Across 100 mm, 254 DPI make 1000 pixels.
    for (const auto& [dpi, width] : {std::pair(253, 100), {255, 1050}, {507, 1050}, {509, 2000}}) {
        parameters.SetDPI(dpi);
        ASSERT_EQ(Print(), 1);
        EXPECT_EQ(generator.bitmap->GetWidth(), width) << dpi;
    }
}

TEST_F(RasterCapture, WhitePrintsBlackOnRequestAndBlankingFollowsItsSwitch) {
    scene.Add(BlockRep(0, 0, 10, 10, Colored(kWhitePixel)));
    scene.Add(BlockRep(20, 0, 30, 10, Colored(kRedPixel)));
    scene.Add(BlockRep(20, 0, 30, 10, {}, kFillBlanking));
    parameters.SetWhitePixel(1);
    parameters.SetTextBlanking(1);
    Print();
    EXPECT_THAT((std::array{At(5, 5), At(25, 5), At(50, 5)}), ElementsAre(kBlackPixel, kWhitePixel, kWhitePixel));
    parameters.SetWhitePixel(0);
    parameters.SetTextBlanking(0);
    parameters.SetBackgroundColor(1, 0.5f, 0);
    Print();
    // With both switches off the red block shows again. The half green of the background, 127.5,
    // is cut to 127.
    EXPECT_THAT((std::array{At(5, 5), At(25, 5), At(50, 5)}),
                ElementsAre(kWhitePixel, kRedPixel, Pixel{255, 127, 0, 255}));
}

TEST_F(RasterCapture, AnAntiAliasedViewIsSmoothed) {
    scene.Add(BlockRep(0, 0, 10, 50, Colored(kBlackPixel)));
    scene.support->SetJitterSampleCount(2);
    Print();
    // The edge at 10 falls between these two pixels; unsmoothed they would be 0 and 255.
    EXPECT_GT(At(9, 25)[0], 0);
    EXPECT_LT(At(10, 25)[0], 255);
}

TEST_F(RasterCapture, ASelectionIsCroppedToWhatTheViewShows) {
    scene.Add(BlockRep(0, 30, 10, 40, Colored(kRedPixel)));
    Hold();
    image.SetSelection({-5, 30}, {20, 70});
    EXPECT_EQ(Print(), 1);
    // The view ends at 0 on the left and at 50 in height, so 25 by 40 shrinks to 20 by 20. The 5
    // lost on the left moves the picture 5 to the right on the page.
    EXPECT_EQ(generator.placement, "20x20 (5,0) (20,20)") << "and not the held raster";
    EXPECT_THAT((std::array{At(9, 9), At(10, 9), At(9, 10)}), ElementsAre(kRedPixel, kWhitePixel, kWhitePixel));

    // Outside the view there is nothing to draw, and that still counts as success.
    image.SetSelection({200, 0}, {300, 50});
    EXPECT_EQ(Print(), 1);
    EXPECT_FALSE(generator.bitmap);
}

TEST_F(RasterCapture, AHeldRasterServesUntilItsKeyChanges) {
    // The changes add up from round to round, so each has to alter a value once more. The
    // resolution comes last, when the custom quality is already on.
    const std::function<void()> changes[] = {
        [&] { parameters.SetQuality(1); }, [&] { parameters.SetWhitePixel(!parameters.GetWhitePixel()); },
        [&] { parameters.SetUseCustomQuality(1); }, [&] { parameters.SetDPI(151); }};
    for (const auto& change : changes) {
        image.captures = 0;
        EXPECT_TRUE(Hold());
        Print();
        Print();
        EXPECT_TRUE(generator.bitmap);
        EXPECT_EQ(image.captures, 1);
        change();
        Print();
        EXPECT_EQ(image.captures, 2);
    }
}

TEST_F(RasterCapture, MonochromeBlackensTheSceneForTheCaptureOnly) {
    scene.Add(BlockRep(0, 0, 10, 10, Colored(kGreenPixel)));
    scene.support->AddViewpoint(VUXAdopt(scene.viewpoint->Clone()).Get());
    VUXRep& bag = *scene.viewpoint->GetBag();
    // Unusual values, so that the comparison after the capture shows whether the bag got its own
    // state back.
    bag.SetColorRGBA(1, 2, 3, 4);
    bag.SetInheritanceMode(VUXRep::kInheritThickness);
    parameters.SetColorMode(kColorModeMonochrome);
    Print();
    EXPECT_EQ(At(5, 5), kGreenPixel) << "no application is printing";

    // The scene turns black when an application is marked as printing and no viewer is attached;
    // the prints before and after this one each lack one of the two.
    Properties::SetCurrentPrintingApplication(1);
    Print();
    EXPECT_EQ(At(5, 5), kBlackPixel);
    EXPECT_EQ(bag.GetGraphicAttributeSet(), Colored({1, 2, 3, 4}));
    EXPECT_EQ(bag.GetInheritanceMode(), VUXRep::kInheritThickness);
    EXPECT_EQ(scene.viewpoint->GetBagFurtive()->GetInheritanceMode(), 0);

    VUXVizViewer viewer(1, 1);
    scene.viewpoint->SetViewer(&viewer);
    Print();
    EXPECT_EQ(At(5, 5), kGreenPixel) << "a viewer shows the scene";
}

TEST_F(RasterCapture, WithoutOffScreenDrawingOnlyThePrintsByQualityFallBackToVectors) {
    scene.Add(LineRep({1, 2, 3, 4}));
    vuxhost::OffScreen().available = false;
    EXPECT_FALSE(Hold());
    for (const int tiling : {0, 1}) {
        Properties::SetTilingMode(tiling);
        EXPECT_EQ(Print(), 1);
        EXPECT_THAT(generator.GetCalls("DrawPolyline"), ElementsAre("DrawPolyline (1,2) (3,4)"));
        // Empties the log, so that the next round finds just its own line.
        generator.Take();
    }
    parameters.SetUseCustomQuality(1);
    EXPECT_EQ(Print(), 0);
    EXPECT_THAT(generator.GetCalls("DrawPolyline"), IsEmpty());
}

TEST_F(RasterCapture, TilingModeChecksTheBufferAndTheResolution) {
    Properties::SetTilingMode(1);
    EXPECT_EQ(Print(), 1);
    EXPECT_EQ(image.tiledDpi, -1);
    // One less than the 104 pixels that a view of 100 needs, since sizes go up to the next
    // multiple of 4.
    vuxhost::OffScreen().maxWidth = 103;
    EXPECT_EQ(Print(), 1);
    EXPECT_EQ(image.tiledDpi, 26) << "104 pixels across 100 mm";

    // 26.4 DPI divided by a scale of 30 are about 0.88, less than one, and the print is refused.
    parameters.SetScale(30);
    EXPECT_EQ(Print(), 0);
    EXPECT_FALSE(generator.bitmap);
    ASSERT_EQ(Properties::GetNbInfo(), 1);
    EXPECT_EQ(Properties::GetInfoType(0), kPrintInfoWarning);
    EXPECT_THAT(Properties::GetInfoMsg(0).Bytes(), EndsWith("option\n   - choosing a custom quality"));
}

TEST_F(RasterCapture, AutomatedWebRunsAcceptAnyResolution) {
    VUXPutEnv("VKS_QTR_IN=1");
    VUXPutEnv("WEB_VIEW_AND_PRINT=1");
    Properties::SetTilingMode(1);
    parameters.SetScale(30);
    EXPECT_EQ(Print(), 1);
    EXPECT_TRUE(generator.bitmap);
}

/// A raster generator whose page is one inch square.
struct RasterGenerator : RecordingGenerator {
    struct Info : VUXIPrtRasterGeneratorImageInfo {
        using P = const VUXPrintParameters&;
        HRESULT GetResolution(P, double& oDpi) override { return oDpi = dpi, S_OK; }
        HRESULT GetDegradedResolution(P, int, int, double& oDpi) override { return oDpi = 72.9, S_OK; }
        HRESULT GetImageSize(P, double iDpi, int& oColumns, int& oRows, double&, double&) override {
            return oColumns = oRows = static_cast<int>(iDpi), S_OK;
        }
        HRESULT GetBitsPerPixel(P, int&) override { return S_OK; }
        HRESULT SetDegradedResolution(P, double iDpi) override { return dpi = iDpi, S_OK; }
        // Set by the test and overwritten when a degraded resolution is accepted, so it shows the
        // outcome afterwards.
        double dpi = 0;
    } info;

    int IsAKindOf(const char* iName) const override { return std::string(iName) == "VUXPrintRasterGenerator"; }
    using RecordingGenerator::QueryInterface;
    HRESULT QueryInterface(const IID&, void** oInterface) override {
        // The caller receives a reference of its own and has to release it; the test checks that
        // the count returns to 1.
        info.AddRef();
        *oInterface = static_cast<VUXIPrtRasterGeneratorImageInfo*>(&info);
        return S_OK;
    }
};

TEST_F(RasterCapture, ARasterGeneratorThatLacksMemoryIsDegraded) {
    EXPECT_EQ(image.IsAllocationForRasterGeneratorPossible(nullptr, parameters), 0);
    EXPECT_EQ(image.IsAllocationForRasterGeneratorPossible(&generator, parameters), 1);

    struct Case {
        double dpi;
        std::optional<int> choice;
        int result;
        double dpiAfter;
        int dpiForAlloc;
    };
    // 103 columns count as 96: 103 rows of them take 29664 bytes.
    VUXPixelManager::SetBudget(29664);
    // 103 DPI just fit, while at 104 even rows of 96 columns would take 29952 bytes. Cancelling
    // refuses, and leaving the resolution unchanged keeps 104 but allocates for 72. Without a
    // forced choice 72.9 is set, which is cut to 72 for the allocation.
    const Case cases[] = {{103, {}, 1, 103, 103}, {104, kAllocationCancel, 0, 104, 0},
                          {0, {}, 0, 0, 0},       {104, kAllocationUnchanged, 1, 104, 72},
                          {104, {}, 1, 72.9, 72}, {100000, {}, 1, 72.9, 72}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.dpi);
        RasterGenerator raster;
        raster.info.dpi = expected.dpi;
        image.choice = expected.choice;
        VUXPixelManager::ClearAllAllocableMemoryBlocks();
        VUXPixelManager::SetDpiForAlloc(0);
        EXPECT_EQ(image.IsAllocationForRasterGeneratorPossible(&raster, parameters), expected.result);
        EXPECT_EQ(raster.info.dpi, expected.dpiAfter);
        EXPECT_EQ(VUXPixelManager::GetDpiForAlloc(), expected.dpiForAlloc);
        EXPECT_EQ(raster.info.GetReferenceCount(), 1u);
    }
    ASSERT_EQ(Properties::GetNbInfo(), 1);
    EXPECT_EQ(Properties::GetInfoMsg(0), "DPI too high. The Print will use a degraded DPI = 72.");
}

TEST(RasterUtilities, SizesGrowWithQualityUpToTheLimitAndThenToTheNextMultipleOf4) {
    // The longer side goes the given percentage of the way to 2000: at 50, 1000 becomes 1500 and
    // 600 becomes 900, then 1504 and 904. A multiple of 4 still goes up by 4, so an empty view
    // gets 4 by 4. A side of 3000 first comes down to 2000.
    const std::array<int, 5> cases[] = {{0, 1000, 500, 1004, 504},   {100, 1000, 500, 2004, 1004},
                                        {50, 600, 1000, 904, 1504},  {0, 3000, 1500, 2004, 1004},
                                        {0, 1003, 1004, 1004, 1008}, {70, 0, 0, 4, 4}};
    for (const auto& [quality, viewWidth, viewHeight, expectedWidth, expectedHeight] : cases) {
        int width, height;
        GetResolutionSupport(quality, viewWidth, viewHeight, width, height);
        EXPECT_EQ(std::pair(width, height), std::pair(expectedWidth, expectedHeight)) << viewWidth;
    }
}

TEST(RasterUtilities, AResolutionBelowOneDpiIsRefusedOrRaised) {
    float dpi = -1;
    int width, height;
    // With a paper width of 0 the resolution is accepted and the value left as it was.
    EXPECT_EQ(GetDPIInfo(0, 96, 96, 0, 297, 1, width, height, dpi, 1, 1), kRasterizationAccepted);
    EXPECT_EQ(dpi, -1);
    EXPECT_FALSE(IsDPITooSmall(210, 297, 1, 100, 100, dpi));
    // The lower of the two axes counts: 100 pixels over 297 mm are 8.552 DPI, over 210 mm about
    // 12.1.
    EXPECT_NEAR(dpi, 8.552, 1e-3);
    // The 96 pixels become 100, which over 10 inches at a scale of 20 leaves 0.5 DPI. The last
    // argument decides between refusing this and raising it to 1.
    EXPECT_EQ(GetDPIInfo(0, 96, 96, 254, 100, 20, width, height, dpi, 0, 0), kRasterizationRefused);
    EXPECT_FLOAT_EQ(dpi, 0.5f);
    EXPECT_EQ(GetDPIInfo(0, 96, 96, 254, 100, 20, width, height, dpi, 0, 1), kRasterizationAdjusted);
    EXPECT_EQ(dpi, 1);
    EXPECT_EQ(Properties::GetNbInfo(), 0);
}

TEST(RasterUtilities, TooManyPixelsAreRefusedOrClamped) {
    float pixels = 0;
    EXPECT_EQ(GetResolutionInfo(210, 297, 0, 600, pixels, 1, 1), kRasterizationRefused);
    EXPECT_EQ(GetResolutionInfo(127, 100, 2, 600, pixels, 1, 1), kRasterizationAccepted);
    EXPECT_FLOAT_EQ(pixels, 6000);
    // Set after the call above, whose 6000 pixels (5 inches times 600 times 2) would exceed this
    // limit.
    VUXPutEnv("CAPTURE_MAX_PIXEL=5000");
    EXPECT_EQ(GetResolutionInfo(210, 297, 1, 600, pixels, 0, 1), kRasterizationAdjusted);
    EXPECT_EQ(pixels, 5000);
    // The longer side would again need about 7016 pixels, but with the last two arguments swapped
    // the excess is refused and reported instead of cut to 5000.
    EXPECT_EQ(GetResolutionInfo(210, 297, 1, 600, pixels, 1, 0), kRasterizationRefused);
    ASSERT_EQ(Properties::GetNbInfo(), 1);
    EXPECT_THAT(Properties::GetInfoMsg(0).Bytes(), EndsWith("   - unchecking \"Use image format\" option"));
}

}  // namespace
}  // namespace vuxtest
