/*
 * Picks the rendering technology for a view: the global Z-buffer setting wins over the view mode,
 * and hidden lines win over shading.
 */
#include "framework/helpers/RenderTechnology.h"

#include "host/scene/supports/VUXSupport.h"

VUXPrintRenderTechnology VUXPrintGetBestRenderTechnologyForViewMode(VUXSupport& iSupport) {
    if (VUXGetAllZBufferElementMode()) return kRenderTechnologyZBuffer;
    const int mode = iSupport.GetViewMode();
    if (mode & (kViewHiddenLinesRemoved | kViewDynamicHiddenLines)) return kRenderTechnologyHiddenLines;
    return mode & kViewShading ? kRenderTechnologyShading : kRenderTechnologyWireframe;
}
