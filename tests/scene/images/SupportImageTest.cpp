/*
 * Tests how an image of a support and a viewpoint is decoded into generator calls. Decode picks
 * one of several decodings from the render mode of the parameters or, if that is 0, from the mode
 * of the image, and page flags add the calls that begin, advance and end the document. Other tests
 * cover selections, filters, reference counts and the print support made for a job, including its
 * view modes, background and hidden-line setting. Scenes come from a shared fixture, and a
 * recording generator notes the calls that arrive.
 */
#include <gmock/gmock.h>

#include "host/kernel/VUXEnvironment.h"
#include "host/scene/render/VUXCullingRender.h"
#include "host/scene/supports/VUXVisChangeManager.h"
#include "scene/images/PrintViewModes.h"
#include "scene/images/VUXPrintSupport.h"
#include "scene/images/VUXPrintSupportImageBase.h"
#include "tests/support/RecordingGenerator.h"
#include "tests/support/Scenes.h"

namespace vuxtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes which decoding was chosen, and with which render mode.
struct ChoiceImage : VUXPrintSupportImageBase {
    using VUXPrintSupportImageBase::VUXPrintSupportImageBase;
    using G = VUXPrintGenerator*;
    int DecodeNHR(G, VUXPrintParameters, VUXPrintRenderMode iMode) override { return Note("NHR", iMode); }
    int DecodeNHRFacets(G, VUXPrintParameters, VUXPrintRenderMode iMode) override { return Note("Facets", iMode); }
    int DecodeHLR(G, VUXPrintParameters, VUXPrintRenderMode iMode) override { return Note("HLR", iMode); }
    int DecodeHRV(G, VUXPrintParameters, VUXPrintRenderMode iMode) override { return Note("HRV", iMode); }
    int DecodeRaster(G, VUXPrintParameters, VUXPrintRenderMode iMode) override { return Note("Raster", iMode); }

    // Keeps the name and the unchanged render mode, as in "HLR 4", and draws nothing.
    int Note(const std::string& iName, int iMode) {
        choice = iName + " " + std::to_string(iMode);
        return result;
    }
    std::string choice;
    // What the replaced decodings return. The sense is reversed on the way out: for 0 Decode
    // returns 1, and for 1 it returns 0.
    int result = 0;
};

class SupportImage : public testing::Test {
protected:
    // Runs one decoding without page flags and returns what was noted. If the parameters have no
    // visu part, the render mode is not applied.
    std::string Choice(int iRenderMode, int iImageMode) {
        if (auto* visu = parameters.GetVisuParameters()) visu->SetPrintRenderMode(VUXPrintRenderMode{iRenderMode});
        ChoiceImage image(scene.support.Get(), scene.viewpoint.Get(), iImageMode, 1);
        image.Decode(&generator, parameters, 0);
        return image.choice;
    }
    VUXPrintSupport NewPrintSupport() {
        return {scene.support.Get(), scene.viewpoint.Get(), &generator, parameters, {0, 0}, {100, 50}, 1};
    }

    FlatScene scene;
    VUXPrintParameters parameters = PlainA4();
    // Records the public drawing calls such as DrawPolyline. A test that needs calls with the Drv
    // prefix makes a generator of its own.
    RecordingGenerator generator{RecordingGenerator::kPublicOperations};
};

TEST_F(SupportImage, TheRenderModeChoosesTheDecodingAndTheImageModeStandsInForIt) {
    // A render mode other than 0 wins over the image mode, so {1, 2} gives "NHR 1". With 0 the
    // image mode decides: 1 gives facets, 2 and 3 raster, 4 HLR, 5 and 7 NHR. The decoding still
    // receives the 0.
    const std::tuple<int, int, const char*> cases[] = {
        {1, 2, "NHR 1"},    {2, 0, "Raster 2"}, {3, 0, "Raster 3"}, {4, 2, "HLR 4"},    {5, 2, "Facets 5"},
        {6, 2, "HRV 6"},    {7, 2, "NHR 7"},    {-1, 2, "NHR -1"},  {0, 1, "Facets 0"}, {0, 2, "Raster 0"},
        {0, 3, "Raster 0"}, {0, 4, "HLR 0"},    {0, 5, "NHR 0"},    {0, 7, "NHR 0"}};
    for (const auto& [renderMode, imageMode, expected] : cases) EXPECT_EQ(Choice(renderMode, imageMode), expected);
    parameters.SetVisuParameters(nullptr);
    // Without visu parameters the image mode is not consulted either: mode 2, which gave "Raster
    // 0" above, now ends in NHR.
    EXPECT_EQ(Choice(0, 2), "NHR 0");
}

TEST_F(SupportImage, TwoSwitchesChangeTheChoiceByImageMode) {
    VUXPutEnv("PRINT_NHR=1");
    VUXPutEnv("PRINT_HRV=1");
    // PRINT_NHR replaces facets for image mode 1, and PRINT_HRV replaces HLR for image mode 4. The
    // last check has an explicit render mode, which the switches leave alone.
    EXPECT_EQ(Choice(0, 1), "NHR 0");
    EXPECT_EQ(Choice(0, 4), "HRV 0");
    EXPECT_EQ(Choice(4, 4), "HLR 4");
}

TEST_F(SupportImage, PageFlagsAreHonouredAroundAFailedDecodingButNotWithoutAScene) {
    // A missing support or viewpoint makes Decode return 0 before the generator has been touched.
    EXPECT_EQ(VUXPrintSupportImageBase(nullptr, scene.viewpoint.Get(), 0, 1).Decode(&generator, parameters), 0);
    EXPECT_EQ(VUXPrintSupportImageBase(scene.support.Get(), nullptr, 0, 1).Decode(&generator, parameters), 0);
    EXPECT_THAT(generator.GetCalls(), IsEmpty());

    ChoiceImage image(scene.support.Get(), scene.viewpoint.Get(), 0, 1);
    EXPECT_EQ(image.Decode(&generator, parameters, 0), 1);
    EXPECT_THAT(generator.GetCalls(), IsEmpty());
    // From here the decoding fails. The three flags must still produce their calls, so that a
    // document that was begun is also ended.
    image.result = 1;
    EXPECT_EQ(image.Decode(&generator, parameters, kFirstPage | kFurtherPage | kLastPage), 0);
    using testing::StartsWith;
    EXPECT_THAT(generator.GetCalls(), ElementsAre(StartsWith("Begin"), StartsWith("StartNewPage"), "End"));
}

TEST_F(SupportImage, ASelectionIsOrderedAndItsCornerBecomesTheOriginOfThePage) {
    scene.Add(LineRep({10, 25, 15, 28}));
    // The corners come in mixed order and are sorted to (5,20) and (20,30), which gives the size
    // 15 by 10. Subtracting (5,20) moves the line from (10,25) and (15,28) to (5,5) and (10,8).
    VUXPrintSupportImageBase image(scene.support.Get(), scene.viewpoint.Get(), {20, 20}, {5, 30}, 0, 1);
    float width, height;
    EXPECT_EQ(image.GetSize(width, height), 1);
    EXPECT_EQ(std::pair(width, height), std::pair(15.0f, 10.0f));
    EXPECT_EQ(image.Decode(&generator, parameters), 1);
    EXPECT_THAT(generator.GetCalls("DrawPolyline"), ElementsAre("DrawPolyline (5,5) (10,8)"));
}

TEST_F(SupportImage, LayersOfRepsReachTheGenerator) {
    const auto rep = LineRep({0, 0, 9, 9});
    rep->SetLayerNumber(12);
    scene.Add(rep);
    // This rep has no layer number, and the generator must be told so with -1; otherwise it would
    // stay on layer 12.
    scene.Add(LineRep({0, 0, 9, 5}));
    RecordingGenerator driver(RecordingGenerator::kFullDriver);
    VUXPrintSupportImageBase(scene.support.Get(), scene.viewpoint.Get(), 0, 1).Decode(&driver, parameters);
    EXPECT_THAT(driver.GetCalls("DrvSetDrawLayer"), ElementsAre("DrvSetDrawLayer 12", "DrvSetDrawLayer -1"));
}

TEST_F(SupportImage, PointsAreFilteredOnlyOnRequestAndTheViewpointIsLeftAsFound) {
    const float point[] = {5, 5};
    scene.Add(VUXAdopt(VUX2DPointRep::CreateRep(point)));
    // Filter element 1 suppresses the marker and 2 lets it through. The generator collects over
    // both rounds, so the case without a marker has to come first.
    for (const auto& [element, markers] : {std::pair(1, 0u), std::pair(2, 1u)}) {
        parameters.GetVisuParameters()->SetPrintFilterElement(element);
        VUXPrintSupportImageBase(scene.support.Get(), scene.viewpoint.Get(), 0, 1).Decode(&generator, parameters);
        EXPECT_EQ(generator.GetCalls("DrawMarker").size(), markers);
        // Whatever filters the decoding sets on the shared viewpoint must be gone afterwards, also
        // after the round that filtered.
        EXPECT_THAT(scene.viewpoint->GetRepTypeFilters(), IsEmpty());
        EXPECT_FALSE(scene.viewpoint->GetVisFiltersApplyFlag());
    }
}

TEST_F(SupportImage, EveryImageHoldsItsOwnReferencesAndRegistration) {
    // Serves as manager and as record at once, so registrations and the steps of a record end up
    // in one log in the order in which they happen.
    struct Manager : VUXVisChangeManager, VUXVisChangeRecord {
        void Register(VUXBaseUnknown*) override { log.push_back("+"); }
        void Unregister(VUXBaseUnknown*) override { log.push_back("-"); }
        VUXVisChangeRecord* OpenRecord(VUXBaseUnknown*, const VUXString& iKind, const VUXString& iEvent) override {
            log.push_back((iKind + iEvent).Bytes());
            return this;
        }
        void AddObject(const VUXString& iName, VUXBaseUnknown*) override { log.push_back(iName.Bytes()); }
        void Close() override { log.push_back("closed"); }
        Calls log;
    } manager;
    VUXVisChangeManager::SetChangeManager(&manager);
    FlatScene other;
    {
        const VUXPrintSupportImageBase image(scene.support.Get(), scene.viewpoint.Get(), 0, 1);
        VUXPrintSupportImageBase copy(image);
        // One reference is held by the fixture and one by each image. Assigning another scene to
        // the copy must release its share, hence 2 below, and the end of the block leaves 1.
        EXPECT_EQ(scene.support->GetReferenceCount(), 3u);
        copy = VUXPrintSupportImageBase(other.support.Get(), other.viewpoint.Get(), 0, 1);
        EXPECT_EQ(scene.support->GetReferenceCount(), 2u);
        copy.Decode(&generator, parameters);
    }
    // The manager lives on the stack, so it must be withdrawn before the test ends. Doing it after
    // the block lets the log catch the last two removals.
    VUXVisChangeManager::SetChangeManager(nullptr);
    EXPECT_EQ(scene.support->GetReferenceCount(), 1u);
    EXPECT_EQ(other.support->GetReferenceCount(), 1u);
    // Three constructions register: the image, its copy and the temporary. The assignment adds no
    // entry pair of its own, so three removals balance them, one before the decoding and two at
    // the end of the block.
    EXPECT_THAT(manager.log, ElementsAre("+", "+", "+", "-", "PrintImageDecode", "PrintSupport", "closed", "-", "-"));
}

TEST_F(SupportImage, ViewModesCarryOverByTheRulesOfEachDecoding) {
    struct Case {
        int viewer, wireframe, drawing, facets, hiddenLines;
    };
    // A viewer mode of 0x27 shows the differences. Wireframe gives 0x6, a drawing keeps 0x20 as
    // well and gives 0x26, facets add 0x80 and give 0x86, and hidden lines add 0x10 and give 0x16.
    // Bit 0x1 is dropped by all four.
    const Case cases[] = {
        {0x1, 0xA002, 0xA000, 0x80, 0xA010},
        {0x4, 0x4, 0x4, 0x84, 0xA010},
        {0x10, 0xA002, 0xA002, 0xA082, 0xA010},
        {0x27, 0x6, 0x26, 0x86, 0x16},
        {0x1FFFFF, 0x1FF00E, 0x1FF06E, 0x1FF086, 0x1FA050},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.viewer);
        VUXSupport viewer(1, 1, nullptr);
        // Clears every bit first, so that the mode consists of the bits of the case and nothing
        // from the constructor.
        viewer.SetViewMode(~0, 0);
        viewer.SetViewMode(expected.viewer, 1);
        // Each target starts with the bits of the viewer. A bit that is missing from the expected
        // value was therefore cleared by the function under test.
        VUXSupport wireframe(viewer), drawing(viewer), facets(viewer), hiddenLines(viewer);
        vuxprt::SetWireframeViewMode(viewer, kRenderModeWireframe, true, wireframe);
        vuxprt::SetWireframeViewMode(viewer, kRenderModeDefault, true, drawing);
        vuxprt::SetFacetsViewMode(viewer, facets);
        vuxprt::SetHiddenLinesViewMode(viewer, hiddenLines);
        EXPECT_EQ(wireframe.GetViewMode(), expected.wireframe);
        EXPECT_EQ(drawing.GetViewMode(), expected.drawing);
        EXPECT_EQ(facets.GetViewMode(), expected.facets);
        EXPECT_EQ(hiddenLines.GetViewMode(), expected.hiddenLines);
    }
}

TEST_F(SupportImage, TheHostMayKeepThePrintSupportAndFindsTheJobsSettingsOnIt) {
    struct Factory : VUXSupportAlgorithmFactory {
        // Holds a reference beyond the decoding, as a host might. In the next round the new
        // support replaces the one kept before.
        void SetUpAlgorithms(VUXSupport& ioSupport) override { kept = VUXRetain(&ioSupport); }
        VUXRef<VUXSupport> kept;
    } factory;
    VUXSupport::SetAlgorithmFactory(&factory);
    scene.support->ActivateMirroring(1);
    VUXVisRenderingQualityManager::SetMulticolorCapping(scene.support.Get(), true);
    // A capping of -1 takes over the value of the scene's support, which is on, whereas 0 switches
    // it off for the print.
    for (const auto& [capping, expected] : {std::pair(-1, 1), std::pair(0, 0)}) {
        parameters.GetVisuParameters()->SetMulticolorCapping(capping);
        VUXPrintSupportImageBase(scene.support.Get(), scene.viewpoint.Get(), 0, 1).Decode(&generator, parameters);
        // The count of 1 is that of the factory, so the image has let go of its print support.
        // Mirroring, though active on the scene's support, is not passed on.
        EXPECT_EQ(factory.kept->GetReferenceCount(), 1u);
        EXPECT_EQ(factory.kept->IsMirroringActive(), 0);
        EXPECT_EQ(VUXVisRenderingQualityManager::GetMulticolorCapping(factory.kept.Get()), expected);
    }
    // The factory is a local object, so the pointer to it must not outlast the test.
    VUXSupport::SetAlgorithmFactory(nullptr);
}

TEST_F(SupportImage, ThePrintBackgroundIsWhiteUnlessSetOrSwitchedOff) {
    const auto background = [](const VUXSupport& iSupport) {
        return iSupport.GetOverloadInfiniteEnvironment()->GetBackground();
    };
    VUXPrintSupport support = NewPrintSupport();
    EXPECT_EQ(background(support), kWhitePixel);
    support.SetBackgroungColor(1, 0.5f, 0);
    // Components are scaled by 255 and cut off, not rounded: 0.5 gives 127.5 and becomes 127.
    EXPECT_EQ(background(support), (Pixel{255, 127, 0, 0}));

    VUXPutEnv("QTRPrint_DISABLE_WHITEBG=1");
    VUXPrintSupport assigned = NewPrintSupport();
    EXPECT_EQ(background(assigned), std::nullopt);
    // Assignment brings the background along even where the switch had left none. It is a copy, so
    // the change to black on the next line does not show in it.
    assigned = support;
    support.SetBackgroungColor(0, 0, 0);
    EXPECT_EQ(background(assigned), (Pixel{255, 127, 0, 0}));
}

TEST_F(SupportImage, PolyhedralHiddenLinesNeedTheSwitchAndAModeThatRemovesLines) {
    // Render mode 0 and mode 4 allow the polyhedral way, while mode 5 does not even with the
    // switch on. A switch value of 7 counts as 1.
    const std::tuple<int, int, unsigned> cases[] = {{0, 1, 1}, {4, 7, 1}, {4, 0, 0}, {5, 1, 0}};
    for (const auto& [mode, polyhedric, expected] : cases) {
        parameters.GetVisuParameters()->SetPrintRenderMode(VUXPrintRenderMode{mode});
        parameters.GetVisuParameters()->SetHLRPolyhedric(polyhedric);
        EXPECT_EQ(NewPrintSupport().PolyhedralHLR(), expected) << mode;
    }
}

}  // namespace
}  // namespace vuxtest
