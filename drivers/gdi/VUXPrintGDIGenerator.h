#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/devices/VUXPrintFileGenerator.h"
#include "host/windows/WindowsHandles.h"

class CBrush;
class CFont;
class CPen;

namespace vuxprt {
struct FontRequest;
}

/// Turns driver calls into GDI calls on a device context. Its type says what the context leads to:
///
/// - "GDI", a printer or a caller's own context: text is always geometry, and arcs are native only when upright;
/// - "GDI_CP", a metafile picture for the clipboard: native fonts and turned arcs, but no native curves;
/// - "EMF", an enhanced metafile: native fonts and turned arcs, blended bitmaps, and 16-bit page extents.
///
/// Strokes collect in a GDI path, which stays open until something else needs the context or the pen changes.
/// Without a context the generator draws nothing.
class VUXPRT_API VUXPrintGDIGenerator : public VUXPrintFileGenerator {
public:
    explicit VUXPrintGDIGenerator(const VUXString& iType);
    ~VUXPrintGDIGenerator() override;

    /// Draws on iDC, which may be null and stays the caller's until End has run, and puts it in the mapping mode
    /// iMapMode. A unit is 0.01 mm with MM_HIMETRIC, and 0.1 mm with MM_LOMETRIC and MM_ANISOTROPIC; y runs upwards.
    void SetDC(CDC* iDC, int iMapMode);
    HDC GetDC() const;

    unsigned char IsMultipageSupported() const override;
    void GetPrintTextManagement(VUXFont* iFont, const VUXUnicodeString& iText, VUXPrintTextSupport& oSupport,
                                VUXPrintTextClipping& oClipping) override;

    void End() override;
    void StartNewPage() override;
    void StartNewPage(const VUXPrintParameters& iParameters, const VUXUnicodeString& iTitle) override;
    void StartNewPage(const VUXPrintParameters& iParameters) override;

protected:
    void DrvBegin(const VUXPrintParameters& iParameters) override;
    void DrvEnd() override;
    void DrvFormFeed() override;
    void DrvMoveTo(float iX, float iY) override;
    void DrvLineTo(float iX, float iY) override;
    void DrvDrawPolyline(int iCount, const float* iPoints, int iDisjoint) override;
    void DrvDrawArcEllipse(float iX, float iY, float iRadius1, float iRadius2, float iStart, float iEnd, float iTilt,
                           int iFill) override;
    void DrvDrawPolyBezier(int iCount, const float* iPoints) override;
    void DrvFillArea(int iPolygonCount, const int* iCounts, const float* iPoints) override;
    void DrvDrawBitmap(float iX, float iY, const VUXPixelImage* iImage) override;
    void DrvDrawText(float iX, float iY, const VUXUnicodeString& iText) override;
    void DrvDefineColor(int iIndex, float iRed, float iGreen, float iBlue) override;
    void DrvSelectDrawColor(int iIndex) override;
    void DrvSelectFillColor(int iIndex) override;
    void DrvSetDrawWidth(float iWidth) override;
    void DrvSetLineCap(VUXPrintLineAttribute iCap) override;
    void DrvSetLineJoin(VUXPrintLineAttribute iJoin) override;
    void DrvSetLineStyle(int iLineType) override;
    void DrvSetLineStyle(VUXPrintLineAttribute iStyle, float iDashCount, const float* iDashes) override;
    void DrvSetTextAttribute(VUXPrintTextAttribute iKind, float iValue) override;

private:
    enum class Target { kDevice, kPicture, kEnhancedMetafile, kOther };

    /// Page millimetres.
    struct Position {
        float x = 0.0f;
        float y = 0.0f;
        bool operator==(const Position&) const = default;
    };

    /// Where the drawing's top left and bottom right corners land on the page.
    struct DrawingCorners {
        Position first;
        Position second;
    };

    struct PenState {
        int color = 0;
        int cap = 0;
        int join = 0;
        float width = 0.0f;  ///< Millimetres.
        bool changed = true;
    };

    struct BrushState {
        int color = 0;
        bool changed = true;
    };

    struct FontState {
        int id = kTextFontDefault;
        float height = 5.0f;  ///< Millimetres.
        int weight = kTextWeightNormal;
        float slant = 0.0f;  ///< Degrees.
        float angle = 0.0f;  ///< Degrees.
        float widthFactor = 1.0f;
        bool valid = false;
    };

    static Target TargetOf(const VUXString& iType);

    // Pages

    DrawingCorners GetDrawingCorners() const;
    void FitPageInto16Bits(const DrawingCorners& iCorners);
    /// Replaces the clip by the drawing's rectangle, rounded outwards on the right and at the bottom.
    void ClipToDrawing();
    void LiftClip();
    void LiftClipForBanner();
    void MoveToOrigin();

    // Paths, pens and brushes

    void BeginPath();
    void FlushPath();
    /// Null when the pen cannot be made. The width is in device units.
    std::unique_ptr<CPen> MakePen(int iColor, int iWidth) const;
    void UpdatePen();
    void UpdateBrush();

    // Areas and arcs

    bool CanTileNatively() const;
    /// The size of the pattern's tile in device pixels.
    int TileWidth() const;
    int TileHeight() const;
    void FillWithPatternBrush(int iPolygonCount, const int* iCounts, const float* iPoints);
    void FillPolygons(int iPolygonCount, const int* iCounts, const float* iPoints);
    bool CanDrawArcNatively(float iRadius1, float iRadius2, float iSweep, float iTilt) const;

    // Text

    bool DrawsTextNatively() const;
    /// What to ask the system for; nothing when the host's font has to be drawn as geometry.
    std::optional<vuxprt::FontRequest> RequestFont();
    void UpdateFont(const vuxprt::FontRequest& iRequest);
    void SetTextAlignment(int iAnchor);
    void ClipToScissor();
    void WriteText(float iX, float iY, const VUXWideString& iText);

    const Target _target;
    CDC* _dc = nullptr;
    int _mapMode;
    float _unitsPerMillimetre;
    bool _hasAdvancedGraphics = false;
    bool _isClipLifted = false;

    Position _position;
    bool _isPathOpen = false;
    int _strokeType = kLineTypeSolid;

    std::array<std::uint32_t, kColorTableSize> _colors = {};
    std::uint32_t _backgroundColor = 0;
    int _textAlignment = kTextAnchorLeftBottom;

    PenState _penState;
    BrushState _brushState;
    FontState _fontState;
    std::unique_ptr<CPen> _selectedPen;
    std::unique_ptr<CBrush> _selectedBrush;
    std::unique_ptr<CFont> _selectedFont;
};
