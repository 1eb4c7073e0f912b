#pragma once

#include <vector>

#include "host/clipping/VUXPrt2DPolyPolygon.h"
#include "host/clipping/algorithms/Rings.h"

namespace vuxhost {

/// An outline, then its holes, which run the other way.
using Area = std::vector<Ring>;

/// Whether all that a ring encloses lies in the region.
bool LiesInside(const VUXPrt2DPolyPolygon& iRegion, RingView iRing);

/// What the region keeps of an area filled by the even-odd rule. The new outlines run like the old one, and all rings
/// are closed if it was.
std::vector<Area> CutArea(const VUXPrt2DPolyPolygon& iRegion, const Area& iArea);

/// Rings that together wind round every point of the region as iRing does, and round no other point.
std::vector<Area> CutKeepingWinding(const VUXPrt2DPolyPolygon& iRegion, const Ring& iRing);

/// The points that the rings wind round, as closed rings with counter-clockwise outlines.
std::vector<Area> UniteNonZero(const std::vector<Ring>& iRings);

struct WoundArea {
    Area area;
    int winding = 0;
};

/// The connected regions that the rings wind round the same number of times, but for those of 0. Outlines run
/// counter-clockwise and no ring is closed.
std::vector<WoundArea> SplitByWinding(const std::vector<Ring>& iRings);

/// One ring for the whole area: it reaches each hole along a slit of no width.
Ring JoinHoles(Area iArea);

}  // namespace vuxhost
