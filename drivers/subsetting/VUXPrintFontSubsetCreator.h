#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXUnicodeString.h"

class VUXFont;

/// Writes a TrueType or OpenType font that holds only the glyphs a document uses, for drivers to embed.
///
/// Glyph ids stay as they are and the other glyphs become empty, so the tables that speak of glyphs are copied
/// unchanged. Tables that a printed document does not need are dropped.
class VUXPRT_API VUXPrintFontSubsetCreator {
public:
    /// Reads the table directory, which starts at iFontOffset: 0 unless the file is a collection. A creator on a
    /// missing or damaged file makes no subset.
    VUXPrintFontSubsetCreator(const VUXUnicodeString& iFontPath, int iFontOffset);

    /// Writes the font with glyph 0, the given glyphs and the components of those. Ids that the font lacks are
    /// skipped. Answers 0, or 1 on failure; nothing is written unless the font was sound.
    int CreateSubset(std::ostream& oStream, const int* iGlyphIds, int iCount) const;

private:
    enum class OutlineKind { None, TrueType, Cff };

    struct otf_table {
        std::string tag;
        std::uint32_t checksum = 0;
        std::uint32_t offset = 0;  ///< In the source file.
        std::uint32_t length = 0;
    };

    class Subset;

    VUXUnicodeString _fontPath;
    std::uint32_t _version = 0;
    std::vector<otf_table> _tables;  ///< Those that are kept, in the source's order.
    OutlineKind _outlineKind = OutlineKind::None;
};

/// The units per em in a TrueType or OpenType font's file; 1000 for other fonts and when the file cannot be read.
VUXPRT_API unsigned short GetUnitsPerEM(VUXFont* iFont);
