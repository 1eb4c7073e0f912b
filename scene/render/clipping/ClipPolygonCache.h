#pragma once

#include <array>
#include <optional>

#include "framework/geometry/VUXPrintListPolygons.h"
#include "host/clipping/VUXPrt2DBox.h"

/// The part of the view plane that the added clipping planes leave.
struct ClipPolygonCacheEntry {
    VUXPrint3DfPolyPolygons region;      ///< One closed polygon in the frame of the view plane, or none.
    VUXPrint2DfPolyPolygons pageRegion;  ///< The same in page coordinates.
    Clipping_State state = ClippingInside;
    bool valid = false;
    /// Set when the region was bounded by this box and not by the default one, around the origin.
    std::optional<VUXPrt2DBox> farBox;

    void Invalidate() { valid = false; }
};

/// Keeps the clip region from one element to the next. Unless said otherwise, operations act on the current slot.
class ClipPolygonCache {
public:
    /// 0 or 1.
    void SetCurrentSlot(int iSlot) { _current = iSlot != 0; }

    bool IsValid() const { return Current().valid; }
    /// Whether the slot is valid and its region reaches as far as the box. Any region serves for a null box.
    bool Serves(const VUXPrt2DBox* iBox) const;

    Clipping_State GetState() const { return Current().state; }
    /// Makes the slot valid.
    void SetState(Clipping_State iState);
    void SetFarBox(const VUXPrt2DBox& iBox) { Current().farBox = iBox; }

    const VUXPrint3DfPolyPolygons& GetPolygons() const { return Current().region; }
    VUXPrint2DfPolyPolygons& Get2DPolygons() { return Current().pageRegion; }
    /// The page region gets as many points, all zero, for the caller to fill in.
    void SetPolygons(const VUXPrint3DfPolyPolygons& iRegion);

    /// Empties the regions of the current slot, or else goes back to the state of a new cache.
    void Reset(bool iCurrentOnly);
    void InvalidateAll();

private:
    ClipPolygonCacheEntry& Current() { return _slots[_current]; }
    const ClipPolygonCacheEntry& Current() const { return _slots[_current]; }

    std::array<ClipPolygonCacheEntry, 2> _slots;
    int _current = 0;
};
