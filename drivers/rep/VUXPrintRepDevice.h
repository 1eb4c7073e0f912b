#pragma once

#include "framework/common/VUXPrtExport.h"
#include "framework/devices/VUXPrintDevice.h"

class VUX2DBagRep;
class VUXVizDisplayContext;

/// Prints into the host's scene graph: every job adds children to a 2D bag rep.
///
/// The children are graphic primitives, one bag of them a page (VUXPrintRepGenerator), or one texture drawn on the
/// raster canvas (VUX2DGTextureGenerator). Copies share the generator.
class VUXPRT_API VUXPrintRepDevice : public VUXPrintDevice {
public:
    /// The rep and the context may be null. Neither is counted: they must outlive the jobs. The canvas draws when
    /// iUseTexture is 1 or the environment variable VUX2DENGINE_ENABLE is set.
    VUXPrintRepDevice(VUX2DBagRep* iRep, VUXVizDisplayContext* iContext, unsigned char iUseTexture);

    /// There is no output to open or close, so this always succeeds.
    int Begin(const VUXPrintParameters& iParameters) override;
    void End() override;
};
