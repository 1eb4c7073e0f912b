#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXRef.h"
#include "host/scene/attributes/VUXTexturePixelImage.h"

class VUXMappingOperator;
class VUXString;

enum VUXTextureFunction : int { kTextureModulate = 0, kTextureDecal = 1, kTextureBlend = 2, kTextureReplace = 3 };
enum VUXTextureFilter : int { kTextureNearest = 0, kTextureLinear = 1, kTextureLinearMipmap = 5 };
enum VUXMappingFunction : int { kMappingNone = 0, kMappingPlanar = 1 };
enum VUXTextureWrapping : int { kTextureClamp = 0, kTextureRepeat = 1 };

/// What fills the polygons of a rep in place of its colour: a texture or a shader.
///
/// Textures always replace the colour and are mapped by two planes. The one shader known is the built-in gradient,
/// whatever file is named.
class VUXGraphicMaterial : public VUXBaseUnknown {
public:
    /// Coefficients of x, y and z and a constant.
    using Plane = std::array<float, 4>;

    /// The shader mode of the gradient. Its parameters: "a11" to "a23", "Spread" (0 pad, 1 reflect, 2 repeat),
    /// "NbStop", "StopColor0" and "StopOffset0" up to 9, "PtAX", "PtAY", "PtBX", "PtBY", "Linear" and "Radius".
    static constexpr int kGradientShader = 5;

    VUXGraphicMaterial();
    /// Takes a reference on the texture.
    VUXGraphicMaterial(VUXTexturePixelImage* iTexture, VUXTextureFunction iFunction, VUXTextureFilter iMagnification,
                       VUXTextureFilter iMinification, VUXMappingFunction iMapping, VUXTextureWrapping iWrapS,
                       VUXTextureWrapping iWrapT, const float* iCoordinates, VUXMappingOperator* iOperator);
    ~VUXGraphicMaterial() override;

    /// 1 when the texture is to be used; 0 at first.
    int GetMaterialPropertiesActivation() const { return _activation; }
    void SetMaterialPropertiesActivation(int iActivation) { _activation = iActivation; }

    /// Null without a texture; no reference is added.
    VUXTexturePixelImage* GetTextureImage() const;
    VUXTextureWrapping GetWrapping() const { return _wrapping; }

    /// The plane that gives texture coordinate s (component 0) or t (any other component).
    const Plane& GetPlanar(int iComponent) const { return _planes[iComponent != 0]; }
    void SetPlanar(int iComponent, float iX, float iY, float iZ, float iConstant);

    const std::string& getShaderFileName() const { return _shaderFile; }
    void setShaderFileName(const VUXString& iFile, const char* iTechnique);
    void setShaderMode(int iMode) { _shaderMode = iMode; }
    /// Builds the shader, which makes its parameters known.
    void GenerateShader();

    /// A handle for the setters, or 0 when the shader has no such parameter.
    int getParameter(const char* iName) const;
    void setParameterFloat(int iHandle, float iValue);
    void setParameterColor(int iHandle, float iRed, float iGreen, float iBlue, float iAlpha);
    /// A float is the first of the four values; an unknown parameter reads zeros.
    std::array<float, 4> GetParameterValue(std::string_view iName) const;
    std::vector<std::string> GetParameterNames() const;
    bool HasShader() const { return !_parameters.empty(); }

private:
    struct Parameter {
        std::string name;
        std::array<float, 4> value{};
    };

    VUXRef<VUXTexturePixelImage> _texture;
    VUXTextureWrapping _wrapping = kTextureRepeat;
    std::array<Plane, 2> _planes{{{1, 0, 0, 0}, {0, 1, 0, 0}}};
    int _activation = 0;
    std::string _shaderFile;
    int _shaderMode = 0;
    std::vector<Parameter> _parameters;
};
