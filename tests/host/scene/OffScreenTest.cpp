/*
 * Renders small scenes into images in memory and checks single pixels and the box of all drawn
 * ones. Each test fills a flat scene or a 3D viewer, and Draw turns its support into an image of
 * the same size. Pixel rows count from the bottom, and in the flat scenes one unit is one pixel,
 * so expected pixels can be read off the coordinates of the shapes.
 */
#include <limits>

#include <gtest/gtest.h>

#include "host/scene/offscreen/VUXRasterSupport.h"
#include "host/scene/primitives/VUXTextPrimitives.h"
#include "tests/support/Scenes.h"

namespace vuxtest {
namespace {

// The white that Draw sets as background, but with alpha 0, which tells an untouched pixel from
// one drawn in opaque white.
constexpr Pixel kEmpty{255, 255, 255, 0};

// Sets the support's background to white, whatever it was, because InkBox and the tests compare
// with kEmpty.
VUXRef<VUXPixelImage> Draw(VUXSupport& ioSupport) {
    ioSupport.SetBackgroundColor(1, 1, 1);
    const auto image = VUXMakeRef<VUXPixelImage>(static_cast<int>(ioSupport.GetWidth()),
                                                 static_cast<int>(ioSupport.GetHeight()), kPixelRGBA);
    VUXAdopt(createSupport(&ioSupport, image.Get(), nullptr, 1))->Draw();
    return image;
}

/// The outer corners of the pixels that are not empty: left, bottom, right, top.
std::array<int, 4> InkBox(const VUXPixelImage& iImage) {
    // The box starts inside out, so the first drawn pixel sets all four sides; an image with none
    // gives {width, height, 0, 0}.
    std::array box{iImage.GetWidth(), iImage.GetHeight(), 0, 0};
    for (int y = 0; y < iImage.GetHeight(); ++y) {
        for (int x = 0; x < iImage.GetWidth(); ++x) {
            if (PixelAt(iImage, x, y) == kEmpty) continue;
            box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1), std::max(box[3], y + 1)};
        }
    }
    return box;
}

TEST(OffScreen, AreasStackByPriorityWithinTheirScissor) {
    FlatScene scene;
    VUXGraphicAttributeSet onTop = Colored(kRedPixel);
    // The red block is added first, so only its priority can put it above the blue one where they
    // overlap.
    onTop.SetPriority(9);
    scene.Add(BlockRep(10, 10, 30, 20, onTop));
    const float window[] = {0, 5, 40, 5, 40, 15, 0, 15};
    const auto scissor = VUXAdopt(VUX2DScissorBagRep::CreateRep(4, window, 1));
    scissor->AddChild(*BlockRep(20, 0, 90, 50, Colored(kBluePixel)));
    scene.Add(scissor);

    const auto image = Draw(*scene.support);
    EXPECT_EQ(PixelAt(*image, 25, 12), kRedPixel);
    EXPECT_EQ(PixelAt(*image, 35, 12), kBluePixel);
    // The scissor leaves x 20 to 40 and y 5 to 15 of the blue block; together with the red block
    // that spans 10 to 40 and 5 to 20.
    EXPECT_EQ(InkBox(*image), (std::array{10, 5, 40, 20}));
}

TEST(OffScreen, LinesHaveTheirWidthAndDashesAndSurviveWildPoints) {
    FlatScene scene;
    VUXGraphicAttributeSet pen = Colored(kBlackPixel);
    pen.SetThickness(6);  // 2 mm
    // No pixel of this line is checked: its huge and NaN coordinates must only leave the other
    // lines drawn as they should be.
    scene.Add(LineRep({-1e30f, 40, std::numeric_limits<float>::quiet_NaN(), 0, 50, 40}, pen));
    scene.Add(LineRep({50, 30, 1e9f, 30}, pen));
    pen.SetLineType(3);  // 4 mm drawn, 1.5 mm not
    scene.Add(LineRep({0, 10, 100, 10}, pen));

    const auto image = Draw(*scene.support);
    EXPECT_EQ(PixelAt(*image, 99, 29), kBlackPixel);
    // The dashed line covers y 9 to 11, so row 9 is drawn and row 11 is not. Along x, the first
    // dash ends at 4 and the next starts at 5.5, so pixel 4 is in the gap and pixel 6 is drawn
    // again.
    EXPECT_EQ(PixelAt(*image, 3, 9), kBlackPixel);
    EXPECT_EQ(PixelAt(*image, 3, 11), kEmpty);
    EXPECT_EQ(PixelAt(*image, 4, 10), kEmpty);
    EXPECT_EQ(PixelAt(*image, 6, 10), kBlackPixel);
}

TEST(OffScreen, ImagesAndTexturesAreUpright) {
    // The first row is the top one: red must come out above blue, both in the image and in the
    // texture.
    const unsigned char redOverBlue[] = {255, 0, 0, 0, 0, 255};
    const auto texture = VUXMakeRef<VUXTexturePixelImage>(1, 2, kPixelRGB, redOverBlue);
    texture->SetXPixelSize(10);
    texture->SetYPixelSize(10);
    FlatScene scene;
    const float corner[] = {5, 10};
    scene.Add(VUXAdopt(VUX2DImagePixelRep::CreateRep(corner, texture.Get(), 1, 0, 0, 0)));

    VUXGraphicMaterial material(texture.Get(), kTextureReplace, kTextureLinear, kTextureLinear, kMappingPlanar,
                                kTextureClamp, kTextureClamp, nullptr, nullptr);
    material.SetMaterialPropertiesActivation(1);
    // The texture coordinate is 0.05 y - 0.5, so it runs from 0 at the block's bottom, y = 10, to
    // 1 at its top, y = 30. The rows checked below lie beyond the centres of the two texels, where
    // clamping keeps linear filtering from mixing the colours.
    material.SetPlanar(1, 0, 0.05f, 0, -0.5f);
    const auto block = BlockRep(50, 10, 60, 30, {});
    block->SetGraphicMaterial(&material);
    scene.Add(block);

    const auto image = Draw(*scene.support);
    for (const int x : {10, 55}) {
        EXPECT_EQ(PixelAt(*image, x, 28), kRedPixel);
        EXPECT_EQ(PixelAt(*image, x, 11), kBluePixel);
    }
    EXPECT_EQ(InkBox(*image), (std::array{5, 10, 60, 30}));
    // The material is a local that dies before the scene, which still holds the block, so the
    // block has to let go of it first.
    block->SetGraphicMaterial(nullptr);
}

TEST(OffScreen, TheGradientShaderRunsBetweenItsPoints) {
    const auto material = VUXMakeRef<VUXGraphicMaterial>();
    material->setShaderMode(VUXGraphicMaterial::kGradientShader);
    material->GenerateShader();
    for (const auto& [name, value] :
         {std::pair("Linear", 1.f), {"NbStop", 2}, {"StopOffset1", 1}, {"PtAX", 20}, {"PtBX", 81}}) {
        material->setParameterFloat(material->getParameter(name), value);
    }
    material->setParameterColor(material->getParameter("StopColor0"), 1, 0, 0, 1);
    material->setParameterColor(material->getParameter("StopColor1"), 0, 0, 1, 1);
    FlatScene scene;
    const auto block = BlockRep(0, 0, 100, 50, {});
    block->SetGraphicMaterial(material.Get());
    scene.Add(block);

    const auto image = Draw(*scene.support);
    EXPECT_EQ(PixelAt(*image, 10, 25), kRedPixel);
    // The centre of pixel 50 is at 50.5, and (50.5 - 20) / (81 - 20) is exactly one half, hence
    // half of 255. Pixels 10 and 90 lie outside the two points and keep the end colours.
    EXPECT_NEAR(PixelAt(*image, 50, 25)[0], 127.5, 1.5);
    EXPECT_EQ(PixelAt(*image, 90, 25), kBluePixel);
}

TEST(OffScreen, AnAnnotationHangsFromItsAnchor) {
    FlatScene scene;
    const float position[] = {60, 40};
    // Anchored by its top right corner, the text lies to the left of x = 60 and below y = 40; the
    // tolerances leave room for the shapes of the glyphs.
    scene.Add(RepOf(new VUX2DAnnotationTextGP(position, "HH", kAnchorTopRight, 20)));
    const auto [left, bottom, right, top] = InkBox(*Draw(*scene.support));
    EXPECT_NEAR(right, 58, 2);
    EXPECT_NEAR(top, 37, 3);
    EXPECT_NEAR(bottom, 24, 3);
    EXPECT_LT(left, 45);
}

TEST(OffScreen, NearFacesHideFarFacesAndEdgesInEitherProjection) {
    // The default camera shows 100 units across these 100 pixels.
    VUXViz3DViewer viewer(100, 100);
    VUX3DViewpoint& camera = viewer.GetMain3DViewpoint();
    VUXGraphicAttributeSet pen = Colored(kGreenPixel);
    pen.SetThickness(4);
    // This square reaches 10 units from the centre and stands 20 in front of the blue one. Its
    // side is at pixel 60 in parallel projection and at 62.5 in perspective, so pixel 61 tells the
    // two apart.
    camera.AddRep(SquareFaceRep(10, 20, kRedPixel).Get());
    camera.AddRep(SquareFaceRep(30, 0, kBluePixel).Get());
    // The edge lies in the plane of the blue face and must show on it at pixel 70, yet stay hidden
    // behind the red face at the centre.
    camera.AddRep(EdgeRep({-40, 0, 0, 40, 0, 0}, pen).Get());
    for (const int projection : {VUX3DViewpoint::kParallel, VUX3DViewpoint::kPerspective}) {
        camera.SetProjectionType(projection);
        const auto image = Draw(viewer.GetSupport());
        EXPECT_GT(PixelAt(*image, 50, 50)[0], 150);
        EXPECT_EQ(PixelAt(*image, 70, 50), kGreenPixel);
        EXPECT_GT(PixelAt(*image, 70, 60)[2], 150);
        // In perspective the near square grows by a quarter.
        EXPECT_EQ(PixelAt(*image, 61, 58)[0] > 0, projection == VUX3DViewpoint::kPerspective);
    }
}

TEST(OffScreen, ClippingPlanesCutInTheFrameOfTheirBagAndViewportsPlaceTheView) {
    VUXViz3DViewer viewer(200, 100);
    const auto bag = VUXMakeRef<VUX3DBagRep>();
    bag->SetMatrix(VUX4x4Matrix({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, 0}));
    VUXClippingPlaneBlock planes;
    // The plane keeps x of 5 and more in the bag's frame, which the bag's quarter turn makes y of
    // 5 and more in the scene. The square of 20 to each side, centred at (150, 50) in the right
    // half, thus keeps rows 55 to 70. A plane taken in the scene's frame would cut columns
    // instead.
    planes.AddPlane({5, 0, 0}, {1, 0, 0});
    bag->SetClippingPlanes(planes);
    bag->AddChild(*SquareFaceRep(20, 0));
    viewer.GetMain3DViewpoint().AddRep(bag.Get());
    viewer.GetMain3DViewpoint().SetGLViewport(100, 0, 100, 100);
    EXPECT_EQ(InkBox(*Draw(viewer.GetSupport())), (std::array{130, 55, 170, 70}));
}

}  // namespace
}  // namespace vuxtest
