#pragma once

#include <string>

class VUXFont;

/// The loaded fonts. Each function answers null when there is no such font or its file cannot be read.
namespace vuxhost {

class GlyphSource;

VUXFont* FindFont(const std::string& iName);
VUXFont* FindNearestFont(const std::string& iFamily, bool iBold, bool iItalic);
const std::string& DefaultFontName();

/// The glyphs of some installed font that has the character.
GlyphSource* FindGlyphsWith(char32_t iCharacter);

}  // namespace vuxhost
