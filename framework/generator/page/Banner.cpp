/*
 * Places a banner's text and logo along one edge of the page and settles their sizes. LayOutBanner
 * reckons with a logo already brought to kLogoHeight, so the width handed to it has to be the one
 * that results from FitLogo. Margins and text height start from the job's parameters, and the
 * default printer or the environment supplies the rest.
 */
#include "framework/generator/page/Banner.h"

#include <algorithm>

#include "framework/common/EnvironmentSwitch.h"
#include "host/fonts/VUXFont.h"
#include "host/images/VUXPixelImage.h"
#include "printers/manager/VUXPrinter.h"
#include "printers/manager/VUXPrinterManager.h"

namespace vuxprt {
namespace {

constexpr float kDefaultTextHeight = 4.0f;  // mm
constexpr float kLogoHeight = 10.0f;        // mm
constexpr float kInset = 1.0f;              // mm from the edges of the printable area

}  // namespace

std::optional<BannerLayout> LayOutBanner(VUXPrintBannerPosition iPosition, Point2f iArea, float iLogoWidth) {
    const Point2f nearCorner{kInset, kInset};
    const Point2f farCorner = iArea - nearCorner;
    switch (iPosition) {
        case kBannerTop:
            return BannerLayout{kTextAnchorRightTop, 0, farCorner, {kInset, iArea.y - kLogoHeight - kInset}};
        case kBannerBottom:
            return BannerLayout{kTextAnchorLeftBottom, 0, nearCorner, {iArea.x - iLogoWidth - kInset, kInset}};
        // On a turned banner the logo's width runs along y, so y makes room for it: in an area 100
        // high, a logo 30 wide starts at 100 - 30 - 1 = 69.
        case kBannerLeft:
            return BannerLayout{kTextAnchorLeftTop, 1, nearCorner, {kInset, iArea.y - iLogoWidth - kInset}};
        case kBannerRight:
            return BannerLayout{kTextAnchorRightBottom, 1, farCorner, {iArea.x - kLogoHeight - kInset, kInset}};
        default:
            return std::nullopt;
    }
}

Margins BannerMargins(const VUXPrintParameters& iParameters) {
    const Margins job = Margins::Of(iParameters);
    Margins printer;
    VUXPrinterManager::GetDefaultPrinter().GetDefaultMargins(printer.left, printer.right, printer.top, printer.bottom);
    return {std::max(job.left, printer.left), std::max(job.right, printer.right), std::max(job.top, printer.top),
            std::max(job.bottom, printer.bottom)};
}

float BannerTextHeight(const VUXPrintParameters& iParameters, const VUXFont* iFont) {
    unsigned char isGiven = 0;
    float height = kDefaultTextHeight;
    iParameters.GetBannerSize(isGiven, height);
    if (isGiven != 1) {
        // The 0.0 lets a missing switch share the path of a zero or negative one, which ends at
        // the default.
        const double chosen = SwitchValue<double>("VUXPRINT_BANNER_TEXT_HEIGHT").value_or(0.0);
        return chosen > 0 ? static_cast<float>(chosen) : kDefaultTextHeight;
    }
    // A given size is that of the em, whereas text heights span the whole line.
    if (!iFont || iFont->GetUnitsPerEm() == 0) return height;
    // With ascent 900, descent -300 and 1000 units per em, a size of 10 gives a height of 12.
    return height * static_cast<float>(iFont->GetAscent() - iFont->GetDescent()) / iFont->GetUnitsPerEm();
}

bool FitLogo(VUXPixelImage& ioLogo) {
    const float height = ioLogo.GetYPixelSize() * static_cast<float>(ioLogo.GetHeight());
    if (height == 0) return false;
    const float factor = kLogoHeight / height;
    // One factor for both directions keeps the proportions: 200 rows of 0.1 mm are 20 mm high, so
    // both pixel sizes are halved.
    ioLogo.SetXPixelSize(ioLogo.GetXPixelSize() * factor);
    ioLogo.SetYPixelSize(ioLogo.GetYPixelSize() * factor);
    return true;
}

}  // namespace vuxprt
