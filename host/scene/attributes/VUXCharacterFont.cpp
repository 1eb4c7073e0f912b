#include "host/scene/attributes/VUXCharacterFont.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/kernel/VUXUnicodeString.h"

namespace {

constexpr std::array<int, VUXCharacterFont::kNbSizes> kHeights{13, 8, 10, 12, 14, 18, 24, 32};

int dialogLook = 0;

}  // namespace

int VUXCharacterFont::GetFontIndex(float iPixels) const {
    const auto distance = [iPixels](int iHeight) { return std::abs(static_cast<float>(iHeight) - iPixels); };
    return static_cast<int>(std::ranges::min_element(kHeights.begin() + 1, kHeights.end(), {}, distance) -
                            kHeights.begin());
}

void VUXCharacterFont::GetStringSize(const VUXUnicodeString& iText, int& oWidth, int& oHeight, int& oDescent,
                                     int iIndex) const {
    oHeight = kHeights[iIndex >= 0 && iIndex < kNbSizes ? iIndex : 0];
    oWidth = iText.Length() * (oHeight / 2);
    oDescent = oHeight / 4;
}

int GetDialogLook() { return dialogLook; }

void SetDialogLook(int iLook) { dialogLook = iLook; }
