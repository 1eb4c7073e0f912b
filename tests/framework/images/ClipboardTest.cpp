/*
 * Renders one small drawing into the clipboard formats and reads the resulting memory blocks,
 * bitmaps and metafiles back. Each test takes ownership of what it gets and has to release it,
 * since the fixture checks after each test that no Windows handle is left open. Rendering a
 * metafile picture also changes the image: later prints use the picture's pens until another
 * format is requested. Two of the tests depend on that state and on the order of their calls.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "framework/images/VUXPrintPixelImage.h"
#include "host/windows/SpoolerControl.h"
#include "host/windows/SystemServices.h"
#include "tests/support/DrawnImage.h"
#include "tests/support/EmfFile.h"

namespace vuxtest {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// 100 by 50 mm: a blue lower left quarter and a line that is white on the screen.
void Draw(VUXPrintGenerator& g) {
    g.DefineColor(1, 0, 0, 1);
    g.DefineColor(2, 1, 1, 1);
    g.SelectFillColor(1);
    g.FillRectangle(0, 0, 50, 25);
    g.SelectDrawColor(2);
    g.SetDrawWidth(2);
    g.DrawLine(60, 40, 90, 40);
}

/// A bitmap from the clipboard.
struct Dib {
    BITMAPINFOHEADER header;
    std::vector<std::uint32_t> pixels;

    /// As 0xRRGGBB, counted from the bottom left.
    std::uint32_t At(int iX, int iY) const { return pixels.at(iY * header.biWidth + iX); }
};

// Copies the block and frees it, so the handle is invalid afterwards. The header takes 44 bytes,
// of which BITMAPINFOHEADER covers the first 40; pixels of four bytes each follow.
Dib TakeDib(HGLOBAL iBlock) {
    const auto* const bytes = static_cast<const BYTE*>(GlobalLock(iBlock));
    Dib dib = {};
    std::memcpy(&dib.header, bytes, sizeof dib.header);
    EXPECT_EQ(GlobalSize(iBlock), 44 + dib.header.biSizeImage);
    dib.pixels.resize(dib.header.biSizeImage / 4);
    std::memcpy(dib.pixels.data(), bytes + 44, dib.header.biSizeImage);
    // GlobalUnlock returns FALSE once the lock count reaches zero, so this also shows that the
    // renderer left no lock of its own.
    EXPECT_FALSE(GlobalUnlock(iBlock));
    GlobalFree(iBlock);
    return dib;
}

class Clipboard : public testing::Test {
protected:
    // Runs while the image still exists, so handles that the image itself kept would be counted as
    // well.
    void TearDown() override { EXPECT_EQ(vuxhost::OpenWindowsHandles(), 0); }

    /// Whether printing on a device context uses the pens of a metafile picture.
    bool PrintsAsPicture() {
        // Records the print in an enhanced metafile in memory and looks for records that create a
        // pen.
        const HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(image.Print(dc, MM_HIMETRIC), 1);
        return EmfFile::Take(CloseEnhMetaFile(dc)).Count(kEmfCreatePen) > 0;
    }

    DrawnImage image{100, 50, Draw};
};

TEST_F(Clipboard, DibHoldsThePixelsOfTheScreen) {
    // Twice the size: 200 by 100 mm at 96 pixels to the inch.
    const Dib dib = TakeDib(image.RenderFormat(CF_DIB, 0));
    EXPECT_EQ(dib.header.biSize, 44u);
    // 200 / 25.4 * 96 is 755.9 and 100 / 25.4 * 96 is 377.95; both are cut, not rounded.
    EXPECT_EQ(dib.header.biWidth, 755);
    EXPECT_EQ(dib.header.biHeight, 377);
    EXPECT_EQ(dib.At(0, 0), 0x0000FFu);
    // The blue quarter ends at half the size, near x = 377 and y = 188. These three probes lie
    // just inside it, to its right and above it.
    EXPECT_EQ(dib.At(375, 186), 0x0000FFu);
    EXPECT_EQ(dib.At(380, 186), 0xFFFFFFu);
    EXPECT_EQ(dib.At(375, 191), 0xFFFFFFu);
    // This is the point (75, 40) mm in the middle of the line, which was defined as white but
    // arrives as black on the white ground.
    EXPECT_EQ(dib.At(566, 302), 0u);
}

TEST_F(Clipboard, BitmapHasTheSizeThatTheFactorGives) {
    const auto bitmap = static_cast<HBITMAP>(image.RenderFormat(CF_BITMAP, 0.5f));
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    // Without a pixel buffer GetDIBits only fills in the header, for which biSize must be set
    // beforehand.
    EXPECT_TRUE(GetDIBits(nullptr, bitmap, 0, 0, nullptr, &info, DIB_RGB_COLORS));
    // Half of 100 by 50 mm: 50 / 25.4 * 96 is 188.98 and 25 / 25.4 * 96 is 94.5, cut again.
    EXPECT_EQ(info.bmiHeader.biWidth, 188);
    EXPECT_EQ(info.bmiHeader.biHeight, 94);
    DeleteObject(bitmap);
}

TEST_F(Clipboard, PixelImageKeepsItsPixels) {
    constexpr unsigned char kPixels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    // The image has its top row first and the bitmap its bottom row, so the result starts with the
    // bytes 10, 11, 12. Factor 0 does not enlarge a pixel image. The array stays with the caller
    // and must outlive the picture.
    VUXPrintPixelImage picture(new VUXPixelImage(3, 2, kPixelRGB, kPixels, kCallerKeepsPixels), nullptr, 1);
    EXPECT_THAT(TakeDib(picture.RenderFormat(CF_DIB, 0)).pixels,
                ElementsAre(0x0A0B0C, 0x0D0E0F, 0x101112, 0x010203, 0x040506, 0x070809));
}

TEST_F(Clipboard, PictureIsRecordedInTenthsAndColoursLaterPrints) {
    EXPECT_FALSE(PrintsAsPicture());
    // Both pictures are rendered before the loop starts. The second call takes no factor and
    // doubles the size.
    for (const auto& [block, factor] :
         {std::pair(image.RenderFormat(CF_METAFILEPICT, 1), 1), {image.RenderToMetaFile(L"unused"), 2}}) {
        EXPECT_EQ(GlobalSize(block), 24u);
        const METAFILEPICT picture = *static_cast<METAFILEPICT*>(GlobalLock(block));
        // The metafile is a separate object, so its handle in the copy stays valid after the block
        // is freed.
        GlobalFree(block);
        // Extents are in hundredths of a millimetre, so 100 mm is 10000, while the records below
        // count tenths.
        EXPECT_THAT((std::array{picture.mm, picture.xExt, picture.yExt}),
                    ElementsAre(8, 10000 * factor, 5000 * factor));
        const EmfFile records = EmfFile::Take(picture.hMF);
        // The negative height makes y point upwards, with the origin at the lower edge; the line
        // then ends at (90, 40) mm as (900, 400).
        EXPECT_THAT(records.Only(kEmfWindowExt).Ints(8, 2), ElementsAre(1000 * factor, -500 * factor));
        EXPECT_THAT(records.Only(kEmfWindowOrg).Ints(8, 2), ElementsAre(0, 500 * factor));
        EXPECT_THAT(records.Only(kEmfLineTo).Ints(8, 2), ElementsAre(900 * factor, 400 * factor));
    }
    EXPECT_TRUE(PrintsAsPicture());
    // Even a request for a format that is not rendered ends the use of the picture's pens.
    EXPECT_EQ(image.RenderFormat(5, 1), nullptr);
    EXPECT_FALSE(PrintsAsPicture());
}

TEST_F(Clipboard, EnhancedMetafileIsFullSizeWhateverTheFactor) {
    const EmfFile emf = EmfFile::Take(static_cast<HENHMETAFILE>(image.RenderFormat(CF_ENHMETAFILE, 3)));
    const EmfEntry header = emf.Only(kEmfHeader);
    // The header stores the length of the description at byte 60 and its offset at byte 64. The s
    // suffix keeps both closing nulls in the comparison.
    EXPECT_EQ(header.Text(header.At(64), header.At(60)), u"OBRIX L5 Enhanced Metafile Generator\0\0"s);
    EXPECT_THAT(emf.Only(kEmfLineTo).Ints(8, 2), ElementsAre(9000, 4000));
}

TEST_F(Clipboard, WhatCannotBeRenderedIsNull) {
    DrawnImage empty(0, 0, Draw);
    for (const UINT format : {CF_BITMAP, CF_METAFILEPICT, CF_DIB}) EXPECT_EQ(empty.RenderFormat(format, 0), nullptr);
    EXPECT_EQ(image.RenderFormat(CF_BITMAP, 1e30f), nullptr);
    // At 96 pixels to the inch this would be 377952 by 188976 pixels, or about 286 billion bytes,
    // more than the 32-bit biSizeImage can express.
    EXPECT_EQ(image.RenderFormat(CF_DIB, 1000), nullptr);
    EXPECT_EQ(image.Print(HDC{}, MM_HIMETRIC), 0);
    // Makes the rendering fail midway; the handle count in TearDown then shows whether everything
    // acquired before was released.
    vuxhost::FailWindowsCall(vuxhost::WindowsCall::kGetDIBits);
    EXPECT_EQ(image.RenderFormat(CF_DIB, 1), nullptr);
}

TEST_F(Clipboard, BannerOnADeviceContextNamesTheImage) {
    // Rendered only for its effect on the image, which is in picture mode afterwards. The block is
    // freed inside the lambda and the metafile here.
    DeleteMetaFile([&] {
        const HGLOBAL block = image.RenderToMetaFile(nullptr);
        const HMETAFILE metafile = static_cast<METAFILEPICT*>(GlobalLock(block))->hMF;
        GlobalFree(block);
        return metafile;
    }());
    image.SetDescription("Bracket");
    VUXPrintParameters parameters;
    parameters.SetBanner("$NAME");
    parameters.SetBannerPosition(kBannerTop);

    // After a picture the text is native, and so can be read back.
    const HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(image.Print(dc, parameters, MM_HIMETRIC), 1);
    const EmfEntry text = EmfFile::Take(CloseEnhMetaFile(dc)).Only(kEmfText);
    // The text record keeps its character count at byte 44 and the offset of the string at byte
    // 48.
    EXPECT_EQ(text.Text(text.At(48), text.At(44)), u"Bracket");
}

}  // namespace
}  // namespace vuxtest
