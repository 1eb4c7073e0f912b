#pragma once

#include <cstdint>

/// How a rep or a primitive is drawn, packed into two words.
///
/// First word: bit 7 transparency, bits 8-11 priority, 12-17 thickness index, 18-23 line type, 24-31 colour index.
/// Second word, from the lowest byte up: alpha, blue, green, red. It counts when the colour index is `kTrueColor`.
class VUXGraphicAttributeSet {
public:
    static constexpr unsigned kForegroundColor = 253;
    static constexpr unsigned kTrueColor = 255;

    /// Foreground colour, thickness 0, line type 1, priority 4.
    constexpr VUXGraphicAttributeSet() = default;
    constexpr VUXGraphicAttributeSet(std::uint32_t iWord, std::uint32_t iRGBA) : _word(iWord), _rgba(iRGBA) {}

    constexpr std::uint32_t GetWord() const { return _word; }
    constexpr std::uint32_t GetRGBAWord() const { return _rgba; }

    /// Higher priorities are drawn over lower ones; 0 to 15.
    constexpr unsigned GetPriority() const { return Read(kPriority); }
    constexpr void SetPriority(unsigned iPriority) { Write(kPriority, iPriority); }

    /// Index into the thickness table.
    constexpr unsigned GetThickness() const { return Read(kThickness); }
    constexpr void SetThickness(unsigned iIndex) { Write(kThickness, iIndex); }

    /// Index into the line-type table; 0 and 1 are solid.
    constexpr unsigned GetLineType() const { return Read(kLineType); }
    constexpr void SetLineType(unsigned iIndex) { Write(kLineType, iIndex); }

    /// Index into the colour map, or `kTrueColor`.
    constexpr unsigned GetColor() const { return Read(kColor); }
    constexpr void SetColor(unsigned iIndex) { Write(kColor, iIndex); }

    constexpr bool IsTransparent() const { return Read(kTransparent) != 0; }

    constexpr unsigned GetRed() const { return _rgba >> 24; }
    constexpr unsigned GetGreen() const { return (_rgba >> 16) & 0xFF; }
    constexpr unsigned GetBlue() const { return (_rgba >> 8) & 0xFF; }
    constexpr unsigned GetAlpha() const { return _rgba & 0xFF; }

    /// Selects a true colour; an alpha below 255 makes it transparent.
    constexpr void SetColorRGBA(unsigned iRed, unsigned iGreen, unsigned iBlue, unsigned iAlpha) {
        _rgba = (iRed & 0xFF) << 24 | (iGreen & 0xFF) << 16 | (iBlue & 0xFF) << 8 | (iAlpha & 0xFF);
        Write(kColor, kTrueColor);
        Write(kTransparent, GetAlpha() < 255 ? 1 : 0);
    }

    /// Takes the colour index, the true colour and the transparency of another set.
    constexpr void SetColorFrom(const VUXGraphicAttributeSet& iOther) {
        _rgba = iOther._rgba;
        Write(kColor, iOther.GetColor());
        Write(kTransparent, iOther.Read(kTransparent));
    }

    friend constexpr bool operator==(const VUXGraphicAttributeSet&, const VUXGraphicAttributeSet&) = default;

private:
    struct Field {
        unsigned shift;
        std::uint32_t mask;
    };
    static constexpr Field kTransparent{7, 0x1};
    static constexpr Field kPriority{8, 0xF};
    static constexpr Field kThickness{12, 0x3F};
    static constexpr Field kLineType{18, 0x3F};
    static constexpr Field kColor{24, 0xFF};

    constexpr unsigned Read(Field iField) const { return (_word >> iField.shift) & iField.mask; }
    constexpr void Write(Field iField, unsigned iValue) {
        _word = (_word & ~(iField.mask << iField.shift)) | (iValue & iField.mask) << iField.shift;
    }

    std::uint32_t _word = 0xFD040400;
    std::uint32_t _rgba = 0x000000FF;
};
