#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/fonts/VUXFontTable.h"

/// What Fontconfig knows of the machine's outline fonts.
namespace vuxhost {

/// The stroke fonts, then the outline fonts by family, the regular face of each first.
std::vector<VUXFontDescription> ListInstalledFonts();

/// The face that the machine offers for a family, which may be generic or not installed.
std::optional<VUXFontDescription> MatchInstalledFont(const std::string& iFamily, bool iBold, bool iItalic);

/// A plain face that has the character.
std::optional<VUXFontDescription> FindInstalledFontWith(char32_t iCharacter);

/// The first face of any font file.
std::optional<VUXFontDescription> DescribeFontFile(const std::string& iPath);

}  // namespace vuxhost
