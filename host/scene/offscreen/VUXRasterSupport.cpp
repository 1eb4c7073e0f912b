/*
 * Draws the scene of another support into an RGBA image by way of Cairo. The factory checks the
 * image and builds a support that copies the source and takes the size of the image. Each draw
 * opens a picture on the background, runs the inherited drawing into it and reads the pixels back.
 * The picture lives only during that call, and renders can be created only while it exists.
 */
#include "host/scene/offscreen/VUXRasterSupport.h"

#include <algorithm>
#include <cmath>

#include "host/scene/offscreen/RasterRender.h"
#include "host/scene/supports/VUXSupport.h"

namespace {

using vuxhost::Picture;
using vuxhost::RasterRender;

/// The longest side of a Cairo surface.
constexpr int kMaxSide = 32767;

class RasterSupport : public VUXSupport {
public:
    RasterSupport(const VUXSupport& iSource, VUXPixelImage& ioImage)
        : VUXSupport(iSource), _image(VUXRetain(&ioImage)) {
        // An image 400 wide for a source 200 wide gives 2. A source width of zero gives infinity
        // or NaN, for which 1 stands in.
        const double quotient = ioImage.GetWidth() / static_cast<double>(iSource.GetWidth());
        const double magnification = std::isfinite(quotient) && quotient > 0 ? quotient : 1;
        // A support that is no screen counts less than a pixel to the millimetre; its pixels are the drawing's units.
        _sizes = {magnification, std::max(1.0f, iSource.GetMMInSupportUnit()) * magnification};
        SetWidthAndHeight(static_cast<float>(ioImage.GetWidth()), static_cast<float>(ioImage.GetHeight()));
        DetachViewpoints(magnification);
    }

    void Draw() override {
        if (_image->GetFormat() != kPixelRGBA) return;
        // Must precede the inherited drawing, since CreateDrawingRender dereferences the picture.
        _picture.emplace(_image->GetWidth(), _image->GetHeight(), Background());
        VUXSupport::Draw();
        _picture->Read(*_image);
        _picture.reset();
    }

protected:
    VUXRender* CreateDrawingRender() override { return new RasterRender(*this, *_picture, _sizes); }

private:
    vuxhost::Rgba Background() const {
        const VUXVisInfiniteEnvPrintOverload* overload = GetOverloadInfiniteEnvironment();
        if (overload && overload->GetBackground()) {
            // Overload channels run from 0 to 255 and keep their alpha; the support's own colour
            // below gets alpha 0.
            const auto [red, green, blue, alpha] = *overload->GetBackground();
            return {red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0};
        }
        float red, green, blue;
        GetBackgroundColor(red, green, blue);
        return {red, green, blue, 0};
    }

    VUXRef<VUXPixelImage> _image;
    RasterRender::Sizes _sizes{};
    std::optional<Picture> _picture;
};

}  // namespace

VUXSupport* createSupport(const VUXSupport* iSource, VUXPixelImage* ioImage, VUXVizDisplayContext* iContext, int) {
    if (!iSource || !ioImage || !vuxhost::OffScreen().available) return nullptr;
    if (ioImage->GetFormat() != kPixelRGBA || !ioImage->GetPixelsToRead()) return nullptr;
    // Cairo cannot make a larger surface: a side of 32767 passes, 32768 does not.
    if (std::max(ioImage->GetWidth(), ioImage->GetHeight()) > kMaxSide) return nullptr;
    auto* support = new RasterSupport(*iSource, *ioImage);
    if (iContext) support->SetDisplayContext(iContext);
    return support;
}

void GetMaxPBufferSize(int& oWidth, int& oHeight) {
    oWidth = vuxhost::OffScreen().maxWidth;
    oHeight = vuxhost::OffScreen().maxHeight;
}

vuxhost::OffScreenCapabilities& vuxhost::OffScreen() {
    // Built on the first call and then shared, so a change through the reference shows in the next
    // createSupport or size query.
    static OffScreenCapabilities capabilities;
    return capabilities;
}
