/*
 * Runs print jobs through the fixture's device and checks the return value, the events that the
 * fakes push and the bracketed text of the writer. Small host objects each offer one interface,
 * and a Composite joins several of them, so a test chooses the route of a job by the parts it puts
 * together. Both fixture names are aliases of RoadTest, so the tests share the same _device,
 * _parameters, _writer and event list. The order of the events matters as much as their content,
 * since it shows when EndPrint follows a page.
 */
#include <cstdlib>

#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "framework/images/VUXPrintMultiPageImage.h"
#include "framework/images/VUXPrintPixelImage.h"
#include "framework/interfaces/VUXIPrintDraftingInformations.h"
#include "framework/interfaces/VUXIPrintDraftingSVGInformations.h"
#include "framework/interfaces/VUXIPrintable.h"
#include "framework/interfaces/VUXIPrintableDrafting.h"
#include "framework/interfaces/VUXIPrintables.h"
#include "tests/support/RoadFakes.h"

namespace {

using namespace vuxtest;
using testing::ElementsAre;
using PrintRoad = RoadTest;
using MultiPageImage = RoadTest;

/// Makes an implementation of an interface answer the query for it.
template <class Interface>
struct Offering : Interface {
    VUXMetaClass* GetMetaObject() const override { return Interface::MetaObject(); }
};

/// A host object that offers the interfaces of its parts.
class Composite : public VUXBaseUnknown {
public:
    // Takes no reference on the parts, so they must outlive the composite; the tests declare them
    // first for that reason.
    Composite(std::initializer_list<VUXBaseUnknown*> iParts) : _parts(iParts) {}

    // Asks the parts in their order and stops at the first that answers S_OK. The pointer comes
    // from that part, so the reference taken by the caller is counted on the part and not on the
    // composite. The composite's own base class is never asked.
    HRESULT QueryInterface(const IID& iId, void** oInterface) override {
        for (VUXBaseUnknown* part : _parts) {
            if (part->QueryInterface(iId, oInterface) == S_OK) return success;
        }
        return E_NOINTERFACE;
    }

    // Replaces the S_OK of a part in the answer. With S_FALSE a test can tell a caller that
    // compares with S_OK from one that accepts any success code.
    HRESULT success = S_OK;

private:
    std::vector<VUXBaseUnknown*> _parts;
};

// Drafting object that hands out one preset image and notes the clip mode and the ratio it meets.
// A null image plays an object with nothing to print.
struct Sheet : Offering<VUXIPrintableDrafting> {
    explicit Sheet(VUXPrintImage* iImage) : image(iImage) {}

    VUXPrintImage* CreatePrintableImage(int iClipMode) override {
        events.push_back("clip " + std::to_string(iClipMode));
        // The ratio has to be read here, while the job runs: it is expected to be 0 again after
        // printing, so a later look could not show what the page was given.
        ratio = VUXPrintPropertiesManager::GetStrokeFontPrintRatio();
        // The caller gets a reference of its own to release, while the sheet itself only borrows
        // the image.
        return VUXRetain(image).Detach();
    }
    HRESULT EndPrint() override {
        events.push_back("EndPrint");
        return S_OK;
    }
    HRESULT GetSheetName(VUXUnicodeString&) override { return E_NOTIMPL; }
    HRESULT GetSheetSize(float&, float&) override { return E_NOTIMPL; }
    HRESULT IsDetailSheet(int&) override { return E_NOTIMPL; }

    VUXPrintImage* image;
    // No test expects a negative ratio, so this value would show that CreatePrintableImage was not
    // reached.
    double ratio = -1;
};

struct Ratio : Offering<VUXIPrintDraftingInformations> {
    HRESULT GetStandardName(VUXUnicodeString&) override { return E_NOTIMPL; }
    // Writes 0.25 even when the status is a failure, so a caller that uses the value without
    // looking at the status is found out.
    HRESULT GetStrokeFontPrintRatio(double& oRatio) override {
        oRatio = 0.25;
        return status;
    }

    HRESULT status = S_OK;
};

struct Album : Offering<VUXIPrintables> {
    VUXPrintImage* CreatePrintableImage(int iIndex, int iWholeDocument) override {
        events.push_back("image " + std::to_string(iIndex) + (iWholeDocument ? " whole" : " part"));
        // Each call makes a new page and leaves its only reference to the caller.
        return new NamedPage("photo");
    }
    HRESULT EndPrint() override {
        events.push_back("EndPrint");
        return S_OK;
    }
    HRESULT GetImageCount(int&) override { return E_NOTIMPL; }
    HRESULT GetImageName(int, VUXUnicodeString&) override { return E_NOTIMPL; }
    HRESULT GetCurrentIndex(int& oIndex) override {
        // An index other than 0 or 1 shows that the current image is printed and not simply the
        // first one.
        oIndex = 4;
        return S_OK;
    }
};

// Serves both ends of the transfer: beside a page it supplies the text "layers", and inside a
// generator it records the text that arrives.
struct SvgNote : Offering<VUXIPrintDraftingSVGInformations> {
    HRESULT SetSVGInformations(VUXUnicodeString& iText) override {
        events.push_back("note '" + iText.Bytes() + "'");
        return S_OK;
    }
    HRESULT GetSVGInformations(VUXUnicodeString& oText) override {
        oText = "layers";
        return S_OK;
    }
};

TEST_F(PrintRoad, AnImageIsPrintableThroughItsTie) {
    EXPECT_EQ(VUXIPrintable::ClassId(), (GUID{0x7CDB403C, 0x8578, 0, {0x02, 0x80, 0x03, 0x0B, 0xA6, 0, 0, 0}}));
    NamedPage page("/plans/hull");
    _parameters.SetBanner("$NAME");
    EXPECT_EQ(_device.Print(&page, _parameters), 1);
    EXPECT_EQ(Output(), "[/plans/hull]");
    // $NAME stands for the last part of the page's path, so "/plans/hull" gives "hull".
    EXPECT_EQ(page.parameters.GetBanner(), "hull");
    EXPECT_EQ(_writer->GetDrawingSize(), std::pair(297.f, 210.f));
    // The page lives on the stack and must be back at its own single reference once the job is
    // over.
    EXPECT_EQ(page.GetReferenceCount(), 1u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() / "print.log"));
}

TEST_F(PrintRoad, NothingToPrintAnswersZero) {
    VUXBaseUnknown unprintable;
    VUXListPtrVUXPrintImage nulls{nullptr, nullptr};
    // The casts choose the overload, which a bare nullptr could not do.
    EXPECT_EQ(_device.Print(static_cast<VUXBaseUnknown*>(nullptr), _parameters), 0);
    EXPECT_EQ(_device.Print(static_cast<VUXListPtrVUXPrintImage*>(nullptr), _parameters), 0);
    EXPECT_EQ(_device.Print(&unprintable, _parameters), 0);
    // A list that holds only null entries counts as nothing to print, just like a null list.
    EXPECT_EQ(_device.Print(&nulls, _parameters), 0);
    EXPECT_EQ(_device.PrintCGMv4(nullptr, _parameters), 0);
    EXPECT_EQ(NamedPage("a").Print(static_cast<VUXPrintDevice*>(nullptr), _parameters), 0);
}

TEST_F(PrintRoad, FitsThePaperToTheImageWhenAsked) {
    _parameters.SetImageFormatUse(1);
    // Scale and rotation get unusual values here so that the checks below can prove they are put
    // back to 1 and to no rotation.
    _parameters.SetScale(3);
    _parameters.SetRotation(kRotation90);
    NamedPage a4("a");
    NamedPage odd("b");
    odd.width = 500;
    odd.height = 400;
    VUXListPtrVUXPrintImage list{&odd};
    _device.Print(&a4, _parameters);
    _device.Print(&list, _parameters);

    VUXPrintForm landscapeA4;
    landscapeA4.SetOrientation(kOrientationLandscape);
    EXPECT_EQ(a4.parameters.GetCurrentForm(), landscapeA4);
    // The form keeps the shorter side as its width and leaves the turn to the orientation: an
    // image of 500 by 400 gives a form of 400 by 500 in landscape. No standard form has that size,
    // hence the name USER.
    EXPECT_EQ(odd.parameters.GetCurrentForm(), VUXPrintForm("USER", 400, 500, kUnitMillimetre, kOrientationLandscape));
    float margins[4];
    a4.parameters.GetMargins(margins[0], margins[1], margins[2], margins[3]);
    EXPECT_THAT(margins, testing::Each(0));
    EXPECT_EQ(a4.parameters.GetScale(), 1);
    EXPECT_EQ(a4.parameters.GetMapToPaper(), 2);
    EXPECT_EQ(a4.parameters.GetRotation(), kRotation0);
}

TEST_F(PrintRoad, AListIsOneJobThatStopsAtAFailingPage) {
    NamedPage a("a"), b("b"), c("c");
    // The null entries at both ends must not count as pages, or a would not be the first and c
    // would not be the last.
    VUXListPtrVUXPrintImage list{nullptr, &a, &b, &c, nullptr};
    EXPECT_EQ(_device.Print(&list, _parameters), 1);
    // The number tells the place of the page in the job: 1 for the first, 2 for a later one, and 4
    // added for the last. So c gets 2 + 4 = 6, and a page that is alone in its job gets 1 + 4 = 5.
    EXPECT_THAT(TakeEvents(), ElementsAre("a:1", "b:2", "c:6"));
    EXPECT_EQ(Output(), "[a|b|c]");

    b.result = -1;
    EXPECT_EQ(_device.Print(&list, _parameters), -1);
    // The closing bracket is missing because the job is given up at b, and c is not started.
    EXPECT_EQ(Output(), "[a|b");
}

TEST_F(PrintRoad, DraftingComesFirstWithItsClipModeAndRatio) {
    NamedPage page("sheet"), other("other");
    Sheet sheet(&page);
    Ratio ratio;
    Album album;
    // The plain page and the album stand before the sheet, so the order of the parts cannot be
    // what makes drafting win.
    Composite object{&other, &album, &sheet, &ratio};
    _parameters.GetVisuParameters()->SetClipToSheet(0);
    EXPECT_EQ(_device.Print(&object, _parameters), 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("clip 0", "sheet:5", "EndPrint"));
    EXPECT_EQ(sheet.ratio, 0.25);
    // The ratio is set for the duration of the job only and must not leak into the next one.
    EXPECT_EQ(VUXPrintPropertiesManager::GetStrokeFontPrintRatio(), 0);

    // Without an image the job answers 0, yet EndPrint still follows each CreatePrintableImage.
    sheet.image = nullptr;
    ratio.status = E_FAIL;
    // Without visualisation parameters there is no clip setting to read, and the clip mode is 1.
    // The sheet format area then turns it into 2.
    _parameters.SetVisuParameters(nullptr);
    EXPECT_EQ(_device.Print(&object, _parameters), 0);
    _parameters.SetArea(kAreaSheetFormat);
    _device.Print(&object, _parameters);
    EXPECT_THAT(TakeEvents(), ElementsAre("clip 1", "EndPrint", "clip 2", "EndPrint"));
    // The failed status outweighs the 0.25 that was written along with it.
    EXPECT_EQ(sheet.ratio, 0);
    EXPECT_EQ(sheet.GetReferenceCount(), 1u);
}

TEST_F(PrintRoad, ADocumentPrintsItsCurrentImageAndIsTimed) {
    setenv("VUXDevelopmentStage", "1", 1);
    setenv("VUXPrintImagePerfo", "1", 1);
    Album album;
    testing::internal::CaptureStderr();
    EXPECT_EQ(_device.Print(&album, _parameters), 1);
    // The time differs from run to run, so the pattern fixes only its form, with six decimals.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("\nVUXPrintImagePerfo : VUXPrintDevice::Print : CPU CreatePrintableImage "
                                      "VUXIPrintables = [0-9]+\\.[0-9]{6} s\n"));
    EXPECT_THAT(TakeEvents(), ElementsAre("image 4 whole", "photo:5", "EndPrint"));
}

TEST_F(PrintRoad, OnlyTheMultiPageImageTakesAnySuccessOfAQuery) {
    Album album;
    Composite hesitant{&album};
    // S_FALSE is a success code but differs from S_OK. The device turns such an object down, while
    // the multi-page image prints it.
    hesitant.success = S_FALSE;
    EXPECT_EQ(_device.Print(&hesitant, _parameters), 0);
    VUXPrintMultiPageImage job;
    job.AddImage(&hesitant, &_parameters);
    EXPECT_EQ(job.Print(&_device, _parameters), 1);
    // The reference that came along with S_FALSE has been released on both routes.
    EXPECT_EQ(album.GetReferenceCount(), 1u);
}

struct ViewKeeper : BracketWriter {
    // Stores a span on the caller's array and copies nothing, so that array must still exist when
    // the calls are examined.
    void DefineViews(ViewRectangle* iSheets, int iCount) override { calls.emplace_back(iSheets, iCount); }

    std::vector<std::span<ViewRectangle>> calls;
};

TEST_F(PrintRoad, HandsOverTheViewsOfADraftingDocument) {
    setenv("PDF_MULTIVIEW_SUPPORT", "", 1);
    ViewKeeper keeper;
    VUXPrintFileDevice device(_path, &keeper);
    // All of these streams must let the page print, whatever becomes of the views. The unfinished
    // object leads to no call, and the bare array leads to a call without sheets.
    for (const char* json : {R"({"sheets": [{"sheetName": "One", "views": [{}, {"viewName": "Front",
                                 "boundingRectangle": {"x0": "-100", "y0": "2", "x1": "60", "y1": "4"}}]}, 7]})",
                             "", "{\"sheets\": [", "[]"}) {
        NamedPage page("a");
        page.SetAdditionalDataJSONStream(json);
        EXPECT_EQ(page.Print(&device, _parameters), 1);
    }
    ASSERT_EQ(keeper.calls.size(), 2u);
    EXPECT_TRUE(keeper.calls[1].empty());
    const auto sheets = keeper.calls[0];
    // The 7 is no object but still takes its place as a sheet without views.
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].name, "One");
    EXPECT_EQ(sheets[1].childCount, 0);
    ASSERT_EQ(sheets[0].childCount, 2);
    // The view without any fields keeps its place too, so Front has index 1. The coordinates stay
    // texts as they were read.
    const auto& view = sheets[0].children[1];
    EXPECT_THAT((std::vector{view.name, view.x0, view.y0, view.x1, view.y1}),
                ElementsAre("Front", "-100", "2", "60", "4"));
}

TEST_F(PrintRoad, LeavesTheViewsUnreadWithoutTheSwitch) {
    ViewKeeper keeper;
    VUXPrintFileDevice device(_path, &keeper);
    NamedPage page("a");
    // The stream is valid JSON, so unreadable text cannot be the reason why no call arrives.
    page.SetAdditionalDataJSONStream("{}");
    page.Print(&device, _parameters);
    EXPECT_TRUE(keeper.calls.empty());
}

TEST_F(PrintRoad, APixelImageIsOneBitmap) {
    const auto pixels = VUXAdopt(VUXPixelImage::Create(1000, 500, kPixelGrey));
    pixels->SetXPixelSize(0.1f);
    pixels->SetYPixelSize(0.1f);
    {
        // The last argument decides about ownership: with 1 the image takes over the reference
        // handed in, with 0 it only borrows the pixels.
        VUXPrintPixelImage owner(VUXRetain(pixels.Get()).Detach(), nullptr, 1);
        VUXPrintPixelImage borrower(pixels.Get(), "Screen", 0);
        VUXPrintPixelImage copy = owner;
        // One reference each for pixels, owner and copy; the borrower adds none.
        EXPECT_EQ(pixels->GetReferenceCount(), 3u);
        EXPECT_EQ(copy.GetDescription(), "Raster");
        VUXListPtrVUXPrintImage list{&copy, &borrower};
        EXPECT_EQ(_device.Print(&list, _parameters), 1);
    }
    EXPECT_EQ(Output(), "[bitmap|bitmap]");
    // 1000 pixels of 0.1 make a width of 100, and 500 make a height of 50.
    EXPECT_EQ(_writer->GetDrawingSize(), std::pair(100.f, 50.f));
    EXPECT_EQ(pixels->GetReferenceCount(), 1u);
}

TEST_F(MultiPageImage, BeginsAndEndsTheGeneratorOnceWhicheverObjectIsBlank) {
    // A minus sign is an object without an image. In "-b-" the only real page is neither the first
    // nor the last object, yet the output must be opened before it and closed after it. In "--"
    // nothing may be opened at all.
    const struct {
        std::string pages;
        const char* output;
    } cases[] = {{"abc", "[a|b|c]"}, {"-bc", "[b|c]"}, {"a-c", "[a|c]"}, {"ab-", "[a|b]"}, {"-b-", "[b]"}, {"--", ""}};
    Sheet blank(nullptr);
    for (const auto& [pages, output] : cases) {
        VUXPrintMultiPageImage job;
        for (const char name : pages) {
            // The local reference ends with each round of the loop, so the job has to keep the
            // page alive until it is printed.
            const auto page = VUXMakeRef<NamedPage>(std::string(1, name).c_str());
            job.AddImage(name == '-' ? static_cast<VUXBaseUnknown*>(&blank) : page.Get(), &_parameters);
        }
        EXPECT_EQ(_device.Print(&job, _parameters), *output ? 1 : 0) << pages;
        EXPECT_EQ(Output(), output);
    }
}

TEST_F(MultiPageImage, AFailingPageIsCleanedAndStopsTheJob) {
    NamedPage bad("bad", -1), never("never");
    Sheet sheet(&bad);
    Ratio ratio;
    Composite object{&sheet, &ratio};
    VUXPrintMultiPageImage job;
    job.AddImage(&object, &_parameters);
    job.AddImage(&never, &_parameters);
    EXPECT_EQ(job.Print(&_device, _parameters), -1);
    // EndPrint must follow the failed page as well, and the second page leaves no event.
    EXPECT_THAT(TakeEvents(), ElementsAre("clip 1", "bad:1", "EndPrint"));
    EXPECT_EQ(VUXPrintPropertiesManager::GetStrokeFontPrintRatio(), 0);
    EXPECT_EQ(Output(), "[bad");
}

TEST_F(MultiPageImage, GivesEachPageItsParametersAndItsNote) {
    struct NoteTaker : BracketWriter {
        HRESULT QueryInterface(const IID& iId, void** oInterface) override {
            // Passes the queries on to the note, so the generator itself offers the interface for
            // SVG texts.
            return note.QueryInterface(iId, oInterface);
        }
        SvgNote note;
    } generator;
    VUXPrintFileDevice device(_path, &generator);
    NamedPage a("a"), b("b");
    SvgNote note;
    Composite annotated{&a, &note};
    VUXPrintParameters second;
    second.SetBanner("$NAME");

    VUXPrintMultiPageImage job;
    float width = 0;
    float height = 0;
    // A job without pages has no size to report, and a page without parameters is refused.
    EXPECT_EQ(job.GetSize(width, height), 0);
    EXPECT_EQ(job.AddImage(&a, nullptr), 0);
    job.SetDescription("folder");
    job.AddImage(&annotated, &_parameters);
    job.AddImage(&b, &second);
    EXPECT_EQ(job.GetSize(width, height), 1);
    EXPECT_EQ(width, 297);
    // Prints a copy, so the pages, their parameters and the description must all survive copying.
    EXPECT_EQ(VUXPrintMultiPageImage(job).Print(&device, _parameters), 1);
    // The second page offers no note, but the generator is told so before it prints; otherwise the
    // note of the first page would remain in force.
    EXPECT_THAT(TakeEvents(), ElementsAre("note 'layers'", "a:1", "note ''", "b:6"));
    // Within a job $NAME is the description of the job and not the name of the page.
    EXPECT_EQ(b.parameters.GetBanner(), "folder");
}

TEST_F(MultiPageImage, OnlyALaterPageMayFallBackOnTheJobsParameters) {
    NamedPage a("a"), b("b");
    VUXListPtrVUXPrintImage list{&a, &b};
    // Opens up the inherited page list so that the test can take away the parameters of single
    // pages.
    struct Job : VUXPrintMultiPageImage {
        using VUXPrintMultiPageImage::_pages;
        using VUXPrintMultiPageImage::VUXPrintMultiPageImage;
    } job(&list, VUXPrintParameters());
    // Set after the job was built with default parameters, so a scale of 3 can reach a page only
    // through the call of Print.
    _parameters.SetScale(3);

    job._pages.back().parameters.Reset();
    EXPECT_EQ(job.Print(&_device, _parameters), 1);
    EXPECT_EQ(a.parameters.GetScale(), 1);
    EXPECT_EQ(b.parameters.GetScale(), 3);
    // The first page has nothing to fall back on, and the whole job answers 0.
    job._pages.front().parameters.Reset();
    EXPECT_EQ(job.Print(&_device, _parameters), 0);
}

TEST_F(MultiPageImage, FailsWithoutAGenerator) {
    VUXPrintStream stream(_path, "CGM");
    VUXPrintFileDevice device;
    device.SetFile(&stream);
    NamedPage a("a");
    VUXListPtrVUXPrintImage list{&a, nullptr};
    EXPECT_EQ(VUXPrintMultiPageImage(&list, _parameters).Print(&device, _parameters), 0);
    // The lack of a generator must be noticed before the stream is opened.
    EXPECT_FALSE(stream.is_open());
}

}  // namespace
