/*
 * Prints and decodes images made of several model pages and checks the result codes together with
 * what reaches the generator, the plug-in or the finished PDF. An image wraps a model; Print sends
 * its pages to a device, while Decode sends them straight to a generator and depends on whether
 * Print has chosen a page before. Small device classes defined inside the tests replace the parts
 * of printing that a test does not need.
 */
#include "host/canvas/model/VUX2DStringStream.h"
#include "model/images/VUXPrintModelImage.h"
#include "printers/device/VUXPrinterDevice.h"
#include "printers/manager/VUXPrinterManager.h"
#include "tests/support/CheckReports.h"
#include "tests/support/FakePlugIn.h"
#include "tests/support/ModelScenes.h"
#include "tests/support/PrintedPage.h"
#include "tests/support/RecordingGenerator.h"
#include "tests/support/RoadFakes.h"

namespace {

using namespace vuxtest;
using testing::ElementsAre;

using ModelImage = RoadTest;

// An empty page that can be told apart by its title in the recorded calls. An invisible one serves
// as a page that cannot be printed.
VUXRef<VUXPrtImageElt> Titled(const char* iTitle, bool iVisible = true) {
    auto page = ModelPage({}, 297, 210);
    page->SetTitle(iTitle);
    page->SetVisible(iVisible);
    return page;
}

TEST_F(ModelImage, IsAsLargeAsItsFirstPage) {
    const auto page = ModelPage({}, 30, 20);
    // Doubles the page and also swaps its axes. The size follows the scale alone: 30 by 20 becomes
    // 60 by 40, not 40 by 60. The second page, 297 by 210, has no influence.
    page->SetMatrix({0, 2, 2, 0});
    float width = 0, height = 0;
    EXPECT_EQ(VUXPrintModelImage(ModelOf({page, Titled("")}).Get()).GetSize(width, height), 1);
    EXPECT_EQ(std::pair(width, height), std::pair(60.0f, 40.0f));
}

TEST_F(ModelImage, BeginsAndEndsTheGeneratorOnceWhicheverPagesAreNull) {
    // In the output, [ and ] stand for the beginning and the end, and | for a new page. Null pages
    // are skipped without a page break, wherever they are. The invisible page stops printing with
    // -1 after its page break, so no end follows; a model with nothing to print does not even
    // begin.
    const std::tuple<VUXRef<VUXPrtModel>, int, const char*> cases[] = {
        {ModelOf({Titled("a")}), 1, "[]"},
        {ModelOf({Titled("a"), Titled("b"), Titled("c")}), 1, "[||]"},
        {ModelOf({nullptr, Titled("a"), nullptr, Titled("b"), nullptr}), 1, "[|]"},
        {ModelOf({Titled("a"), Titled("b", false), Titled("c")}), -1, "[|"},
        {ModelOf({nullptr}), 0, ""},
        {nullptr, 0, ""},
    };
    for (const auto& [model, result, output] : cases) {
        EXPECT_EQ(VUXPrintModelImage(model.Get()).Print(&_device, _parameters, 1), result) << output;
        EXPECT_EQ(Output(), output);
    }
    EXPECT_EQ(VUXPrintModelImage(ModelOf({Titled("a")}).Get()).Print(nullptr, _parameters, 1), 0);
}

TEST_F(ModelImage, DecodesEveryPageUntilPrintingHasChosenOne) {
    VUXPrintModelImage image(ModelOf({Titled("a"), Titled("b")}).Get());
    RecordingGenerator generator(RecordingGenerator::kPublicOperations);
    EXPECT_EQ(image.Decode(&generator, _parameters), 1);
    EXPECT_THAT(generator.Take(), testing::IsSupersetOf({"Begin \"a\"", "StartNewPage", "End"}));

    // With 0 as its last argument, Print settles on one page, and decoding afterwards draws just
    // "b", without a page break.
    image.Print(&_device, _parameters, 0);
    EXPECT_EQ(image.Decode(&generator, _parameters), 1);
    EXPECT_THAT(generator.GetCalls("Begin"), ElementsAre("Begin \"b\""));
    EXPECT_THAT(generator.GetCalls("StartNewPage"), ElementsAre());
}

TEST_F(ModelImage, DecodingFailsWhenTheModelCannotBeDrawn) {
    CheckReports reports;
    RecordingGenerator generator;
    const auto model = ModelOf({Titled("a", false)});
    // An invisible page is no obstacle to decoding, unlike printing.
    EXPECT_EQ(VUXPrintModelImage(model.Get()).Decode(&generator, _parameters), 1);
    EXPECT_EQ(VUXPrintModelImage(model.Get()).Decode(nullptr, _parameters), 0);
    VUX2DStringStream unreadable;
    // Reading from an empty stream leaves the model without a usable list of pages, which the next
    // call reports.
    model->Read(unreadable);
    EXPECT_EQ(VUXPrintModelImage(model.Get()).Decode(&generator, _parameters), 0);
    // Covers the whole test: the null generator above is refused without a report.
    EXPECT_THAT(reports.TakeExpressions(), ElementsAre("prImagesList"));
}

TEST_F(ModelImage, FitsThePaperToEachPageOnRequest) {
    RecordingGenerator generator;
    struct Device : VUXPrintDevice {
        explicit Device(VUXPrintGenerator& ioGenerator) { SetGenerator(&ioGenerator); }
        // Begin succeeds without a real printer, and the pages go straight to the recording
        // generator.
        int Begin(const VUXPrintParameters&) override { return 1; }
        void End() override {}
    } device(generator);
    _parameters.SetImageFormatUse(1);
    ASSERT_EQ(VUXPrintModelImage(ModelOf({ModelPage({}), Titled("")}).Get()).Print(&device, _parameters, 1), 1);
    // The parameters hold the form of the page drawn last, 297 wide by 210 high, which is A4 in
    // landscape.
    EXPECT_EQ(generator._parameters.GetCurrentForm().GetName(), "A4 ISO");
    EXPECT_EQ(generator._parameters.GetCurrentForm().GetOrientation(), kOrientationLandscape);
}

TEST_F(ModelImage, GoesToThePlugInForAnExternalPrinterWhenThatIsAllowed) {
    setenv("VUXPrintPlugIn", "PlugIn", 1);
    PlugIn::Register();
    VUXPrinter printer;
    printer.SetExternal();
    struct Device : VUXPrinterDevice {
        using VUXPrinterDevice::VUXPrinterDevice;
        // Records that the ordinary way was taken and then declines, so no document is started.
        int Begin(const VUXPrintParameters&) override {
            events.push_back("Begin");
            return 0;
        }
    } device(&printer);
    VUXPrintModelImage image(ModelOf({Titled("a")}).Get());
    image.SetDescription("plan");

    EXPECT_EQ(image.Print(&device, _parameters, 1), 1);
    // Any failure of the plug-in is final: Print gives 0 and does not fall back to the device.
    // That is why Begin appears just once below, for the last call, whose 0 rules the plug-in out.
    PlugIn::answer = 5;
    EXPECT_EQ(image.Print(&device, _parameters, 1), 0);
    EXPECT_EQ(image.Print(&device, _parameters, 0), 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("plan mapped 0", "plan mapped 0", "Begin"));
}

TEST_F(ModelImage, PrintsPageByPageOnAPrinter) {
    const auto second = ModelPage({ModelBox(15, 25, 25, 30, kModelBlue)});
    // Doubles the second page, so its box from (15, 25) to (25, 30) is expected on paper from (30,
    // 50) to (50, 60).
    second->SetMatrix({2, 0, 0, 2});
    VUXPrintModelImage image(ModelOf({ModelPage({ModelBox(20, 30, 60, 50)}), second}).Get());
    const std::string path = SandboxPath("pages.pdf");
    VUXPrinterDevice device(VUXPrinterManager::GetPrinterList()[1], path);
    ASSERT_EQ(image.Print(&device, _parameters, 1), 1);

    ASSERT_EQ(PrintedPage::CountPages(path), 2);
    const PrintedPage one(path, 1, 3), two(path, 2, 3);
    EXPECT_TRUE(one.Ink()->IsNear({20, 30, 60, 50}, 1)) << *one.Ink();

    EXPECT_TRUE(two.Ink()->IsNear({30, 50, 50, 60}, 1)) << *two.Ink();
    // The middle of that doubled box.
    EXPECT_EQ(two.At(40, 55), (PageColor{0, 0, 255}));
}

}  // namespace
