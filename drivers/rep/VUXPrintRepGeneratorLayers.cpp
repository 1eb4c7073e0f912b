// The page layer and the mask layer: what goes into them, and how they become pixels.

#include <algorithm>
#include <utility>

#include "drivers/canvas/VUX2DGUtils.h"
#include "drivers/rep/VUXPrintRepGenerator.h"
#include "scene/images/VUXPrint2DRepImageBase.h"

namespace {

constexpr int kCopyImage = 2;
/// A box this many times longer than wide is taken for a straight line.
constexpr float kFlatAspect = 200;

/// A box knows nothing of line widths, so that of a level or upright line would leave its raster no room to show in.
/// Such a drawing is put in the middle of a square.
VUXRef<VUX2DRep> WithRoomForLineWidth(VUXRef<VUX2DRep> iDrawing) {
    if (!iDrawing) return nullptr;
    float xMin, xMax, yMin, yMax;
    iDrawing->GetBoundingElement().GetParameter(xMin, xMax, yMin, yMax);
    const float side = std::max(xMax - xMin, yMax - yMin);
    // A box of 100 by 0.4 gives 80 < 100 and gets a square; one of 100 by 1 gives 200 and is
    // returned as it is. So is a single point, since 0 < 0 is false.
    if (!(kFlatAspect * std::min(xMax - xMin, yMax - yMin) < side)) return iDrawing;

    // The square shares its centre with the drawing. A level line from x = 0 to 100 at y = 50 has
    // side 100, so left and bottom are both 0 and the line crosses the square at half height.
    const float left = (xMin + xMax - side) / 2, bottom = (yMin + yMax - side) / 2;
    // This rep has a box but no primitives: it widens the bag without showing anything.
    const auto room = VUXAdopt(VUX2DCustomRep::CreateRep());
    room->AddBoundingElement({left, left + side, bottom, bottom + side});
    const auto bag = VUXAdopt(VUX2DBagRep::CreateRep());
    bag->AddChild(*room);
    bag->AddChild(*iDrawing);
    return bag;
}

// The box is returned with the pixels, in the coordinates of the rep, so that AddRaster can put
// the image back where the drawing was.
VUXRasterizationData RasterOf(VUX2DRep& iRep, int iSize) {
    VUXPrint2DRepImageBase image(&iRep);
    if (VUXSupport* support = image.GetSupport()) support->SetViewMode(kViewTextures, 1);
    VUXRasterizationData raster;
    raster.image = image.Rasterize(iSize);
    iRep.GetBoundingElement().GetParameter(raster.xMin, raster.xMax, raster.yMin, raster.yMax);
    return raster;
}

}  // namespace

// The mask's custom rep copies its attribute set from the page's, which is why a page must be open
// even while masking.
VUX2DCustomRep& VUXPrintRepGenerator::DestinationCustomRep() {
    if (!IsMasking()) return *_pCurrentCustomRep;
    if (!_pMaskCustomRep) {
        _pMaskCustomRep = VUXAdopt(VUX2DCustomRep::CreateRep());
        _pMaskCustomRep->SetGraphicAttributeSet(_pCurrentCustomRep->GetGraphicAttributeSet());
    }
    return *_pMaskCustomRep;
}

// The mask bag is made for its first child and takes over that child's attribute set.
void VUXPrintRepGenerator::AddToDestinationBag(VUXRep& ioChild) {
    if (!IsMasking()) return _pCurrentBagRep->AddChild(ioChild);
    if (!_pMaskBagRep) {
        _pMaskBagRep = VUXAdopt(VUX2DBagRep::CreateRep());
        _pMaskBagRep->SetGraphicAttributeSet(ioChild.GetGraphicAttributeSet());
    }
    _pMaskBagRep->AddChild(ioChild);
}

void VUXPrintRepGenerator::AddGP(VUXGraphicPrimitive* iPrimitive, const VUXGraphicAttributeSet& iAttributes) {
    // Adopted before the test, so that the primitive is released when no page is open. Otherwise
    // Detach hands the reference on to the rep.
    VUXRef<VUXGraphicPrimitive> primitive = VUXAdopt(iPrimitive);
    if (IsPageOpen()) DestinationCustomRep().AddGP(primitive.Detach(), iAttributes);
}

void VUXPrintRepGenerator::AddBoundingElement(const VUX2DBoundingBox& iBox) {
    if (IsPageOpen()) DestinationCustomRep().AddBoundingElement(iBox);
}

void VUXPrintRepGenerator::AddMeasuredGP(VUXRef<VUXGraphicPrimitive> iPrimitive,
                                         const VUXGraphicAttributeSet& iAttributes) {
    // The box has to be read first, because Detach gives the primitive away in the next step.
    AddBoundingElement(iPrimitive->GetBoundingBox());
    AddGP(iPrimitive.Detach(), iAttributes);
}

void VUXPrintRepGenerator::SaveCustomRep() {
    VUXRef<VUX2DCustomRep>& custom = IsMasking() ? _pMaskCustomRep : _pCurrentCustomRep;
    if (!custom || custom->GetGPSize() == 0) return;
    AddToDestinationBag(*custom);
    // The page gets a new custom rep at once, because a null one would mean that no page is open.
    // The mask's is left null and is made again by DestinationCustomRep when needed.
    custom = IsMasking() ? nullptr : VUXAdopt(VUX2DCustomRep::CreateRep());
}

void VUXPrintRepGenerator::AddChild(VUXRep& ioChild) {
    if (!IsPageOpen()) return;
    // Without this step, primitives drawn before the child would join the bag after it and so lie
    // above it.
    SaveCustomRep();
    AddToDestinationBag(ioChild);
}

void VUXPrintRepGenerator::DrvDrawBitmap(float iX, float iY, const VUXPixelImage* iImage) {
    if (!iImage) return;
    const float corner[] = {iX, iY};
    const auto rep = VUXAdopt(VUX2DImagePixelRep::CreateRep(corner, iImage, kCopyImage, 0, 0, 0));
    if (!rep) return;
    // Blending is asked for only when the pixel format has an alpha channel.
    const bool hasAlpha = iImage->GetFormat() == kPixelRGBA || iImage->GetFormat() == kPixelGreyAlpha;
    if (hasAlpha) rep->SetAlphaMode(VUX2DImagePixelRep::kAlphaBlend);
    AddChild(*rep);
}

void VUXPrintRepGenerator::AddRaster(const VUXRasterizationData& iRaster) {
    if (const VUXRef<VUX2DRep> rep = VUXAdopt(VUX2DGUtils::AddRaster(iRaster))) AddChild(*rep);
}

void VUXPrintRepGenerator::SetRasterizationMode(eRasterizationMode iMode) {
    // A line that is still waiting belongs to the layer that it was drawn on.
    DrawCurrentPolyline();
    // This too must come before the mode changes, since the mode decides which layer's custom rep
    // is saved and into which bag.
    SaveCustomRep();
    _rasterizationMode = iMode;
}

VUXRef<VUX2DRep> VUXPrintRepGenerator::TakePageDrawing() {
    if (!IsPageOpen()) return nullptr;
    SaveCustomRep();
    // A new empty bag takes the place of the old one, so the page stays open and what is drawn
    // next starts from nothing. DrvEnd will not find the drawing that was taken.
    return std::exchange(_pCurrentBagRep, VUXAdopt(VUX2DBagRep::CreateRep()));
}

// While there is no bag, the custom rep is the whole mask, or null if nothing was drawn. Once
// there is one, the custom rep is moved into it and the member emptied, so that a second call
// cannot add it twice.
VUXRef<VUX2DRep> VUXPrintRepGenerator::GatherMaskDrawing() {
    if (!_pMaskBagRep) return _pMaskCustomRep;
    if (_pMaskCustomRep) _pMaskBagRep->AddChild(*std::exchange(_pMaskCustomRep, nullptr));
    return _pMaskBagRep;
}

VUXRasterizationData VUXPrintRepGenerator::Rasterize(int iSize, unsigned char iClear) {
    DrawCurrentPolyline();
    // The mask layer is only looked at here and can be rasterized again after more drawing, unless
    // iClear empties it below. The page's drawing is moved out, so for it iClear decides only
    // whether the rep is kept afterwards.
    _pRasterizedRep = IsMasking() ? WithRoomForLineWidth(GatherMaskDrawing()) : TakePageDrawing();
    // Reached with null when the mask is empty or no page is open; the caller then gets a raster
    // without an image.
    if (!_pRasterizedRep) return {};

    const VUXRasterizationData raster = RasterOf(*_pRasterizedRep, iSize);
    if (iClear) _pRasterizedRep.Reset();
    if (iClear && IsMasking()) {
        _pMaskBagRep.Reset();
        _pMaskCustomRep.Reset();
    }
    return raster;
}
