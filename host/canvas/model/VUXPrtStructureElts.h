#pragma once

// The elements that organise others and have no geometry of their own.

#include "host/canvas/model/VUXPrintLinkURI.h"
#include "host/canvas/model/VUXPrtGraphicPrimitiveElt.h"

class VUXPrtPathElt;

class VUXPrtGroupAttributes {
public:
    void GetLinkURI(VUXPrintLinkURI& oLink) const { oLink = _link; }
    void SetLinkURI(const VUXPrintLinkURI& iLink) { _link = iLink; }

private:
    VUXPrintLinkURI _link;
};

class VUXPrtGroupElt : public VUXPrtNodeTreeElt {
    VUXDeclareClass;

public:
    /// The path as a filled poly-polygon and stroked polylines, with its attributes and effects, for generators
    /// that know no paths. The path keeps the group until the next call. Null when there is nothing to draw or a
    /// segment is null or relative.
    static VUXPrtGroupElt* BuildFromPathElt(VUXPrtPathElt* iPath);

    /// Only says whether the group is drawn, which it is at first.
    int GetDrawStyle() const { return _drawStyle; }
    void SetDrawStyle(int iStyle) { _drawStyle = iStyle; }

    const VUXPrtGroupAttributes& GetGroupAttributes() const { return _attributes; }
    void SetGroupAttributes(const VUXPrtGroupAttributes& iAttributes) { _attributes = iAttributes; }

private:
    int _drawStyle = VUXPrtDrawStyle::kFill | VUXPrtDrawStyle::kStroke;
    VUXPrtGroupAttributes _attributes;
};

/// Alternatives, of which whoever builds the model leaves the chosen one visible.
class VUXPrtSwitchElt : public VUXPrtNodeTreeElt {
    VUXDeclareClass;
};

/// A drawing that is placed by its origin.
class VUXPrtSymbolElt : public VUXPrtNodeTreeElt {
    VUXDeclareClass;

public:
    explicit VUXPrtSymbolElt(const VUXMathPoint2D& iOrigin = {}) : _origin(iOrigin) {}
    const VUXMathPoint2D& GetOrigin() const { return _origin; }

private:
    VUXMathPoint2D _origin;
};

/// The drawing of one tile of a pattern.
class VUXPrtPatternElt : public VUXPrtNodeTreeElt {
    VUXDeclareClass;

public:
    void GetPatternTransform(VUXPrtTransformAttributes& oTransform) const { oTransform = _patternTransform; }
    void SetPatternTransform(const VUXPrtTransformAttributes& iTransform) { _patternTransform = iTransform; }

private:
    VUXPrtTransformAttributes _patternTransform;
};

/// Its owner shows only within the union of its children.
class VUXPrtClipPathElt : public VUXPrtNodeTreeElt {
    VUXDeclareClass;
};

/// Its owner shows as far as its children are bright and opaque.
class VUXPrtMaskElt : public VUXPrtNodeTreeElt {
    VUXDeclareClass;
};

/// An area whose children are the pieces of its boundary, in order, or regions of such pieces.
class VUXPrtClosedFigureElt : public VUXPrtShapeElt {
    VUXDeclareClass;
};

/// One ring of a closed figure.
class VUXPrtClosedFigureRegionElt : public VUXPrtShapeElt {
    VUXDeclareClass;
};
