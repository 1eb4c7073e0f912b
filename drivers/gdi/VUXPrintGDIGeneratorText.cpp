// Text in fonts of the system, which only metafiles get.

#include <algorithm>

#include "drivers/gdi/GdiFonts.h"
#include "drivers/gdi/GdiSupport.h"
#include "drivers/gdi/VUXPrintGDIGenerator.h"
#include "framework/common/EnvironmentSwitch.h"
#include "host/fonts/VUXFont.h"
#include "host/math/VUXMathConstants.h"

using namespace vuxprt;

namespace {

/// Degrees. Up to here an italic face passes for the slant.
constexpr float kSteepestItalic = 45.0f;

/// Anchors come in three groups (left, centre, right) of four (bottom, base, half, top).
constexpr int kAnchorsPerGroup = 4;

UINT GdiAlignment(int iAnchor) {
    // An anchor outside the known range gets left and baseline, which also keeps the table lookups
    // below within bounds.
    if (iAnchor < kTextAnchorLeftBottom || iAnchor > kTextAnchorRightTop) return TA_LEFT | TA_BASELINE;
    constexpr UINT kHorizontal[] = {TA_LEFT, TA_CENTER, TA_RIGHT};
    // GDI has no half height: such text is set on its bottom and moved.
    constexpr UINT kVertical[] = {TA_BOTTOM, TA_BASELINE, TA_BOTTOM, TA_TOP};
    // This relies on the anchors being numbered consecutively in the order given above. The index
    // 7, for example, is centre and top: 7 / 4 = 1 gives TA_CENTER and 7 % 4 = 3 gives TA_TOP.
    const int index = iAnchor - kTextAnchorLeftBottom;
    return kHorizontal[index / kAnchorsPerGroup] | kVertical[index % kAnchorsPerGroup];
}

bool IsHalfHeight(int iAnchor) {
    return iAnchor == kTextAnchorLeftHalf || iAnchor == kTextAnchorCentreHalf || iAnchor == kTextAnchorRightHalf;
}

/// The face of the system that stands for a TrueType font of the host; nothing when it has no file.
std::optional<VUXTrueTypeInformation> SystemFaceOf(const VUXFont& iFont) {
    VUXOutlineFontInformation outline;
    if (FAILED(VUXFont::sGetFontOtherGeneralInformation(iFont.GetIndex(), outline)) || outline.filePath.IsEmpty())
        return std::nullopt;
    VUXTrueTypeInformation inFile;
    VUXTrueTypeFont::sReadTrueTypeInformation(outline.filePath, inFile);
    // Only the family name comes from the font file; weight and slant are those the host states
    // for the outline.
    return VUXTrueTypeInformation{inFile.familyName, WeightOfName(outline.weightName), outline.italic};
}

/// The advance of every character with the extra spacing; empty when one cannot be measured.
std::vector<INT> Advances(HDC iDC, const VUXWideString& iText) {
    const double extra = GetTextCharacterExtra(iDC);
    std::vector<INT> advances;
    for (const WCHAR character : iText) {
        ABC widths;
        // GDI has ABC widths for TrueType fonts only. One failure discards all advances, as
        // ExtTextOutW needs one for each character of the text.
        if (!GetCharABCWidthsW(iDC, character, character, &widths)) return {};
        // The parts before and after the glyph, A and C, may be negative. With an extra of 2 and
        // widths of 1, 10 and -1, the advance is 12.
        advances.push_back(VUXToInt(extra + widths.abcA + widths.abcB + widths.abcC));
    }
    return advances;
}

}  // namespace

void VUXPrintGDIGenerator::GetPrintTextManagement(VUXFont* iFont, const VUXUnicodeString&,
                                                  VUXPrintTextSupport& oSupport, VUXPrintTextClipping& oClipping) {
    const bool isNative = iFont && (iFont->GetType() == kFontKindType1 || iFont->GetType() == kFontKindTrueType);
    oSupport = isNative ? kTextSupportNative : kTextSupportGeometry;
    oClipping = isNative ? kTextClippingRectangle : kTextClippingNone;
}

void VUXPrintGDIGenerator::DrvSetTextAttribute(VUXPrintTextAttribute iKind, float iValue) {
    if (!_dc) return;
    VUXPrintFileGenerator::DrvSetTextAttribute(iKind, iValue);
    switch (iKind) {
        case kTextFont:
            _fontState.id = VUXToInt(iValue);
            // Choosing any font but the default one lets go of the host's font, so that
            // RequestFont turns to the built-in faces.
            if (_fontState.id != kTextFontDefault) _font = nullptr;
            break;
        case kTextHeight:
            _fontState.height = iValue;
            break;
        // The value goes to the base class alone, yet the font still counts as outdated
        // afterwards.
        case kTextWidth:
            break;
        case kTextWeight:
            _fontState.weight = VUXToInt(iValue);
            break;
        case kTextSlant:
            _fontState.slant = iValue;
            break;
        case kTextOrientation:
            _fontState.angle = iValue;
            break;
        case kTextWidthRatio:
            _fontState.widthFactor = iValue;
            break;
        case kTextAnchor:
            // Alignment and extra spacing are properties of the device context and not of the
            // font, so these two cases return without making the font invalid.
            return SetTextAlignment(VUXToInt(iValue));
        case kTextExtraSpacing:
            SetTextCharacterExtra(GetDC(), VUXToInt(iValue * _unitsPerMillimetre));
            return;
        default:
            return;
    }
    // The font is not made here but by UpdateFont before the next native text, so several changes
    // in a row cost a single new font.
    _fontState.valid = false;
}

void VUXPrintGDIGenerator::SetTextAlignment(int iAnchor) {
    // `_textAlignment` mirrors what the device context was last told. WriteText also reads it to
    // recognise half-height anchors, which GdiAlignment can express only as TA_BOTTOM.
    if (iAnchor == _textAlignment) return;
    _textAlignment = iAnchor;
    SetTextAlign(GetDC(), GdiAlignment(iAnchor));
}

bool VUXPrintGDIGenerator::DrawsTextNatively() const {
    // A slant below 0 or above 45 degrees has no match in an italic face; such text is left to the
    // base class.
    return (_target == Target::kEnhancedMetafile || _target == Target::kPicture) && !IsSwitchSet("DISCRETIZED_TEXTS") &&
           _fontState.slant >= 0.0f && _fontState.slant <= kSteepestItalic;
}

void VUXPrintGDIGenerator::DrvDrawText(float iX, float iY, const VUXUnicodeString& iText) {
    if (!_dc) return;
    FlushPath();
    if (!DrawsTextNatively()) return VUXPrintFileGenerator::DrvDrawText(iX, iY, iText);
    if (_fontState.widthFactor == 0.0f) return;

    const std::optional<FontRequest> request = RequestFont();
    // RequestFont answers nothing for stroke fonts and for Type 1 fonts without TrueType
    // information. The base class draws those.
    if (!request) {
        BeginPath();
        return VUXPrintFileGenerator::DrvDrawText(iX, iY, iText);
    }
    // The font must be selected before WriteText, which measures the text with it.
    UpdateFont(*request);
    UpdatePen();

    // In the advanced mode the letters would be mirrored along with the y axis.
    const HDC dc = GetDC();
    // Letters are drawn without filling the cells behind them. The settings made from here on are
    // undone in reverse order after the text.
    SetBkMode(dc, TRANSPARENT);
    if (_hasAdvancedGraphics) SetGraphicsMode(dc, GM_COMPATIBLE);
    ClipToScissor();
    WriteText(iX, iY, iText.ToWide());
    ClipToDrawing();
    if (_hasAdvancedGraphics) SetGraphicsMode(dc, GM_ADVANCED);
    SetBkMode(dc, OPAQUE);
}

std::optional<FontRequest> VUXPrintGDIGenerator::RequestFont() {
    std::optional<VUXTrueTypeInformation> face;
    if (_font && _font->GetType() == kFontKindTrueType) {
        // The face may still be empty here, when the font has no file. A built-in face is then
        // requested, with the weight and slant that a new FontRequest starts with.
        face = SystemFaceOf(*_font);
    } else if (_font && _font->GetType() == kFontKindType1 && _font->GetTrueTypeInformation()) {
        face = *_font->GetTrueTypeInformation();
    } else if (_font && (_font->GetType() == kFontKindType1 || _font->GetType() == kFontKindStroke)) {
        return std::nullopt;
    }

    FontRequest request;
    if (face) {
        // The driver is not told when the host's font changes.
        _fontState.id = kTextFontHost;
        // As a consequence, UpdateFont makes a new font for each text drawn with such a face.
        _fontState.valid = false;
        request.face = face->familyName;
        request.weight = face->weight;
        request.italic = face->italic;
    } else if (!_font) {
        request.weight = WeightOfCode(_fontState.weight);
        // The angle is reduced to a yes or no: slants of 10 and of 45 degrees both ask for the
        // same italic face.
        request.italic = _fontState.slant != 0.0f;
    }
    if (!face) request.face = BuiltInFace(_fontState.id);
    request.isMessageFont = _fontState.id == kTextFontDefault;
    request.height = FloorUnits(_fontState.height * _unitsPerMillimetre);
    // GDI counts in tenths of a degree. An angle of 30 becomes -300, and 12.34 is cut from 123.4
    // to 123 and becomes -123.
    request.escapement = VUXToInt(-std::floor(_fontState.angle * 10.0f));
    request.widthFactor = _fontState.widthFactor;
    return request;
}

void VUXPrintGDIGenerator::UpdateFont(const FontRequest& iRequest) {
    if (_fontState.valid) return;
    // Set before the attempt, so that a font that cannot be made is not tried again until an
    // attribute changes. The font selected before then stays in use.
    _fontState.valid = true;
    auto font = MakeFont(*_dc, iRequest);
    if (!font) return;
    // The new font is selected first, because the assignment below releases the old one, and GDI
    // does not delete a font while it is selected.
    SelectObject(GetDC(), font->m_hObject);
    _selectedFont = std::move(font);
}

void VUXPrintGDIGenerator::ClipToScissor() {
    const std::span<const float> ring = GetScissorPolygon();
    // The ring is a flat list of x and y, so two numbers or fewer are no more than a point and
    // clip nothing.
    if (ring.size() <= 2) return;
    // Text is clipped to the box around the scissor, not to its outline: the ring (0, 0), (10, 0),
    // (10, 5) gives the whole rectangle from (0, 0) to (10, 5).
    Box box = {ring[0], ring[1], ring[0], ring[1]};
    for (std::size_t i = 2; i + 1 < ring.size(); i += 2) {
        box = {std::min(box.xMin, ring[i]), std::min(box.yMin, ring[i + 1]), std::max(box.xMax, ring[i]),
               std::max(box.yMax, ring[i + 1])};
    }
    const auto units = [this](float iLength) { return VUXToInt(iLength * _unitsPerMillimetre); };
    // The larger y is passed as the top because y runs upwards. The call can only narrow the
    // current clip region.
    IntersectClipRect(GetDC(), units(box.xMin), units(box.yMax), units(box.xMax), units(box.yMin));
}

void VUXPrintGDIGenerator::WriteText(float iX, float iY, const VUXWideString& iText) {
    if (iText.empty()) return;
    const HDC dc = GetDC();
    const int length = static_cast<int>(iText.size());
    POINT at = ToUnits(_unitsPerMillimetre, iX, iY);
    if (IsHalfHeight(_textAlignment)) {
        SIZE extent = {};
        GetTextExtentPoint32W(dc, iText.data(), length, &extent);
        const double angle = _fontState.angle * VUXPI / 180;
        // The text hangs on its bottom edge, so it is moved by half its height along its own
        // downward direction. With a height of 40, level text moves 20 down, and text turned by 90
        // degrees moves 20 to the right.
        at = {VUXToInt(at.x + std::sin(angle) * extent.cy * 0.5), VUXToInt(at.y - std::cos(angle) * extent.cy * 0.5)};
    }

    // A picture is scaled when it is pasted, and only spelled-out advances scale with it.
    const std::vector<INT> advances =
        _target == Target::kPicture ? Advances(_dc->m_hAttribDC, iText) : std::vector<INT>();
    // Advances are also missing when one could not be measured; the text is then written with the
    // spacing of the device context.
    if (advances.empty())
        TextOutW(dc, at.x, at.y, iText.data(), length);
    else
        ExtTextOutW(dc, at.x, at.y, 0, nullptr, iText.data(), length, advances.data());
}
