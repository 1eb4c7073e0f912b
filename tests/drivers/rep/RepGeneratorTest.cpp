/*
 * Draws through a generator that turns print calls into a tree of reps, then inspects that tree:
 * the kinds of its children, its primitives with their attributes, and its bounding boxes. In the
 * fixture, Begin empties the target and opens a job on a new generator, the test draws through g,
 * and End closes the job and flattens the tree into a list. That list points into the tree without
 * owning it, so it must be read before the next Begin. Parameters have to be set before Begin,
 * which hands them to the job.
 */
#include <cstdlib>
#include <numbers>

#include <gmock/gmock.h>

#include "drivers/rep/ArcPoints.h"
#include "drivers/rep/VUXPrintRepDevice.h"
#include "drivers/rep/VUXPrintRepGenerator.h"
#include "host/canvas/model/VUXPrintGradient.h"
#include "host/fonts/GlyphSource.h"
#include "host/fonts/VUXFont.h"
#include "host/scene/attributes/VUX2DAccuracy.h"
#include "host/scene/attributes/VUXVizDisplayContext.h"
#include "host/scene/primitives/VUX2DGeometricTextGP.h"
#include "host/scene/primitives/VUXTextPrimitives.h"
#include "tests/support/Scenes.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;
using vuxtest::BoxOf;
using Floats = std::vector<float>;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kRed = 1;
constexpr int kBlue = 2;
constexpr std::uint32_t kOpaqueRed = 0xFF0000FF;
constexpr std::uint32_t kOpaqueBlue = 0x0000FFFF;
// Its box is {10, 30, 10, 40} from BoxOf, which gives the x range and then the y range, but {10,
// 10, 30, 40} from Rasterize, which gives two corners.
constexpr float kTriangle[] = {10, 10, 30, 10, 10, 40};

// Compares lengths too: Pointwise fails when the two sequences differ in size.
auto IsAbout(const Floats& iValues) { return Pointwise(FloatNear(1e-3f), iValues); }

Floats ToVector(std::span<const float> iValues) { return {iValues.begin(), iValues.end()}; }

struct Drawn {
    VUXGraphicPrimitive* primitive;
    VUXGraphicAttributeSet attributes;

    /// Throws, and so fails the test, for a primitive of another kind.
    template <class Primitive>
    const Primitive& As() const {
        return dynamic_cast<const Primitive&>(*primitive);
    }
};

/// The primitives of all custom reps in a tree, in drawing order.
std::vector<Drawn> PrimitivesOf(const VUXRep& iRep) {
    std::vector<Drawn> all;
    if (const auto* custom = dynamic_cast<const VUX2DCustomRep*>(&iRep)) {
        // The primitives of a rep come before those of its children, which the recursion below
        // appends.
        for (int i = 0; i < custom->GetGPSize(); ++i) all.push_back({custom->GetGP(i), custom->GetGA(i)});
    }
    for (const VUXRef<VUXRep>& child : iRep.GetChildren()) {
        std::ranges::copy(PrimitivesOf(*child), std::back_inserter(all));
    }
    return all;
}

template <class Rep>
const Rep& Child(const VUXRep& iBag, std::size_t iIndex) {
    // A wrong index or a wrong kind throws and so fails the test. The vector is a temporary, but
    // the reference outlives it because the bag still holds the child.
    return dynamic_cast<const Rep&>(*std::vector(iBag.GetChildren().begin(), iBag.GetChildren().end()).at(iIndex));
}

std::vector<std::string> KindsOfChildren(const VUXRep& iBag) {
    std::vector<std::string> kinds;
    for (const VUXRef<VUXRep>& child : iBag.GetChildren()) kinds.emplace_back(child->IsA());
    return kinds;
}

/// A line from (0, 10) to the right, with a corner every 0.1 mm.
Floats Zigzag(int iCount) {
    Floats points;
    // Gives (0, 10), (0.1, 11), (0.2, 10) and so on: no two neighbours are equal, and the last
    // point is far from the first.
    for (int i = 0; i < iCount; ++i) points.insert(points.end(), {i / 10.0f, 10.0f + i % 2});
    return points;
}

/// Lets the tests call what the contract would first clip or tidy.
struct OpenGenerator : VUXPrintRepGenerator {
    using VUXPrintRepGenerator::DrvDrawArcCircle;
    using VUXPrintRepGenerator::DrvDrawNurbs;
    using VUXPrintRepGenerator::DrvDrawPolyBezier;
    using VUXPrintRepGenerator::DrvFillArea;
    using VUXPrintRepGenerator::VUXPrintRepGenerator;
};

/// Pages of 100 by 100 mm without margins, stroked in blue and filled in red.
class RepGenerator : public testing::Test {
protected:
    // With these settings a coordinate reaches the tree unchanged, which is why the expected boxes
    // below repeat the numbers that were drawn.
    RepGenerator() {
        parameters.SetCurrentForm(VUXPrintForm("USER", 100, 100));
        parameters.SetMargins(0, 0, 0, 0);
        parameters.SetMapToPaper(kMapByPositionAndScale);
        parameters.SetRotation(kRotation0);
    }

    void Begin(VUXVizDisplayContext* iContext = nullptr) { BeginOn(target.Get(), iContext); }

    void BeginOn(VUX2DBagRep* iTarget, VUXVizDisplayContext* iContext) {
        if (iTarget) iTarget->RemoveAllChildren();
        // A new generator for each job, so no state of an earlier one leaks in. It also lets a
        // test change the environment between two calls.
        open = VUXMakeRef<OpenGenerator>(iTarget, iContext);
        // A plain pointer that stays valid as long as open holds this generator. Calls through g
        // take the public path; the Drv methods need open.
        g = open.Get();
        g->Begin(parameters);
        // Has to follow Begin, because a new job starts in black.
        g->DefineColor(kRed, 1, 0, 0);
        g->DefineColor(kBlue, 0, 0, 1);
        g->SelectFillColor(kRed);
        g->SelectDrawColor(kBlue);
    }

    std::vector<Drawn> End() {
        g->End();
        return PrimitivesOf(*target);
    }

    // Throws if the job has not added a page to the target.
    const VUX2DBagRep& Page() const { return Child<VUX2DBagRep>(*target, 0); }
    void Stroke() { g->DrawPolyline(3, kTriangle); }
    void SetText(VUXPrintTextAttribute iKind, float iValue) { g->SetTextAttribute(iKind, iValue); }
    // Passes a font object, whereas SetText with kTextFont passes a font number for the same
    // attribute.
    void SetFont(VUXFont* iFont) { g->SetTextAttribute(kTextFont, iFont); }

    void FillWithGradient() {
        g->SetFillMode(kFillModeGradient);
        g->SetGradient(VUXMakeRef<VUXPrintGradientLinear>(VUXMathPoint2D(10, 0), VUXMathPoint2D(30, 0)).Get());
    }

    // Returns the generator's own object, so assigning to the result changes the running job.
    VUXPrintRepProperties& Properties() { return dynamic_cast<VUXPrintRepProperties&>(*g->GetProperties()); }

    VUXPrintParameters parameters;
    const VUXRef<VUX2DBagRep> target = VUXAdopt(VUX2DBagRep::CreateRep());
    VUXRef<OpenGenerator> open;
    VUXPrintGenerator* g = nullptr;
};

// The device and the properties

TEST(RepDevice, DrawsOnTheCanvasOnlyWhenAsked) {
    const auto kind = [](unsigned char iUseTexture) {
        return std::string(VUXPrintRepDevice(nullptr, nullptr, iUseTexture).GetGenerator()->IsA());
    };
    EXPECT_EQ(kind(0), "VUXPrintRepGenerator");
    EXPECT_EQ(kind(2), "VUXPrintRepGenerator");
    EXPECT_EQ(kind(1), "VUX2DGTextureGenerator");
    // Comes after the other checks, since from here on even 0 gives the texture generator.
    setenv("VUX2DENGINE_ENABLE", "", 1);
    EXPECT_EQ(kind(0), "VUX2DGTextureGenerator");
}

TEST(RepDevice, SharesItsGeneratorWithCopies) {
    VUXPrintRepDevice device(nullptr, nullptr, 0);
    EXPECT_STREQ(device.IsA(), "VUXPrintDevice");
    EXPECT_EQ(device.Begin({}), 1);
    EXPECT_EQ(device.GetGenerator()->GetLanguage(), "REP");
    {
        VUXPrintRepDevice copy(nullptr, nullptr, 1);
        // Gives up the generator that copy was built with and shares the one of device; the count
        // must be back at 1 once copy is gone.
        copy = device;
        EXPECT_EQ(copy.GetGenerator(), device.GetGenerator());
    }
    EXPECT_EQ(device.GetGenerator()->GetReferenceCount(), 1u);
}

TEST_F(RepGenerator, HasZoomableLinesOnlyForExactlyOne) {
    for (const std::string value : {"1", "01", "1 ", "true"}) {
        setenv("VUXPrintZoomableLines", value.c_str(), 1);
        // The variable is set before this call, so the new generator meets the new value. "01"
        // would pass a numeric comparison and must not count.
        Begin();
        EXPECT_EQ(Properties().GetZoomableLinesState(), value == "1") << value;
    }
}

TEST_F(RepGenerator, GivesItsPriorityToEveryPrimitive) {
    // 0 and 15 are taken as they are; 16 is not and gives 4.
    for (const auto& [asked, given] : {std::pair{0, 0u}, {15, 15u}, {16, 4u}}) {
        Begin();
        Stroke();
        g->DrawGeometricText(10, 10, "nested");
        VUXPrintRepProperties properties;
        properties.SetPriority(asked);
        // Set only after the first two primitives exist. They must carry the priority once
        // StartNewPage has closed their page, even the text, which sits in a scissor bag of its
        // own.
        Properties() = properties;
        g->StartNewPage();
        EXPECT_EQ(PrimitivesOf(*target).at(0).attributes.GetPriority(), given);
        Stroke();
        const std::vector<Drawn> drawn = End();
        ASSERT_THAT(drawn, SizeIs(3));
        for (const Drawn& one : drawn) EXPECT_EQ(one.attributes.GetPriority(), given);
    }
}

// Pages

TEST_F(RepGenerator, AddsABagForEveryPageButAnEmptyLastOne) {
    Begin();
    Stroke();
    g->StartNewPage();
    // The first page holds the line, the second stays empty but is kept because another page
    // follows, and the third is empty at End and is dropped.
    g->StartNewPage();
    End();
    EXPECT_THAT(KindsOfChildren(*target), ElementsAre("VUX2DBagRep", "VUX2DBagRep"));
    // Only the target still owns the page; the generator has let go of it.
    EXPECT_EQ(Page().GetReferenceCount(), 1u);

    // Calls the generator directly, since the fixture's Begin would empty the target and set the
    // colours again. The new line is therefore primitive 1, after the old one.
    g->Begin(parameters);
    Stroke();
    EXPECT_EQ(End().at(1).attributes.GetRGBAWord(), 0x000000FFu) << "a second job starts in black";
}

TEST_F(RepGenerator, MakesNothingWithoutATarget) {
    BeginOn(nullptr, nullptr);
    g->StartNewPage();
    for (const eRasterizationMode mode : {kRasterizationOff, kRasterizationOn}) {
        g->SetRasterizationMode(mode);
        // 3000 points are more than one strip takes, so the code for the remaining segments runs
        // without a target as well.
        g->DrawPolyline(3000, Zigzag(3000).data());
        g->FillPolygon(3, kTriangle);
        g->DrawArcCircle(50, 50, 10, 0, kPi, 0);
        g->DrawGeometricText(10, 10, "A");
        EXPECT_EQ(g->Rasterize(16, 1).image, nullptr);
    }
    End();
}

// Lines and their attributes

TEST_F(RepGenerator, TellsStripsLoopsAndSegmentsApart) {
    Begin();
    g->DrawPolyline(4, Floats{10, 10, 30, 10, 10, 40, 10.02f, 10}.data());
    // The last point is 0.005 from the first, near enough to close the line: it is dropped and
    // three points remain. At 0.02, as above, the line stays an open strip.
    g->DrawPolyline(4, Floats{10, 10, 30, 10, 10, 40, 10.005f, 10}.data());
    g->DrawDisjointPolyline(4, Floats{5, 10, 30, 10, 30, 10, 5, 10}.data());
    const std::vector<Drawn> drawn = End();
    ASSERT_THAT(drawn, SizeIs(3));
    EXPECT_EQ(drawn[0].As<VUX2DLineGP>().GetMode(), kLineStrip);
    EXPECT_EQ(drawn[1].As<VUX2DLineGP>().GetMode(), kLineLoop);
    EXPECT_THAT(ToVector(drawn[1].As<VUX2DLineGP>().GetPoints()), testing::ElementsAreArray(kTriangle));
    EXPECT_EQ(drawn[2].As<VUX2DLineGP>().GetMode(), kLineSegments);
    EXPECT_THAT(BoxOf(*target), IsAbout({5, 30, 10, 40}));
}

TEST_F(RepGenerator, GoesOnInPairsAfter498Points) {
    Begin();
    g->DrawPolyline(600, Zigzag(600).data());
    const std::vector<Drawn> drawn = End();
    ASSERT_THAT(drawn, SizeIs(2));
    EXPECT_EQ(ToVector(drawn[0].As<VUX2DLineGP>().GetPoints()), Zigzag(498));
    const auto& rest = drawn[1].As<VUX2DLineGP>();
    EXPECT_EQ(rest.GetMode(), kLineSegments);
    // 600 points make 599 segments. The strip of 498 points covers 497 of them, which leaves 102,
    // each with two points of two coordinates.
    ASSERT_EQ(rest.GetPoints().size(), 102u * 4);
    // The first pair starts at point 497, the last one of the strip, so that no gap opens between
    // the two primitives.
    EXPECT_THAT(ToVector(rest.GetPoints().first(6)), IsAbout({49.7f, 11, 49.8f, 10, 49.8f, 10}));
}

TEST_F(RepGenerator, PacksColourAlphaThicknessAndLineType) {
    Begin();
    g->DefineColor(kBlue, 0.5f, 0.25f, 1);
    // Does not move the line away from kBlue, whose new definition is what the stroke below shows.
    g->SelectDrawColor(-3);
    g->SetDrawColorTransparency(0.5f);
    g->SetDrawWidth(0.7f);
    g->SetLineStyle(kLineStyleDashed, 0, nullptr);
    g->DrawArcCircle(50, 50, 10, 0, kPi, 0);
    g->DrawArcCircle(50, 50, 10, 0, kPi, 1);
    g->FillPolygon(3, kTriangle);
    const std::vector<Drawn> drawn = End();
    ASSERT_THAT(drawn, SizeIs(3));
    // 0.5 and 0.25 of 255 are cut off to 7F and 3F, and the alpha of one half becomes 80. The
    // filled shapes ignore that transparency and stay opaque red.
    EXPECT_EQ(drawn[0].attributes, VUXGraphicAttributeSet(0xFF0C3480, 0x7F3FFF80));
    EXPECT_EQ(drawn[1].attributes, VUXGraphicAttributeSet(0xFF0C3400, kOpaqueRed));
    EXPECT_EQ(drawn[1].As<VUX2DArcCircleGP>().Get().filled, 1);
    EXPECT_EQ(drawn[2].attributes, VUXGraphicAttributeSet(0xFF040400, kOpaqueRed));
}

TEST_F(RepGenerator, TakesTheNearestThicknessAndReportsTheWidthsAskedFor) {
    const auto context = VUXMakeRef<VUXVizDisplayContext>();
    // Entry 2 belongs to thickness 3, because the tables count from 0 and the thicknesses from 1.
    const short pixels[kEditableThicknessCount] = {0, 0, 7};
    const float millimetres[kEditableThicknessCount] = {0, 0, 0.5f};
    const short used[kEditableThicknessCount] = {0, 0, 1};
    context->SetThicknessTable(pixels, millimetres, used);

    Begin(context.Get());
    // Halfway between the indices 3 and 4, then those of 55 and 60.
    for (const float width : {0.75f, 16.7f, 18.2f}) {
        g->SetDrawWidth(width);
        Stroke();
    }
    std::vector<unsigned> shown;
    for (const Drawn& line : End()) shown.push_back(line.attributes.GetThickness());
    EXPECT_THAT(shown, ElementsAre(3, 55, 1));
    // The width asked for replaces the 0.5 of the table, while the pixel count stays 7. Thickness
    // 55 answers 1.0 although a line of 16.7 was drawn with it.
    EXPECT_EQ(context->GetThicknessInMM(3), 0.75f);
    EXPECT_EQ(context->GetThicknessInPixel(3), 7);
    EXPECT_EQ(context->GetThicknessInMM(55), 1.0f);
    EXPECT_EQ(context->GetThicknessInMM(2), 1.0f);
}

// Curves

TEST_F(RepGenerator, BoxesCurvesWhole) {
    // The points are (40, 40), (10, 90), (70, 5) and (20, 30). The box expected for both free
    // curves spans these points, although the curve itself does not reach the middle two.
    const Floats control = {40, 40, 10, 90, 70, 5, 20, 30};
    const Floats knots = {0, 0, 0, 0, 1, 1, 1, 1};
    // Circular arcs get the box of what is drawn. From 1.5π to 3π the arc passes the bottom,
    // right, top and left, so its extremes must also be found beyond a full turn.
    const std::pair<std::function<void()>, Floats> cases[] = {
        {[&] { g->DrawArcCircle(50, 50, 10, 0, kPi, 0); }, {40, 60, 50, 60}},
        {[&] { open->DrvDrawArcCircle(50, 50, 10, 1.5f * kPi, 3 * kPi, 0); }, {40, 60, 40, 60}},
        {[&] { open->DrvDrawArcCircle(50, 50, 10, -kPi, 0, 0); }, {40, 60, 40, 50}},
        // Both half sides are the root of (7² + 1²) / 2.
        {[&] { g->DrawArcEllipse(50, 50, 7, 1, 0, 2 * kPi, kPi / 4, 0); }, {45, 55, 45, 55}},
        {[&] { g->DrawPolyBezier(4, control.data()); }, {10, 70, 5, 90}},
        {[&] { g->DrawNurbs(4, control.data(), 4, knots.data(), 8, 0, 1, nullptr); }, {10, 70, 5, 90}},
    };
    for (const auto& [draw, box] : cases) {
        // The lambdas look g and open up when they are called, so each draws on the generator made
        // here.
        Begin();
        draw();
        const std::vector<Drawn> drawn = End();
        ASSERT_THAT(drawn, SizeIs(1));
        // The curve must arrive as a curve and not as a polyline.
        EXPECT_EQ(dynamic_cast<VUX2DLineGP*>(drawn[0].primitive), nullptr);
        EXPECT_THAT(BoxOf(*target), IsAbout(box));
    }
}

TEST_F(RepGenerator, FlattensWhatTheHostCannotShow) {
    Begin();
    // A filled ellipse becomes a polygon.
    g->DrawArcEllipse(50, 50, 7, 3, 0, 2 * kPi, 0, 1);
    g->SetLineStyle(kLineTypeAxis);
    g->DrawArcCircle(50, 50, 10, 0, kPi, 0);
    // Neither this call nor the next adds a primitive: a cubic Bézier curve needs four points, and
    // three control points of order 3 need six knots where five are given.
    open->DrvDrawPolyBezier(3, kTriangle);
    open->DrvDrawNurbs(3, kTriangle, 3, Floats{0, 0, 0, 1, 1}.data(), 5, 0, 1, nullptr);
    const std::vector<Drawn> drawn = End();
    ASSERT_THAT(drawn, SizeIs(2));
    EXPECT_EQ(drawn[0].As<VUX2DPolyPolygonGP>().Get().fill, 6);
    EXPECT_EQ(drawn[1].As<VUX2DLineGP>().GetMode(), kLineSegments);
    EXPECT_EQ(drawn[1].attributes.GetLineType(), 1u) << "dashes are not dashed again";
}

TEST_F(RepGenerator, FlattensAllCurvesUnderTheLineFontSwitch) {
    setenv("L4LineFontType", "", 1);
    Begin();
    unsetenv("L4LineFontType");
    // This generator is made after the variable is gone and still flattens, so the switch seen by
    // the first one lasts.
    Begin();
    g->DrawArcCircle(50, 50, 10, 0, kPi, 0);
    EXPECT_EQ(End().at(0).As<VUX2DLineGP>().GetMode(), kLineStrip);
}

TEST(ArcPoints, FollowTheHostsAccuracy) {
    const auto count = [](double iRadius, double iEnd) {
        // The radius is given for both half axes, so the ellipse routine is measured on circles.
        return vuxprt::retrieveArcEllipsePoints({{0, 0}, iRadius, iRadius, 0, iEnd, 0}, 1).size();
    };
    EXPECT_EQ(count(10, 2 * kPi), 149u);
    EXPECT_EQ(count(0, 2 * kPi), 0u);
    // A gap of half the radius allows a triangle; a sixth of a turn counts half, which gives 4 segments a turn.
    VUXSet2DAccuracy(kAccuracyProportional, 50);
    EXPECT_EQ(count(10, 2 * kPi), 5u);
    EXPECT_EQ(count(10, kPi / 3), 3u);
    // A gap of 5 at radius 10 is again half the radius, hence 5 points again. At radius 0.5 the
    // gap exceeds the circle and no points are left.
    VUXSet2DAccuracy(kAccuracyFixed, 5);
    EXPECT_EQ(count(10, 2 * kPi), 5u);
    EXPECT_EQ(count(0.5, 2 * kPi), 0u);
    // With no gap allowed the count must still be finite: 102 points for a quarter turn.
    VUXSet2DAccuracy(kAccuracyFixed, 0);
    EXPECT_EQ(count(10, kPi / 2), 102u);
}

// Areas and bitmaps

TEST_F(RepGenerator, SkipsThePointsOfPolygonsWithoutArea) {
    Begin();
    g->SetPolygonFillRule(kFillRuleNonZero);
    // The first contour has only two points and is left out, but its four numbers must still be
    // stepped over to reach the triangle. Otherwise 90 and 95 would show up in the box.
    open->DrvFillArea(2, std::array{2, 3}.data(), Floats{90, 90, 95, 95, 10, 10, 30, 10, 10, 40}.data());
    // Its only contour has no area, so the call adds no primitive.
    open->DrvFillArea(1, std::array{2}.data(), kTriangle);
    const std::vector<Drawn> drawn = End();
    ASSERT_THAT(drawn, SizeIs(1));
    EXPECT_THAT(drawn[0].As<VUX2DPolyPolygonGP>().Get().contours, ElementsAre(3));
    EXPECT_TRUE(drawn[0].As<VUX2DPolyPolygonGP>().Get().nonZeroWinding);
    EXPECT_THAT(BoxOf(*target), IsAbout({10, 30, 10, 40}));
}

TEST_F(RepGenerator, KeepsTheOrderOfPrimitivesMaterialsAndBitmaps) {
    const auto rgb = VUXMakeRef<VUXPixelImage>(2, 2, kPixelRGB);
    const auto rgba = VUXMakeRef<VUXPixelImage>(2, 2, kPixelRGBA);
    parameters.SetPosition(5, 0);
    Begin();
    Stroke();
    FillWithGradient();
    g->FillPolygon(3, kTriangle);
    // A circle filled with a gradient becomes a polygon, since the material needs a rep of its
    // own.
    g->DrawArcCircle(50, 50, 10, 0, 2 * kPi, 1);
    // Must open a second custom rep. Joining the first would put this line underneath the two
    // gradients.
    Stroke();
    g->SetFillMode(kFillModePattern);
    g->SetPattern(rgba.Get(), Floats{0.5f, 0, 0, 0}.data(), Floats{0, 0.25f, 0, 1}.data());
    g->FillPolygon(3, kTriangle);
    g->DrawBitmap(10, 10, 0, rgb.Get());
    g->DrawBitmap(10, 10, 0, rgba.Get());
    End();

    const std::string polygon = "VUX2DPerforatedPolygonRep";
    ASSERT_THAT(KindsOfChildren(Page()), ElementsAre("VUX2DCustomRep", polygon, polygon, "VUX2DCustomRep", polygon,
                                                     "VUX2DImagePixelRep", "VUX2DImagePixelRep"));
    // The end of the gradient moves with the page: 30 plus the shift of 5.
    EXPECT_EQ(Child<VUXRep>(Page(), 1).GetGraphicMaterial()->GetParameterValue("PtBX")[0], 35);
    // The wider tolerance allows for the chords of the flattened circle, which is centred at 55
    // after the shift.
    EXPECT_THAT(BoxOf(Child<VUX2DRep>(Page(), 2)), Pointwise(FloatNear(0.01f), Floats{45, 65, 40, 60}));
    const VUXGraphicMaterial& pattern = *Child<VUXRep>(Page(), 4).GetGraphicMaterial();
    EXPECT_EQ(pattern.GetWrapping(), kTextureRepeat);
    // The shift of 5 at a factor of 0.5 lowers the offset by 2.5, so the pattern stays fixed to
    // the shape. The other plane depends on y alone and keeps its offset.
    EXPECT_THAT(pattern.GetPlanar(0), ElementsAre(0.5f, 0, 0, -2.5f));
    EXPECT_THAT(pattern.GetPlanar(1), ElementsAre(0, 0.25f, 0, 1));
    // The image without an alpha channel gets mode 0, the one with it mode 2.
    EXPECT_EQ(Child<VUX2DImagePixelRep>(Page(), 5).GetAlphaMode(), 0);
    EXPECT_EQ(Child<VUX2DImagePixelRep>(Page(), 6).GetAlphaMode(), 2);
}

TEST_F(RepGenerator, AddsOnlyABoxForAFillThatItCannotPaint) {
    Begin();
    for (const VUXPrintFillMode mode : {kFillModePattern, kFillModeGradient}) {
        // Neither a pattern nor a gradient has been given yet, so these fills and the circle below
        // have nothing to paint with.
        g->SetFillMode(mode);
        g->FillPolygon(3, kTriangle);
    }
    g->DrawArcCircle(50, 50, 10, 0, 2 * kPi, 1);
    FillWithGradient();
    // Now there is a gradient, but a radius of 0 leaves no area.
    open->DrvDrawArcCircle(90, 5, 0, 0, 2 * kPi, 1);
    Stroke();
    EXPECT_THAT(End(), SizeIs(1));
    EXPECT_THAT(KindsOfChildren(Page()), ElementsAre("VUX2DCustomRep"));
    // 90 and 5 come from the circle without a radius and 60 from the top of the other one, so
    // shapes that are not painted still count.
    EXPECT_THAT(BoxOf(*target), IsAbout({10, 90, 5, 60}));
}

// Text

/// An outline font that is not TrueType, with 1000 units to the em and no glyphs.
VUXRef<VUXFont> FontOfHeight(int iAscent, int iDescent) {
    struct Glyphs : vuxhost::GlyphSource {
        explicit Glyphs(vuxhost::FontMetrics iMetrics) { _metrics = iMetrics; }
        // The same empty glyph for every character, so the text is laid out without any ink.
        std::optional<vuxhost::Glyph> Load(char32_t) const override { return vuxhost::Glyph{{}, 500}; }
    };
    return VUXMakeRef<VUXOutlineFont>(VUXFontDescription{.kind = kFontKindType1},
                                      std::make_unique<Glyphs>(vuxhost::FontMetrics{1000, iAscent, iDescent, 700}));
}

VUXFont* TrueTypeFont() { return VUXFont::sGetNearestFont("DejaVu Sans", false, false); }

TEST_F(RepGenerator, ManagesTextByFontAndSlant) {
    const VUXRef<VUXFont> outline = FontOfHeight(800, -200);
    const struct {
        // Support falls to 1 for slanted TrueType and for Simplex, and to 0 for font number 99,
        // while the slanted Type 1 font keeps 2. Clipping is 0 only for level text in font 12
        // without a font object.
        float number;
        VUXFont* font;
        float slant, orientation;
        int support, clipping;
    } cases[] = {
        {12, nullptr, 0, 0, 2, 0},         {12, nullptr, 0, 30, 2, 2},
        {99, nullptr, 0, 0, 0, 2},         {12, TrueTypeFont(), 0, 0, 2, 2},
        {12, TrueTypeFont(), -5, 0, 1, 2}, {12, VUXFont::sGetFont("Simplex.font", 0, false), 0, 0, 1, 2},
        {12, outline.Get(), 15, 0, 2, 2},
    };
    Begin();
    for (const auto& [number, font, slant, orientation, support, clipping] : cases) {
        // Sets all four attributes in each round, so nothing carries over from the case before.
        // With a null font the number decides, as 99 shows.
        SetText(kTextFont, number);
        SetFont(font);
        SetText(kTextSlant, slant);
        SetText(kTextOrientation, orientation);
        VUXPrintTextSupport givenSupport{};
        VUXPrintTextClipping givenClipping{};
        g->GetPrintTextManagement(nullptr, "", givenSupport, givenClipping);
        EXPECT_EQ((std::pair<int, int>(givenSupport, givenClipping)), std::pair(support, clipping));
    }
}

TEST_F(RepGenerator, AnnotatesLevelTextWithoutAFont) {
    Begin();
    SetFont(nullptr);
    // Goes one past the last anchor; that value is treated like the last one and gives 8.
    for (int anchor = kTextAnchorLeftBottom; anchor <= kTextAnchorRightTop + 1; ++anchor) {
        SetText(kTextAnchor, static_cast<float>(anchor));
        g->DrawGeometricText(10, 10, "A");
    }
    std::vector<int> anchors;
    for (const Drawn& text : End()) anchors.push_back(text.As<VUX2DAnnotationTextGP>().GetAnchor());
    // The anchors run through four heights for each side, and the two middle heights share one
    // result: 0, 3, 3, 6 for the left.
    EXPECT_THAT(anchors, ElementsAre(0, 3, 3, 6, 1, 4, 4, 7, 2, 5, 5, 8, 8));
}

TEST_F(RepGenerator, LooksANumberedFontUpInItsWeight) {
    Begin();
    SetText(kTextFont, kTextFontCourier);
    SetFont(nullptr);
    // The weight comes after the font number, so the font has to follow a later change of weight.
    // The 3 set next leaves it bold.
    SetText(kTextWeight, kTextWeightBold);
    SetText(kTextWeight, 3);
    g->DrawGeometricText(10, 10, "A");
    EXPECT_EQ(End().at(0).As<VUX2DGeometricTextGP>().Get().font, VUXFont::sGetFont("CoureB.pfb", 0, false));
}

TEST_F(RepGenerator, SlantsEveryTextAlike) {
    const VUXRef<VUXFont> font = FontOfHeight(1000, -250);
    const VUXRef<VUXFont> flat = FontOfHeight(0, 0);
    Begin();
    SetFont(font.Get());
    SetText(kTextHeight, 5);
    SetText(kTextSlant, 60);
    g->DrawGeometricText(10, 20, "A");
    // Repeated to show that the slant of one text does not add to that of the next.
    g->DrawGeometricText(10, 20, "A");
    // Ascent and descent are both 0 here, which must give size 0 and not a division by zero.
    SetFont(flat.Get());
    g->DrawGeometricText(10, 20, "A");
    Floats sizesAndRatios;
    for (const Drawn& text : End()) {
        const VUX2DGeomTextAttributeSet& layout = text.As<VUX2DGeometricTextGP>().Get().attributes;
        sizesAndRatios.insert(sizesAndRatios.end(), {layout.size, layout.ratio});
    }
    // 8 is 5 × 1000 / (1000 + 250) / cos 60°, and the ratio 0.5 is cos 60°.
    EXPECT_THAT(sizesAndRatios, IsAbout({8, 0.5f, 8, 0.5f, 0, 0.5f}));
    EXPECT_EQ(PrintSlantMatrix, 0);
}

TEST_F(RepGenerator, PutsTextInAScissorRep) {
    Begin();
    Stroke();
    g->DrawGeometricText(10, 10, "on the paper");
    g->BeginDrawScissor(3, kTriangle);
    g->DrawGeometricText(10, 10, "in a triangle");
    // Text takes the draw colour, not the red of fills.
    EXPECT_EQ(End().at(2).attributes, VUXGraphicAttributeSet(0xFF040400, kOpaqueBlue));
    ASSERT_THAT(KindsOfChildren(Page()), ElementsAre("VUX2DCustomRep", "VUX2DScissorBagRep", "VUX2DScissorBagRep"));
    EXPECT_THAT(BoxOf(Child<VUX2DRep>(Page(), 0)), IsAbout({10, 30, 10, 40}));
    // 4 for the corners of the paper, then 3 for those of the triangle: even text without a
    // scissor of its own is cut at the page.
    EXPECT_EQ(Child<VUX2DScissorBagRep>(Page(), 1).GetScissor()[1], 4);
    EXPECT_EQ(Child<VUX2DScissorBagRep>(Page(), 2).GetScissor()[1], 3);
}

TEST_F(RepGenerator, FillsSlantedTrueTypeGlyphsAfterAnUnfilledShape) {
    Begin();
    // Slanted TrueType glyphs are drawn as filled polygons, and a fill mode of none must not make
    // them vanish.
    g->SetFillMode(kFillModeNone);
    SetFont(TrueTypeFont());
    SetText(kTextSlant, 15);
    g->DrawGeometricText(10, 10, "I");
    const Drawn glyph = End().at(0);
    EXPECT_THAT(glyph.As<VUX2DPolyPolygonGP>().Get().contours, SizeIs(1));
    EXPECT_EQ(glyph.attributes.GetRGBAWord(), kOpaqueBlue);
}

// Rasters

class RepRasters : public RepGenerator {
protected:
    RepRasters() { Begin(); }

    /// Keeps the image, and answers with the x and y of its two corners; nothing without an image.
    Floats Rasterize(unsigned char iClear) {
        raster = g->Rasterize(60, iClear);
        // Takes over the reference that came with the image. The raw pointer in raster stays
        // usable for AddRaster as long as image holds it.
        image = VUXAdopt(raster.image);
        return image ? Floats{raster.xMin, raster.yMin, raster.xMax, raster.yMax} : Floats{};
    }

    /// Counted from the top left.
    std::vector<int> Pixel(int iColumn, int iRow) const {
        // Four bytes a pixel and no padding between the rows.
        const unsigned char* pixel = image->GetPixelsToRead() + 4 * (iRow * image->GetWidth() + iColumn);
        return {pixel, pixel + 4};
    }

    VUXRasterizationData raster;
    VUXRef<VUXPixelImage> image;
};

TEST_F(RepRasters, TakeTheDrawingOffThePageAndPutItBack) {
    g->FillPolygon(3, kTriangle);
    ASSERT_THAT(Rasterize(0), IsAbout({10, 10, 30, 40}));
    EXPECT_EQ(image->GetHeight(), 61);
    // 60 steps over the 30 mm of height make two pixels a millimetre and 61 rows. Column 8, row 50
    // is thus the point (14, 15), inside the triangle; column 32, row 8 is (26, 36), outside it.
    EXPECT_THAT(Pixel(8, 50), ElementsAre(255, 0, 0, 255));
    EXPECT_EQ(Pixel(32, 8)[3], 0);

    Stroke();
    g->AddRaster(raster);
    // A raster without an image adds nothing.
    g->AddRaster({});
    // Only the line is left as a primitive: the polygon left the page when it was rasterized and
    // returns as a bag with the image.
    EXPECT_THAT(End(), SizeIs(1));
    EXPECT_THAT(KindsOfChildren(Page()), ElementsAre("VUX2DCustomRep", "VUX2DBagRep"));
    EXPECT_THAT(BoxOf(*target), IsAbout({10, 30, 10, 40}));
}

TEST_F(RepRasters, KeepTheMaskUntilItIsCleared) {
    g->SetRasterizationMode(kRasterizationOn);
    // Nothing has been drawn into the mask yet, so there is no image.
    EXPECT_THAT(Rasterize(1), IsEmpty());
    g->FillPolygon(3, kTriangle);
    EXPECT_THAT(Rasterize(0), IsAbout({10, 10, 30, 40}));

    g->SetRasterizationMode(kRasterizationOff);
    // Drawn with the mode off, this rectangle is kept apart from the mask: the next raster holds
    // it alone, and clearing then leaves the triangle in the mask.
    g->FillRectangle(80, 80, 90, 90);
    EXPECT_THAT(Rasterize(1), IsAbout({80, 80, 90, 90}));

    g->SetRasterizationMode(kRasterizationOn);
    g->SetFillColorTransparency(0.5f);
    g->FillRectangle(40, 10, 70, 40);
    // The mask has kept the triangle from before and now covers both shapes. With 0 it stays
    // filled, so the next call finds the same box.
    EXPECT_THAT(Rasterize(0), IsAbout({10, 10, 70, 40}));
    EXPECT_THAT(Rasterize(1), IsAbout({10, 10, 70, 40}));
    // Here 60 steps span 60 mm, so the pixel is at (55, 25), inside the rectangle. Painting it
    // twice at one half would give about 191.
    EXPECT_NEAR(Pixel(45, 15)[3], 128, 2) << "drawn once";
    EXPECT_THAT(Rasterize(1), IsEmpty());
    End();
    // Everything went into rasters that were not added back, so the page is empty and End drops
    // it.
    EXPECT_THAT(target->GetChildren(), IsEmpty());
}

TEST_F(RepRasters, LeaveAWaitingLineOnItsOwnLayer) {
    g->DrawLine(1, 1, 2, 2);
    // The line above may still be waiting for a continuation; the change of mode must first send
    // it to the page, or it would end up in the mask.
    g->SetRasterizationMode(kRasterizationOn);
    g->MoveTo(10, 10);
    g->LineTo(30, 40);
    // The path has not been finished by any other call, so Rasterize itself must bring it in.
    EXPECT_THAT(Rasterize(1), IsAbout({10, 10, 30, 40}));
    g->SetRasterizationMode(kRasterizationOff);
    End();
    EXPECT_THAT(BoxOf(*target), IsAbout({1, 2, 1, 2}));
}

}  // namespace
