/*
 * Tests images made from a whole viewer, flat or spatial, and from a single 2D rep. Viewer images
 * work out page size and scale from the window, the zoom, a viewport or a selection, and adapt the
 * print parameters before they hand them to the generator. Rep images take the box of the rep with
 * a margin, and can also be turned into pixels. Most checks compare polylines as text, so their
 * coordinates show origin and scale together.
 */
#include <limits>

#include <gmock/gmock.h>

#include "host/kernel/VUXEnvironment.h"
#include "host/scene/attributes/VUXVizDisplayContext.h"
#include "host/scene/offscreen/VUXRasterSupport.h"
#include "scene/images/VUXPrint2DRepImageBase.h"
#include "scene/images/VUXPrintViewerImageBase.h"
#include "tests/support/RecordingGenerator.h"
#include "tests/support/Scenes.h"

namespace vuxtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives the size as "(width,height)", or "none" if the image reports that it has no size.
std::string SizeOf(VUXPrintImage& ioImage) {
    float size[2];
    return ioImage.GetSize(size[0], size[1]) ? PointsText(1, size) : "none";
}

// Requires the decoding to succeed, so an empty result means that nothing was drawn and not that
// the image failed.
Calls Polylines(VUXPrintImage& ioImage) {
    RecordingGenerator generator(RecordingGenerator::kPublicOperations);
    EXPECT_EQ(ioImage.Decode(&generator, PlainA4()), 1);
    return generator.GetCalls("DrawPolyline");
}

/// The parameters that a viewer image hands on.
VUXPrintParameters Adapted(VUXPrintViewerImageBase& ioImage, const VUXPrintParameters& iParameters) {
    RecordingGenerator generator;
    // The first-page flag begins the document, which is how the adapted parameters reach the
    // generator.
    ioImage.Decode(&generator, iParameters, kFirstPage);
    return generator._parameters;
}

TEST(ViewerImage, AFlatViewerPrintsInModelUnitsOrAtItsSizeOnScreen) {
    VUXVizViewer viewer(400, 200);
    viewer.GetSupport().SetMMInSupportUnit(4);
    VUX2DViewpoint& view = viewer.GetMain2DViewpoint();
    view.SetZoom(2);
    view.SetOrigin({10, 20});
    view.AddRep(LineRep({10, 20, 15, 22}).Get());

    VUXPrintViewerImageBase image(&viewer, kImageModeWireframe, 0);
    // The window of 400 by 200 divided by 4 is 100 by 50, and the zoom of 2 halves it to model
    // units. The view origin (10,20) falls on the page centre (25,12.5), and the line keeps its
    // length of 5 by 2.
    EXPECT_EQ(SizeOf(image), "(50,25)");
    EXPECT_THAT(Polylines(image), ElementsAre("DrawPolyline (25,12.5) (30,14.5)"));

    VUXPrintViewerImageBase onScreen(&viewer, kImageModeWireframe, 1);
    // At the size on screen the zoom stays in: the page is 100 by 50, and the line measures 10 by
    // 4 from the centre.
    EXPECT_EQ(SizeOf(onScreen), "(100,50)");
    EXPECT_THAT(Polylines(onScreen), ElementsAre("DrawPolyline (50,25) (60,29)"));
    // The corners are sorted to (8,19) and (20,25), so 12 by 6 units become 24 by 12 with the
    // zoom. The start of the line lies (2,1) from the corner and is drawn at (4,2).
    onScreen.SetSelection(&view, {20, 25}, {8, 19});
    EXPECT_EQ(SizeOf(onScreen), "(24,12)");
    EXPECT_THAT(Polylines(onScreen), ElementsAre("DrawPolyline (4,2) (14,6)"));
}

TEST(ViewerImage, ASpatialViewerPrintsItsTargetPlaneTrueToScaleAndCutToTheView) {
    VUXViz3DViewer viewer(200, 100);
    VUX3DViewpoint& camera = viewer.GetMain3DViewpoint();
    camera.SetProjectionType(VUX3DViewpoint::kPerspective);
    // Starts in the target plane, where the scale is 1, and ends at a depth of 50, halfway to the
    // eye. There the offset (10,10) doubles, which gives (120,70) from the centre (100,50).
    camera.AddRep(EdgeRep({0, 10, 0, 10, 10, 50}).Get());
    // Runs far out of the view and is cut at the page edge, x = 200.
    camera.AddRep(EdgeRep({0, 0, 0, 500, 0, 0}).Get());
    // Lies wholly behind the eye and must not appear at all.
    camera.AddRep(EdgeRep({0, 0, 150, 1, 1, 200}).Get());
    camera.AddRep(SquareFaceRep(5, 0).Get());

    VUXPrintViewerImageBase image(&viewer, kImageModeWireframe, 0);
    EXPECT_EQ(SizeOf(image), "(200,100)");
    EXPECT_THAT(Polylines(image), ElementsAre("DrawPolyline (100,60) (120,70)", "DrawPolyline (100,50) (200,50)"));
    // The same scene gives two polylines as wireframe and four as facets.
    VUXPrintViewerImageBase facets(&viewer, kImageModeFacets, 0);
    EXPECT_EQ(Polylines(facets).size(), 4u);

    // The area leaves out 50 on the left and 20 at the bottom, so the line that started at
    // (100,60) now starts at (50,40) with its length unchanged.
    viewer.SetUsableArea(50, 0, 150, 80);
    VUXPrintViewerImageBase usable(&viewer, kImageModeWireframe, 0);
    EXPECT_EQ(SizeOf(usable), "(150,80)");
    EXPECT_EQ(Polylines(usable).at(0), "DrawPolyline (50,40) (70,50)");
}

TEST(ViewerImage, AViewportKeepsTheScale) {
    VUXViz3DViewer viewer(400, 200);
    viewer.GetMain3DViewpoint().SetGLViewport(0, 0, 200, 100);
    viewer.GetMain3DViewpoint().AddRep(EdgeRep({0, 0, 0, 10, 20, 0}).Get());
    VUXPrintViewerImageBase image(&viewer, kImageModeWireframe, 0);
    // The page centre is that of the viewport, (100,50), not that of the window. An edge of 10 by
    // 20 stays 10 by 20.
    EXPECT_THAT(Polylines(image), ElementsAre("DrawPolyline (100,50) (110,70)"));
}

TEST(ViewerImage, ItsOwnSettingsOverrideTheParameters) {
    VUXViz3DViewer viewer(20, 10);
    VUXPrintParameters parameters = PlainA4();
    parameters.SetBanner("from $EYE");
    VUXPrintViewerImageBase image(&viewer, kImageModeShading, 0);
    image.SetColorMode(3);
    VUXPrintParameters adapted = Adapted(image, parameters);
    // "$EYE" is replaced by the position of the camera, or by the view origin if the viewer is
    // flat, as the last check shows.
    EXPECT_EQ(adapted.GetBanner(), "from 0.000000, 0.000000, 100.000000");
    EXPECT_EQ(adapted.GetColorMode(), kColorModeColor);
    // The image has no white-pixel setting yet, so the value of the parameters goes through.
    EXPECT_EQ(adapted.GetWhitePixel(), parameters.GetWhitePixel());

    image.SetColorMode(kColorModeGrey);
    image.SetWhitePixel(1);
    image.SetPolyhedricHLRMode(1);
    parameters.SetWhitePixel(0);
    adapted = Adapted(image, parameters);
    EXPECT_EQ(adapted.GetColorMode(), kColorModeGrey);
    EXPECT_EQ(adapted.GetWhitePixel(), 1);
    EXPECT_EQ(adapted.GetVisuParameters()->GetHLRPolyhedric(), 1);
    // The image changes a copy that includes the visu part, so the parameters of the caller keep
    // their 0.
    EXPECT_EQ(parameters.GetVisuParameters()->GetHLRPolyhedric(), 0);
    VUXPutEnv("PRINT_BLACK_AS_WHITE=1");
    // With this variable set the result is 0, although the image asks for 1.
    EXPECT_EQ(Adapted(image, parameters).GetWhitePixel(), 0);

    VUXVizViewer flat(20, 10);
    flat.GetMain2DViewpoint().SetOrigin({10, 20});
    VUXPrintViewerImageBase flatImage(&flat, kImageModeWireframe, 0);
    EXPECT_EQ(Adapted(flatImage, parameters).GetBanner(), "from 10.000000, 20.000000");
}

TEST(ViewerImage, ScreenEffectsAreOffOnlyWhileDecoding) {
    struct Watcher : RecordingGenerator {
        // Looks at the viewer while the job is still being decoded, when the ground and the
        // graduated background must be switched off.
        void DrvEnd() override { sawEffects = viewer.IsGroundDisplayed() || viewer.IsBackgroundGraduated(); }
        VUXViz3DViewer viewer{20, 10};
        // Starts as true, so that the test also fails if DrvEnd is not called.
        bool sawEffects = true;
    } watcher;
    watcher.viewer.SetGroundDisplayed(true);
    watcher.viewer.SetBackgroundGraduated(true);
    VUXPrintViewerImageBase image(&watcher.viewer, kImageModeWireframe, 0);
    EXPECT_EQ(image.Decode(&watcher, PlainA4()), 1);
    EXPECT_FALSE(watcher.sawEffects);
    EXPECT_EQ(image.Decode(static_cast<VUXPrintGenerator*>(nullptr), PlainA4()), 0);
    // The effects must be back after the successful decoding as well as after the refused one with
    // a null generator.
    EXPECT_TRUE(watcher.viewer.IsGroundDisplayed() && watcher.viewer.IsBackgroundGraduated());
}

TEST(ViewerImage, WithoutAViewerNothingPrintsAndACopyOutlivesItsOriginal) {
    RecordingGenerator generator;
    VUXPrintViewerImageBase image(nullptr, kImageModeWireframe, 0);
    EXPECT_EQ(SizeOf(image), "none");
    EXPECT_EQ(image.Decode(&generator, PlainA4()), 0);

    VUXViz3DViewer viewer(200, 100);
    viewer.GetMain3DViewpoint().AddRep(EdgeRep({0, 0, 0, 10, 20, 0}).Get());
    // The assigned image must stand on its own, as the temporary is gone before the next line
    // prints.
    image = VUXPrintViewerImageBase(&viewer, kImageModeWireframe, 0);
    EXPECT_THAT(Polylines(image), ElementsAre("DrawPolyline (100,50) (110,70)"));
}

TEST(ViewerImage, ItsLineTypesServeTheRestOfTheJobAfterTheViewerHasClosed) {
    constexpr int kSlot = 20;
    RecordingGenerator generator;
    {
        const auto context = VUXMakeRef<VUXVizDisplayContext>();
        const float dashes[] = {4, -2};
        context->SetLinetypeSegments(kSlot, 2, dashes);
        VUXVizViewer viewer(200, 100, context.Get());
        viewer.GetMain2DViewpoint().AddRep(LineRep({0, 0, 1, 1}).Get());
        // No last-page flag is given, so the document stays open for the page that follows the
        // block.
        VUXPrintViewerImageBase(&viewer, kImageModeWireframe, 0).Decode(&generator, PlainA4(), kFirstPage);
    }
    generator.StartNewPage();
    // Takes out the calls recorded so far, leaving those of the new line to be compared.
    generator.Take();
    generator.SetLineStyle(kSlot);
    const float line[] = {0, 0, 10, 0};
    generator.DrawPolyline(2, line);
    generator.End();
    // The pattern is 4 drawn and 2 left free: a dash from 0 to 4, a gap up to 6 and a second dash
    // from there to 10. The two starts prove that the line type outlived its context.
    EXPECT_THAT(generator.GetCalls("DrvMoveTo"), ElementsAre("DrvMoveTo (0,0)", "DrvMoveTo (6,0)"));
}

TEST(RepImage, PrintsTheBoxOfTheRepWithHalfAMillimetreAround) {
    const auto rep = LineRep({-20, 5, 80, 55});
    VUXPrint2DRepImageBase image(rep.Get());
    EXPECT_EQ(image.GetDescription(), "Rep 2D");
    // The box of 100 by 50 gains 0.5 on each side. Its corner (-20,5) therefore comes to (0.5,0.5)
    // on the page.
    EXPECT_EQ(std::pair(image.GetSupport()->GetWidth(), image.GetSupport()->GetHeight()), std::pair(101.0f, 51.0f));
    EXPECT_EQ(SizeOf(image), "(101,51)");

    RecordingGenerator generator;
    EXPECT_EQ(image.GenericDecode(&generator, PlainA4()), 0) << "only Decode makes the support image";
    image.SetTitle("Flange");
    image.Decode(&generator, PlainA4());
    EXPECT_EQ(generator._title, "Flange");
    EXPECT_THAT(Polylines(image), ElementsAre("DrawPolyline (0.5,0.5) (100.5,50.5)"));
    // The image has been decoded twice by now. If each decoding held on to a support image of its
    // own, the count would have grown.
    EXPECT_EQ(image.GetSupport()->GetReferenceCount(), 2u) << "one support image is held";
}

TEST(RepImage, ACopyOutlivesItsOriginal) {
    const auto rep = LineRep({0, 0, 10, 5});
    {
        VUXPrint2DRepImageBase assigned(rep.Get());
        // Two sources vanish with this statement, the counted image and the copy made from it. The
        // count at the end shows that none of the three kept the rep.
        assigned = VUXPrint2DRepImageBase(*VUXMakeRef<VUXPrint2DRepImageBase>(rep.Get()));
        EXPECT_THAT(Polylines(assigned), ElementsAre("DrawPolyline (0.5,0.5) (10.5,5.5)"));
    }
    EXPECT_EQ(rep->GetReferenceCount(), 1u);
}

TEST(RepImage, NullEmptyFlatAndEndlessRepsAreHarmless) {
    RecordingGenerator generator;
    VUXPrint2DRepImageBase none(nullptr);
    EXPECT_EQ(SizeOf(none), "none");
    EXPECT_EQ(none.Decode(&generator, PlainA4()), 0);
    EXPECT_EQ(none.Rasterize(10), nullptr);

    VUXPrint2DRepImageBase empty(VUXMakeRef<VUX2DBagRep>().Get());
    EXPECT_THAT(Polylines(empty), IsEmpty());
    // A rep without height still gets a page, since the margins alone make it 1 high.
    VUXPrint2DRepImageBase flat(LineRep({0, 3, 10, 3}).Get());
    EXPECT_THAT(Polylines(flat), ElementsAre("DrawPolyline (0.5,0.5) (10.5,0.5)"));

    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    VUXPrint2DRepImageBase endless(LineRep({-kInfinity, 0, 5, 5, kInfinity, 10}).Get());
    // An infinite extent is limited to the largest float, so the width stays a finite number.
    EXPECT_EQ(endless.GetSupport()->GetWidth(), std::numeric_limits<float>::max());
    EXPECT_EQ(endless.Decode(&generator, PlainA4()), 1);
    // The call just has to return; adopting the result releases any pixels it delivers.
    VUXAdopt(endless.Rasterize(10));
}

TEST(RepImage, RasterizeFitsTheRepIntoThePixelsWithoutChangingTheImage) {
    const auto bag = VUXMakeRef<VUX2DBagRep>();
    bag->AddChild(*BlockRep(0, 0, 100, 100, Colored(kRedPixel)));
    bag->AddChild(*BlockRep(299, 199, 399, 299, Colored(kBluePixel)));
    VUXPrint2DRepImageBase image(bag.Get());
    // The box of 400 by 300 is scaled by 2.5 to 1000 by 750, and one pixel is added in each
    // direction. The middle pixel (500,375) corresponds to (200,150), which lies between the two
    // blocks and is white.
    const auto pixels = VUXAdopt(image.Rasterize(1000));
    ASSERT_TRUE(pixels);
    ASSERT_EQ(std::pair(pixels->GetWidth(), pixels->GetHeight()), std::pair(1001, 751));
    EXPECT_EQ(PixelAt(*pixels, 2, 2), kRedPixel);
    EXPECT_EQ(PixelAt(*pixels, 998, 748), kBluePixel);
    EXPECT_EQ(PixelAt(*pixels, 500, 375), (Pixel{255, 255, 255, 0}));
    EXPECT_EQ(SizeOf(image), "(400,300)");

    // The largest int must be refused too, because the extra pixel would make the width overflow.
    for (const int size : {0, -1, std::numeric_limits<int>::max()}) EXPECT_EQ(image.Rasterize(size), nullptr);
    // Comes last because nothing in this test makes the off-screen area available again.
    vuxhost::OffScreen().available = false;
    EXPECT_EQ(image.Rasterize(10), nullptr);
}

}  // namespace
}  // namespace vuxtest
