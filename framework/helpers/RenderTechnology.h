#pragma once

#include "framework/common/VUXPrtExport.h"

class VUXSupport;

/// What it takes to print a view as it is shown.
enum VUXPrintRenderTechnology : int {
    kRenderTechnologyWireframe = 0,
    kRenderTechnologyZBuffer = 1,  ///< The host tests the depth of every element.
    kRenderTechnologyShading = 2,
    kRenderTechnologyHiddenLines = 3,
};

VUXPRT_API VUXPrintRenderTechnology VUXPrintGetBestRenderTechnologyForViewMode(VUXSupport& iSupport);
