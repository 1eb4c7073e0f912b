/*
 * Picks the reader by the font's kind, then keeps what was loaded for a character, absence
 * included, so that asking again does not load again.
 */
#include "host/fonts/GlyphSource.h"

namespace vuxhost {

std::unique_ptr<GlyphSource> GlyphSource::Open(const VUXFontDescription& iFont) {
    return iFont.kind == kFontKindStroke ? OpenStrokeFont(iFont.filePath)
                                         : OpenOutlineFont(iFont.filePath, iFont.faceIndex);
}

const Glyph* GlyphSource::Find(char32_t iCharacter) {
    const auto [entry, isNew] = _glyphs.try_emplace(iCharacter);
    if (isNew) entry->second = Load(iCharacter);
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace vuxhost
