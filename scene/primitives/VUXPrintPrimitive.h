#pragma once

#include <memory>

#include "framework/generator/VUXPrintGeneratorTypes.h"
#include "framework/generator/VUXPrintGroupProperties.h"
#include "host/kernel/VUXRef.h"
#include "host/kernel/VUXUnicodeString.h"

class VUXPrt2DfPolygonsSpaceSubdivision;

enum class VUXPrintPrimitiveType : int {
    Polygon = 1,
    Text = 2,
    Bitmap = 3,
    Polyline = 4,
    Marker = 5,
    Arc = 6,
    PolyBezier = 7,
    Nurbs = 8,
};

namespace vuxprt {

/// Components run from 0 to 1.
struct Rgb {
    float red = 0;
    float green = 0;
    float blue = 0;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{1, 1, 1};
/// The generator turns pure white into black on a white-pixel job. This colour gets past that rule and prints white.
inline constexpr Rgb kKeptWhite{0.9999f, 1, 1};

/// How a primitive looks and when it is drawn.
struct PrimitiveStyle {
    float priority = 0;  ///< Its integer part orders the flush: lower lies underneath.
    Rgb color;
    int lineType = kLineTypeSolid;  ///< 1 to 7 are the standard line styles; any other is a slot of the host's table.
    float lineWidth = 0;            ///< Millimetres.
};

/// A scissor region in page coordinates. It never changes, so that all primitives drawn under it can share it.
using SharedSubdivision = std::shared_ptr<const VUXPrt2DfPolygonsSpaceSubdivision>;

}  // namespace vuxprt

/// One drawable thing in page coordinates, with all that is needed to draw it later and out of traversal order.
class VUXPrintPrimitive {
public:
    /// iColor is red, green and blue, and iKind a VUXPrintPrimitiveType.
    VUXPrintPrimitive(float iPriority, const float iColor[3], int iLineType, float iLineWidth, int iKind)
        : VUXPrintPrimitive({iPriority, {iColor[0], iColor[1], iColor[2]}, iLineType, iLineWidth},
                            VUXPrintPrimitiveType{iKind}) {}
    VUXPrintPrimitive(const VUXPrintPrimitive&) = delete;
    VUXPrintPrimitive& operator=(const VUXPrintPrimitive&) = delete;
    virtual ~VUXPrintPrimitive() = default;

    /// Copies the scissor region in. Null or an empty region means no scissor.
    virtual void SetSubdivision(const VUXPrt2DfPolygonsSpaceSubdivision* iSubdivision);
    /// Copies the scissor region out.
    virtual void GetSubdivision(VUXPrt2DfPolygonsSpaceSubdivision* oSubdivision) const;
    /// As SetSubdivision, without the copy.
    void ShareSubdivision(vuxprt::SharedSubdivision iSubdivision);
    /// The scissor region; null rather than empty.
    const VUXPrt2DfPolygonsSpaceSubdivision* GetScissor() const { return _subdivision.get(); }

    /// Takes a reference on the properties of the primitive's group; the getters add none.
    virtual void SetProperties(VUXPrintGroupProperties* iProperties) { _properties = VUXRetain(iProperties); }
    virtual void GetProperties(VUXPrintGroupProperties** oProperties) const;
    VUXPrintGroupProperties* GetProperties() const { return _properties.Get(); }
    /// The name of the primitive's group; empty outside a group.
    virtual void SetIdentifier(const VUXUnicodeString& iIdentifier) { _identifier = iIdentifier; }
    virtual void GetIdentifier(VUXUnicodeString& oIdentifier) const { oIdentifier = _identifier; }
    const VUXUnicodeString& GetIdentifier() const { return _identifier; }

    /// 1 is opaque.
    virtual void SetFillTransparency(float iOpacity) { _fillTransparency = iOpacity; }
    virtual float GetFillTransparency() const { return _fillTransparency; }
    /// A number kept for the caller; printing does not read it.
    virtual void SetAuxFactor(float iFactor) { _auxFactor = iFactor; }
    virtual float GetAuxFactor() const { return _auxFactor; }

    const vuxprt::PrimitiveStyle& GetStyle() const { return _style; }
    virtual float GetPriority() const { return _style.priority; }
    virtual void SetPriority(float iPriority) { _style.priority = iPriority; }
    virtual void GetColor(float oColor[3]) const;
    vuxprt::Rgb GetColor() const { return _style.color; }
    virtual int GetLineType() const { return _style.lineType; }
    virtual float GetLineWidth() const { return _style.lineWidth; }
    /// Tells which derived class this is.
    virtual VUXPrintPrimitiveType GetPrimitiveType() const { return _type; }
    /// No kind of primitive has one.
    virtual void* GetAuxPointer() const { return nullptr; }

protected:
    VUXPrintPrimitive(const vuxprt::PrimitiveStyle& iStyle, VUXPrintPrimitiveType iType)
        : _style(iStyle), _type(iType) {}

private:
    vuxprt::PrimitiveStyle _style;
    float _auxFactor = 1;
    float _fillTransparency = 1;
    VUXPrintPrimitiveType _type;
    vuxprt::SharedSubdivision _subdivision;
    VUXRef<VUXPrintGroupProperties> _properties;
    VUXUnicodeString _identifier;
};
