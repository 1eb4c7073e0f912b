#pragma once

#include <optional>

#include "framework/generator/page/Margins.h"
#include "framework/geometry/Point2f.h"
#include "host/canvas/VUXPrintAttributes.h"

class VUXFont;
class VUXPixelImage;

namespace vuxprt {

/// The text runs from one end of an edge of the printable area and the logo sits at the other.
struct BannerLayout {
    VUXPrintTextAttribute anchor;
    int quarterTurns;
    Point2f text;
    Point2f logo;
};

/// Places are measured from the lower left corner of an area of size iArea. Nothing for an unknown position.
std::optional<BannerLayout> LayOutBanner(VUXPrintBannerPosition iPosition, Point2f iArea, float iLogoWidth);

/// The job's margins, widened to keep clear of what the default printer cannot reach.
Margins BannerMargins(const VUXPrintParameters& iParameters);

/// In millimetres, from the job or else from the environment. iFont may be null.
float BannerTextHeight(const VUXPrintParameters& iParameters, const VUXFont* iFont);

/// Scales the pixel sizes to make the logo as high as the banner wants it. False for an image without height.
bool FitLogo(VUXPixelImage& ioLogo);

}  // namespace vuxprt
