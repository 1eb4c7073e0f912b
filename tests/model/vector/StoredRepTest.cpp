/*
 * Checks that a 2D rep survives being stored and that damaged stored data is refused or at least
 * read without harm. A medley of primitives is streamed through a vector image and read back, and
 * both reps are printed to a recording generator, so equality means the same sequence of drawing
 * calls. The other tests work directly on the stored bytes: they cut them short, overwrite them,
 * or nest bags very deeply.
 */
#include <gtest/gtest.h>

#include "host/kernel/VUXStreamer.h"
#include "host/scene/primitives/VUX2DGeometricTextGP.h"
#include "host/scene/primitives/VUXTextPrimitives.h"
#include "host/scene/storage/VUXNrf.h"
#include "model/vector/VUXVectorImage.h"
#include "scene/images/VUXPrint2DRepImageBase.h"
#include "tests/support/RecordingGenerator.h"
#include "tests/support/Scenes.h"

namespace vuxtest {
namespace {

// Seven points shared by the shapes below: a 40 by 30 rectangle, then from index 8 a triangle
// inside it. Index 12 is the triangle's last corner, (20, 20), which also serves as a centre.
constexpr float kPoints[] = {0, 0, 40, 0, 40, 30, 0, 30, 10, 10, 20, 10, 20, 20};
constexpr int kCounts[] = {4, 3};

VUXRef<VUXRep> TexturedArea(const VUXPixelImage& iTile) {
    VUXGraphicMaterial* material =
        new VUXGraphicMaterial(VUXMakeRef<VUXTexturePixelImage>(iTile).Get(), kTextureReplace, kTextureLinear,
                               kTextureLinear, kMappingPlanar, kTextureRepeat, kTextureRepeat, nullptr, nullptr);
    material->SetMaterialPropertiesActivation(1);
    material->SetPlanar(0, 0.1f, 0, 0, 0.5f);
    const auto area = VUXAdopt(VUX2DPerforatedPolygonRep::CreateRep(2, kCounts, kPoints, kFillSolid));
    area->SetGraphicMaterial(VUXAdopt(material).Get());
    return area;
}

/// Every kind of primitive, in a bag that cuts and moves them.
VUXRef<VUX2DBagRep> Medley() {
    // A NURBS curve needs as many knots as control points plus its order, here 3 + 3 = 6, and one
    // weight for each point.
    constexpr float kKnots[] = {0, 0, 0, 1, 1, 1}, kWeights[] = {1, 2, 1};
    const float* centre = kPoints + 12;
    // Unequal sides and a pixel width of its own make a swapped size or a lost pixel size visible.
    VUXPixelImage picture(2, 3, kPixelRGB);
    picture.SetXPixelSize(2);
    const auto shapes = VUXMakeRef<VUX2DCustomRep>();
    for (VUXGraphicPrimitive* primitive : std::initializer_list<VUXGraphicPrimitive*>{
             new VUX2DLineGP(kPoints, 3, 1, kLineLoop), new VUX2DMarkerGP(centre, 1, kSymbolPlus),
             new VUX2DRectangleGP(kPoints + 8, centre, 1), new VUX2DPolygonGP(kPoints + 8, 3),
             new VUX2DPolyPolygonGP(kPoints, 2, kCounts, kFillSolid, 1), new VUX2DArcCircleGP(centre, 5, 0, 2),
             new VUX2DArcEllipseGP(centre, 6, 3, 1, 4, 0.5), new VUX2DPolyBezierGP(kPoints, 4),
             new VUX2DNurbsGP(3, kPoints, 3, kKnots, 6, 0, 1, kWeights), new VUX2DImagePixelGP(centre, &picture, 0, 1),
             new VUX2DAnnotationTextGP(centre, "note", kAnchorTopLeft),
             new VUX2DGeometricTextGP("R5", {.x = 5, .y = 5, .size = 4, .angle = 20},
                                      VUXFont::sGetNearestFont("serif", true, false))}) {
        // The red value grows by 20 with each primitive already added, from 0 to 220 for the
        // twelfth, so attributes stored with the wrong primitive change the recorded calls.
        shapes->AddGP(primitive, Colored({20 * shapes->GetGPSize(), 0, 99, 255}));
    }
    const auto scissor = VUXAdopt(VUX2DScissorBagRep::CreateRep(3, kPoints, 1));
    scissor->AddChild(*LineRep({0, 15, 40, 15}));
    // The three parts are the images of the two axes and the origin, so (x, y) goes to (2x + 0.5y
    // + 3, y + 4) and the line's start (0, 15) lands on (10.5, 19). Scale, shear and shift all
    // differ, so a mixed-up element shows.
    scissor->SetMatrix(VUX3x3Matrix({2, 0}, {0.5f, 1}, {3, 4}));
    scissor->SetColorRGBA(0, 200, 0, 255);
    scissor->SetInheritanceMode(VUXRep::kInheritColor);
    const auto bag = VUXMakeRef<VUX2DBagRep>();
    bag->AddChild(*shapes);
    bag->AddChild(*scissor);
    bag->AddChild(*TexturedArea(picture));
    return bag;
}

Calls Printed(VUXRep* iRep) {
    RecordingGenerator generator(RecordingGenerator::kFullDriver);
    EXPECT_EQ(VUXPrint2DRepImageBase(VUXDynamicCast<VUX2DRep>(iRep)).Decode(&generator, PlainA4()), 1);
    return generator.Take();
}

TEST(StoredRep, IsTheSamePicture) {
    const VUXRef<VUX2DBagRep> rep = Medley();
    VUXStreamer document;
    VUXVectorImage(rep.Get()).Stream(document, 0);
    VUXVectorImage image;
    image.UnStream(document);
    ASSERT_NE(image.GetRep(), nullptr);
    EXPECT_EQ(Printed(image.GetRep()), Printed(rep.Get()));
}

TEST(StoredRep, IsRefusedWhenCutShortAndSurvivesAnyWildNumber) {
    const std::string bytes = VUXWriteNrf(*Medley(), 32, nullptr);
    for (std::size_t size = 0; size < bytes.size(); size += 2) {
        EXPECT_EQ(VUXReadNrf(std::string_view(bytes).substr(0, size)), nullptr) << size;
        // Here the reader may return a rep or null; it only has to come back, and what it returns
        // is adopted so that it is released. Near the end fewer than four bytes remain to replace,
        // so the data grows a little.
        VUXAdopt(VUXReadNrf(std::string(bytes).replace(size, 4, "\xFF\xFF\x7F\x7F")));
    }
}

TEST(StoredRep, NestsOnlySoDeep) {
    VUXStreamer bags("NRF1");
    // Each level is a bag without a matrix that announces one child. A reader that descends by one
    // call a level without a limit would exhaust the stack before it could return null.
    for (int level = 0; level < 100000; ++level) {
        for (const int kindMatrixAndChildren : {2, 0, 1}) bags.WriteInt(kindMatrixAndChildren);
    }
    EXPECT_EQ(VUXReadNrf(bags.GetBytes()), nullptr);
}

}  // namespace
}  // namespace vuxtest
