/*
 * Holds what fills a polygon: a referenced texture with its wrapping and two mapping planes, or a
 * list of named shader parameters. The shader side depends on order: the mode is set first,
 * GenerateShader then builds the list, and getParameter finds nothing until that is done. Handles
 * are positions in this list, while GetParameterValue reads back by name.
 */
#include "host/scene/attributes/VUXGraphicMaterial.h"

#include <algorithm>

#include "host/kernel/VUXString.h"

namespace {

constexpr int kMaxGradientStops = 10;

}  // namespace

VUXGraphicMaterial::VUXGraphicMaterial() = default;

VUXGraphicMaterial::VUXGraphicMaterial(VUXTexturePixelImage* iTexture, VUXTextureFunction, VUXTextureFilter,
                                       VUXTextureFilter, VUXMappingFunction, VUXTextureWrapping iWrapS,
                                       VUXTextureWrapping, const float*, VUXMappingOperator*)
    : _texture(VUXRetain(iTexture)), _wrapping(iWrapS) {}

VUXGraphicMaterial::~VUXGraphicMaterial() = default;

VUXTexturePixelImage* VUXGraphicMaterial::GetTextureImage() const { return _texture.Get(); }

void VUXGraphicMaterial::SetPlanar(int iComponent, float iX, float iY, float iZ, float iConstant) {
    _planes[iComponent != 0] = {iX, iY, iZ, iConstant};
}

void VUXGraphicMaterial::setShaderFileName(const VUXString& iFile, const char*) { _shaderFile = iFile.Bytes(); }

void VUXGraphicMaterial::GenerateShader() {
    // Clearing comes before the mode test, so generating in another mode leaves no parameters and
    // HasShader answers false. Generating again resets the values to their defaults.
    _parameters.clear();
    if (_shaderMode != kGradientShader) return;
    // Names listed with {1} start as 1, 0, 0, 0 and the rest as zeros.
    _parameters = {{"a11", {1}}, {"a12"},    {"a13"},  {"a21"},  {"a22", {1}}, {"a23"},  {"Spread"},
                   {"NbStop"},   {"Linear"}, {"PtAX"}, {"PtAY"}, {"PtBX"},     {"PtBY"}, {"Radius"}};
    for (int stop = 0; stop < kMaxGradientStops; ++stop) {
        _parameters.push_back({"StopColor" + std::to_string(stop)});
        _parameters.push_back({"StopOffset" + std::to_string(stop)});
    }
}

int VUXGraphicMaterial::getParameter(const char* iName) const {
    if (!iName) return 0;
    const auto found = std::ranges::find(_parameters, iName, &Parameter::name);
    // A handle is the position plus one, which keeps 0 free for "not found": "a11" gives 1 and
    // "a22" gives 5.
    return found == _parameters.end() ? 0 : static_cast<int>(found - _parameters.begin()) + 1;
}

void VUXGraphicMaterial::setParameterFloat(int iHandle, float iValue) { setParameterColor(iHandle, iValue, 0, 0, 0); }

void VUXGraphicMaterial::setParameterColor(int iHandle, float iRed, float iGreen, float iBlue, float iAlpha) {
    // A handle of 0 from a failed lookup ends here, so a setter may be given the result of
    // getParameter unchecked.
    if (iHandle < 1 || iHandle > static_cast<int>(_parameters.size())) return;
    _parameters[iHandle - 1].value = {iRed, iGreen, iBlue, iAlpha};
}

std::array<float, 4> VUXGraphicMaterial::GetParameterValue(std::string_view iName) const {
    const auto found = std::ranges::find(_parameters, iName, &Parameter::name);
    return found == _parameters.end() ? std::array<float, 4>{} : found->value;
}

std::vector<std::string> VUXGraphicMaterial::GetParameterNames() const {
    std::vector<std::string> names;
    for (const Parameter& parameter : _parameters) names.push_back(parameter.name);
    return names;
}
