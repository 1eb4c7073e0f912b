#pragma once

#include <vector>

#include "host/canvas/VUXPrintAttributes.h"
#include "host/canvas/model/VUXPrintGradient.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXRef.h"
#include "host/math/VUXMath2D.h"

enum class VUXPrtStrokeMode : int { Color = 0, None = 1, Gradient = 3 };
enum class VUXPrtFillStyle : int { Color = 0, None = 1, Pattern = 2, Gradient = 3 };
enum class VUXPrtFillRule : int { NonZero = 0, EvenOdd = 1 };

/// The opacity of what hides everything below it.
inline constexpr unsigned char kVUXPrtOpaque = 255;

/// How an outline is drawn: at first solid, opaque, one unit wide and in colour 0.
class VUXPrtStrokeAttributes {
public:
    VUXPrtStrokeMode GetStrokeMode() const { return _mode; }
    void SetStrokeMode(VUXPrtStrokeMode iMode) { _mode = iMode; }

    unsigned int GetStrokeColorIndex() const { return _colorIndex; }
    void SetStrokeColorIndex(unsigned int iIndex) { _colorIndex = iIndex; }

    VUXPrintGradient* GetGradient() const { return _gradient.Get(); }
    /// Also selects the gradient mode.
    void SetGradient(VUXRef<VUXPrintGradient> iGradient);

    /// One of the line types.
    VUXPrintLineAttribute GetStrokeType() const { return _type; }
    void SetStrokeType(VUXPrintLineAttribute iType) { _type = iType; }

    /// A copy of the dash and gap lengths, which the caller frees with `delete[]`; null when there are none.
    void GetStrokeTypePattern(float*& oLengths, unsigned char& oCount) const;
    /// Keeps at most 254 lengths, and selects the user-defined line type.
    void SetStrokeTypePattern(std::vector<float> iLengths);

    unsigned char GetStrokeOpacity() const { return _opacity; }
    void SetStrokeOpacity(unsigned char iOpacity) { _opacity = iOpacity; }

    double GetStrokeWidth() const { return _width; }
    void SetStrokeWidth(double iWidth) { _width = iWidth; }

    /// One of the two line-type modes; a line type here overrides `GetStrokeType`.
    VUXPrintLineAttribute GetStrokeStyle() const { return _style; }
    void SetStrokeStyle(VUXPrintLineAttribute iStyle) { _style = iStyle; }

    VUXPrintLineAttribute GetStrokeJoin() const { return _join; }
    void SetStrokeJoin(VUXPrintLineAttribute iJoin) { _join = iJoin; }

    VUXPrintLineAttribute GetStrokeCap() const { return _cap; }
    void SetStrokeCap(VUXPrintLineAttribute iCap) { _cap = iCap; }

private:
    VUXPrtStrokeMode _mode = VUXPrtStrokeMode::Color;
    unsigned int _colorIndex = 0;
    VUXRef<VUXPrintGradient> _gradient;
    VUXPrintLineAttribute _type = kLineStyleSolid;
    std::vector<float> _pattern;
    unsigned char _opacity = kVUXPrtOpaque;
    double _width = 1.0;
    VUXPrintLineAttribute _style = kLineStyleContinuous;
    VUXPrintLineAttribute _join = kLineJoinMiter;
    VUXPrintLineAttribute _cap = kLineCapFlat;
};

/// How an area is painted: at first opaque, in colour 0 and by the non-zero rule.
class VUXPrtFillAttributes {
public:
    VUXPrtFillRule GetFillRule() const { return _rule; }
    void SetFillRule(VUXPrtFillRule iRule) { _rule = iRule; }

    VUXPrtFillStyle GetFillStyle() const { return _style; }
    void SetFillStyle(VUXPrtFillStyle iStyle) { _style = iStyle; }

    unsigned int GetFillColorIndex() const { return _colorIndex; }
    void SetFillColorIndex(unsigned int iIndex) { _colorIndex = iIndex; }

    /// The upper left corner of one tile.
    const VUXMathPoint2D& GetPatternRefPoint() const { return _patternRefPoint; }
    /// The tile's image, which may be null and gains no reference, and its sides: u the height and v the width.
    void GetPattern(VUXPixelImage*& oTile, VUXMathVector2D& oU, VUXMathVector2D& oV) const;
    /// Also selects the pattern style.
    void SetPattern(VUXRef<VUXPixelImage> iTile, const VUXMathPoint2D& iRefPoint, const VUXMathVector2D& iU,
                    const VUXMathVector2D& iV);

    VUXPrintGradient* GetGradient() const { return _gradient.Get(); }
    /// Also selects the gradient style.
    void SetGradient(VUXRef<VUXPrintGradient> iGradient);

    unsigned char GetFillOpacity() const { return _opacity; }
    void SetFillOpacity(unsigned char iOpacity) { _opacity = iOpacity; }

private:
    VUXPrtFillRule _rule = VUXPrtFillRule::NonZero;
    VUXPrtFillStyle _style = VUXPrtFillStyle::Color;
    unsigned int _colorIndex = 0;
    VUXRef<VUXPixelImage> _tile;
    VUXMathPoint2D _patternRefPoint;
    VUXMathVector2D _patternU;
    VUXMathVector2D _patternV;
    VUXRef<VUXPrintGradient> _gradient;
    unsigned char _opacity = kVUXPrtOpaque;
};

class VUXPrtMarkerAttributes {
public:
    explicit VUXPrtMarkerAttributes(VUXPrintMarkerAttribute iStyle = {}) : _style(iStyle) {}
    void GetMarkerStyle(VUXPrintMarkerAttribute& oStyle) const { oStyle = _style; }

private:
    VUXPrintMarkerAttribute _style;
};

/// How an element blends with what lies below it. Undefined until either value is given.
class VUXPrtAdobeAttributes {
public:
    VUXPrtAdobeAttributes() = default;
    explicit VUXPrtAdobeAttributes(VUX2DGTransferMode iMode, int iKnockout = 0)
        : _defined(true), _mode(iMode), _knockout(iKnockout) {}

    bool IsDefined() const { return _defined; }
    VUX2DGTransferMode GetBlendingMode() const { return _mode; }
    /// 1 when the children of a group replace one another instead of blending.
    int GetKnockout() const { return _knockout; }

private:
    bool _defined = false;
    VUX2DGTransferMode _mode = kTransferNormal;
    int _knockout = 0;
};
