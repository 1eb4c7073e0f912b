#include "scene/images/VUXPrintCullingRender.h"

int VUXPrintCullingRender::FilterRepresentation(VUXRep& iRep) {
    // The outline render's own filtering serves the screen only.
    const int filtered = VUXRepRender::FilterRepresentation(iRep);
    VUXDisplayList* list = GetDisplayList();
    if (!list) return 0;
    list->AddState(iRep.GetLayerNumber(), VUXDisplayList::kLayerState);
    return filtered;
}
