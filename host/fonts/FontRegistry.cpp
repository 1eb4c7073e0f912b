/*
 * Finds fonts by name, by family and style, or by character, and remembers the answers. Requests
 * by name or family are resolved to a row of the font table, which is listed on first use, and
 * LoadFont turns the row into a font object. What was derived from the table lives in the
 * Catalogue and goes when the table is replaced. Loaded fonts and fallback glyphs live beside it
 * in the Registry and stay, so they are still held after such a change.
 */
#include "host/fonts/FontRegistry.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "host/fonts/GlyphSource.h"
#include "host/fonts/InstalledFonts.h"
#include "host/fonts/VUXFont.h"
#include "host/kernel/VUXImmortal.h"
#include "host/kernel/VUXRef.h"

namespace vuxhost {
namespace {

constexpr const char* kDefaultFamily = "DejaVu Sans";

/// What depends on the table, and is forgotten with it.
struct Catalogue {
    std::optional<std::vector<VUXFontDescription>> table;
    std::string chosenDefault;
    std::optional<std::string> defaultName;
    std::map<std::string, VUXFont*> byName;
    // Points into the rows of the table above, so it must never outlive them.
    std::map<std::tuple<std::string, bool, bool>, const VUXFontDescription*> nearest;
};

struct Registry {
    Catalogue catalogue;
    std::map<std::tuple<std::string, std::string, int, int>, VUXRef<VUXFont>> loaded;
    std::map<std::string, std::unique_ptr<GlyphSource>> fallbacks;
    std::map<char32_t, GlyphSource*> fallbackByCharacter;
};

Registry& TheRegistry() { return VUXImmortal<Registry>(); }

Catalogue& TheCatalogue() { return TheRegistry().catalogue; }

const VUXFontDescription* FindRow(std::string VUXFontDescription::*iField, const std::string& iValue) {
    const auto row = std::ranges::find(FontTable(), iValue, iField);
    return row == FontTable().end() ? nullptr : &*row;
}

// Tries one field on the whole table before the next, so a row whose name matches wins over an
// earlier row that matches by its full name.
const VUXFontDescription* FindRowByAnyName(const std::string& iName) {
    for (auto field : {&VUXFontDescription::name, &VUXFontDescription::fullName, &VUXFontDescription::postScriptName,
                       &VUXFontDescription::familyName}) {
        if (const VUXFontDescription* row = FindRow(field, iName)) return row;
    }
    return nullptr;
}

const VUXFontDescription* MatchRow(const std::string& iFamily, bool iBold, bool iItalic) {
    const std::optional<VUXFontDescription> match = MatchInstalledFont(iFamily, iBold, iItalic);
    // The match is a fresh description, so its name leads back to the table row, whose address
    // NearestRow can keep.
    if (const VUXFontDescription* row = match ? FindRow(&VUXFontDescription::name, match->name) : nullptr) return row;
    // The application's own table, or a machine without outline fonts.
    if (const VUXFontDescription* row = FindRow(&VUXFontDescription::familyName, iFamily)) return row;
    // With neither a match nor the family in the table, the first row serves; null therefore means
    // an empty table.
    return FontTable().empty() ? nullptr : &FontTable().front();
}

const VUXFontDescription* NearestRow(const std::string& iFamily, bool iBold, bool iItalic) {
    const auto [entry, isNew] = TheCatalogue().nearest.try_emplace({iFamily, iBold, iItalic});
    if (isNew) entry->second = MatchRow(iFamily, iBold, iItalic);
    return entry->second;
}

/// The face that stands for one of the built-in PostScript fonts, under that font's name.
std::optional<VUXFontDescription> DescribeBuiltInFont(const std::string& iName) {
    constexpr std::pair<const char*, const char*> kFamilies[] = {
        {"Swiss", "Helvetica"}, {"Dutch", "Times"}, {"Coure", "Courier"}, {"SymbP", "Symbol"}};
    for (const auto& [stem, family] : kFamilies) {
        for (const std::string_view style : {"", "B", "I", "BI"}) {
            // SwissBI.pfb, for one, asks for Helvetica in bold italic.
            if (iName != stem + std::string(style) + ".pfb") continue;
            const VUXFontDescription* row = NearestRow(family, style.starts_with('B'), style.ends_with('I'));
            if (!row) return std::nullopt;
            VUXFontDescription font = *row;
            font.name = iName;
            // GlyphSource::Open picks its reader by the kind, so a stroke font must keep its own.
            // The others take the kind of the font they stand for, and CreateFont makes them a
            // VUXOutlineFont.
            if (font.kind != kFontKindStroke) font.kind = kFontKindType1;
            return font;
        }
    }
    return std::nullopt;
}

VUXRef<VUXFont> CreateFont(const VUXFontDescription& iFont) {
    std::unique_ptr<GlyphSource> glyphs = GlyphSource::Open(iFont);
    if (!glyphs) return nullptr;
    switch (iFont.kind) {
        case kFontKindStroke:
            return VUXMakeRef<VUXFont>(iFont, std::move(glyphs));
        case kFontKindTrueType:
            return VUXMakeRef<VUXTrueTypeFont>(iFont, std::move(glyphs));
        case kFontKindOpenType:
            return VUXMakeRef<VUXOpenTypeFont>(iFont, std::move(glyphs));
        default:
            return VUXMakeRef<VUXOutlineFont>(iFont, std::move(glyphs));
    }
}

VUXFont* LoadFont(const VUXFontDescription& iFont) {
    // Name and kind belong to the key because a built-in name can stand for a file that is also
    // loaded under its own name. A failed load leaves a null entry, which the next call tries to
    // fill again.
    VUXRef<VUXFont>& font = TheRegistry().loaded[{iFont.name, iFont.filePath, iFont.faceIndex, iFont.kind}];
    if (!font) font = CreateFont(iFont);
    return font.Get();
}

VUXFont* LookUpFont(const std::string& iName) {
    if (const VUXFontDescription* row = FindRowByAnyName(iName)) return LoadFont(*row);
    const std::optional<VUXFontDescription> builtIn = DescribeBuiltInFont(iName);
    return builtIn ? LoadFont(*builtIn) : nullptr;
}

std::string ChooseDefaultFont() {
    // A chosen name that is not in the current table is passed over but not erased, so it takes
    // effect once SetFontTable brings a table that has it.
    const VUXFontDescription* row = FindRow(&VUXFontDescription::name, TheCatalogue().chosenDefault);
    if (!row) row = NearestRow(kDefaultFamily, false, false);
    return row ? row->name : "";
}

GlyphSource* OpenGlyphsWith(char32_t iCharacter) {
    const std::optional<VUXFontDescription> font = FindInstalledFontWith(iCharacter);
    if (!font) return nullptr;
    std::unique_ptr<GlyphSource>& glyphs = TheRegistry().fallbacks[font->name];
    if (!glyphs) glyphs = GlyphSource::Open(*font);
    return glyphs.get();
}

}  // namespace

const std::vector<VUXFontDescription>& FontTable() {
    std::optional<std::vector<VUXFontDescription>>& table = TheCatalogue().table;
    if (!table) table = ListInstalledFonts();
    return *table;
}

void SetFontTable(std::vector<VUXFontDescription> iFonts) {
    // ResetFontTable clears the chosen default along with the rest, so it is saved first and set
    // again afterwards.
    std::string chosenDefault = TheCatalogue().chosenDefault;
    ResetFontTable();
    TheCatalogue().table = std::move(iFonts);
    SetDefaultFont(std::move(chosenDefault));
}

void SetDefaultFont(std::string iName) {
    TheCatalogue().chosenDefault = std::move(iName);
    TheCatalogue().defaultName.reset();
}

void ResetFontTable() { TheCatalogue() = {}; }

const std::string& DefaultFontName() {
    std::optional<std::string>& name = TheCatalogue().defaultName;
    if (!name) name = ChooseDefaultFont();
    return *name;
}

VUXFont* FindFont(const std::string& iName) {
    if (iName.empty()) return nullptr;
    const auto [entry, isNew] = TheCatalogue().byName.try_emplace(iName);
    // A null answer is kept too, so a name that failed is not looked up again until the table is
    // replaced or reset.
    if (isNew) entry->second = LookUpFont(iName);
    return entry->second;
}

VUXFont* FindNearestFont(const std::string& iFamily, bool iBold, bool iItalic) {
    const VUXFontDescription* row = NearestRow(iFamily, iBold, iItalic);
    return row ? LoadFont(*row) : nullptr;
}

GlyphSource* FindGlyphsWith(char32_t iCharacter) {
    // This map lies outside the Catalogue, so a character keeps its answer, null included, when
    // the table changes.
    const auto [entry, isNew] = TheRegistry().fallbackByCharacter.try_emplace(iCharacter);
    if (isNew) entry->second = OpenGlyphsWith(iCharacter);
    return entry->second;
}

}  // namespace vuxhost
