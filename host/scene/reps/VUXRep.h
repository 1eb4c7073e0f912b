#pragma once

#include <span>
#include <vector>

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXRef.h"
#include "host/scene/attributes/VUXGraphicAttributeSet.h"
#include "host/scene/attributes/VUXGraphicMaterial.h"
#include "host/scene/primitives/VUXGraphicPrimitive.h"

class VUXRepRender;

/// A node of a scene graph.
///
/// Reps are counted. Whoever creates one holds a reference, and so does every bag and viewpoint it is added to.
class VUXRep : public VUXBaseUnknown {
    VUXDeclareClass;

public:
    static constexpr int kNoLayer = 1023;

    /// The attributes that a rep imposes on its primitives and on the reps below it.
    enum Inheritance : int {
        kInheritThickness = 0x1,
        kInheritLineType = 0x2,
        kInheritColor = 0x4,
        kInheritForced = 0x1000,  ///< Reps further down cannot impose their own instead.
    };

    /// Gives up the creator's reference.
    void Destroy() { Release(); }

    const VUXGraphicAttributeSet& GetGraphicAttributeSet() const { return _attributes; }
    void SetGraphicAttributeSet(const VUXGraphicAttributeSet& iAttributes) { _attributes = iAttributes; }
    void SetColorRGBA(unsigned iRed, unsigned iGreen, unsigned iBlue, unsigned iAlpha) {
        _attributes.SetColorRGBA(iRed, iGreen, iBlue, iAlpha);
    }

    /// A combination of `Inheritance` bits; 0 at first.
    int GetInheritanceMode() const { return _inheritanceMode; }
    void SetInheritanceMode(int iMode) { _inheritanceMode = iMode; }

    int GetLayerNumber() const { return _layer; }
    void SetLayerNumber(int iLayer) { _layer = iLayer; }

    /// The material of the rep's own primitives, on which it holds a reference; may be null.
    VUXGraphicMaterial* GetGraphicMaterial() const;
    void SetGraphicMaterial(VUXGraphicMaterial* iMaterial);

    /// Empty unless the rep is a bag.
    virtual std::span<const VUXRef<VUXRep>> GetChildren() const { return {}; }

    /// Hands the rep's primitives and children to a traversal.
    virtual void Draw(VUXRepRender& ioRender) = 0;

private:
    VUXGraphicAttributeSet _attributes;
    int _inheritanceMode = 0;
    int _layer = kNoLayer;
    VUXRef<VUXGraphicMaterial> _material;
};

namespace vuxhost {

/// What the 2D and 3D custom reps have in common: primitives, each with its own attributes.
template <class Base>
class CustomRep : public Base {
public:
    /// Takes over the caller's reference on the primitive: `AddGP(new VUX2DLineGP(...), attributes)`.
    void AddGP(VUXGraphicPrimitive* iPrimitive, const VUXGraphicAttributeSet& iAttributes);

    /// Primitives are counted from 0.
    int GetGPSize() const { return static_cast<int>(_entries.size()); }
    VUXGraphicPrimitive* GetGP(int iIndex) const;
    const VUXGraphicAttributeSet& GetGA(int iIndex) const { return _entries.at(iIndex).attributes; }
    void SetGA(int iIndex, const VUXGraphicAttributeSet& iAttributes) { _entries.at(iIndex).attributes = iAttributes; }

    void Draw(VUXRepRender& ioRender) override;

private:
    struct Entry {
        VUXRef<VUXGraphicPrimitive> primitive;
        VUXGraphicAttributeSet attributes;
    };
    std::vector<Entry> _entries;
};

}  // namespace vuxhost
