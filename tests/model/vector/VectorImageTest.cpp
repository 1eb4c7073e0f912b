/*
 * Checks the vector image through its whole life: opening by file suffix, sharing through a cache,
 * storing in a document, and showing as a rep placed on a sheet. Small generated SVG drawings with
 * a single line make the expected boxes easy to work out. The helpers turn sizes, boxes, matrices
 * and stored records into plain values, so each test changes one thing and compares numbers. Files
 * are written to the sandbox, and several tests overwrite or delete them afterwards to show where
 * a picture really comes from.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/kernel/VUXDictionary.h"
#include "host/kernel/VUXStreamer.h"
#include "host/scene/reps/VUXRepContainer.h"
#include "model/vector/VUX2DImageVectorRep.h"
#include "model/vector/VectorImageCache.h"
#include "tests/support/RecordingGenerator.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Scenes.h"

namespace vuxtest {
namespace {

using Image = VUXRef<VUXVectorImage>;
using Floats = std::vector<float>;

constexpr float kOrigin[] = {0, 0};

// The tolerance is absolute, and both lists must have the same length.
auto Near(const Floats& iValues) { return testing::Pointwise(testing::FloatNear(0.02f), iValues); }

/// 50 mm high, with a line across its middle.
std::string Drawing(int iWidth = 100) {
    const std::string width = std::to_string(iWidth);
    // The view box repeats the size in millimetres, so one drawing unit is one millimetre and the
    // line is drawn at {0, width, 25, 25}.
    return "<svg width='" + width + "mm' height='50mm' viewBox='0 0 " + width + " 50'><line y1='25' x2='" + width +
           "' y2='25' stroke='red'/></svg>";
}

Image Open(const std::string& iPath, int iUseCache = 0) {
    return VUXAdopt(VUXVectorImage::CreateFromFile(iPath, iUseCache));
}

Image OpenDrawing() { return Open(WriteFile("drawing.svg", Drawing())); }

Floats SizeOf(const VUXVectorImage& iImage) {
    // The values start at zero, so an image that reports no size gives {0, 0}.
    Floats size(2);
    iImage.GetWidthAndHeight(size[0], size[1]);
    return size;
}

// The box lists both x limits and then both y limits.
Floats DrawnBoxOf(const VUXVectorImage& iImage) { return BoxOf(VUX2DImageVectorRep(kOrigin, &iImage, nullptr)); }

// The order is the image of the x axis, that of the y axis, then the origin; a rep that changes
// nothing gives {1, 0, 0, 1, 0, 0}.
Floats MatrixOf(const VUX2DBagRep& iRep) {
    VUXMathVector2Df u, v;
    VUXMathPoint2Df origin;
    iRep.GetMatrix()->GetComponents(u, v, origin);
    return {u.x, u.y, v.x, v.y, origin.x, origin.y};
}

// The count is given apart from the bytes, so a test can announce more than it supplies, or -1 for
// none.
VUXStreamer Record(int iKind, int iCount, std::string_view iBytes = {}) {
    VUXStreamer record;
    record.WriteInt(iKind);
    record.WriteInt(iCount);
    record.WriteBytes(iBytes);
    return record;
}

std::string Streamed(VUXVectorImage& ioImage) {
    VUXStreamer document;
    ioImage.Stream(document, 0);
    return document.GetBytes();
}

// The record is taken by value because reading needs a streamer that can change, while callers
// pass constants and temporaries.
void UnStream(VUXVectorImage& ioImage, VUXStreamer iRecord) { ioImage.UnStream(iRecord); }

TEST(VectorImage, KnowsFilesByTheirLowerCaseSuffix) {
    // These kinds are one higher than those in stored records, where SVG is 4 and PS is 3. A known
    // suffix is enough to get an image: none of these files exists, which is why the size is 0 and
    // no version follows "CGM ".
    const std::tuple<const char*, int, const char*> kCases[] = {
        {"a.cgm", 1, "CGM "}, {"a.gl", 2, "HP-GL"}, {"a.gl2", 3, "HPGL2"}, {"a.ps", 4, "PS"}, {"a.svg", 5, "SVG"},
        {"a.CGM", 0, ""},     {".svg", 0, ""},      {"a.png", 0, ""},      {"", 0, ""}};
    for (const auto& [path, kind, format] : kCases) {
        EXPECT_EQ(VUXVectorImage::IsValidVectorFile(path), kind) << path;
        const Image image = Open(path, 1);
        ASSERT_EQ(image != nullptr, kind != 0) << path;
        if (!image) continue;
        float width = 0, height = 0;
        EXPECT_EQ(image->GetSize(width, height), 0) << path;
        EXPECT_EQ(image->GetFormat(), format);
    }
}

TEST(VectorImage, AsksTheCgmReaderForTheVersionOfFilesAndRecords) {
    struct CgmReader : VUXPrintInterpreter {
        CgmReader() : VUXPrintInterpreter("CGM") {}
        int Replay(VUXPrintGenerator*, const VUXPrintParameters&) override { return 1; }
        int GetVersion(unsigned int& oVersion) override {
            oVersion = 3;
            return 1;
        }
    };
    // The cast to the base comes before the conversion to void*, since a void pointer may only be
    // turned back into the type it was made from.
    VUXFillDictionary::Register("VUXPrintCGMInterpreter", "CgmInterpreter",
                                [](void*) -> void* { return static_cast<VUXPrintInterpreter*>(new CgmReader); });
    EXPECT_EQ(Open(WriteFile("a.cgm", "cgm"))->GetFormat(), "CGM 3");
    VUXPrintFileImage buffer("cgm", 3, "CGM");
    VUXVectorImage image(buffer);
    // An image made from a buffer does not give the version; it appears once the same bytes have
    // been read as a record.
    EXPECT_EQ(image.GetFormat(), "CGM");
    UnStream(image, Record(0, 3, "cgm"));
    EXPECT_EQ(image.GetFormat(), "CGM 3");
}

TEST(VectorImage, CopiesKeepThePictureWhateverItsNameAndDescription) {
    // The suffix is unknown here, so the picture can be recognised only by the format named beside
    // it. At scale 2 the line at height 25 and 100 long becomes {0, 200, 50, 50}.
    VUXPrintFileImage file(WriteFile("drawing.xml", Drawing()).c_str(), "SVG");
    file.SetDescription("Front view");
    VUXVectorImage image(file);
    image.SetScale(2);
    VUXVectorImage copy;
    copy = image;
    EXPECT_THAT(DrawnBoxOf(copy), Near({0, 200, 50, 50}));
}

TEST(VectorImage, MeasuresOnlyA2DRep) {
    const auto line = LineRep({1, 2, 11, 8});
    VUXVectorImage image(line.Get());
    // The line spans 10 by 6, and the reported size is 4 larger in each direction.
    EXPECT_THAT(SizeOf(image), Near({14, 10}));
    EXPECT_EQ(image.GetFormat(), "NRF");
    EXPECT_EQ(image.CreateSubImage(0, 0, 1, 1), nullptr);
    EXPECT_FALSE(VUX2DImageVectorRep(kOrigin, &image, nullptr).GetChildren().empty());

    VUXRepContainer container;
    container.AddChild(*line);
    VUXVectorImage shapeless(&container);
    // The odd starting values show that a failed measurement leaves its arguments alone.
    float width = 7, height = 7;
    EXPECT_EQ(shapeless.GetSize(width, height), 0);
    EXPECT_EQ(width, 7);
    EXPECT_TRUE(VUX2DImageVectorRep(kOrigin, &shapeless, nullptr).GetChildren().empty());
}

// The cache

TEST(VectorImageCache, ServesAFileWhileItsFirstImageLives) {
    const std::string path = WriteFile("a.svg", Drawing(10));
    Image first = Open(path, 1);
    // The file changes between the two openings, so the width tells which content an image holds.
    // The second opening still shows the old width of 10, and the new one of 20 appears once the
    // first image is gone.
    WriteFile("a.svg", Drawing(20));
    const Image cached = Open(path, 1);
    EXPECT_NE(cached, first);
    EXPECT_EQ(cached, Open(path, 1));

    first.Reset();
    EXPECT_THAT(SizeOf(*Open(path, 1)), Near({20, 50}));
    EXPECT_THAT(DrawnBoxOf(*cached), Near({0, 10, 25, 25}));
}

TEST(VectorImageCache, ReleasesItsImagesAtExit) {
    struct Witness final : VUXVectorImage {
        ~Witness() override { WriteFile("released", "yes"); }
    };
    InChildProcess([] {
        vuxprt::VectorImageCache::Instance().Add("witness.svg", VUXMakeRef<Witness>());
        const Image first = Open(WriteFile("a.svg", Drawing(10)), 1);
        // Exit runs the destructors of static objects but not of local ones, so the witness can be
        // destroyed only by the cache letting go of it.
        std::exit(0);  // While the first image lives, and so its file is still cached.
    });
    EXPECT_EQ(ReadFile(SandboxPath("released")), "yes");
}

TEST(VectorImageCache, NeverChangesAnImageThatItGaveOut) {
    std::vector<std::string> paths;
    std::vector<Image> firsts, cached;
    for (int i = 0; i < 6; ++i) {
        paths.push_back(WriteFile(std::to_string(i) + ".svg", Drawing(10 + i)));
        firsts.push_back(Open(paths[i], 1));
        cached.push_back(Open(paths[i], 1));
    }
    // The sixth took the first one's place. The last place is then vacated, and one in the middle.
    firsts[4].Reset();
    firsts[2].Reset();
    // The kept files are checked before the others are reopened, since those openings may take
    // places in the cache.
    for (const int kept : {1, 3, 5}) EXPECT_EQ(Open(paths[kept], 1), cached[kept]);
    for (const int gone : {0, 2, 4}) {
        const Image fresh = Open(paths[gone], 1);
        EXPECT_NE(fresh, cached[gone]);
        EXPECT_THAT(SizeOf(*fresh), Near({10.0f + gone, 50}));
    }
    for (int i = 0; i < 6; ++i) EXPECT_THAT(DrawnBoxOf(*cached[i]), Near({0, 10.0f + i, 25, 25}));
}

// Documents

TEST(VectorImageRecord, CarriesTheFileItself) {
    const std::string record = Streamed(*OpenDrawing());
    EXPECT_EQ(record, Record(4, Drawing().size(), Drawing()).GetBytes());
    EXPECT_EQ(record.substr(0, 4), std::string("\4\0\0\0", 4));
    // With the file gone, the picture read below can come only from the record.
    std::filesystem::remove(SandboxPath("drawing.svg"));

    VUXVectorImage image;
    // Reading a record drops the placement the image had: the box below is that of an unturned
    // drawing.
    image.SetRotation(30);
    UnStream(image, VUXStreamer(record));
    EXPECT_EQ(image.GetFormat(), "SVG");
    EXPECT_THAT(DrawnBoxOf(image), Near({0, 100, 25, 25}));
    EXPECT_EQ(Streamed(image), record);
}

TEST(VectorImageRecord, IsWrittenEvenWithoutBytes) {
    VUXPrintFileImage raster("bytes", 5, "PNG"), streamless("", 0, "PS");
    VUXVectorImage blank, unlisted(raster), empty(streamless);
    // A blank image and one of an unlisted format both write kind 0, the number CGM uses, with a
    // count of -1.
    EXPECT_EQ(Streamed(blank), Record(0, -1).GetBytes());
    EXPECT_EQ(Streamed(unlisted), Record(0, -1).GetBytes());
    EXPECT_EQ(Streamed(empty), Record(3, -1).GetBytes());
    EXPECT_EQ(Streamed(*Open("absent.svg")), Record(4, -1).GetBytes());
}

TEST(VectorImageRecord, WithoutItsBytesChangesNothing) {
    const auto line = LineRep({0, 0, 10, 6});
    VUXVectorImage image(line.Get());
    // The missing counts, the one byte too few, the enormous count and the record that ends after
    // its kind must all leave the old rep in place. A rep record with a count of 0 is different:
    // it clears the picture, as checked after the loop.
    for (const VUXStreamer& record : {Record(4, -1), Record(4, 0), Record(4, 4, "abc"), Record(5, 0x7FFFFFFF, "abc"),
                                      VUXStreamer(std::string("\5\0\0\0", 4))}) {
        UnStream(image, record);
        EXPECT_EQ(image.GetRep(), line.Get());
        EXPECT_THAT(SizeOf(image), Near({14, 10}));
    }
    UnStream(image, Record(5, 0));
    EXPECT_EQ(image.GetRep(), nullptr);
}

TEST(VectorImageRecord, OfAnUnknownKindIsPassedOverAndLeavesNoPicture) {
    const Image image = OpenDrawing();
    VUXStreamer document = Record(7, 3, "abc");
    document.WriteInt(42);
    // The document itself is passed, not a copy as in the helper, because the next number must be
    // read from where the record ended. Skipping the wrong number of bytes would spoil the 42.
    image->UnStream(document);
    EXPECT_EQ(document.ReadInt(), 42);
    EXPECT_THAT(SizeOf(*image), Near({0, 0}));
    EXPECT_EQ(image->GetFormat(), "");
}

TEST(VectorImageRecord, GivesTheFirstRepOfAContainerAndKeepsItAlive) {
    VUXRepContainer container;
    container.AddChild(*LineRep({0, 0, 10, 6}));
    container.AddChild(*LineRep({0, 0, 99, 99}));
    VUXVectorImage stored(&container);
    Image image = OpenDrawing();
    UnStream(*image, VUXStreamer(Streamed(stored)));
    VUXVectorImage copy(*image);
    // The copy must hold the rep by itself once the image it came from is released.
    image.Reset();
    EXPECT_EQ(copy.GetFormat(), "NRF");
    EXPECT_THAT(SizeOf(copy), Near({14, 10}));
    EXPECT_THAT(BoxOf(*static_cast<VUX2DRep*>(copy.GetRep())), Near({0, 10, 0, 6}));
}

// The rep

TEST(ImageVectorRep, PlacesThePictureAtItsAnchor) {
    const Image image = OpenDrawing();
    image->SetWidthAndHeight(200, 50);
    constexpr float kAnchor[] = {3, 4};
    VUX2DImageVectorRep rep(kAnchor, image.Get(), nullptr);
    // The drawing is 100 wide and is asked to be 200, so x doubles and y stays. Shifted by the
    // anchor, the line runs from 3 to 203 at height 25 + 4 = 29.
    EXPECT_THAT(MatrixOf(rep), Near({2, 0, 0, 1, 3, 4}));
    EXPECT_THAT(BoxOf(rep), Near({3, 203, 29, 29}));

    const VUX2DImageVectorRep copy(rep);
    rep.GetVectorImage()->SetRotation(90);
    rep.Modify(kOrigin);
    // The stretch applies after the turn, along the sheet's axes: (x, y) turns to (-y, x) and then
    // becomes (-2y, x). The copy made earlier has an image of its own, so it keeps its old place
    // and a rotation of 0.
    EXPECT_THAT(MatrixOf(rep), Near({0, 1, -2, 0, 0, 0}));
    EXPECT_EQ(rep.GetChildren().size(), 1U);
    EXPECT_THAT(BoxOf(copy), Near({3, 203, 29, 29}));
    EXPECT_EQ(copy.GetVectorImage()->GetRotation(), 0);
}

TEST(ImageVectorRep, ShowsOnlyTheViewportOfASubImage) {
    const Image image = OpenDrawing();
    // The four numbers are the lower and upper limits in the whole picture's coordinates, not a
    // corner and a size, and the part keeps its position: the line is cut to 10 to 80. Reversed
    // limits, or 51 in a height of 50, give null.
    EXPECT_THAT(DrawnBoxOf(*VUXAdopt(image->CreateSubImage(10, 5, 80, 45))), Near({10, 80, 25, 25}));
    EXPECT_EQ(image->CreateSubImage(20, 0, 10, 50), nullptr);
    EXPECT_EQ(image->CreateSubImage(0, 0, 10, 51), nullptr);
}

TEST(ImageVectorRep, PrintsAgainWithNewProperties) {
    VUXPrintRepProperties properties;
    properties.SetPriority(9);
    VUX2DImageVectorRep rep(kOrigin, OpenDrawing().Get(), nullptr);
    rep.SetRepProperties(properties);
    // The new properties replace the printed content instead of adding to it. The check also
    // protects the indexing below.
    ASSERT_EQ(rep.GetChildren().size(), 1U);
    const auto& lines = dynamic_cast<const VUX2DCustomRep&>(*rep.GetChildren()[0]->GetChildren()[0]);
    EXPECT_EQ(lines.GetGA(0).GetPriority(), 9U);
}

TEST(ImageVectorRep, StaysEmptyAndSoundWithoutAPicture) {
    VUX2DImageVectorRep none(kOrigin, nullptr, nullptr);
    none.SetRepProperties({});
    none.Modify(kOrigin);
    EXPECT_TRUE(none.GetChildren().empty());
    EXPECT_THAT(MatrixOf(VUX2DImageVectorRep(kOrigin, Open("absent.svg").Get(), nullptr)), Near({1, 0, 0, 1, 0, 0}));
}

TEST(ImageVectorRep, IsFilledEveryTimeByTheCanvas) {
    // When this returns true, the test has already run with the variable set, and this pass has
    // nothing left to do.
    if (RerunsWithEnvironment({{"VUX2DENGINE_ENABLE", "1"}})) return;
    VUX2DImageVectorRep rep(kOrigin, OpenDrawing().Get(), nullptr);
    rep.Modify(kOrigin);
    // Each refill must replace the earlier content, so the count stays at one after a change of
    // place or of properties.
    EXPECT_EQ(rep.GetChildren().size(), 1U);
    rep.SetRepProperties({});
    EXPECT_EQ(rep.GetChildren().size(), 1U);
}

}  // namespace
}  // namespace vuxtest
