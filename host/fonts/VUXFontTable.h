#pragma once

#include <string>
#include <vector>

#include "host/kernel/VUXUnicodeString.h"

enum VUXFontKind : short {
    kFontKindStroke = 0,  ///< Its name ends in ".font".
    kFontKindType1 = 1,
    kFontKindTrueType = 2,
    kFontKindOther = 3,  ///< Outlines that can be drawn but not embedded.
    kFontKindOpenType = 4,
};

/// The names of an outline font.
struct VUXOutlineFontInformation {
    VUXUnicodeString typefaceName;  ///< Family and style, as in "DejaVu Sans Bold"; the first string.
    VUXUnicodeString familyName;    ///< What font lists show; the second string.
    VUXUnicodeString weightName;    ///< "Thin", "Light", "Regular", "Medium", "Demi", "Bold" or "Black".
    bool italic = false;
    VUXUnicodeString filePath;
    VUXUnicodeString fullName;        ///< The last string but one.
    VUXUnicodeString postScriptName;  ///< The last string.
};

/// How to ask the window system for a face.
struct VUXTrueTypeInformation {
    VUXUnicodeString familyName;
    int weight = 400;  ///< 100 to 900.
    bool italic = false;
};

/// One row of the font table. Texts are UTF-8.
struct VUXFontDescription {
    std::string name = {};  ///< Unique: the file's name, or "<name>.font" for a stroke font.
    VUXFontKind kind = kFontKindStroke;
    std::string familyName = {};
    std::string filePath = {};
    int faceIndex = 0;  ///< Within a collection.
    int weight = 400;
    bool italic = false;
    std::string fullName = {};
    std::string postScriptName = {};
};

namespace vuxhost {

/// The stroke fonts that the table starts with.
inline constexpr const char* kStrokeFontName = "Simplex.font";
inline constexpr const char* kItalicStrokeFontName = "Italic.font";

/// The stroke fonts, then the installed outline fonts by family, the regular face of each first.
const std::vector<VUXFontDescription>& FontTable();

/// Replaces the table, for applications that ship their own fonts. Fonts already handed out stay valid.
void SetFontTable(std::vector<VUXFontDescription> iFonts);

/// Names the default font. Until then, and when the table has no such font, it is the nearest to DejaVu Sans.
void SetDefaultFont(std::string iName);

/// Goes back to the installed fonts and their default.
void ResetFontTable();

}  // namespace vuxhost
