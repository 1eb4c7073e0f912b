// The banner and the logo, drawn along one edge of every page.

#include <optional>
#include <string>

#include "framework/generator/VUXPrintGenerator.h"
#include "framework/generator/page/Banner.h"
#include "host/fonts/VUXFont.h"
#include "host/images/VUXPixelImage.h"

using namespace vuxprt;

namespace {

constexpr float kStrokeFontSpacing = 0.1f;

/// Null when there is none to show.
VUXRef<VUXPixelImage> LoadLogo(const VUXPrintParameters& iParameters) {
    if (!iParameters.GetLogoVisibility()) return nullptr;
    VUXRef<VUXPixelImage> logo = VUXAdopt(VUXPixelImage::CreateFromFileEx(iParameters.GetLogoFileNameUnicode(), 1, 0));
    if (!logo || !FitLogo(*logo)) return nullptr;
    return logo;
}

}  // namespace

// Returns before touching any state when the banner is off. Otherwise the origin, scale, text
// attributes, draw width and colour 0 stay as set for the banner; the rotation alone is put back
// at the end, taken from the parameters.
void VUXPrintGenerator::DisplayBanner() {
    const VUXPrintBannerPosition position = _parameters.GetBannerPosition();
    if (position == kBannerNone) return;
    const Margins margins = BannerMargins(_parameters);
    // What is left inside the margins. The origin moves to its lower left corner below, so the
    // layout's positions count from there.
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
    // Pixel size times pixel count: 200 pixels of 0.1 take up 20. Without a logo the layout gets a
    // width of 0.
    const float logoWidth = logo ? logo->GetXPixelSize() * static_cast<float>(logo->GetWidth()) : 0.0f;
    if (const std::optional<BannerLayout> layout = LayOutBanner(position, area, logoWidth)) {
        SetTextAttribute(kTextAnchor, static_cast<float>(layout->anchor));
        // The text takes degrees while DrawBitmap counts quarter turns, so one turn is 90 here and
        // 1 there.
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
    // The pointer is still null when the font name is empty or the lookup found nothing; the
    // default font is then chosen by number, through the float overload.
    if (font) {
        SetTextAttribute(kTextFont, font);
    } else {
        SetTextAttribute(kTextFont, float{kTextFontDefault});
    }
    SetTextAttribute(kTextHeight, BannerTextHeight(_parameters, font));
    SetTextAttribute(kTextWidthRatio, 1.0f);
    // The null test comes first because the default font has no object to ask for its type.
    SetTextAttribute(kTextScale, font && font->GetType() == kFontKindStroke ? kStrokeFontSpacing : 0.0f);
    SetTextAttribute(kTextWeight, float{kTextWeightNormal});
    SetDrawWidth(0.0f);
    SetTextAttribute(kTextSlant, 0.0f);
    SetTextAttribute(kTextExtraSpacing, 0.0f);
    DefineColor(0, 0.0f, 0.0f, 0.0f);
    SelectDrawColor(0);
}
