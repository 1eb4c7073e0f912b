// The canvas generator's transforms, clips, layers and rasters.

#include "drivers/canvas/VUX2DGTextureGenerator.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXChecks.h"
#include "host/scene/math/VUX3x3Matrix.h"

namespace {

// Pop reads the same value as the last push, and does nothing itself while there is no canvas.
constexpr int kNoLevel = -1;

// The braces take the matrix column by column: the images of the two axes first, then the
// translation. The third row is dropped, so only the affine part gets across.
VUX3x3Matrix InSinglePrecision(const VUXMath3x3Matrix& iMatrix) {
    const auto at = [&](int iRow, int iColumn) { return static_cast<float>(iMatrix(iRow, iColumn)); };
    return {{at(0, 0), at(1, 0)}, {at(0, 1), at(1, 1)}, {at(0, 2), at(1, 2)}};
}

}  // namespace

int VUX2DGTextureGenerator::PushState(int iFlags) { return HasDrawing() ? _pDrawing->Save(iFlags) : kNoLevel; }

int VUX2DGTextureGenerator::PushLayer() { return HasDrawing() ? _pDrawing->SaveLayer() : kNoLevel; }

int VUX2DGTextureGenerator::PushTransform(const VUX3x3Matrix& iMatrix) {
    if (!HasDrawing()) return kNoLevel;
    // The scissor would cut points where they lie before the transform.
    _clippingEnabled = false;

    // Points reach the canvas in pixels: take them back to the drawing, transform them there, and map them again.
    VUXMath3x3Matrix deviceMatrix;
    // The device matrix in force now is fetched here, whereas _deviceMatrix still holds the one
    // from the last sizing of the canvas.
    GetDeviceMatrix(deviceMatrix);
    const VUX3x3Matrix toPixels = InSinglePrecision(deviceMatrix);
    VUXMathVector2Df u, v;
    Point origin;
    (toPixels.GetInvertedMatrix() * iMatrix * toPixels).GetComponents(u, v, origin);

    // The save has to come before the transform is added, so that popping the returned level
    // brings back the canvas as it was without iMatrix.
    const int level = _pDrawing->Save(kCanvasSaveTransform);
    _pDrawing->AddTransform(u, v, origin);
    return level;
}

void VUX2DGTextureGenerator::Pop(int iLevel) {
    if (HasDrawing()) _pDrawing->Restore(iLevel);
}

void VUX2DGTextureGenerator::SetClip(bool iBuilding) {
    if (HasDrawing()) _pDrawing->SetBuildingClipPath(iBuilding);
}

void VUX2DGTextureGenerator::ApplyClip() {
    if (HasDrawing()) _pDrawing->ApplyClip();
}

void VUX2DGTextureGenerator::SetKnockout(int iFlags) {
    if (HasDrawing()) _pDrawing->SetKnockout(iFlags);
}

void VUX2DGTextureGenerator::SetLayerAlpha(float iAlpha) {
    if (HasDrawing()) _pDrawing->SetLayerAlpha(iAlpha);
}

void VUX2DGTextureGenerator::SetLayerBlend(VUX2DGTransferMode iMode) {
    if (HasDrawing()) _pDrawing->SetLayerBlendingMode(iMode);
}

void VUX2DGTextureGenerator::SetLayerMask(VUX2DGTransferMode iMode) {
    if (HasDrawing()) _pDrawing->SetLayerMaskMode(iMode);
}

void VUX2DGTextureGenerator::SetLayerFilter(VUXPrtFilterContainerElt* ipFilterElt) {
    // The filter is handed over together with the device matrix from the last sizing, not with one
    // asked for at this moment.
    if (HasDrawing() && VUX_CHECK_POINTER(ipFilterElt)) _pDrawing->SetLayerFilter(ipFilterElt, _deviceMatrix);
}

void VUX2DGTextureGenerator::Clear(eRasterizationMode iMode) {
    if (!HasDrawing()) return;
    // The argument alone picks the bitmap. The current rasterization mode is neither consulted nor
    // changed, so the mask can be erased while drawing goes to the canvas.
    iMode == kRasterizationOn ? _pDrawing->ClearMaskBitmap() : _pDrawing->ClearBitmap();
}

void VUX2DGTextureGenerator::SetBlendingMode(VUX2DGTransferMode iMode) {
    if (!HasDrawing()) return;
    // The mode is stored only when there is a drawing to receive it, so the generator's field and
    // the drawing change together.
    _blendingMode = iMode;
    _pDrawing->SetBlendingMode(iMode);
}

void VUX2DGTextureGenerator::SetRasterizationMode(eRasterizationMode iMode) {
    if (!HasDrawing()) return;
    _rasterizationMode = iMode;
    _pDrawing->SetDrawingMask(iMode == kRasterizationOn);
}

// The requested size is ignored, since a raster is always the whole bitmap: on an 800 by 600
// canvas it spans 0, 0 to 800, 600. The current mode decides between mask and canvas. The image
// may be null, and otherwise is the receiver's to release.
VUXRasterizationData VUX2DGTextureGenerator::Rasterize(int, unsigned char iClear) {
    const eRasterizationMode mode = GetRasterizationMode();
    VUXPixelImage* image =
        GeneratePixelImage(mode == kRasterizationOn ? VUX2DGSupport::kMaskBitmap : VUX2DGSupport::kCanvasBitmap);
    // Clearing must follow the snapshot, or the raster would show the emptied bitmap.
    if (iClear) Clear(mode);
    return {image, 0, 0, static_cast<float>(_canvasWidth), static_cast<float>(_canvasHeight)};
}

// Takes the raster's corner as canvas pixels, without going through ToCanvas, which matches the
// rectangle that Rasterize gives out. The pixel size of 1 is written into the raster's own image,
// unlike DrawBitmap, which works on a duplicate. The fill's opacity applies to the picture as a
// whole.
void VUX2DGTextureGenerator::AddRaster(const VUXRasterizationData& iRaster) {
    if (!HasDrawing() || !iRaster.image) return;
    iRaster.image->SetXPixelSize(1);
    iRaster.image->SetYPixelSize(1);
    _pDrawing->SetFillColorAlpha(_fillTransparency);
    _pDrawing->DrawBitmap({iRaster.xMin, iRaster.yMin}, iRaster.image);
}
