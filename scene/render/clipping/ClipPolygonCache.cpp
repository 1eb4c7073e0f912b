/*
 * Stores, tests and clears the clip region held in the current of two slots.
 */
#include "scene/render/clipping/ClipPolygonCache.h"

bool ClipPolygonCache::Serves(const VUXPrt2DBox* iBox) const {
    const ClipPolygonCacheEntry& slot = Current();
    return slot.valid && (!iBox || !slot.farBox || slot.farBox->Contains(*iBox));
}

void ClipPolygonCache::SetState(Clipping_State iState) {
    Current().state = iState;
    Current().valid = true;
}

void ClipPolygonCache::SetPolygons(const VUXPrint3DfPolyPolygons& iRegion) {
    Current().region = iRegion;
    Current().pageRegion = VUXPrint2DfPolyPolygons(iRegion.GetDefinitions(), nullptr);
}

void ClipPolygonCache::Reset(bool iCurrentOnly) {
    if (!iCurrentOnly) {
        *this = ClipPolygonCache();
        return;
    }
    // The state and the valid flag stay as they were until SetState writes them.
    Current().region.Empty();
    Current().pageRegion.Empty();
    Current().farBox.reset();
}

void ClipPolygonCache::InvalidateAll() {
    // Regions stay in memory; only the flags that let Serves accept them are cleared.
    for (ClipPolygonCacheEntry& slot : _slots) slot.Invalidate();
}
