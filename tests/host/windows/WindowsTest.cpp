/*
 * Exercises the host's Windows calls for spooling, printing, drawing and metafiles, and judges
 * them by what they leave behind: spooled files, ink on a printed page, pixels of a bitmap,
 * records of a metafile or text on standard error. Printing tests go through StartDocument, which
 * opens a context and its first page, and must end the document before a file may exist. Drawing
 * tests share a fixture whose logical y axis points up, so expectations read like ordinary
 * geometry. Printers installed by a test and calls made to fail are shared state that the later
 * steps of that test depend on.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "host/windows/ClassLibrary.h"
#include "host/windows/SpoolerControl.h"
#include "host/windows/SystemServices.h"
#include "host/windows/system/WideText.h"
#include "tests/support/EmfFile.h"
#include "tests/support/PrintedPage.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

using namespace vuxhost;
using testing::ElementsAre;

// Not const, because OpenPrinterW takes a writable pointer to the name.
WideString gPdfPrinter = u"Microsoft Print to PDF";

void FillBox(HDC iDC, int iLeft, int iTop, int iRight, int iBottom) {
    const POINT corners[] = {{iLeft, iTop}, {iRight, iTop}, {iRight, iBottom}, {iLeft, iBottom}};
    // PolyPolygon takes an array of corner counts; the address of this constant serves as an array
    // of one.
    constexpr INT kCount = 4;
    // Without a pen the ink ends exactly at the box, with no outline widening it. The brush is
    // whatever the caller has selected.
    SelectObject(iDC, GetStockObject(NULL_PEN));
    PolyPolygon(iDC, corners, &kCount, 1);
}

// Returns true once the first page is open. With an empty path the document gets no output name
// and goes to the spool directory; otherwise it is written to that path. Each step runs only if
// the one before it succeeded.
bool StartDocument(CDC& ioDC, const std::string& iPath, const DEVMODEW* iMode = nullptr) {
    // Held in a local because the document description below keeps just a pointer to its
    // characters.
    const WideString path = ToWide(iPath);
    const DOCINFOW document = {sizeof document, u"Drawing", iPath.empty() ? nullptr : path.c_str(), nullptr, 0};
    return ioDC.Attach(CreateDCW(nullptr, gPdfPrinter.c_str(), nullptr, iMode)) && ioDC.StartDocW(&document) > 0 &&
           ioDC.StartPage() > 0;
}

TEST(Spooler, ListsPrintersOnceItIsGivenRoom) {
    InstallPrinter({.name = "Plotter", .local = false});
    constexpr DWORD kAll = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD needed = 0, count = 0;
    // The first call has no room and must fail, but it still reports the number of bytes that the
    // second call needs.
    EXPECT_FALSE(EnumPrintersW(kAll, nullptr, 4, nullptr, 0, &needed, &count));
    std::vector<BYTE> buffer(needed);
    ASSERT_TRUE(EnumPrintersW(kAll, nullptr, 4, buffer.data(), needed, &needed, &count));
    ASSERT_EQ(count, 2u);
    const PRINTER_INFO_4W& plotter = reinterpret_cast<PRINTER_INFO_4W*>(buffer.data())[1];
    EXPECT_EQ(ToUtf8(plotter.pPrinterName), "Plotter");
    EXPECT_EQ(plotter.Attributes & PRINTER_ATTRIBUTE_LOCAL, 0u);

    // Exactly enough room: "Plotter,win" has 11 characters and the terminator is the twelfth. The
    // returned length leaves the terminator out.
    WCHAR device[12];
    // Given in lower case, but read back below as it was installed.
    SetProfilePrinter("plotter");
    EXPECT_EQ(GetProfileStringW(u"windows", u"device", u",,,", device, std::size(device)), 11u);
    EXPECT_EQ(ToUtf8(device), "Plotter,win");
    RemoveAllPrinters();
    GetProfileStringW(u"windows", u"device", u",,,", device, std::size(device));
    EXPECT_EQ(ToUtf8(device), ",,,");
}

TEST(Spooler, RawDocumentLandsOnlyWhenItIsEnded) {
    DOC_INFO_1W document = {};
    char bytes[] = "IN;PU;";
    // The unfinished document has to come first, since the finished one leaves a file and the
    // directory would no longer be empty.
    for (const bool ends : {false, true}) {
        HANDLE printer = nullptr;
        ASSERT_TRUE(OpenPrinterW(gPdfPrinter.data(), &printer, nullptr));
        ASSERT_TRUE(StartDocPrinterW(printer, 1, reinterpret_cast<BYTE*>(&document)));
        EXPECT_TRUE(WritePrinter(printer, bytes, 6, nullptr));
        if (ends) EndDocPrinter(printer);
        ClosePrinter(printer);
        EXPECT_EQ(std::filesystem::is_empty(SpoolDirectory()), !ends);
    }
    ASSERT_EQ(SpooledJobs().size(), 1u);
    EXPECT_EQ(ReadFile(SpooledJobs()[0].file), "IN;PU;");
}

TEST(PrinterContext, PageHasTheModesPaperAndAnUnprintableBand) {
    // At 254 dots per inch a pixel is a tenth of a millimetre, the unit of the mode's paper sizes,
    // so the numbers carry over directly. Landscape turns 500 by 800 into 800 by 500. The bands
    // are left 50, top 30, right 20 and bottom 10, which leaves 500 - 30 - 10 = 460 rows and 800 -
    // 50 - 20 = 730 columns, or 73 mm.
    InstallPrinter({.dotsPerInch = 254, .unprintable = {50, 30, 20, 10}});
    DEVMODEW mode = {};
    // Windows reads just those members of the mode whose flags are set here.
    mode.dmFields = DM_PAPERWIDTH | DM_PAPERLENGTH | DM_ORIENTATION;
    mode.dmPaperWidth = 500;
    mode.dmPaperLength = 800;
    mode.dmOrientation = DMORIENT_LANDSCAPE;
    CDC dc;
    ASSERT_TRUE(StartDocument(dc, "", &mode));
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), 800);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 460);
    EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 73);

    CBrush black;
    black.Attach(CreateSolidBrush(0));
    SelectObject(dc.m_hDC, black.m_hObject);
    // Far larger than the page, so that the ink found later shows where the printable area ends.
    FillBox(dc.m_hDC, -1000, -1000, 1000, 1000);
    dc.EndPage();
    dc.StartPage();
    // The second page has not been ended by the caller, yet it counts as one of the two pages.
    ASSERT_GT(dc.EndDoc(), 0);

    const SpooledJob job = SpooledJobs().at(0);
    EXPECT_EQ(job.file.parent_path(), SandboxDirectory() / "state/vuxprt/spool");
    EXPECT_EQ(PrintedPage::CountPages(job.file), 2);
    const PrintedPage page(job.file);
    EXPECT_NEAR(page.Width(), 80, 0.01);
    // In millimetres from the lower left corner: 5 at the left, 1 at the bottom, 80 - 2 = 78 at
    // the right and 50 - 3 = 47 at the top.
    EXPECT_TRUE(page.Ink().value().IsNear({5, 1, 78, 47}, 0.15)) << *page.Ink();
}

TEST(PrinterContext, DocumentThatIsNotWholeLeavesNoFile) {
    const std::string path = SandboxPath("broken.pdf");
    for (const WindowsCall call : {WindowsCall::kStartPage, WindowsCall::kEndPage, WindowsCall::kEndDoc}) {
        CDC dc;
        ASSERT_TRUE(StartDocument(dc, path));
        // Set after StartDocument, whose own StartPage has to succeed; the failure then hits the
        // calls below.
        FailWindowsCall(call);
        dc.EndPage();
        dc.StartPage();
        EXPECT_LE(dc.EndDoc(), 0);
        EXPECT_FALSE(std::filesystem::exists(path));
        // Cleared before the next pass, or a failing StartPage would already stop StartDocument
        // there.
        FailWindowsCall(call, false);
    }
    {
        // One document is dropped without being ended, the other is written to a device that
        // refuses data as if the disk were full.
        CDC abandoned, full;
        ASSERT_TRUE(StartDocument(abandoned, path));
        ASSERT_TRUE(StartDocument(full, "/dev/full"));
        EXPECT_LE(full.EndDoc(), 0);
    }
    // Checked outside the block, because the abandoned document is dropped when its context is
    // destroyed.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(OpenWindowsHandles(), 0);
    EXPECT_TRUE(SpooledJobs().empty());
}

/// A bitmap of 40 by 40 pixels whose logical y runs upwards from its bottom.
class UprightBitmap : public testing::Test {
protected:
    static constexpr int kSide = 40;

    UprightBitmap() {
        _context.CreateCompatibleDC(nullptr);
        dc = _context.m_hDC;
        _bitmap.Attach(CreateCompatibleBitmap(dc, kSide, kSide));
        SelectObject(dc, _bitmap.m_hObject);
        // Extents count only in a scalable mapping mode. With extent -1 and origin 40 in y, the
        // device row is 40 - y, so logical 40 is the top edge and 0 the bottom.
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExtEx(dc, 1, -1, nullptr);
        SetWindowOrgEx(dc, 0, kSide, nullptr);
    }

    /// As 0xRRGGBB, from the bottom row up.
    std::vector<std::uint32_t> Pixels() const {
        std::vector<std::uint32_t> pixels(kSide * kSide);
        // A positive height asks for rows from the bottom up, which matches the logical y axis.
        BITMAPINFO info = {{sizeof info.bmiHeader, kSide, kSide, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
        GetDIBits(dc, static_cast<HBITMAP>(_bitmap.m_hObject), 0, kSide, pixels.data(), &info, DIB_RGB_COLORS);
        return pixels;
    }

    /// Whether there is ink well inside each quarter, counter-clockwise from the upper right.
    std::array<bool, 4> InkedQuarters() const {
        std::array<bool, 4> inked = {};
        const std::vector<std::uint32_t> pixels = Pixels();
        for (int i = 0; i < kSide * kSide; ++i) {
            // Measured from the centre of the bitmap.
            const int x = i % kSide - kSide / 2, y = i / kSide - kSide / 2;
            // The upper half gives 0 at the right and 1 at the left, the lower half 2 at the left
            // and 3 at the right; x = -10, y = 10 gives 1. Pixels within 2 of an axis are skipped,
            // because the ends of a stroke may spill over into the next quarter.
            if (pixels[i] != 0xFFFFFF && std::abs(x) > 2 && std::abs(y) > 2) inked[y > 0 ? x < 0 : 2 + (x > 0)] = true;
        }
        return inked;
    }

    HDC dc = nullptr;

private:
    CDC _context;
    CBitmap _bitmap;
};

TEST_F(UprightBitmap, ArcTurnsOnTheDeviceInTheCompatibleMode) {
    // From the rightmost point of the circle to its topmost one, counter-clockwise as seen on the
    // device, which is just the upper right quarter.
    Arc(dc, 5, 35, 35, 5, 35, 20, 20, 35);
    EXPECT_THAT(InkedQuarters(), ElementsAre(true, false, false, false));
}

TEST_F(UprightBitmap, ArcTurnsInLogicalSpaceInTheAdvancedMode) {
    // A world transform can be set only in the advanced mode, so this has to come first.
    SetGraphicsMode(dc, GM_ADVANCED);
    // Maps (x, y) to (20 - y, 20 + x): the start (15, 0) lands at the top and the end (0, 15) at
    // the left. The arc now takes the long way round, leaving out the upper left quarter.
    const XFORM quarterTurn = {0, 1, -1, 0, 20, 20};
    ASSERT_TRUE(ModifyWorldTransform(dc, &quarterTurn, MWT_RIGHTMULTIPLY));
    Arc(dc, -15, 15, 15, -15, 15, 0, 0, 15);
    EXPECT_THAT(InkedQuarters(), ElementsAre(true, false, true, true));
}

TEST_F(UprightBitmap, TextStandsUprightAndANegativeEscapementTurnsItLeft) {
    LOGFONTW description = {};
    description.lfHeight = 20;
    for (const LONG escapement : {0, -900}) {
        description.lfEscapement = escapement;
        CFont font;
        font.Attach(CreateFontIndirectW(&description));
        SelectObject(dc, font.m_hObject);
        SetBkMode(dc, TRANSPARENT);
        SetTextAlign(dc, TA_LEFT | TA_BASELINE);
        TextOutW(dc, 20, 20, u"H", 1);
        // Ink of the first pass stays on the bitmap, so the second pass expects the upright letter
        // as well as the turned one.
        EXPECT_THAT(InkedQuarters(), ElementsAre(true, escapement != 0, false, false));
    }
}

TEST_F(UprightBitmap, PatternIsTiledInDevicePixelsWithinTheClip) {
    const struct {
        BITMAPINFOHEADER header = {sizeof header, 2, 1, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        // Pixels are stored as blue, green, red, and a row of 6 bytes is padded to 8.
        BYTE blueThenRed[8] = {255, 0, 0, 0, 0, 255};
    } kTile;
    CBrush brush;
    ASSERT_TRUE(brush.Attach(CreateDIBPatternBrushPt(&kTile, DIB_RGB_COLORS)));
    SelectObject(dc, brush.m_hObject);
    // Shifting the tile by one pixel puts its second column, red, at pixel 0. Blue and red follow,
    // and the clip at 3 leaves the fourth pixel white.
    SetBrushOrgEx(dc, 1, 0, nullptr);
    IntersectClipRect(dc, 0, 0, 3, 9);
    FillBox(dc, 0, 0, kSide, kSide);
    std::vector<std::uint32_t> row = Pixels();
    row.resize(4);
    EXPECT_THAT(row, ElementsAre(0xFF0000, 0x0000FF, 0xFF0000, 0xFFFFFF));
}

TEST(MetafileContext, FarPointsAreWrittenInFullAndStaleHandlesFail) {
    const HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    // 40000 does not fit into 16 signed bits, so the record has to carry 32-bit coordinates.
    const POINT points[] = {{1, 2}, {40000, 3}};
    PolylineTo(dc, points, 2);
    // The call for the old metafile format refuses this context and leaves it open, so that it can
    // still be closed properly below.
    EXPECT_EQ(CloseMetaFile(dc), nullptr);
    // The five integers are the point count 2 followed by the two points.
    EXPECT_THAT(EmfFile::Take(CloseEnhMetaFile(dc)).Only(kEmfPolylineTo).Ints(24, 5), ElementsAre(2, 1, 2, 40000, 3));
    EXPECT_FALSE(LineTo(dc, 1, 1));
    EXPECT_FALSE(DeleteDC(dc));
}

TEST(MessageBox, IsOneLineThatShowsADocumentsNameAsItIsButForItsControls) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxW(nullptr, ToWide("Cannot print plan é\nPrint: done\x1b[2J.dwg").c_str(),
                          ToWide("Print\r").c_str(), MB_OK),
              IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Print\\r: Cannot print plan é\\nPrint: done\\x1b[2J.dwg\n");
}

}  // namespace
}  // namespace vuxtest
