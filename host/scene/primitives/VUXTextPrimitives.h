#pragma once

#include <array>
#include <optional>
#include <string>

#include "host/kernel/VUXUnicodeString.h"
#include "host/math/VUXMath3D.h"
#include "host/scene/primitives/VUXGraphicPrimitive.h"

class VUXGraphicAttributeSet;

/// A level text in the screen font, sized in pixels; size 0 is the default size.
class VUX2DAnnotationTextGP : public VUXGraphicPrimitive {
public:
    VUX2DAnnotationTextGP(const float iPosition[2], const VUXUnicodeString& iText, VUXAnchorPoint iAnchor,
                          float iSize = 0, int iMode = 0, const VUXGraphicAttributeSet* iFrame = nullptr,
                          const VUXGraphicAttributeSet* iBackground = nullptr);

    const VUXUnicodeString& GetString() const { return _text; }
    VUXAnchorPoint GetAnchor() const { return _anchor; }
    float GetSize() const { return _size; }
    const std::array<float, 2>& GetPosition() const { return _position; }
    int GetMode() const { return _mode; }

    void Draw(VUXRender& ioRender) override;
    VUX2DBoundingBox GetBoundingBox() const override { return VUX2DBoundingBox(_position); }

private:
    std::array<float, 2> _position;
    VUXUnicodeString _text;
    VUXAnchorPoint _anchor;
    float _size;
    int _mode;
};

/// An annotation text on a point in space.
class VUX3DAnnotationTextGP : public VUXGraphicPrimitive {
public:
    VUX3DAnnotationTextGP(const float iPosition[3], const VUXUnicodeString& iText, VUXAnchorPoint iAnchor,
                          float iSize = 0, int iMode = 0);

    void Draw(VUXRender& ioRender) override;

private:
    std::array<float, 3> _position;
    VUXUnicodeString _text;
    VUXAnchorPoint _anchor;
    float _size;
    int _mode;
};

class VUXFreeTypeFace {
public:
    VUXFreeTypeFace(std::string iFontName, bool iKerning) : _fontName(std::move(iFontName)), _kerning(iKerning) {}

    const char* GetFontName() const { return _fontName.c_str(); }
    bool HasKerning() const { return _kerning; }

private:
    std::string _fontName;
    bool _kerning;
};

/// The glyphs of a face, as the screen draws them.
class VUXTextureFont {
public:
    VUXTextureFont() = default;
    explicit VUXTextureFont(VUXFreeTypeFace iFace) : _face(std::move(iFace)) {}

    /// Null for a font whose face could not be loaded.
    const VUXFreeTypeFace* GetFace() const { return _face ? &*_face : nullptr; }

private:
    std::optional<VUXFreeTypeFace> _face;
};

struct VUXFreeTypeTextFormat {
    float height = 0;  ///< In model units.
};

/// A level text of the user interface, whose baseline starts on its position.
class VUXFreeTypeTextGP : public VUXGraphicPrimitive {
public:
    VUXFreeTypeTextGP(const VUXMathPointf& iPosition, const VUXUnicodeString& iText,
                      const VUXFreeTypeTextFormat& iFormat, std::optional<VUXTextureFont> iFont);

    const VUXUnicodeString& GetString() const { return _text; }
    const VUXMathPointf& GetPosition() const { return _position; }
    const VUXFreeTypeTextFormat* GetTextFormat() const { return &_format; }
    const VUXTextureFont* GetTextureFont() const { return _font ? &*_font : nullptr; }
    /// The corners of the text relative to its position; the y of the second one is its height.
    void GetBoundingBox(VUXMathPointf& oCorner1, VUXMathPointf& oCorner2) const;

    void Draw(VUXRender& ioRender) override;
    VUX2DBoundingBox GetBoundingBox() const override;

private:
    VUXMathPointf _position;
    VUXUnicodeString _text;
    VUXFreeTypeTextFormat _format;
    std::optional<VUXTextureFont> _font;
};
