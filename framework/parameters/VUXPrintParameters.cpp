/*
 * Stores the choices for one print job and works out the banner from them. The banner getters
 * first ask the site's translation component for a confidentiality message, which takes precedence
 * over the stored text and size. SetBannerImageDescription changes the stored banner, whereas
 * GetExpandedBanner works on a copy, so the description has to be set before the banner is
 * expanded. Copying parameters also copies the VUXPrintVisuParameters object they hold.
 */
#include "framework/parameters/VUXPrintParameters.h"

#include <algorithm>
#include <cmath>

#include "framework/interfaces/VUXITranslationService.h"
#include "host/kernel/VUXCatalog.h"
#include "host/kernel/VUXDictionary.h"
#include "host/kernel/VUXEnvironment.h"
#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXImmortal.h"
#include "host/kernel/VUXNumbers.h"
#include "host/kernel/settings/VUXSettingRepository.h"

VUXImplementCreatableClass(VUXPrintParameters, VUXBaseUnknown);

namespace {

constexpr int kHighestQuality = 100;
constexpr int kLongestLoginName = 80;
constexpr float kConfidentialBannerHeight = 10.0f;  // Millimetres.

struct DefaultBanner {
    VUXUnicodeString text = VUXCatalogMessage("VUXPrintParameters", "Banner", "Printed by $USER on $DATE $TIME");
};

struct SharedLogoName {
    VUXString text;
};

/// Null where the site has no such component.
VUXRef<VUXITranslationService> CreateBannerTranslator() {
    const auto component =
        VUXAdopt(static_cast<VUXBaseUnknown*>(VUXCreateExternalObject("VUXPrintBannerTranslatorMgr")));
    return VUXQuery<VUXITranslationService>(component.Get());
}

/// Where a slash separates the attributes of a document's name, descriptions are not paths.
bool AreDescriptionsPaths() {
    VUXUnicodeString separator;
    if (const auto repository = VUXAdopt(VUXSettingRepository::GetRepository("PLMAttrMarket"))) {
        repository->ReadSetting("Separator", &separator);
    }
    // Without a repository the separator stays empty, and descriptions count as paths.
    return separator != "\\" && separator != "/";
}

}  // namespace

VUXPrintParameters::OwnVisuParameters::OwnVisuParameters() : held(VUXMakeRef<VUXPrintVisuParameters>()) {}

VUXPrintParameters::OwnVisuParameters::OwnVisuParameters(const OwnVisuParameters& iOther) { *this = iOther; }

VUXPrintParameters::OwnVisuParameters& VUXPrintParameters::OwnVisuParameters::operator=(
    const OwnVisuParameters& iOther) {
    // When both sides hold an object, the values are copied in place, so a pointer got earlier
    // from GetVisuParameters stays valid and shows the new values. Otherwise this side drops its
    // object or makes one of its own.
    if (!iOther.held) {
        held.Reset();
    } else if (held) {
        *held = *iOther.held;
    } else {
        held = VUXMakeRef<VUXPrintVisuParameters>(*iOther.held);
    }
    return *this;
}

VUXPrintParameters::VUXPrintParameters() : _banner(VUXImmortal<DefaultBanner>().text) {}

void VUXPrintParameters::GetPosition(float& oX, float& oY) const {
    oX = _x;
    oY = _y;
}

void VUXPrintParameters::SetPosition(float iX, float iY) {
    _x = iX;
    _y = iY;
}

void VUXPrintParameters::GetMargins(float& oLeft, float& oRight, float& oTop, float& oBottom) const {
    oLeft = _leftMargin;
    oRight = _rightMargin;
    oTop = _topMargin;
    oBottom = _bottomMargin;
}

void VUXPrintParameters::SetMargins(float iLeft, float iRight, float iTop, float iBottom) {
    _leftMargin = iLeft;
    _rightMargin = iRight;
    _topMargin = iTop;
    _bottomMargin = iBottom;
}

// A NaN fails the comparison as well and stores 1.
void VUXPrintParameters::SetGamma(float iGamma) { _gamma = iGamma > 0 ? iGamma : 1.0f; }

void VUXPrintParameters::GetBackgroundColor(float& oRed, float& oGreen, float& oBlue) const {
    oRed = _backgroundRed;
    oGreen = _backgroundGreen;
    oBlue = _backgroundBlue;
}

void VUXPrintParameters::SetBackgroundColor(float iRed, float iGreen, float iBlue) {
    _backgroundRed = iRed;
    _backgroundGreen = iGreen;
    _backgroundBlue = iBlue;
}

void VUXPrintParameters::SetQuality(int iQuality) { _quality = std::clamp(iQuality, 0, kHighestQuality); }

unsigned char VUXPrintParameters::IsBannerConfidential() const {
    // Although the method is const, this rewrites _confidentialityMessage, to which GetBanner may
    // have returned a reference. Without a translator the message keeps its last value, which is
    // empty at first.
    if (const auto translator = CreateBannerTranslator()) {
        translator->GetVariableText("$ConfidentialityMessage", _confidentialityMessage);
    }
    return !_confidentialityMessage.IsEmpty();
}

const VUXUnicodeString& VUXPrintParameters::GetBanner() const {
    return IsBannerConfidential() ? _confidentialityMessage : _banner;
}

VUXUnicodeString VUXPrintParameters::GetExpandedBanner() const {
    if (IsBannerConfidential()) return _confidentialityMessage;

    VUXUnicodeString text = _banner;
    text.ReplaceAll("$USER", VUXGetLoginName().value_or("").Substring(0, kLongestLoginName));
    text.ReplaceAll("$HOST", VUXGetHostName().value_or(""));
    // The scale becomes a whole percentage, cut and without a sign: 0.756 gives "75". "$DATE" and
    // "$TIME" are not filled in here and reach the translator as they are.
    text.ReplaceAll("$SCALE", VUXFormatFixed(std::floor(_scale * 100.0f), 0));
    if (const auto translator = CreateBannerTranslator()) translator->TranslateText(text);
    return text;
}

void VUXPrintParameters::SetBannerImageDescription(const VUXUnicodeString& iDescription) {
    // "$PATH" stays in the banner in this case. Variables that have been replaced are gone for
    // good, so a second description finds none of them until SetBanner brings them back.
    if (!AreDescriptionsPaths()) return _banner.ReplaceAll("$NAME", iDescription);
    const auto [directory, name] = VUXSplitPath(iDescription);
    _banner.ReplaceAll("$PATH", directory);
    _banner.ReplaceAll("$NAME", name);
}

VUXPrintBannerPosition VUXPrintParameters::GetBannerPosition() const {
    // Testing the stored position first keeps a job without a banner free of one even when a
    // message exists, and spares creating the component.
    return _bannerPosition != kBannerNone && IsBannerConfidential() ? kBannerTop : _bannerPosition;
}

void VUXPrintParameters::GetBannerSize(unsigned char& oGiven, float& oHeight) const {
    // Asked once, so that both outputs rest on the same answer.
    const bool isConfidential = IsBannerConfidential();
    oGiven = isConfidential ? 1 : _bannerSizeGiven;
    oHeight = isConfidential ? kConfidentialBannerHeight : _bannerHeight;
}

void VUXPrintParameters::SetBannerSize(unsigned char iGiven, float iHeight) {
    _bannerSizeGiven = iGiven;
    _bannerHeight = iHeight;
}

const VUXString& VUXPrintParameters::GetLogoFileName() const {
    return VUXImmortal<SharedLogoName>().text = _logoFileName.Bytes();
}

void VUXPrintParameters::SetLogoFileName(const VUXString& iName) { _logoFileName = iName.Bytes(); }

void VUXPrintParameters::SetVisuParameters(VUXPrintVisuParameters* iVisu) {
    // The pointer that GetVisuParameters returns carries no reference of its own. Handing it back
    // must change nothing, because adopting it again would count one reference twice.
    if (iVisu != _visu.held.Get()) _visu.held = VUXAdopt(iVisu);
}
