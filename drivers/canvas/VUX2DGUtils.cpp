/*
 * Turns 2D canvas content into scene objects: a raster becomes a textured rectangle, and a
 * gradient becomes a material drawn by a shader. For a raster, the rectangle is built at the
 * origin, where the texture planes expect it, and a bag around it carries the position. For a
 * gradient, the shader is generated first and its parameters are then set by name, in the
 * coordinates that the given transform leads to. Both results are handed to the caller, and both
 * functions return null when their input is missing.
 */
#include "drivers/canvas/VUX2DGUtils.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drivers/canvas/PlanarTexture.h"
#include "framework/generator/VUXRasterizationData.h"
#include "host/canvas/model/VUXPrintGradient.h"
#include "host/kernel/VUXEnvironment.h"
#include "host/kernel/VUXFiles.h"
#include "host/scene/reps/VUX2DReps.h"

namespace {

// Further stops are left out, since the shader's parameters are numbered from 0 to 9.
constexpr int kMostShaderStops = 10;
constexpr int kTexturedPolygonFill = 6;

VUXRef<VUXGraphicMaterial> TextureSpanning(const VUXPixelImage& iImage, float iWidth, float iHeight) {
    // Each array holds the coefficients of a plane that yields one texture coordinate. On a 200 by
    // 100 rectangle, the point 150, 25 gets 0.75 across and 0.25 up, so the image covers the
    // rectangle exactly once.
    const float across[] = {1 / iWidth, 0, 0, 0};
    const float up[] = {0, 1 / iHeight, 0, 0};
    return vuxprt::CreatePlanarTexture(iImage, kTextureClamp, across, up);
}

VUXString FindGradientShader() {
    // The environment is read at the first call only, and later changes to the variable go
    // unnoticed.
    static const VUXUnicodeString directories = VUXGetEnv("VUXGraphicPath");
    return VUXFindPath("cg\\GradientSVG.fx", directories).value_or("").Bytes();
}

/// Sets those parameters that the material's shader has, and skips the others.
class ShaderParameters {
public:
    explicit ShaderParameters(VUXGraphicMaterial& ioMaterial) : _material(ioMaterial) {}

    void Set(const std::string& iName, double iValue) const {
        // A handle of 0 means that the shader has no parameter of that name.
        if (const int handle = _material.getParameter(iName.c_str())) {
            _material.setParameterFloat(handle, static_cast<float>(iValue));
        }
    }
    void Set(const std::string& iName, const std::array<float, 4>& iColor) const {
        if (const int handle = _material.getParameter(iName.c_str())) {
            _material.setParameterColor(handle, iColor[0], iColor[1], iColor[2], iColor[3]);
        }
    }

private:
    // Held by reference, so the material must outlive this object.
    VUXGraphicMaterial& _material;
};

/// The identity for a singular matrix.
VUXMath3x3Matrix Inverse(const VUXMath3x3Matrix& iMatrix) {
    VUXMath3x3Matrix inverse;
    iMatrix.Inverse(inverse);
    return inverse;
}

/// The shader works in the rep's coordinates, so it undoes the gradient's own matrix as that acts there.
void SetFrame(const ShaderParameters& iShader, const VUXPrintGradient& iGradient, const VUXMath3x3Matrix& iTransform) {
    // The product goes from the rep back to the gradient's coordinates, applies the gradient's
    // matrix and returns; the outer inverse undoes that. If iTransform scales by 2 and the
    // gradient's matrix shifts x by 3, the product shifts by 6 and a13 becomes -6.
    const VUXMath3x3Matrix frame = Inverse(iTransform * iGradient.GetMatrix() * Inverse(iTransform));
    int coefficient = 0;
    // The names follow the coefficients row by row. The third row is not sent, as an affine matrix
    // needs only two.
    for (const char* name : {"a11", "a12", "a13", "a21", "a22", "a23"})
        iShader.Set(name, frame.GetCoef()[coefficient++]);
}

void SetStops(const ShaderParameters& iShader, const std::vector<VUXPrintGradientStop>& iStops) {
    const int count = std::min(static_cast<int>(iStops.size()), kMostShaderStops);
    iShader.Set("NbStop", count);
    for (int i = 0; i < count; ++i) {
        iShader.Set("StopColor" + std::to_string(i), iStops[i].color);
        // The ends are pinned so that the colours span the whole range: offsets 0.2, 0.5 and 0.8
        // become 0, 0.5 and 1. With twelve stops the tenth is the last one sent and lands on 1. A
        // single stop gets 0.
        iShader.Set("StopOffset" + std::to_string(i), i == 0 ? 0 : i == count - 1 ? 1 : iStops[i].offset);
    }
}

void SetGeometry(const ShaderParameters& iShader, const VUXPrintGradient& iGradient,
                 const VUXMath3x3Matrix& iTransform) {
    // The points go through iTransform alone, because SetFrame already accounts for the gradient's
    // own matrix.
    const VUXMathPoint2D a = iTransform * iGradient.GetPoint1();
    const VUXMathPoint2D b = iTransform * iGradient.GetPoint2();
    iShader.Set("PtAX", a.x);
    iShader.Set("PtAY", a.y);
    iShader.Set("PtBX", b.x);
    iShader.Set("PtBY", b.y);

    const bool linear = iGradient.IsAKindOf(VUXPrintGradientLinear::ClassName());
    iShader.Set("Linear", linear ? 1 : 0);
    // A radius is a length, so it is scaled by the length of the transformed x axis, which a
    // rotation does not alter: radius 5 at scale 2 gives 10. A linear gradient has no radius and
    // sends 1.
    iShader.Set("Radius", linear ? 1 : iGradient.GetRadius() * std::hypot(iTransform(0, 0), iTransform(1, 0)));
}

}  // namespace

VUX2DRep* VUX2DGUtils::AddRaster(const VUXRasterizationData& iRaster) {
    if (!iRaster.image) return nullptr;
    const float width = std::abs(iRaster.xMax - iRaster.xMin);
    const float height = std::abs(iRaster.yMax - iRaster.yMin);

    const int cornerCount = 4;
    // The corners start at 0, 0 because the texture planes pass through the origin; placing the
    // rectangle here instead would shift the image on it.
    const float corners[] = {0, 0, width, 0, width, height, 0, height};
    const auto rectangle =
        VUXAdopt(VUX2DPerforatedPolygonRep::CreateRep(1, &cornerCount, corners, kTexturedPolygonFill));
    rectangle->SetGraphicMaterial(TextureSpanning(*iRaster.image, width, height).Get());

    VUX3x3Matrix placement;
    placement.SetTranslation({iRaster.xMin, iRaster.yMin});
    VUX2DBagRep* bag = VUX2DBagRep::CreateRep();
    bag->SetMatrix(placement);
    bag->AddChild(*rectangle);
    return bag;
}

VUXGraphicMaterial* VUX2DGUtils::CreateMaterialFromGradient(const VUXPrintGradient* iGradient,
                                                            const VUXMath3x3Matrix& iTransform) {
    if (!iGradient) return nullptr;
    auto material = VUXMakeRef<VUXGraphicMaterial>();
    material->setShaderFileName(FindGradientShader(), nullptr);
    material->setShaderMode(VUXGraphicMaterial::kGradientShader);
    // The parameters are looked up in the generated shader, so this has to precede all the
    // settings below.
    material->GenerateShader();

    const ShaderParameters shader(*material);
    SetFrame(shader, *iGradient, iTransform);
    shader.Set("Spread", static_cast<int>(iGradient->GetSpreadMethod()));
    SetStops(shader, iGradient->GetStops());
    SetGeometry(shader, *iGradient, iTransform);
    // Gives up the local reference without releasing it, so the caller must release the material.
    return material.Detach();
}
