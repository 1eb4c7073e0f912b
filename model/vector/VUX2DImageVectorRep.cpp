/*
 * Prints a vector image into the children of a scene rep and places them with the rep's matrix.
 * Modify and SetRepProperties both go through PrintImage, which empties the rep and prints through
 * the device bound to it. Modify then sets the matrix from the anchor and the image's size, scale
 * and rotation. The device must exist before any of this, so construction and assignment create it
 * first.
 */
#include "model/vector/VUX2DImageVectorRep.h"

#include <cmath>

#include "drivers/canvas/VUX2DGTextureGenerator.h"
#include "host/math/VUXMathConstants.h"

VUXImplementClass(VUX2DImageVectorRep, VUX2DFinalBagRep);

namespace {

/// An unreadable picture has no initial size to stretch.
float Stretched(float iScale, float iSide, float iInitialSide) {
    // A scale of 2 with a side stretched from 20 to 30 gives 3.
    return iInitialSide == 0 ? iScale : iScale * iSide / iInitialSide;
}

}  // namespace

VUX2DImageVectorRep::VUX2DImageVectorRep(const float iAnchor[], const VUXVectorImage* iImage,
                                         VUXVizDisplayContext* iContext) {
    if (iImage) {
        _image = VUXMakeRef<VUXVectorImage>(*iImage);
        _context = VUXRetain(iContext);
    }
    CreateDevice();
    Modify(iAnchor);
}

VUX2DImageVectorRep::VUX2DImageVectorRep(const VUX2DImageVectorRep& iOther) : VUX2DFinalBagRep() { *this = iOther; }

VUX2DImageVectorRep& VUX2DImageVectorRep::operator=(const VUX2DImageVectorRep& iOther) {
    if (this == &iOther) return *this;
    VUX2DFinalBagRep::operator=(iOther);
    _image = iOther._image ? VUXMakeRef<VUXVectorImage>(*iOther._image) : nullptr;
    _context = iOther._context;
    // The new device is bound to this rep; sharing the other's would print into the other's
    // children.
    CreateDevice();
    const VUXPrintRepProperties* properties = iOther.GetRepProperties();
    // Also prints the copied image, so the children come from this rep's own device. Defaults
    // stand in when the other generator has no such properties.
    SetRepProperties(properties ? *properties : VUXPrintRepProperties());
    return *this;
}

VUX2DImageVectorRep::~VUX2DImageVectorRep() = default;

void VUX2DImageVectorRep::CreateDevice() { _device = VUXMakeRef<VUXPrintRepDevice>(this, nullptr, 0); }

VUXPrintRepProperties* VUX2DImageVectorRep::GetRepProperties() const {
    VUXPrintGenerator* generator = _device->GetGenerator();
    return generator ? VUXDynamicCast<VUXPrintRepProperties>(generator->GetProperties()) : nullptr;
}

void VUX2DImageVectorRep::SetRepProperties(const VUXPrintRepProperties& iProperties) {
    if (VUXPrintRepProperties* properties = GetRepProperties()) *properties = iProperties;
    if (_image) PrintImage();
}

// Without an image the matrix stays as it was. At 90 degrees with scales 2 and 3, a unit step
// along the picture's x axis becomes (0, 3) and one along its y axis (-2, 0).
void VUX2DImageVectorRep::Modify(const float iAnchor[]) {
    if (!_image) return;
    PrintImage();

    float width = 0, height = 0, initialWidth = 0, initialHeight = 0;
    _image->GetWidthAndHeight(width, height);
    _image->GetInitialWidthAndHeight(initialWidth, initialHeight);
    const float xScale = Stretched(_image->GetScale(), width, initialWidth);
    const float yScale = Stretched(_image->GetScale(), height, initialHeight);
    const double angle = _image->GetRotation() * VUXDegreeToRadian;
    const auto cosine = static_cast<float>(std::cos(angle));
    const auto sine = static_cast<float>(std::sin(angle));
    // The picture is turned first and stretched along the scene's axes afterwards.
    SetMatrix(
        VUX3x3Matrix({xScale * cosine, yScale * sine}, {-xScale * sine, yScale * cosine}, {iAnchor[0], iAnchor[1]}));
}

// Needs an image; the callers of PrintImage check for one.
VUXPrintParameters VUX2DImageVectorRep::GetPrintParameters() const {
    float width = 0, height = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    _image->GetWidthAndHeight(width, height);
    _image->GetViewport(&x1, &y1, &x2, &y2);

    VUXPrintParameters parameters;
    parameters.SetMapToPaper(kMapByPositionAndScale);
    parameters.SetWhitePixel(0);
    parameters.SetBannerPosition(kBannerNone);
    // The margins are the gaps between viewport and paper: a width of 100 with a viewport from 10
    // to 90 leaves 10 on both sides.
    parameters.SetMargins(x1, width - x2, height - y2, y1);
    parameters.SetCurrentForm(VUXPrintForm(VUXPrintForm::kUserName, width, height));
    return parameters;
}

void VUX2DImageVectorRep::PrintImage() {
    // Otherwise the new picture would be added to the old one.
    RemoveAllChildren();
    // A canvas generator fills its target only once.
    if (VUXDynamicCast<VUX2DGTextureGenerator>(_device->GetGenerator())) CreateDevice();
    _image->GetPrintImage()->Print(_device.Get(), GetPrintParameters());
}
