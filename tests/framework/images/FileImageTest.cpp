/*
 * Prints images that come from files or memory buffers through a fake interpreter, LetterReader,
 * and compares the written output as text. In that text brackets enclose a job and a bar separates
 * pages. The fixture registers the reader for CGM in the dictionary, from which the images obtain
 * their interpreter by language; other tests register it under further names. The reader also
 * records whether it was asked to measure or to draw, so tests can check the order of both passes.
 */
#include "framework/images/VUXPrintFileImage.h"
#include "framework/images/VUXPrintMultiPageFileImage.h"
#include "host/kernel/VUXDictionary.h"
#include "tests/support/RoadFakes.h"

namespace {

using namespace vuxtest;
using testing::ElementsAre;

/// Reads a file in which each letter is a page that is 10 mm wider than the one before. "!" cannot be drawn.
class LetterReader : public VUXPrintInterpreter {
public:
    explicit LetterReader(std::string iPages) : VUXPrintInterpreter("LETTERS"), _pages(std::move(iPages)) {}

    static void* Create(void* iStream) {
        // The cast to the base class comes first because the pointer travels as void* and can only
        // be turned back into the type it had before. An unreadable stream gives a reader without
        // pages.
        return static_cast<VUXPrintInterpreter*>(
            new LetterReader(static_cast<VUXPrintInputStream*>(iStream)->ReadAll().value_or("")));
    }

    int GetPageCount(unsigned int& oCount) override {
        oCount = _pages.size();
        return 1;
    }
    int SetCurrentPage(unsigned int iPage) override {
        // The extents belong to one page, so a change of page discards them and the new page is
        // measured afresh.
        if (iPage != _currentPage) _xMin = _xMax = _yMin = _yMax = 0;
        return VUXPrintInterpreter::SetCurrentPage(iPage);
    }
    int GetTitle(VUXUnicodeString& oTitle) override {
        oTitle = "page " + std::to_string(_currentPage);
        return 1;
    }
    int Replay(VUXPrintGenerator* iGenerator, const VUXPrintParameters&) override {
        // Page 0 means that no page was chosen, and the first one is replayed.
        const unsigned int page = std::max(_currentPage, 1u);
        if (page > _pages.size()) return 0;
        iGenerator->MoveTo(5, 5);
        // Page 3 goes from x = 5 to 35 and is thus 30 mm wide; each page is 20 mm high.
        iGenerator->LineTo(5 + 10.0f * page, 25);
        // A BracketWriter as generator means that the page is drawn; any other one only measures
        // it.
        auto* writer = dynamic_cast<BracketWriter*>(iGenerator);
        events.push_back(writer ? "draw" : "measure");
        if (writer) writer->Out() << _pages[page - 1];
        // "!" fails only when drawn, after it has been written, so it passes the measurement and
        // still shows in the output.
        return !writer || _pages[page - 1] != '!';
    }

private:
    std::string _pages;
};

class FileImage : public RoadTest {
protected:
    FileImage() { VUXFillDictionary::Register("VUXPrintCGMInterpreter", "CgmInterpreter", LetterReader::Create); }
};

TEST_F(FileImage, IsMeasuredOnceAndReplayedBetweenBeginAndEnd) {
    const std::string path = WriteFile("plan.cgm", "p");
    VUXPrintFileImage image(path.c_str(), "CGM");
    EXPECT_EQ(_device.Print(&image, _parameters), 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("measure", "draw"));
    EXPECT_EQ(Output(), "[p]");
    EXPECT_EQ(_writer->GetDrawingSize(), std::pair(10.f, 20.f));
    EXPECT_EQ(_writer->GetTitle(), "page 0");
    EXPECT_EQ(image.GetDescription(), path.c_str());
}

TEST_F(FileImage, ChoosesItsReaderByLanguage) {
    const struct {
        const char *language, *className, *library;
    } cases[] = {{"PS", "VUXPrintEPSInterpreter", "PostscriptInterpreter"},
                 {"HP-GL", "VUXPrintHPGL2Interpreter", "Hpgl2Interpreter"},
                 {"HPGL2", "VUXPrintHPGL2Interpreter", "Hpgl2Interpreter"},
                 {"SVG", "VUXPrintSVGInterpreter", "SvgInterpreter"},
                 {"TIFF", "VUXPrintPixelInterpreter", "RasterInterpreter"}};
    for (const auto& [language, className, library] : cases) {
        VUXFillDictionary::Register(className, library, LetterReader::Create);
        VUXUnicodeString title;
        EXPECT_EQ(VUXPrintFileImage("p", 1, language).GetTitle(title), 1) << language;
        // Only the TIFF reader has had its page set to 1 by the time the title is read.
        EXPECT_EQ(title, language == std::string("TIFF") ? "page 1" : "page 0");
        // Leaves a factory that yields no reader, so the next language cannot succeed through this
        // registration.
        VUXFillDictionary::Register(className, library, [](void*) -> void* { return nullptr; });
    }

    // This factory receives the path and not a stream. The path thus serves as the pages, and the
    // first, "k", is printed.
    VUXFillDictionary::Register("VUXPrintKSVGInterpreter", "KsvgInterpreter", [](void* iPath) -> void* {
        return static_cast<VUXPrintInterpreter*>(new LetterReader(static_cast<VUXUnicodeString*>(iPath)->Bytes()));
    });
    EXPECT_EQ(VUXPrintFileImage("k.ksvg", "KSVG").Print(&_device, _parameters), 1);
    EXPECT_EQ(Output(), "[k]");
}

TEST_F(FileImage, WithoutAReaderHasNoSizeAndPrintsNothing) {
    // A missing file, an empty buffer, a language with no reader registered, and the language
    // "NULL".
    VUXPrintFileImage images[] = {{"missing.cgm", "CGM"}, {"p", 0, "CGM"}, {"p", 1, "PS"}, {"p", 1, "NULL"}};
    for (VUXPrintFileImage& image : images) {
        // Starts at 1 so that the check below proves that a failed call still writes zeros.
        float width = 1;
        float height = 1;
        EXPECT_EQ(image.GetSize(width, height), 0);
        EXPECT_EQ(width + height, 0);
        EXPECT_EQ(image.Print(&_device, _parameters), 0);
        EXPECT_EQ(Output(), "");
    }
    EXPECT_EQ(images[1].GetDescription(), "Incore CGM");
    EXPECT_EQ(images[1].GetInputStream(), nullptr);
}

TEST_F(FileImage, CopiesOutliveTheCallersBufferAndEachOther) {
    auto bytes = std::make_unique<char>('m');
    auto original = std::make_unique<VUXPrintFileImage>(bytes.get(), 1, "CGM");
    *bytes = 'x';
    // Changing and then freeing the byte shows that the image made its own copy in the
    // constructor.
    bytes.reset();
    VUXPrintFileImage copy = *original;
    VUXPrintFileImage assigned("other", "NULL");
    assigned = *original;
    original.reset();

    VUXListPtrVUXPrintImage list{&copy, &assigned};
    EXPECT_EQ(_device.Print(&list, _parameters), 1);
    EXPECT_EQ(Output(), "[m|m]");
    // The assignment also replaces the path, so "other" does not remain.
    EXPECT_EQ(assigned.GetPath(), " ");
}

TEST_F(FileImage, PrintsAllItsPagesOrTheCurrentOne) {
    VUXPrintMultiPageFileImage image(WriteFile("book.cgm", "abc"), "CGM");
    // The second job shows that the first leaves no page selected and no size behind. The drawing
    // is as wide as its widest page, the third.
    for (int job = 0; job < 2; ++job) {
        EXPECT_EQ(_device.Print(&image, _parameters), 1);
        EXPECT_EQ(Output(), "[a|b|c]");
        EXPECT_EQ(_writer->GetDrawingSize(), std::pair(30.f, 20.f));
    }
    for (const auto& [page, output] : {std::pair{2, "[b]"}, {0, "[a]"}}) {
        // Once a page is set, only that page is printed, and a copy of the image keeps the choice.
        // Setting 0 prints the first page; it does not go back to printing all.
        image.SetCurrentPage(page);
        EXPECT_EQ(VUXPrintMultiPageFileImage(image).Print(&_device, _parameters), 1);
        EXPECT_EQ(Output(), output);
    }
}

TEST_F(FileImage, AFailingPageEndsTheDeviceAndAnUnreadableFileSparesTheNextJob) {
    EXPECT_EQ(VUXPrintMultiPageFileImage("", 0, "CGM").Print(&_device, _parameters), 0);
    EXPECT_EQ(VUXPrintMultiPageFileImage("a!c", 3, "CGM").Print(&_device, _parameters), 0);
    // The empty buffer has written nothing at all. In the second job the failing page ends the
    // output, so neither "c" nor the closing bracket follows.
    EXPECT_EQ(Output(), "[a|!");
}

TEST_F(FileImage, APageThatLostItsOutputFailsTheJobThoughTheNextPagesBeginAnew) {
    struct Flaky : BracketWriter {
        void DrvEnd() override {
            BracketWriter::DrvEnd();
            // Fails the first time only, so the first page is lost while the later ones succeed.
            if (std::exchange(fails, false)) ReportFailure();
        }
        bool fails = true;
    };
    /// Its pages begin and end the generator each.
    struct Leaflets : VUXPrintMultiPageFileImage {
        using VUXPrintMultiPageFileImage::VUXPrintMultiPageFileImage;
        int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters, unsigned short) override {
            // Drops the third argument and calls the two-argument Decode, which begins and ends
            // the generator for each page.
            return VUXPrintMultiPageFileImage::Decode(iGenerator, iParameters);
        }
    } leaflets(WriteFile("leaflets.cgm", "abc"), "CGM");
    const auto generator = VUXMakeRef<Flaky>();
    VUXPrintFileDevice device(_path, generator.Get());

    // The later pages begin the generator anew, but the failure of the first must still reach the
    // result. The last check shows that it does not carry over into the next job.
    EXPECT_EQ(leaflets.Print(&device, _parameters), 0);
    EXPECT_EQ(Output(), "[a][b][c]");
    EXPECT_EQ(leaflets.Print(&device, _parameters), 1);
}

}  // namespace
