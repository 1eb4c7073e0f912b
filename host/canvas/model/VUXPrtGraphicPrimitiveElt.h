#pragma once

#include <vector>

#include "host/canvas/model/VUXPrtPaintAttributes.h"
#include "host/canvas/model/VUXPrtTransformAttributes.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXRef.h"
#include "host/kernel/VUXUnicodeString.h"

class VUXPrtClipPathElt;
class VUXPrtFilterContainerElt;
class VUXPrtMaskElt;
class VUXPrtPatternElt;

/// The bits of a draw style.
namespace VUXPrtDrawStyle {
inline constexpr int kNone = 0;
inline constexpr int kHidden = 0x02;  ///< Nothing is drawn unless a fill bit is set too
inline constexpr int kFill = 0x04;
inline constexpr int kStroke = 0x08;
inline constexpr int kPatternFill = 0x10;
}  // namespace VUXPrtDrawStyle

/// The base of everything in a model. Coordinates are doubles in a frame whose y axis points up.
/// An element may have several parents, but must not be its own descendant.
class VUXPrtGraphicPrimitiveElt : public VUXBaseUnknown {
    VUXDeclareClass;

public:
    ~VUXPrtGraphicPrimitiveElt() override;

    bool IsVisible() const { return _visible; }
    void SetVisible(bool iVisible) { _visible = iVisible; }

    const VUXUnicodeString& GetId() const { return _id; }
    void SetId(const VUXUnicodeString& iId) { _id = iId; }

    const VUXUnicodeString& GetTitle() const { return _title; }
    void SetTitle(const VUXUnicodeString& iTitle) { _title = iTitle; }

    /// Maps the element, its clip path and its mask into the coordinates of its parent.
    const VUXPrtTransformAttributes& GetTransformAttributes() const { return _transform; }
    void SetTransformAttributes(const VUXPrtTransformAttributes& iTransform) { _transform = iTransform; }

    const VUXPrtAdobeAttributes& GetAdobeAttributes() const { return _blending; }
    void SetAdobeAttributes(const VUXPrtAdobeAttributes& iBlending) { _blending = iBlending; }

    unsigned char GetOpacity() const { return _opacity; }
    void SetOpacity(unsigned char iOpacity) { _opacity = iOpacity; }

    /// @name Attached elements, null when absent
    /// @{
    VUXPrtClipPathElt* GetClipPath() const;
    void SetClipPath(VUXRef<VUXPrtClipPathElt> iClipPath);

    VUXPrtMaskElt* GetMask() const;
    void SetMask(VUXRef<VUXPrtMaskElt> iMask);

    /// The drawing of one tile, for a fill of the pattern style.
    VUXPrtPatternElt* GetFillPattern() const;
    void SetFillPattern(VUXRef<VUXPrtPatternElt> iPattern);

    VUXPrtFilterContainerElt* GetFilter() const;
    void SetFilter(VUXRef<VUXPrtFilterContainerElt> iFilter);

    /// An element whose clip path applies to this one too. It is usually an ancestor, so it is not referenced.
    VUXPrtGraphicPrimitiveElt* GetClipOwner() const { return _clipOwner; }
    void SetClipOwner(VUXPrtGraphicPrimitiveElt* iOwner) { _clipOwner = iOwner; }
    /// @}

protected:
    VUXPrtGraphicPrimitiveElt();

private:
    bool _visible = true;
    unsigned char _opacity = kVUXPrtOpaque;
    VUXUnicodeString _id;
    VUXUnicodeString _title;
    VUXPrtTransformAttributes _transform;
    VUXPrtAdobeAttributes _blending;
    VUXRef<VUXPrtClipPathElt> _clipPath;
    VUXRef<VUXPrtMaskElt> _mask;
    VUXRef<VUXPrtPatternElt> _fillPattern;
    VUXRef<VUXPrtFilterContainerElt> _filter;
    VUXPrtGraphicPrimitiveElt* _clipOwner = nullptr;
};

/// The children of an element in drawing order, counted from 0. An entry may be null.
class VUXPrtEltArray {
public:
    int Size() const { return static_cast<int>(_elements.size()); }
    /// An index out of bounds is reported and gives null.
    VUXPrtGraphicPrimitiveElt* operator[](int iIndex) const;
    void Append(VUXRef<VUXPrtGraphicPrimitiveElt> iElement) { _elements.push_back(std::move(iElement)); }

    auto begin() const { return _elements.begin(); }
    auto end() const { return _elements.end(); }

private:
    std::vector<VUXRef<VUXPrtGraphicPrimitiveElt>> _elements;
};

/// An element that can have children.
class VUXPrtNodeTreeElt : public VUXPrtGraphicPrimitiveElt {
    VUXDeclareClass;

public:
    const VUXPrtEltArray& GetChildArray() const { return _children; }
    const VUXPrtEltArray& GetChildren() const { return _children; }
    void AddChild(VUXRef<VUXPrtGraphicPrimitiveElt> iChild) { _children.Append(std::move(iChild)); }

protected:
    VUXPrtNodeTreeElt() = default;

private:
    VUXPrtEltArray _children;
};

/// An element that is stroked, filled or both; at first it is stroked only.
class VUXPrtShapeElt : public VUXPrtNodeTreeElt {
    VUXDeclareClass;

public:
    /// The bits of `VUXPrtDrawStyle`.
    int GetDrawStyle() const { return _drawStyle; }
    void GetDrawStyle(int& oStyle) const { oStyle = _drawStyle; }
    void SetDrawStyle(int iStyle) { _drawStyle = iStyle; }

    const VUXPrtStrokeAttributes& GetStrokeAttributes() const { return _stroke; }
    void GetStrokeAttributes(VUXPrtStrokeAttributes& oStroke) const { oStroke = _stroke; }
    void SetStrokeAttributes(const VUXPrtStrokeAttributes& iStroke) { _stroke = iStroke; }

    const VUXPrtFillAttributes& GetFillAttributes() const { return _fill; }
    void GetFillAttributes(VUXPrtFillAttributes& oFill) const { oFill = _fill; }
    void SetFillAttributes(const VUXPrtFillAttributes& iFill) { _fill = iFill; }

protected:
    VUXPrtShapeElt() = default;

private:
    int _drawStyle = VUXPrtDrawStyle::kStroke;
    VUXPrtStrokeAttributes _stroke;
    VUXPrtFillAttributes _fill;
};
