// What the GDI generator asks of GDI, read from the records of a metafile.

#include <numbers>

#include <gmock/gmock.h>

#include "drivers/gdi/VUXPrintGDIGenerator.h"
#include "host/fonts/VUXFont.h"
#include "host/images/VUXPixelImage.h"
#include "host/windows/ClassLibrary.h"
#include "host/windows/SpoolerControl.h"
#include "tests/support/EmfFile.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using vuxhost::FailWindowsCall;
using vuxhost::WindowsCall;

constexpr float kPi = std::numbers::pi_v<float>;

// Offsets in the records.
constexpr std::size_t kPenStyle = 28, kPenWidth = 32, kPenColor = 40, kLogFont = 12, kTextPoint = 36;

/// A generator with its driver side open to the test.
class OpenGenerator : public VUXPrintGDIGenerator {
public:
    using VUXPrintGDIGenerator::DrvDefineColor, VUXPrintGDIGenerator::DrvDrawArcEllipse,
        VUXPrintGDIGenerator::DrvDrawBitmap, VUXPrintGDIGenerator::DrvDrawPolyBezier,
        VUXPrintGDIGenerator::DrvDrawPolyline, VUXPrintGDIGenerator::DrvDrawText, VUXPrintGDIGenerator::DrvFillArea,
        VUXPrintGDIGenerator::DrvLineTo, VUXPrintGDIGenerator::DrvMoveTo;
    using VUXPrintGDIGenerator::VUXPrintGDIGenerator;
};

// The type goes to the generator's constructor and selects between the behaviours compared below.
// The mode decides how many units make a millimetre: 100 in MM_HIMETRIC, 10 in MM_LOMETRIC.
struct Job {
    const char* type = "GDI";
    int mapMode = MM_HIMETRIC;
    float width = 200;
    float height = 280;
    VUXPrintParameters parameters = {};
};

/// Runs one job and gives its records.
EmfFile Record(const Job& iSetup, const std::function<void(OpenGenerator&)>& iDraw) {
    CMetaFileDC dc;
    // With null arguments the metafile is kept in memory and takes the screen as its reference
    // device.
    dc.Attach(CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr));
    {
        // The inner block destroys the generator while the context is still recording. The handle
        // count after it then shows any pen, brush or font that was not released, for every job
        // that is run through here.
        OpenGenerator generator(iSetup.type);
        generator.SetDC(&dc, iSetup.mapMode);
        generator.SetDrawingSize(iSetup.width, iSetup.height);
        generator.Begin(iSetup.parameters);
        iDraw(generator);
        generator.End();
    }
    EmfFile records = EmfFile::Take(dc.CloseEnhanced());
    EXPECT_EQ(vuxhost::OpenWindowsHandles(), 0);
    return records;
}

void DrawStroke(OpenGenerator& g) {
    constexpr float kLine[] = {20, 20, 30, 20};
    g.DrvDrawPolyline(2, kLine, 0);
}

// The corner (21, 23) is not on a tile border in the pattern tests, which makes the choice of the
// brush origin visible.
void FillSquare(OpenGenerator& g) {
    constexpr int kCount = 4;
    constexpr float kSquare[] = {21, 23, 41, 23, 41, 43, 21, 43};
    g.DrvFillArea(1, &kCount, kSquare);
}

/// One column: translucent red above, then opaque black, then nothing.
VUXRef<VUXPixelImage> Translucent() {
    static constexpr unsigned char kPixels[] = {200, 10, 20, 128, 0, 0, 0, 255, 9, 9, 9, 0};
    return VUXMakeRef<VUXPixelImage>(1, 3, kPixelRGBA, kPixels, kCallerKeepsPixels);
}

/// The blue, green, red and fourth byte of each row of a bitmap one pixel wide, as stored.
std::vector<unsigned> RowsOf(const EmfEntry& iRecord, std::size_t iBitsOffsetField) {
    // The field at the given offset says where the bits begin, the next one how many bytes they
    // are. A row of one pixel fills 4 bytes, and read as a little-endian number its blue is
    // lowest: 0xC80A14 is red 200, green 10, blue 20.
    const std::vector<int> rows = iRecord.Ints(iRecord.At(iBitsOffsetField), iRecord.At(iBitsOffsetField + 4) / 4);
    return {rows.begin(), rows.end()};
}

TEST(GdiStrokes, LinesShareAPathUntilThePenJumps) {
    const EmfFile emf = Record({}, [](OpenGenerator& g) {
        // Coordinates become hundredths rounded down: 199.9 gives 199 and -0.1 gives -1.
        g.DrvMoveTo(1.999f, -0.001f);
        g.DrvLineTo(3, 4);
        // The repeated point adds no line, and the move to where the pen already stands does not
        // end the path. The jump to (7, 8) does, which makes two strokes with one pen.
        g.DrvLineTo(3, 4);
        g.DrvMoveTo(3, 4);
        g.DrvLineTo(5, 6);
        g.DrvMoveTo(7, 8);
        g.DrvLineTo(9, 10);
    });
    EXPECT_THAT(emf.Fields(kEmfMoveTo, 8, 2), ElementsAre(199, -1, 700, 800));
    EXPECT_THAT(emf.Fields(kEmfLineTo, 8, 2), ElementsAre(300, 400, 500, 600, 900, 1000));
    EXPECT_EQ(emf.Count(kEmfStrokePath), 2u);
    EXPECT_EQ(emf.Count(kEmfExtCreatePen), 1u);
}

TEST(GdiStrokes, DisjointPolylineUsesWholePairsAndEndsOnTheLast) {
    const EmfFile emf = Record({}, [](OpenGenerator& g) {
        // Points 1 and 2 and points 3 and 4 make lines; the fifth has no partner, and a lone point
        // draws nothing. The final DrvLineTo goes to the end of the second line, where the pen
        // must already be, so it adds no record.
        constexpr float kPoints[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
        g.DrvDrawPolyline(5, kPoints, 1);
        g.DrvDrawPolyline(1, kPoints, 1);
        g.DrvLineTo(4, 4);
    });
    EXPECT_THAT(emf.Fields(kEmfMoveTo, 8), ElementsAre(100, 300));
    EXPECT_THAT(emf.Fields(kEmfLineTo, 8), ElementsAre(200, 400));
}

TEST(GdiStrokes, PenFollowsWidthCapJoinAndColour) {
    const EmfFile emf = Record({}, [](OpenGenerator& g) {
        // In hundredths these are 0, 4 and 4.5, and the pens are 1, 4 and 5 wide: zero becomes the
        // thinnest pen and the rest is rounded. The negative width is ignored and causes no new
        // pen.
        for (const float width : {0.0f, 0.04f, 0.045f, -1.0f}) {
            g.SetDrawWidth(width);
            DrawStroke(g);
        }
        g.SetLineCap(kLineCapSquare);
        g.SetLineJoin(kLineJoinBevel);
        g.DefineColor(3, 1, 0.5f, 0);
        g.SelectDrawColor(3);
        DrawStroke(g);

        // None of these is a change.
        g.DefineColor(3, 1, 0.5f, 0);
        // A join constant is not taken as a cap and leaves the square cap alone. The colour
        // numbers -1 and 256 lie just outside the accepted range.
        g.SetLineCap(kLineJoinRound);
        g.SelectDrawColor(-1);
        g.DrvDefineColor(-1, 1, 1, 1);
        g.DrvDefineColor(256, 1, 1, 1);
        DrawStroke(g);
        g.SelectFillColor(-200);
        FillSquare(g);
    });
    EXPECT_THAT(emf.Fields(kEmfExtCreatePen, kPenWidth), ElementsAre(1, 4, 5, 5));
    // 0x12200 is PS_GEOMETRIC with a mitre join and a flat cap; 0x11100 has the bevel join and the
    // square cap instead.
    EXPECT_THAT(emf.Fields(kEmfExtCreatePen, kPenStyle), ElementsAre(0x12200, 0x12200, 0x12200, 0x11100));
    // A COLORREF has red in its lowest byte, then green. Half of 255 is cut to 127, which is 0x7F.
    EXPECT_EQ(emf.All(kEmfExtCreatePen).back().At(kPenColor), 0x007FFF);
    EXPECT_EQ(emf.Only(kEmfCreateBrush).At(16), 0);
}

TEST(GdiStrokes, CoarseModeCountsTenthsAndPicturesUseSimplePens) {
    const EmfFile emf = Record({"GDI_CP", MM_LOMETRIC}, DrawStroke);
    EXPECT_THAT(emf.Only(kEmfLineTo).Ints(8, 2), ElementsAre(300, 200));
    EXPECT_THAT(emf.Only(kEmfCreatePen).Ints(12, 2), ElementsAre(0x12200, 1));
}

TEST(GdiStrokes, PenThatCannotBeMadeIsTriedAgain) {
    const EmfFile emf = Record({}, [](OpenGenerator& g) {
        g.SetDrawWidth(1);
        // The first stroke is still recorded, with whatever pen the context has. The failure must
        // not be remembered as the current pen, or the second stroke would not create the one of 1
        // mm, 100 units.
        FailWindowsCall(WindowsCall::kCreatePen);
        DrawStroke(g);
        FailWindowsCall(WindowsCall::kCreatePen, false);
        DrawStroke(g);
    });
    EXPECT_EQ(emf.Count(kEmfStrokePath), 2u);
    EXPECT_THAT(emf.Fields(kEmfExtCreatePen, kPenWidth), ElementsAre(100));
}

TEST(GdiStrokes, CurvesAreNativeWhenSolidAndNotInAPicture) {
    const auto curves = [](const char* iType, int iLineType) {
        return Record({iType},
                      [=](OpenGenerator& g) {
                          // A Bezier chain needs 3n + 1 points. Three are too few and draw no
                          // native curve, and of five the first four are used, which is the single
                          // count of 4 read at offset 24.
                          constexpr float kPoints[] = {20, 20, 30, 40, 40, 40, 50, 20, 60, 0};
                          g.SetLineStyle(iLineType);
                          g.DrvDrawPolyBezier(3, kPoints);
                          g.DrvDrawPolyBezier(5, kPoints);
                      })
            .Fields(kEmfPolyBezier16, 24);
    };
    EXPECT_THAT(curves("GDI", kLineTypeSolid), ElementsAre(4));
    EXPECT_THAT(curves("GDI", kLineTypeDashed), IsEmpty());
    EXPECT_THAT(curves("GDI_CP", kLineTypeSolid), IsEmpty());
}

TEST(GdiPages, FirstClipRoundsToNearestAndLaterOnesByCorner) {
    Job setup = {.width = 100, .height = 50};
    setup.parameters.SetPosition(10.003f, 20.007f);
    const EmfFile emf = Record(setup, [](OpenGenerator& g) { g.StartNewPage(); });
    // The edges are at 1000.3, 2000.7, 11000.3 and 7000.7. The first clip takes the nearest units,
    // 1000, 2001, 11000 and 7001. The next page rounds the first and last edges down and the two
    // between them up, giving 1000, 2001, 11001 and 7000.
    EXPECT_THAT(emf.Fields(kEmfIntersectClip, 8, 4), ElementsAre(1000, 2001, 11000, 7001, 1000, 2001, 11001, 7000));
}

TEST(GdiPages, OnlyALargeEnhancedMetafileIsRescaled) {
    const auto nothing = [](OpenGenerator&) {};
    EXPECT_EQ(Record({"EMF", MM_HIMETRIC, 300, 200}, nothing).Only(kEmfMapMode).At(8), MM_HIMETRIC);
    EXPECT_EQ(Record({"GDI", MM_HIMETRIC, 400, 300}, nothing).Only(kEmfMapMode).At(8), MM_HIMETRIC);

    const EmfFile large = Record({"EMF", MM_HIMETRIC, 400, 300}, DrawStroke);
    EXPECT_EQ(large.Only(kEmfMapMode).At(8), MM_ANISOTROPIC);
    // 400 mm are 40000 units, more than the 32767 a signed 16-bit coordinate holds, so everything
    // is scaled by 32767 / 40000. The stroke's end at (3000, 2000) becomes (2457.5, 1638.35) and
    // is rounded down.
    EXPECT_THAT(large.Only(kEmfWindowExt).Ints(8, 2), ElementsAre(32767, 24575));
    // 32767 and 24575.25 units of 96 / 2540 pixels, times 2.5.
    EXPECT_THAT(large.Only(kEmfViewportExt).Ints(8, 2), ElementsAre(3096, -2322));
    EXPECT_THAT(large.Only(kEmfLineTo).Ints(8, 2), ElementsAre(2457, 1638));
}

TEST(GdiPages, WithoutAContextNothingHappens) {
    // SetDC is not called here, so the drawing calls and the page change have to cope with a
    // missing context.
    OpenGenerator generator("GDI");
    generator.Begin(VUXPrintParameters());
    DrawStroke(generator);
    FillSquare(generator);
    generator.DrawGeometricText(20, 20, "A");
    generator.StartNewPage();
    generator.End();
    EXPECT_EQ(generator.GetDC(), nullptr);
    EXPECT_EQ(vuxhost::OpenWindowsHandles(), 0);
}

TEST(GdiArcs, AreNativeOnlyWhereGdiIsExact) {
    // The first row is the plain case, and each of the next seven spoils one condition: sweep,
    // line type, radius, map mode twice, tilt and page rotation. At radius 10 the shortest native
    // sweep lies between 0.3 and 0.32. The last two rows show that EMF and GDI_CP accept a tilt,
    // and EMF a rotated page as well.
    const struct {
        const char* type;
        int mapMode, lineType;
        VUXPrintRotation rotation;
        float radius, sweep, tilt;
        bool native;
    } kCases[] = {
        {"GDI", MM_HIMETRIC, 1, kRotation0, 10, 0.32f, 0, true},
        {"GDI", MM_HIMETRIC, 1, kRotation0, 10, 0.3f, 0, false},
        {"GDI", MM_HIMETRIC, 3, kRotation0, 10, 1, 0, false},
        {"GDI", MM_HIMETRIC, 1, kRotation0, 0.09f, 1, 0, false},
        {"GDI", MM_LOMETRIC, 1, kRotation0, 10, 1, 0, false},
        {"GDI", MM_ANISOTROPIC, 1, kRotation0, 10, 1, 0, false},
        {"GDI", MM_HIMETRIC, 1, kRotation0, 10, 1, 0.5f, false},
        {"GDI", MM_HIMETRIC, 1, kRotation90, 10, 1, 0, false},
        {"EMF", MM_HIMETRIC, 1, kRotation90, 10, 1, 0.5f, true},
        {"GDI_CP", MM_HIMETRIC, 1, kRotation0, 10, 1, 0.5f, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(&c - kCases);
        Job setup = {c.type, c.mapMode};
        setup.parameters.SetRotation(c.rotation);
        const EmfFile emf = Record(setup, [&](OpenGenerator& g) {
            g.SetLineStyle(c.lineType);
            g.DrvDrawArcEllipse(50, 50, 10, c.radius, 0, c.sweep, c.tilt, 0);
        });
        EXPECT_EQ(emf.Count(kEmfArc), c.native ? 1u : 0u);
        EXPECT_EQ(emf.Count(kEmfStrokePath) > 0, !c.native);
    }
}

TEST(GdiArcs, EndComesFirstAndATiltIsUndone) {
    const EmfFile emf = Record({"EMF"}, [](OpenGenerator& g) {
        g.DrvDrawArcEllipse(50, 60, 20, 10, 0, kPi / 2, 0, 0);
        g.DrvDrawArcEllipse(50, 60, 20, 10, kPi, 3 * kPi, kPi / 2, 0);
        g.DrvDrawArcEllipse(50, 60, -1, 10, 0, 1, 0, 0);
    });
    const auto arcs = emf.All(kEmfArc);
    ASSERT_EQ(arcs.size(), 2u);
    // The record holds the box and then two points. The first, (5000, 7000), is the arc's end at
    // 90 degrees, the second, (7000, 6000), its start at 0.
    EXPECT_THAT(arcs[0].Ints(8, 8), ElementsAre(3000, 5000, 7000, 7000, 5000, 7000, 7000, 6000));
    // A tilted arc is drawn around the origin and moved into place by the world transform. The
    // full turn from pi to 3 pi has both points at (-2000, 0), which GDI takes as the whole
    // ellipse. The negative radius after it draws nothing.
    EXPECT_THAT(arcs[1].Ints(8, 8), ElementsAre(-2000, -1000, 2000, 1000, -2000, 0, -2000, 0));

    const auto transforms = emf.All(kEmfWorldTransform);
    ASSERT_EQ(transforms.size(), 2u);
    using Matrix = std::array<float, 6>;
    // A quarter turn and then a shift to the centre. It needs a tolerance because the cosine of a
    // float near pi / 2 is not exactly 0. The second transform must be the identity, or later
    // shapes would be turned too.
    EXPECT_THAT(transforms[0].At<Matrix>(8),
                testing::Pointwise(testing::FloatNear(1e-6f), Matrix{0, 1, -1, 0, 5000, 6000}));
    EXPECT_THAT(transforms[1].At<Matrix>(8), ElementsAre(1, 0, 0, 1, 0, 0));
}

TEST(GdiArcs, ChordIsOutlinedInTheFillColourOrNotDrawn) {
    const EmfFile emf = Record({}, [](OpenGenerator& g) {
        g.DefineColor(1, 0, 0, 1);
        g.SelectFillColor(1);
        g.SetDrawWidth(0.257f);
        g.DrvDrawArcEllipse(50, 50, 10, 10, 0, 2, 0, 1);
        // The chord is outlined with a pen of its own in the fill colour, and without that pen it
        // is left out, so one record remains. The width of 25.7 units is cut to 25, and 0xFF0000
        // is blue.
        FailWindowsCall(WindowsCall::kCreatePen);
        g.DrvDrawArcEllipse(50, 50, 10, 10, 0, 2, 0, 1);
    });
    EXPECT_EQ(emf.Count(kEmfChord), 1u);
    EXPECT_THAT(emf.Only(kEmfExtCreatePen).Ints(kPenWidth, 3), ElementsAre(25, BS_SOLID, 0xFF0000));
}

TEST(GdiAreas, OneCallFillsAllPolygonsByTheRule) {
    const EmfFile emf = Record({}, [](OpenGenerator& g) {
        constexpr int kCounts[] = {3, 3}, kTooFew[] = {1, 1};
        constexpr float kPoints[] = {0, 0, 10, 0, 0, 10, 1, 1, 11, 1, 1, 11};
        g.SetPolygonFillRule(kFillRuleNonZero);
        // Polygons of one point give no record. The two triangles go out in a single one, read
        // below as 2 polygons, 6 points, 3 and 3.
        g.DrvFillArea(2, kTooFew, kPoints);
        g.DrvFillArea(2, kCounts, kPoints);
    });
    EXPECT_THAT(emf.Only(kEmfPolyPolygon16).Ints(24, 4), ElementsAre(2, 6, 3, 3));
    EXPECT_EQ(emf.Only(kEmfFillMode).At(8), WINDING);
    EXPECT_EQ(emf.Count(kEmfExtCreatePen), 0u);
}

/// Fills a square with tiles of that side.
EmfFile RecordPattern(const char* iType, float iTileSide, float iShear = 0) {
    const auto tile = Translucent();
    return Record({iType}, [&](OpenGenerator& g) {
        // The vectors hold repeats per millimetre, so 1 / 4 makes a tile 4 mm wide. A shear lets u
        // grow with y as well, and the pattern is no longer upright.
        float u[] = {1 / iTileSide, iShear, 0, 0}, v[] = {0, 1 / iTileSide, 0, 0};
        g.SetPattern(tile.Get(), u, v);
        g.SetFillMode(kFillModePattern);
        FillSquare(g);
    });
}

// The tile has transparent pixels, so without a brush it must arrive as a keyed or a blended
// bitmap. The sum makes sure that exactly one of the three ways was taken.
bool UsesBrush(const char* iType, float iTileSide, float iShear = 0) {
    const EmfFile emf = RecordPattern(iType, iTileSide, iShear);
    EXPECT_EQ(emf.Count(kEmfPatternBrush) + emf.Count(kEmfTransparentBlt) + emf.Count(kEmfAlphaBlend), 1u);
    return emf.Count(kEmfPatternBrush) == 1;
}

TEST(GdiPatterns, OnlyPicturesTileUprightPatternsByDefault) {
    EXPECT_FALSE(UsesBrush("GDI", 4.25f));
    EXPECT_FALSE(UsesBrush("GDI_CP", 4, 0.1f));

    // 4 mm are 15.1 pixels of the screen, and the tile around (21, 23) starts at (20, 20).
    const EmfFile emf = RecordPattern("GDI_CP", 4);
    EXPECT_THAT(emf.Only(kEmfPatternBrush).Ints(32, 3), ElementsAre(40, 15, 15));
    EXPECT_THAT(emf.Only(kEmfBrushOrg).Ints(8, 2), ElementsAre(2000, 2000));

    FailWindowsCall(WindowsCall::kCreateBrush);
    EXPECT_FALSE(UsesBrush("GDI_CP", 4));
}

TEST(GdiPatterns, SwitchGivesPrintersTilesOfWholeBytes) {
    setenv("PRINT_GDI_POLYPOLYGON", "1", 1);
    EXPECT_TRUE(UsesBrush("GDI", 4.25f));  // 16 pixels.
    // 4 mm give 15 pixels, which is no multiple of 8.
    EXPECT_FALSE(UsesBrush("GDI", 4));
}

TEST(GdiPatterns, ForceGivesPrintersAnyTileButMetafilesNone) {
    setenv("PRINT_GDI_POLYPOLYGON", "FORCE", 1);
    EXPECT_TRUE(UsesBrush("GDI", 4));
    EXPECT_FALSE(UsesBrush("EMF", 4));
}

TEST(GdiPatterns, MissingPatternDrawsNothing) {
    const EmfFile emf = Record({"GDI_CP"}, [](OpenGenerator& g) {
        g.SetFillMode(kFillModePattern);
        FillSquare(g);
    });
    EXPECT_EQ(emf.Count(kEmfPolyPolygon16), 0u);
}

TEST(GdiBitmaps, SizeRoundsUpAndThePictureHangsFromItsTop) {
    const EmfFile emf = Record({}, [](OpenGenerator& g) {
        VUXPixelImage image(100, 50, kPixelRGB);
        image.SetXPixelSize(0.254f);
        image.SetYPixelSize(0.25f);
        g.DrvDrawBitmap(10, 20, &image);
        g.DrvDrawBitmap(10, 20, nullptr);
    });
    const EmfEntry stretch = emf.Only(kEmfStretchDIBits);
    // 0.254f lies a little above 0.254, so the width of 2540 units is rounded up to 2541, while
    // 0.25 is exact and gives 1250. The top is at 20 + 12.5 mm, or 3250, and the negative height
    // lets the picture run down from there.
    EXPECT_THAT(stretch.Ints(24, 6), ElementsAre(1000, 3250, 0, 0, 100, 50));
    EXPECT_THAT(stretch.Ints(72, 2), ElementsAre(2541, -1250));
}

TEST(GdiBitmaps, BilevelImageKeepsOneBitAPixelWithTheBottomRowFirst) {
    const EmfFile emf = Record({}, [](OpenGenerator& g) {
        VUXPixelImage image(32, 2, kPixelGrey);
        // 32 pixels of one bit fill the 4 bytes of a row without padding. Only the top left pixel
        // is white; it comes back as 0x80, the highest bit of the first byte, in the row stored
        // second.
        image.GetPixelsToModify()[0] = 255;
        image.ChangeFormat(kPixelBilevel);
        g.DrvDrawBitmap(10, 20, &image);
    });
    const EmfEntry stretch = emf.Only(kEmfStretchDIBits);
    const int header = stretch.At(48);
    EXPECT_EQ(stretch.At<WORD>(header + offsetof(BITMAPINFOHEADER, biBitCount)), 1);
    EXPECT_THAT(stretch.Ints(header + sizeof(BITMAPINFOHEADER), 2), ElementsAre(0x000000, 0xFFFFFF));
    EXPECT_THAT(RowsOf(stretch, 56), ElementsAre(0x00, 0x80));
}

void DrawTranslucent(OpenGenerator& g) { g.DrvDrawBitmap(10, 20, Translucent().Get()); }

// Black is the transparent key on devices, so opaque black is moved to 0x010000 to stay visible,
// and the half-transparent red is painted in full. The metafile keeps colour and alpha unmixed:
// 0x80C80A14 is alpha 128 with the red still at 200.
TEST(GdiBitmaps, AlphaIsKeyedOnDevicesAndBlendedAsItIsInMetafiles) {
    // The device's bitmap has its top row first, the section its bottom row.
    EXPECT_THAT(RowsOf(Record({"GDI"}, DrawTranslucent).Only(kEmfTransparentBlt), 92),
                ElementsAre(0xC80A14, 0x010000, 0));
    const EmfEntry blend = Record({"EMF"}, DrawTranslucent).Only(kEmfAlphaBlend);
    EXPECT_THAT(RowsOf(blend, 92), ElementsAre(0x00090909, 0xFF000000, 0x80C80A14));
    EXPECT_EQ(blend.At(40), 0x01FF0000);
}

TEST(GdiBitmaps, BlendedPictureIsRecordedWithItsAxesUnmirrored) {
    const EmfFile emf = Record({"EMF"}, DrawTranslucent);
    const EmfEntry blend = emf.Only(kEmfAlphaBlend);
    const auto transforms = emf.All(kEmfWorldTransform);
    ASSERT_EQ(transforms.size(), 2u);
    // Top and bottom change places, and afterwards the world is as it was.
    EXPECT_EQ(transforms[0].At<XFORM>(8).eM22, -1);
    // The transform turns y into 4000 + height - y, which swaps the bottom at 2000 with the top at
    // 2000 + height.
    EXPECT_EQ(transforms[0].At<XFORM>(8).eDy, 2 * 2000 + blend.At(36));
    EXPECT_EQ(transforms[1].At<XFORM>(8).eM22, 1);
}

TEST(GdiBitmaps, DiscardedAlphaShowsTheBackground) {
    setenv("VUXPrintGDIDiscardAlpha", "", 1);
    Job setup = {"EMF"};
    setup.parameters.SetBackgroundColor(0.5f, 0, 1);
    // The transparent bottom row takes the background, where 0.5 gives 0x80. The red of alpha 128
    // is not mixed with it.
    EXPECT_THAT(RowsOf(Record(setup, DrawTranslucent).Only(kEmfStretchDIBits), 56), ElementsAre(0x8000FF, 0, 0xC80A14));
}

TEST(GdiBitmaps, TraceNeedsADevelopmentStage) {
    const auto traced = [] {
        testing::internal::CaptureStderr();
        Record({}, [](OpenGenerator& g) {
            // The sizes give the traced figures: 25.4 / 0.5 = 50.8 and 25.4 / 0.254 = 100 DPI, and
            // 4 * 0.5 = 2 by 2 * 0.254 = 0.508 mm.
            VUXPixelImage image(4, 2, kPixelGrey);
            image.SetXPixelSize(0.5f);
            image.SetYPixelSize(0.254f);
            g.DrvDrawBitmap(0, 0, &image);
        });
        return testing::internal::GetCapturedStderr();
    };
    setenv("PrtDumpClipboardBitmap", "1", 1);
    EXPECT_EQ(traced(), "");
    setenv("VUXDevelopmentStage", "1", 1);
    EXPECT_EQ(traced(),
              "\nPrtDumpClipboardBitmap: Dump DrvDrawBitmap from GDI Generator:\n"
              " PrtDumpClipboardBitmap:     Bits per pixel: 8\n"
              "PrtDumpClipboardBitmap:      Width: 4\n"
              "PrtDumpClipboardBitmap:      Height: 2\n"
              "PrtDumpClipboardBitmap:      X Pixel size: 0.5\n"
              "PrtDumpClipboardBitmap:      Y Pixel size: 0.254\n"
              "PrtDumpClipboardBitmap:      DPI width: 50.8\n"
              "PrtDumpClipboardBitmap:      DPI height: 100\n"
              "PrtDumpClipboardBitmap:      Width in mm: 2\n"
              "PrtDumpClipboardBitmap:      Height in mm: 0.508\n\n");
}

using Attributes = std::vector<std::pair<VUXPrintTextAttribute, float>>;

/// Writes "Hi" at (50, 60) in a bold TrueType font, unless the attributes choose another.
EmfFile RecordText(const char* iType, const Attributes& iAttributes = {}) {
    return Record({iType}, [&](OpenGenerator& g) {
        g.SetTextAttribute(kTextFont, VUXFont::sGetNearestFont("DejaVu Sans", true, false));
        for (const auto& [kind, value] : iAttributes) g.SetTextAttribute(kind, value);
        g.DrvDrawText(50, 60, "Hi");
    });
}

LOGFONTW FontOf(const EmfFile& iEmf) { return iEmf.Only(kEmfCreateFont).At<LOGFONTW>(kLogFont); }

TEST(GdiText, IsNativeOnlyInMetafilesAndWithAModestSlant) {
    const auto isNative = [](const EmfFile& iEmf) {
        // Text must come out in exactly one of two ways, as text records or as filled outlines.
        EXPECT_NE(iEmf.Count(kEmfText) > 0, iEmf.Count(kEmfPolyPolygon16) > 0);
        return iEmf.Count(kEmfText) > 0;
    };
    EXPECT_FALSE(isNative(RecordText("GDI")));
    EXPECT_TRUE(isNative(RecordText("GDI_CP")));
    EXPECT_TRUE(isNative(RecordText("EMF", {{kTextSlant, 45}})));
    EXPECT_FALSE(isNative(RecordText("EMF", {{kTextSlant, 50}})));
    EXPECT_EQ(RecordText("EMF", {{kTextWidthRatio, 0}}).Count(kEmfText), 0u);
    // This is set after the other checks because it turns even metafile text into outlines.
    setenv("DISCRETIZED_TEXTS", "", 1);
    EXPECT_FALSE(isNative(RecordText("EMF")));
}

TEST(GdiText, StrokeFontIsStroked) {
    const EmfFile emf = Record({"EMF"}, [](OpenGenerator& g) {
        g.SetTextAttribute(kTextFont, VUXFont::sGetFont("Simplex.font", 0, false));
        g.DrvDrawText(50, 60, "L");
    });
    EXPECT_EQ(emf.Count(kEmfText), 0u);
    EXPECT_GT(emf.Count(kEmfStrokePath), 0u);
}

TEST(GdiText, HostFontGivesFaceAndWeight) {
    const EmfFile emf = RecordText("EMF", {{kTextHeight, 7.5f}, {kTextOrientation, 30}, {kTextSlant, 10}});
    const LOGFONTW font = FontOf(emf);
    EXPECT_EQ(std::u16string(font.lfFaceName), u"DejaVu Sans");
    // 7.5 mm are 750 units, and the bold font gives the weight of 700. GDI counts angles in tenths
    // of a degree, so 30 becomes 300, here with its sign turned. The slant of 10 does not make
    // this font italic, unlike the numbered font in the next test.
    EXPECT_THAT(emf.Only(kEmfCreateFont).Ints(kLogFont, 5), ElementsAre(750, 0, -300, -300, 700));
    EXPECT_FALSE(font.lfItalic);
    EXPECT_EQ(font.lfClipPrecision, CLIP_LH_ANGLES);

    const EmfEntry text = emf.Only(kEmfText);
    EXPECT_EQ(text.At(24), GM_COMPATIBLE);
    EXPECT_THAT(text.Ints(kTextPoint, 2), ElementsAre(5000, 6000));
    EXPECT_EQ(text.Text(text.At(48), text.At(44)), u"Hi");
    // The drawing, then the printable area for the text, then the drawing again.
    EXPECT_THAT(emf.Fields(kEmfIntersectClip, 8), ElementsAre(0, 999, 0));
}

TEST(GdiText, NumberedFontFollowsWeightSlantAndWidth) {
    const LOGFONTW font = FontOf(RecordText("EMF", {{kTextFont, 15}, {kTextWeight, 28}, {kTextSlant, 10}}));
    EXPECT_EQ(std::u16string(font.lfFaceName), u"Times New Roman");
    EXPECT_EQ(font.lfWeight, 800);
    EXPECT_TRUE(font.lfItalic);

    const auto advance = [](float iFactor) {
        const EmfEntry text = RecordText("GDI_CP", {{kTextFont, 14}, {kTextWidthRatio, iFactor}}).Only(kEmfText);
        // The field at 72 says where the advance widths begin, and the first of them is compared.
        // Twice the width ratio must double it, within 3 units for rounding.
        return text.At(text.At(72));
    };
    EXPECT_NEAR(advance(2), 2 * advance(1), 3);
}

TEST(GdiText, FontIsKeptAcrossAlignmentAndSpacing) {
    const EmfFile emf = Record({"GDI_CP"}, [](OpenGenerator& g) {
        g.SetTextAttribute(kTextFont, 14.0f);
        g.DrvDrawText(50, 60, "H");
        g.SetTextAttribute(kTextAnchor, 37.0f);
        g.SetTextAttribute(kTextExtraSpacing, 1.5f);
        g.DrvDrawText(50, 60, "H");
        g.SetTextAttribute(kTextAnchor, 42.0f);
        g.DrvDrawText(50, 60, "H");
        g.DrvDrawText(50, 60, "");
    });
    EXPECT_EQ(emf.Count(kEmfCreateFont), 1u);
    // 24 is TA_BASELINE, 14 is TA_BOTTOM with TA_CENTER, and 2 is TA_RIGHT. None of these needs a
    // new font, and the empty text adds no record.
    EXPECT_THAT(emf.Fields(kEmfTextAlign, 8), ElementsAre(24, 14, 2));
    // Centred text is set half of its 4 mm lower.
    EXPECT_THAT(emf.Fields(kEmfText, kTextPoint + 4), ElementsAre(6000, 5800, 6000));
    const auto texts = emf.All(kEmfText);
    EXPECT_EQ(texts[1].At(texts[1].At(72)) - texts[0].At(texts[0].At(72)), 150);
}

TEST(GdiText, TurnedTextIsRecordedUnderAWindowThatRunsUpwards) {
    EXPECT_EQ(RecordText("EMF").Only(kEmfMapMode).At(8), MM_HIMETRIC);
    const EmfFile emf = RecordText("EMF", {{kTextOrientation, 30}});
    EXPECT_EQ(FontOf(emf).lfEscapement, -300);
    // The mode is changed only around the turned text and then put back. 2540 units, one inch, map
    // to 96 pixels, and the negative window height makes y run upwards.
    EXPECT_THAT(emf.Fields(kEmfMapMode, 8), ElementsAre(MM_HIMETRIC, MM_ANISOTROPIC, MM_HIMETRIC));
    EXPECT_THAT(emf.Only(kEmfWindowExt).Ints(8, 2), ElementsAre(2540, -2540));
    EXPECT_THAT(emf.Only(kEmfViewportExt).Ints(8, 2), ElementsAre(96, 96));
}

TEST(GdiText, ScissorAndDrawingClipItAsOneRectangle) {
    Job setup = {"EMF", MM_HIMETRIC, 100, 100};
    setup.parameters.SetMargins(0, 0, 0, 0);
    const EmfFile emf = Record(setup, [](OpenGenerator& g) {
        constexpr float kScissor[] = {40, 50, 150, 50, 150, 70, 40, 70};
        g.SetTextAttribute(kTextFont, 14.0f);
        g.BeginDrawScissor(4, kScissor);
        g.DrvDrawText(50, 60, "H");
    });
    // The scissor reaches to 150 but the drawing ends at 100, so the text gets one rectangle
    // already cut at 10000. Afterwards the clip of the drawing is set again.
    EXPECT_THAT(emf.Fields(kEmfIntersectClip, 8, 4),
                ElementsAre(0, 0, 10000, 10000, 4000, 5000, 10000, 7000, 0, 0, 10000, 10000));
}

TEST(GdiText, IsStillWrittenWhenNoFontCanBeMade) {
    // The text is then recorded with whatever font the context has.
    FailWindowsCall(WindowsCall::kCreateFont);
    const EmfFile emf = RecordText("EMF");
    EXPECT_EQ(emf.Count(kEmfCreateFont), 0u);
    EXPECT_EQ(emf.Count(kEmfText), 1u);
}

}  // namespace
}  // namespace vuxtest
