// The banner and the logo, drawn along one edge of every page.

#include <algorithm>
#include <optional>
#include <string>

#include "framework/common/EnvironmentSwitch.h"
#include "framework/generator/VUXPrintGenerator.h"
#include "framework/generator/page/Margins.h"
#include "host/fonts/VUXFont.h"
#include "host/images/VUXPixelImage.h"
#include "printers/manager/VUXPrinter.h"
#include "printers/manager/VUXPrinterManager.h"

using namespace vuxprt;

namespace {

constexpr float kDefaultTextHeight = 4.0f;  // mm
constexpr float kLogoHeight = 10.0f;        // mm
constexpr float kInset = 1.0f;              // mm from the edges of the printable area
constexpr float kStrokeFontSpacing = 0.1f;

/// The text runs from one end of the edge and the logo sits at the other.
struct BannerLayout {
    VUXPrintTextAttribute anchor;
    int quarterTurns;
    Point2f text;
    Point2f logo;
};

std::optional<BannerLayout> LayOut(VUXPrintBannerPosition iPosition, Point2f iArea, float iLogoWidth) {
    const Point2f nearCorner{kInset, kInset};
    const Point2f farCorner = iArea - nearCorner;
    switch (iPosition) {
        case kBannerTop:
            return BannerLayout{kTextAnchorRightTop, 0, farCorner, {kInset, iArea.y - kLogoHeight - kInset}};
        case kBannerBottom:
            return BannerLayout{kTextAnchorLeftBottom, 0, nearCorner, {iArea.x - iLogoWidth - kInset, kInset}};
        case kBannerLeft:
            return BannerLayout{kTextAnchorLeftTop, 1, nearCorner, {kInset, iArea.y - iLogoWidth - kInset}};
        case kBannerRight:
            return BannerLayout{kTextAnchorRightBottom, 1, farCorner, {iArea.x - kLogoHeight - kInset, kInset}};
        default:
            return std::nullopt;
    }
}

/// The banner also keeps clear of what the default printer cannot reach.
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
        const double chosen = SwitchValue<double>("VUXPRINT_BANNER_TEXT_HEIGHT").value_or(0.0);
        return chosen > 0 ? static_cast<float>(chosen) : kDefaultTextHeight;
    }
    // A given size is that of the em, whereas text heights span the whole line.
    if (!iFont || iFont->GetUnitsPerEm() == 0) return height;
    return height * static_cast<float>(iFont->GetAscent() - iFont->GetDescent()) / iFont->GetUnitsPerEm();
}

/// The logo, with pixel sizes that make it kLogoHeight high; null when there is none to show.
VUXRef<VUXPixelImage> LoadLogo(const VUXPrintParameters& iParameters) {
    if (!iParameters.GetLogoVisibility()) return nullptr;
    VUXRef<VUXPixelImage> logo = VUXAdopt(VUXPixelImage::CreateFromFileEx(iParameters.GetLogoFileNameUnicode(), 1, 0));
    const float height = logo ? logo->GetYPixelSize() * static_cast<float>(logo->GetHeight()) : 0.0f;
    if (height == 0) return nullptr;
    const float factor = kLogoHeight / height;
    logo->SetXPixelSize(logo->GetXPixelSize() * factor);
    logo->SetYPixelSize(logo->GetYPixelSize() * factor);
    return logo;
}

}  // namespace

void VUXPrintGenerator::DisplayBanner() {
    const VUXPrintBannerPosition position = _parameters.GetBannerPosition();
    if (position == kBannerNone) return;
    const Margins margins = BannerMargins(_parameters);
    const Point2f area{_paperWidth - margins.left - margins.right, _paperHeight - margins.bottom - margins.top};

    // The banner belongs to the paper, however the drawing lies on it.
    UpdateParameters(_parameters);
    _rotation = kRotation0;
    SetOrigin(margins.left, margins.bottom);
    SetScale(1.0f);

    VUXUnicodeString text = _parameters.GetExpandedBanner();
    text.ReplaceAll("$PAGE", std::to_string(_pageCount));
    SetBannerAttributes();

    const VUXRef<VUXPixelImage> logo = LoadLogo(_parameters);
    const float logoWidth = logo ? logo->GetXPixelSize() * static_cast<float>(logo->GetWidth()) : 0.0f;
    if (const std::optional<BannerLayout> layout = LayOut(position, area, logoWidth)) {
        SetTextAttribute(kTextAnchor, static_cast<float>(layout->anchor));
        SetTextAttribute(kTextOrientation, 90.0f * static_cast<float>(layout->quarterTurns));
        DrawGeometricText(layout->text.x, layout->text.y, text);
        if (logo) DrawBitmap(layout->logo.x, layout->logo.y, layout->quarterTurns, logo.Get());
    }
    _rotation = _parameters.GetRotation();
}

void VUXPrintGenerator::SetBannerAttributes() {
    VUXFont* font = nullptr;
    const VUXString fontName = VUXFont::sGetDefaultFont();
    if (!fontName.IsEmpty()) VUXFontGetFontForVersion(fontName, font, _text.fontVersion);
    if (font) {
        SetTextAttribute(kTextFont, font);
    } else {
        SetTextAttribute(kTextFont, float{kTextFontDefault});
    }
    SetTextAttribute(kTextHeight, BannerTextHeight(_parameters, font));
    SetTextAttribute(kTextWidthRatio, 1.0f);
    SetTextAttribute(kTextScale, font && font->GetType() == kFontKindStroke ? kStrokeFontSpacing : 0.0f);
    SetTextAttribute(kTextWeight, float{kTextWeightNormal});
    SetDrawWidth(0.0f);
    SetTextAttribute(kTextSlant, 0.0f);
    SetTextAttribute(kTextExtraSpacing, 0.0f);
    DefineColor(0, 0.0f, 0.0f, 0.0f);
    SelectDrawColor(0);
}
