#pragma once

#include <functional>
#include <vector>

#include "host/canvas/model/VUXPrtGraphicPrimitiveElt.h"

/// A chain of effects on the pixels of its owner, within a region. Whoever builds the model supplies the effects.
class VUXPrtFilterContainerElt : public VUXPrtGraphicPrimitiveElt {
    VUXDeclareClass;

public:
    /// Changes the pixels of an image and keeps its size.
    using Effect = std::function<void(VUXPixelImage&)>;

    /// A relative value is a percentage of the owner's bounding box, y being counted down from its top.
    struct Region {
        VUXMathPoint2D origin{-10.0, -10.0};  ///< The upper left corner
        int width = 120;
        int height = 120;
        bool xIsRelative = true;
        bool yIsRelative = true;
        bool widthIsRelative = true;
        bool heightIsRelative = true;
    };

    /// A rectangle given by its lower left corner.
    struct Box {
        VUXMathPoint2D origin;
        int width = 0;
        int height = 0;
    };

    void AddEffect(Effect iEffect) { _effects.push_back(std::move(iEffect)); }
    /// Runs the effects in order on the whole image; nothing for null.
    void Apply(VUXPixelImage* ioImage) const;

    /// @name The region as the model states it
    /// @{
    void SetRegion(const Region& iRegion) { _region = iRegion; }
    const VUXMathPoint2D& GetOrigin() const { return _region.origin; }
    int GetWidth() const { return _region.width; }
    int GetHeight() const { return _region.height; }
    bool XIsRelative() const { return _region.xIsRelative; }
    bool YIsRelative() const { return _region.yIsRelative; }
    bool WidthIsRelative() const { return _region.widthIsRelative; }
    bool HeightIsRelative() const { return _region.heightIsRelative; }
    /// @}

    /// @name The bounding box of the element being drawn, in model units
    /// @{
    void SetOriginBox(const VUXMathPoint2D& iOrigin) { _box.origin = iOrigin; }
    void SetWidthBox(int iWidth) { _box.width = iWidth; }
    void SetHeightBox(int iHeight) { _box.height = iHeight; }
    const Box& GetBox() const { return _box; }
    /// @}

    /// @name The region for the element being drawn, in device pixels
    /// @{
    void SetOriginCurrentElement(const VUXMathPoint2D& iOrigin) { _deviceRegion.origin = iOrigin; }
    void SetWidthCurrentElement(int iWidth) { _deviceRegion.width = iWidth; }
    void SetHeightCurrentElement(int iHeight) { _deviceRegion.height = iHeight; }
    const Box& GetCurrentElementRegion() const { return _deviceRegion; }
    /// @}

private:
    std::vector<Effect> _effects;
    Region _region;
    Box _box;
    Box _deviceRegion;
};
