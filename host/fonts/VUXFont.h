#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "host/fonts/VUXFontTable.h"
#include "host/fonts/VUXTextLayout.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXString.h"
#include "host/kernel/VUXTypes.h"
#include "host/kernel/VUXUnicodeString.h"

namespace vuxhost {
class GlyphSource;
}

/// A font of the host's table. Fonts are loaded on first use and live as long as the process: callers borrow them
/// and never release them. A stroke font is a plain VUXFont; the others derive from VUXOutlineFont.
class VUXFont : public VUXBaseUnknown {
    VUXDeclareClass;

public:
    VUXFont(VUXFontDescription iDescription, std::unique_ptr<vuxhost::GlyphSource> iGlyphs);
    ~VUXFont() override;

    // The table. Indices count from 0, but for sGetFontName.

    static int sGetFontCount();
    static HRESULT sGetFontGeneralInformation(int iIndex, VUXUnicodeString& oName, int& oKind, VUXUnicodeString& oFile);
    /// Fails for a stroke font.
    static HRESULT sGetFontOtherGeneralInformation(int iIndex, VUXOutlineFontInformation& oInformation);
    /// iNumber counts from 1. Empty outside the table.
    static VUXString sGetFontName(int iNumber);
    /// Empty only when the table is.
    static VUXString sGetDefaultFont();

    /// Finds a font by its name in the table, or else by its full, PostScript or family name. The names "Swiss",
    /// "Dutch" and "Coure", with "B", "I" or "BI" and then ".pfb", and "SymbP.pfb" stand for the nearest installed
    /// face. An unknown name gives the default font with iOrDefault, else null. The codes are not used by this host.
    static VUXFont* sGetFont(const VUXString& iName, unsigned iCode, bool iOrDefault);
    static VUXFont* sGetFont(const VUXString& iName, int iStyle, int iMapping, unsigned iCode);
    /// The installed face nearest to a family such as "Arial", or to the first that is there of a list such as
    /// "Title, serif"; null only when the table is empty.
    static VUXFont* sGetNearestFont(const VUXString& iFamily, bool iBold, bool iItalic);

    /// Version 0 sizes TrueType text by its capitals, later ones by its em.
    static int sGetVisuFontCurrentVersion();
    static void sGetFontStyle(short iStyleCode, bool& oBold, bool& oItalic);

    /// Locates a table, such as "head", in the open sfnt file whose directory starts at iFaceOffset.
    static HRESULT GetTableEntry(std::FILE* iFile, const char* iTag, unsigned& oOffset, unsigned& oLength,
                                 unsigned iFaceOffset = 0);

    /// The name it was found under, such as "DejaVuSans.ttf".
    VUXString GetName() const;
    VUXUnicodeString GetFilePath() const;
    /// Its name and its file.
    void Get(VUXString& oName, VUXUnicodeString& oFilePath) const;
    /// Its position in the table; -1 when it is no longer there.
    int GetIndex() const;
    VUXFontKind GetType() const { return _description.kind; }
    bool IsOutline() const { return GetType() != kFontKindStroke; }
    short GetStyleCode() const;
    /// The system face that stands for a Type 1 font; null for the other kinds.
    const VUXTrueTypeInformation* GetTrueTypeInformation() const;

    // Metrics, in font units

    short GetUnitsPerEm() const;
    short GetAscent() const;
    short GetDescent() const;  ///< Negative below the baseline.

    void Compute2DGeomTextBoundingBox(const VUXUnicodeString& iText, const VUX2DGeomTextAttributeSet& iAttributes,
                                      VUX2DGeomTextBoundingBox& oBox) const;
    /// Characters that the font lacks are taken from another outline font when there is one that has them.
    VUXTextGeometry Tess2DText(const VUXUnicodeString& iText, const VUX2DGeomTextAttributeSet& iAttributes) const;

protected:
    vuxhost::GlyphSource& GetGlyphs() const { return *_glyphs; }
    const VUXFontDescription& GetDescription() const { return _description; }

private:
    VUXFontDescription _description;
    VUXTrueTypeInformation _trueTypeInformation;
    std::unique_ptr<vuxhost::GlyphSource> _glyphs;
};

class VUXOutlineFont : public VUXFont {
    VUXDeclareClass;

public:
    using VUXFont::VUXFont;

    /// Where the face's table directory starts in its file: 0 unless the file is a collection.
    unsigned GetFontFaceOffset() const;
};

/// A point of a TrueType outline, in font units. Its flags say which runs of straight or quadratic pieces it ends,
/// continues or starts. A curve run alternates points on the outline and control points.
struct VUXGlyphPoint {
    static constexpr unsigned short kLineStart = 1;
    static constexpr unsigned short kLineInner = 2;
    static constexpr unsigned short kLineEnd = 4;
    static constexpr unsigned short kCurveStart = 8;
    static constexpr unsigned short kCurveInner = 16;
    static constexpr unsigned short kCurveEnd = 32;
    static constexpr unsigned short kContourStart = 64;
    static constexpr unsigned short kContourEnd = 128;

    float x = 0.0f;
    float y = 0.0f;
    unsigned short flags = 0;
};

/// The three parts of a glyph's advance, in font units.
struct VUXGlyphMetrics {
    int leftBearing = 0;
    int width = 0;
    int rightBearing = 0;
};

class VUXTrueTypeFont : public VUXOutlineFont {
    VUXDeclareClass;

public:
    using VUXOutlineFont::VUXOutlineFont;

    /// Every contour ends on its first point. Empty for a blank or a character that the font lacks.
    std::vector<VUXGlyphPoint> GetGlyphOutlineW(char32_t iCharacter) const;
    VUXGlyphMetrics GetGlyphMetrics(char32_t iCharacter) const;

    /// Reads the family name, weight and slope of the first face in a font file.
    static HRESULT sReadTrueTypeInformation(const VUXUnicodeString& iFilePath, VUXTrueTypeInformation& oInformation);
};

/// An sfnt font with PostScript outlines.
class VUXOpenTypeFont : public VUXOutlineFont {
    VUXDeclareClass;

public:
    using VUXOutlineFont::VUXOutlineFont;
};

/// Looks a font up as VUXFont::sGetFont does. An unknown name fails and gives null. Every version of a font is the
/// same object on this host.
HRESULT VUXFontGetFontForVersion(const VUXString& iName, VUXFont*& oFont, int iVersion);
