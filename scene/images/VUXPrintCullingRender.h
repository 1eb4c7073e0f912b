#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/scene/render/VUXCullingRender.h"

/// The traversal of a print: it also records the layer of every rep in the display list.
class VUXPRT_API VUXPrintCullingRender : public VUXOutlineCullingRender {
public:
    explicit VUXPrintCullingRender(const VUXSupport& iSupport) : VUXOutlineCullingRender(iSupport) {}

    /// 0 while there is no display list.
    int FilterRepresentation(VUXRep& iRep) override;
};
