#pragma once

#include <optional>

#include "host/canvas/model/PlaneGeometry.h"
#include "host/canvas/model/VUXPrtGraphicPrimitiveElt.h"

class VUXFont;

/// How a string is set: at first upright, in the default font and anchored at the left end of its baseline.
class VUXPrtTextAttributes {
public:
    /// Null for the default font. Fonts belong to the host's font table.
    VUXFont* GetFont() const { return _font; }
    void SetFont(VUXFont* iFont) { _font = iFont; }

    int GetFontVersion() const { return _fontVersion; }
    void SetFontVersion(int iVersion) { _fontVersion = iVersion; }

    /// From the descender line to the ascender line.
    double GetHeight() const { return _height; }
    void SetHeight(double iHeight) { _height = iHeight; }

    /// The width of the characters over their natural width.
    double GetExpansion() const { return _expansion; }
    void SetExpansion(double iExpansion) { _expansion = iExpansion; }

    double GetExtraSpacing() const { return _extraSpacing; }
    void SetExtraSpacing(double iSpacing) { _extraSpacing = iSpacing; }

    /// The angle of the baseline, in radians.
    float GetDirection() const { return _direction; }
    void SetDirection(float iDirection) { _direction = iDirection; }

    /// How far upright strokes lean forward, in radians.
    float GetSlant() const { return _slant; }
    void SetSlant(float iSlant) { _slant = iSlant; }

    VUXPrintTextAttribute GetAnchor() const { return _anchor; }
    void SetAnchor(VUXPrintTextAttribute iAnchor) { _anchor = iAnchor; }

    VUXPrintTextAttribute GetWeight() const { return _weight; }
    void SetWeight(VUXPrintTextAttribute iWeight) { _weight = iWeight; }

    VUXPrintTextAttribute GetStyle() const { return _style; }
    void SetStyle(VUXPrintTextAttribute iStyle) { _style = iStyle; }

private:
    VUXFont* _font = nullptr;
    int _fontVersion = 0;
    double _height = 4.0;
    double _expansion = 1.0;
    double _extraSpacing = 0.0;
    float _direction = 0.0f;
    float _slant = 0.0f;
    VUXPrintTextAttribute _anchor = kTextAnchorLeftBase;
    VUXPrintTextAttribute _weight = kTextWeightNormal;
    VUXPrintTextAttribute _style{};
};

/// A string on one line, filled at first; or, when it has children, a container of such strings.
class VUXPrtTextElt : public VUXPrtShapeElt {
    VUXDeclareClass;

public:
    explicit VUXPrtTextElt(const VUXUnicodeString& iText = {});

    const VUXUnicodeString& GetText() const { return _text; }

    const VUXPrtTextAttributes& GetTextAttributes() const { return _attributes; }
    void SetTextAttributes(const VUXPrtTextAttributes& iAttributes) { _attributes = iAttributes; }

    /// A text without a position goes on where the one before it ended.
    bool PositionUndefined() const { return !_position; }
    /// Position and shift of the character at an index. Only the first has any: the others read as zero.
    VUXMathPoint2D GetPosition(int iIndex) const;
    VUXMathVector2D GetShift(int iIndex) const;
    void SetPosition(const VUXMathPoint2D& iPosition) { _position = iPosition; }
    void SetShift(const VUXMathVector2D& iShift) { _shift = iShift; }

    /// The box of the string from descender to ascender, about its anchor and before it is turned or slanted.
    vuxhost::Bounds GetCell() const;

    /// Returns 1 when the text is clipped to a box, else 0.
    int GetClippingBox(double& oX, double& oY, double& oWidth, double& oHeight) const;
    void SetClippingBox(double iX, double iY, double iWidth, double iHeight);

private:
    struct Box {
        double x, y, width, height;
    };

    VUXUnicodeString _text;
    VUXPrtTextAttributes _attributes;
    std::optional<VUXMathPoint2D> _position;
    VUXMathVector2D _shift;
    std::optional<Box> _clippingBox;
};
