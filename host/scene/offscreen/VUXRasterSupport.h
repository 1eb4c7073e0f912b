#pragma once

class VUXPixelImage;
class VUXSupport;
class VUXVizDisplayContext;

/// A support that draws the scene of another into an RGBA image, with copies of its viewpoints.
///
/// It has the size of the image and all other settings of the source. A null context stands for the source's. The
/// caller owns the result, which is null without a source, for an image of another format, and while off-screen drawing
/// is unavailable. There is one way of drawing, so `iAccelerated` changes nothing.
/// The background is transparent unless an overload says otherwise.
VUXSupport* createSupport(const VUXSupport* iSource, VUXPixelImage* ioImage, VUXVizDisplayContext* iContext,
                          int iAccelerated);

/// The largest off-screen buffer in pixels; negative when it is not known.
void GetMaxPBufferSize(int& oWidth, int& oHeight);

namespace vuxhost {

/// What the graphics board offers.
struct OffScreenCapabilities {
    bool available = true;
    int maxWidth = 8192;
    int maxHeight = 8192;
};

/// Process-wide; tests change it to stand for other machines.
OffScreenCapabilities& OffScreen();

}  // namespace vuxhost
