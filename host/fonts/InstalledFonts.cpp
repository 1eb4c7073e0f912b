/*
 * Asks fontconfig for the system's scalable fonts and translates its patterns into font
 * descriptions. Listing puts the stroke fonts found in a fixed folder ahead of the sorted outline
 * fonts. Matching builds a pattern of wishes, lets BestMatch complete it and describes the winner.
 * Patterns created here are owned by a Pattern, and Describe copies their text, so the results
 * outlive them.
 */
#include "host/fonts/InstalledFonts.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>

#include <fontconfig/fontconfig.h>

namespace vuxhost {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

constexpr const char* kStrokeFontFolder = "/usr/share/hershey-fonts/";
constexpr int kRegularWeight = 400;
/// Higher indices are the named instances of a variable font.
constexpr int kLastPlainFaceIndex = 0xFFFF;

Pattern Own(FcPattern* iPattern) { return {iPattern, FcPatternDestroy}; }

const FcChar8* FcText(const std::string& iText) { return reinterpret_cast<const FcChar8*>(iText.c_str()); }

std::string TextOf(const FcPattern* iFont, const char* iProperty) {
    FcChar8* text = nullptr;
    return FcPatternGetString(iFont, iProperty, 0, &text) == FcResultMatch ? reinterpret_cast<const char*>(text) : "";
}

int NumberOf(const FcPattern* iFont, const char* iProperty, int iDefault) {
    // A missing property leaves iDefault untouched, which is why the result code can be ignored.
    FcPatternGetInteger(iFont, iProperty, 0, &iDefault);
    return iDefault;
}

VUXFontKind KindOf(const std::string& iFormat) {
    if (iFormat == "TrueType") return kFontKindTrueType;
    if (iFormat == "CFF") return kFontKindOpenType;
    return iFormat == "Type 1" ? kFontKindType1 : kFontKindOther;
}

VUXFontDescription Describe(const FcPattern* iFont) {
    VUXFontDescription font;
    font.filePath = TextOf(iFont, FC_FILE);
    font.faceIndex = NumberOf(iFont, FC_INDEX, 0);
    font.name = std::filesystem::path(font.filePath).filename().string();
    // Faces of a collection share a file name: face 2 of Sample.ttc is called Sample.ttc#2, face 0
    // plain Sample.ttc.
    if (font.faceIndex != 0) font.name += '#' + std::to_string(font.faceIndex);
    font.kind = KindOf(TextOf(iFont, FC_FONTFORMAT));
    font.familyName = TextOf(iFont, FC_FAMILY);
    // Fontconfig counts weights on a scale of its own; its bold, 200, becomes 700 here, which can
    // be compared with kRegularWeight.
    font.weight = FcWeightToOpenType(NumberOf(iFont, FC_WEIGHT, FC_WEIGHT_REGULAR));
    font.italic = NumberOf(iFont, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
    font.fullName = TextOf(iFont, FC_FULLNAME);
    font.postScriptName = TextOf(iFont, FC_POSTSCRIPT_NAME);
    return font;
}

std::vector<VUXFontDescription> ListStrokeFonts() {
    const std::string folder = kStrokeFontFolder;
    std::vector<VUXFontDescription> fonts = {
        {.name = kStrokeFontName, .familyName = "Simplex", .filePath = folder + "futural.jhf"},
        {.name = kItalicStrokeFontName, .familyName = "Italic", .filePath = folder + "timesi.jhf", .italic = true},
    };
    std::erase_if(fonts, [](const VUXFontDescription& iFont) {
        // With an error code, exists answers false for a folder that cannot be searched instead of
        // throwing.
        std::error_code error;
        return !std::filesystem::exists(iFont.filePath, error);
    });
    return fonts;
}

std::vector<VUXFontDescription> ListOutlineFonts() {
    struct Listed {
        VUXFontDescription font;
        int widthFromNormal;

        // Puts the plainest face of a family first, as a search by family name takes the first
        // row: normal width, upright, then nearest to 400, so 300 comes before 700. The name
        // settles ties.
        auto Order() const {
            return std::make_tuple(std::cref(font.familyName), widthFromNormal, font.italic,
                                   std::abs(font.weight - kRegularWeight), std::cref(font.name));
        }
    };
    std::vector<Listed> listed;
    const FcFontSet* all = FcConfigGetFonts(nullptr, FcSetSystem);
    for (int i = 0; all && i < all->nfont; ++i) {
        FcBool isOutline = FcFalse;
        FcPatternGetBool(all->fonts[i], FC_OUTLINE, 0, &isOutline);
        if (!isOutline || NumberOf(all->fonts[i], FC_INDEX, 0) > kLastPlainFaceIndex) continue;
        const int width = NumberOf(all->fonts[i], FC_WIDTH, FC_WIDTH_NORMAL);
        listed.push_back({Describe(all->fonts[i]), std::abs(width - FC_WIDTH_NORMAL)});
    }
    std::ranges::sort(listed, {}, &Listed::Order);

    std::vector<VUXFontDescription> fonts;
    std::set<std::string> names;
    for (Listed& entry : listed) {
        // Rows are looked up by name, so of two files named alike in different folders the first
        // in order stays.
        if (names.insert(entry.font.name).second) fonts.push_back(std::move(entry.font));
    }
    return fonts;
}

Pattern BestMatch(FcPattern* ioWanted) {
    FcPatternAddBool(ioWanted, FC_OUTLINE, FcTrue);
    // Fontconfig expects both substitutions before a match, and the wishes have to be in the
    // pattern by then.
    FcConfigSubstitute(nullptr, ioWanted, FcMatchPattern);
    FcDefaultSubstitute(ioWanted);
    FcResult result = FcResultNoMatch;
    return Own(FcFontMatch(nullptr, ioWanted, &result));
}

std::optional<VUXFontDescription> DescribeIfAny(const Pattern& iFont) {
    return iFont ? std::optional(Describe(iFont.get())) : std::nullopt;
}

}  // namespace

std::vector<VUXFontDescription> ListInstalledFonts() {
    std::vector<VUXFontDescription> fonts = ListStrokeFonts();
    // Stroke fonts lead, so one of them, if present, is the row that serves when nothing else
    // matches.
    std::ranges::move(ListOutlineFonts(), std::back_inserter(fonts));
    return fonts;
}

std::optional<VUXFontDescription> MatchInstalledFont(const std::string& iFamily, bool iBold, bool iItalic) {
    const Pattern wanted = Own(FcPatternCreate());
    std::istringstream families(iFamily);
    // Families go in by preference: "Helvetica, sans-serif" gives two names, and std::ws drops the
    // blank after the comma.
    for (std::string family; std::getline(families >> std::ws, family, ',');)
        FcPatternAddString(wanted.get(), FC_FAMILY, FcText(family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, iBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, iItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    return DescribeIfAny(BestMatch(wanted.get()));
}

std::optional<VUXFontDescription> FindInstalledFontWith(char32_t iCharacter) {
    const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> characters(FcCharSetCreate(), FcCharSetDestroy);
    FcCharSetAddChar(characters.get(), iCharacter);
    const Pattern wanted = Own(FcPatternCreate());
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
    const Pattern found = BestMatch(wanted.get());
    FcCharSet* covered = nullptr;
    if (found) FcPatternGetCharSet(found.get(), FC_CHARSET, 0, &covered);
    // The match is merely the closest font and may lack the character, so its own set is asked.
    // That set belongs to the found pattern and is not destroyed here.
    return covered && FcCharSetHasChar(covered, iCharacter) ? DescribeIfAny(found) : std::nullopt;
}

std::optional<VUXFontDescription> DescribeFontFile(const std::string& iPath) {
    int faceCount = 0;
    // Describes the first face; a file that fontconfig cannot read gives a null pattern and so no
    // description.
    return DescribeIfAny(Own(FcFreeTypeQuery(FcText(iPath), 0, nullptr, &faceCount)));
}

}  // namespace vuxhost
