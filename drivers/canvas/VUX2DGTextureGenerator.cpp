// The canvas generator's job, picture and colours.

#include "drivers/canvas/VUX2DGTextureGenerator.h"

#include <cstring>

#include "drivers/canvas/VUX2DGUtils.h"
#include "framework/common/Units.h"
#include "host/fonts/VUXFont.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXChecks.h"
#include "host/kernel/VUXNumbers.h"
#include "host/scene/reps/VUX2DReps.h"

using vuxprt::single::kMillimetresPerInch;

namespace {

/// The parameters with paper and margins in pixels. Scale and position are left as they are.
VUXPrintParameters InPixels(VUXPrintParameters iParameters) {
    const auto dpi = static_cast<float>(iParameters.GetDPI());
    // A reference, so the new size lands in the parameters that are returned. They are a copy, and
    // the caller's stay in millimetres.
    VUXPrintForm& form = iParameters.GetCurrentForm();
    form.SetSize(dpi * form.GetWidth() / kMillimetresPerInch, dpi * form.GetHeight() / kMillimetresPerInch);

    // At 254 dpi the factor is 10, so a margin of 5 mm becomes 50 pixels.
    const float factor = dpi / kMillimetresPerInch;
    float left, right, top, bottom;
    iParameters.GetMargins(left, right, top, bottom);
    iParameters.SetMargins(left * factor, right * factor, top * factor, bottom * factor);
    return iParameters;
}

// The path stays empty when there is no default font or it can't be found.
VUX2DGFontAttributes DefaultFontAttributes() {
    constexpr unsigned kAnyCode = 0xFFFFFFFF;
    const VUXString name = VUXFont::sGetDefaultFont();
    const VUXFont* font = name.IsEmpty() ? nullptr : VUXFont::sGetFont(name, kAnyCode, true);
    return {font ? font->GetFilePath() : VUXUnicodeString()};
}

}  // namespace

VUXImplementClass(VUX2DGTextureGenerator, VUXPrintGenerator);

VUX2DGTextureGenerator::VUX2DGTextureGenerator() : VUX2DGTextureGenerator(nullptr) {}

// With a target, the first job to yield an image adds its picture there; without one, callers
// fetch the pixels through GetPixelImage or GetData.
VUX2DGTextureGenerator::VUX2DGTextureGenerator(VUX2DBagRep* iTarget)
    : VUXPrintGenerator("RASTER"), _pTargetRep(iTarget) {
    _clippingEnabled = false;
}

VUX2DGTextureGenerator::~VUX2DGTextureGenerator() = default;

bool VUX2DGTextureGenerator::HasDrawing() const { return VUX_CHECK_POINTER(_pDrawing); }

void VUX2DGTextureGenerator::DrvBegin(const VUXPrintParameters& iParameters) {
    // Otherwise GetPixelImage would go on answering the picture of the job before.
    _pPixelImage.Reset();
    UpdateParameters(InPixels(iParameters));

    // The page rather than the form, whose sides are the other way round in landscape.
    const int width = VUXToInt(_paperWidth + 0.5f);
    const int height = VUXToInt(_paperHeight + 0.5f);
    // Must come before SetCanvasSize, because it compares the new size with the one of the last
    // job.
    PrepareCanvas(width, height);
    _pDrawing->SetFontAttributes(DefaultFontAttributes());
    SetCanvasSize(width, height);
    // SetCanvasSize returns early when the size is unchanged, but the margins or other parameters
    // may still differ from the last job's.
    ConfigureDeviceMatrix();
}

// Support and drawing are made once and used again by later jobs. A support of another size is
// reset here and gets its new size from SetCanvasSize; one of the same size is only cleared.
void VUX2DGTextureGenerator::PrepareCanvas(int iWidth, int iHeight) {
    if (!_pSupport) {
        _pSupport = VUXMakeRef<VUX2DGSkiaSupport>(iWidth, iHeight, VUX2DGSupport::kMemorySupport);
    } else if (iWidth != _canvasWidth || iHeight != _canvasHeight) {
        _pSupport->Reset();
    } else {
        _pSupport->Clear();
    }

    if (_pDrawing) {
        _pDrawing->Reset();
    } else {
        // Needs the support's drawing context, so the support has to exist first.
        _pDrawing = VUXMakeRef<VUX2DGSkiaDrawing>(_pSupport->GetDrawingContext());
    }
}

void VUX2DGTextureGenerator::DrvEnd() {
    // Pending drawing has to reach the pixels before they are copied below.
    if (_pDrawing) _pDrawing->Flush();
    if (!_pTargetRep) return;

    _pPixelImage = VUXAdopt(GeneratePixelImage(VUX2DGSupport::kCanvasBitmap));
    if (!_pPixelImage) return;
    const auto width = static_cast<float>(_pPixelImage->GetWidth());
    const auto height = static_cast<float>(_pPixelImage->GetHeight());
    AddTexture({_pPixelImage.Get(), 0, 0, width, height});
}

void VUX2DGTextureGenerator::AddTexture(const VUXRasterizationData& iRaster) {
    if (!_pTargetRep) return;
    if (const auto picture = VUXAdopt(VUX2DGUtils::AddRaster(iRaster))) _pTargetRep->AddChild(*picture);
    // Cleared even when no picture could be made, so the target gets one at most, and later jobs
    // add nothing to it.
    _pTargetRep = nullptr;
}

void VUX2DGTextureGenerator::ConfigureDeviceMatrix() { GetDeviceMatrix(_deviceMatrix); }

void VUX2DGTextureGenerator::GetCanvasSize(int& oWidth, int& oHeight) const {
    oWidth = _canvasWidth;
    oHeight = _canvasHeight;
}

// Keeps the size even while there is no support. Otherwise the support and the device matrix
// follow it.
void VUX2DGTextureGenerator::SetCanvasSize(int iWidth, int iHeight) {
    if (iWidth == _canvasWidth && iHeight == _canvasHeight) return;
    _canvasWidth = iWidth;
    _canvasHeight = iHeight;
    if (!_pSupport) return;
    _pSupport->SetSize(iWidth, iHeight);
    ConfigureDeviceMatrix();
}

// Answers a new image that the caller has to adopt, or null when there is no support, its size
// differs from the canvas, or pixels or image can't be had.
VUXPixelImage* VUX2DGTextureGenerator::GeneratePixelImage(VUX2DGSupport::eBitmapType iType) {
    if (!VUX_CHECK_POINTER(_pSupport)) return nullptr;
    int supportWidth, supportHeight;
    _pSupport->GetSize(supportWidth, supportHeight);
    // The copy below takes its length from the canvas size, so with a smaller support it would
    // read past the end of the pixels.
    if (!VUX_CHECK_TRUE(_canvasWidth == supportWidth) || !VUX_CHECK_TRUE(_canvasHeight == supportHeight))
        return nullptr;
    const void* pData = _pSupport->GetUnmultipliedData(iType);
    if (!VUX_CHECK_POINTER(pData)) return nullptr;

    // A copy, because the image may outlive both these pixels and the support.
    VUXPixelImage* image = VUXPixelImage::Create(_canvasWidth, _canvasHeight, kPixelRGBA);
    if (!image) return nullptr;
    // Four bytes a pixel. Starting with size_t keeps the product from overflowing an int: 30,000 x
    // 30,000 pixels take 3.6e9 bytes.
    std::memcpy(image->GetPixelsToModify(), pData, std::size_t{4} * _canvasWidth * _canvasHeight);

    // The size of a pixel in millimetres: 0.1 at 254 dpi.
    const float pixelSize = kMillimetresPerInch / static_cast<float>(_parameters.GetDPI());
    image->SetXPixelSize(pixelSize);
    image->SetYPixelSize(pixelSize);
    return image;
}

// Made at the first request and kept until the next DrvBegin, so what is drawn after that request
// doesn't show in it. The generator keeps its reference; the caller gets a plain pointer.
VUXPixelImage* VUX2DGTextureGenerator::GetPixelImage() {
    if (!_pPixelImage) _pPixelImage = VUXAdopt(GeneratePixelImage(VUX2DGSupport::kCanvasBitmap));
    return _pPixelImage.Get();
}

// Answers the support's own pointer, without the copy that GeneratePixelImage makes.
void* VUX2DGTextureGenerator::GetData() const {
    return VUX_CHECK_POINTER(_pSupport) ? _pSupport->GetUnmultipliedData(VUX2DGSupport::kCanvasBitmap) : nullptr;
}

// Only fills the table; a colour in use changes when its index is selected again. Indices out of
// range are ignored.
void VUX2DGTextureGenerator::DrvDefineColor(int iIndex, float iRed, float iGreen, float iBlue) {
    if (IsColorIndex(iIndex)) _colorTable[iIndex] = {iRed, iGreen, iBlue};
}

void VUX2DGTextureGenerator::DrvSelectDrawColor(int iIndex) {
    if (!_pDrawing || !IsColorIndex(iIndex)) return;
    const auto [red, green, blue] = _colorTable[iIndex];
    // The opacity goes along with the colour, so one set earlier outlasts a change of colour.
    _pDrawing->SetStrokeColor(red, green, blue, _drawTransparency);
}

void VUX2DGTextureGenerator::DrvSelectFillColor(int iIndex) {
    if (!_pDrawing || !IsColorIndex(iIndex)) return;
    const auto [red, green, blue] = _colorTable[iIndex];
    _pDrawing->SetFillColor(red, green, blue, _fillTransparency);
}

// The value is used as alpha as it stands, so 1 is opaque. Without a drawing it is not even
// remembered, so a value set before the first DrvBegin has no effect.
void VUX2DGTextureGenerator::DrvSetDrawColorTransparency(float iOpacity) {
    if (!HasDrawing()) return;
    _drawTransparency = iOpacity;
    _pDrawing->SetStrokeColorAlpha(iOpacity);
}

void VUX2DGTextureGenerator::DrvSetFillColorTransparency(float iOpacity) {
    if (!HasDrawing()) return;
    // Remembered for the next DrvSelectFillColor, while the line below applies it to the current
    // colour.
    _fillTransparency = iOpacity;
    _pDrawing->SetFillColorAlpha(iOpacity);
}
