#pragma once

#include "host/kernel/VUXBaseUnknown.h"
#include "host/scene/primitives/VUX2DBoundingBox.h"
#include "host/scene/primitives/VUXSceneTypes.h"

class VUXRender;

/// A piece of geometry without attributes: the leaves of a scene.
///
/// Primitives always copy the arrays they are given; the `iCopy` argument of their constructors changes nothing.
class VUXGraphicPrimitive : public VUXBaseUnknown {
public:
    /// Calls the operation of the render that draws this kind of primitive.
    virtual void Draw(VUXRender& ioRender) = 0;

    /// The extent in the plane of a 2D rep; empty for 3D primitives.
    virtual VUX2DBoundingBox GetBoundingBox() const { return {}; }

    /// Whether a support in this view mode shows the primitive.
    virtual bool IsShownIn(int /*iViewMode*/) const { return true; }
};
