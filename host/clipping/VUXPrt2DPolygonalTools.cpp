/*
 * Gathers subjects and tools, lets a Run turn them into areas, and flattens those for the caller.
 * Each Run clears the previous result before it checks its operands, so a failed one leaves no
 * areas. Operands outlive a Run: subjects added later join the earlier ones unless these are
 * removed first.
 */
#include "host/clipping/VUXPrt2DPolygonalTools.h"

#include "host/clipping/algorithms/AreaCutting.h"

using namespace vuxhost;

namespace {

/// Gives each counter-clockwise ring the clockwise ones that follow it as holes.
std::vector<Area> GroupIntoAreas(const std::vector<Ring>& iRings) {
    std::vector<Area> areas;
    // Order decides the grouping: counter-clockwise A, clockwise B and C, then counter-clockwise D
    // give {A, B, C} and {D}. A clockwise ring at the very start has no outline to belong to, so
    // it becomes an area of its own that takes no holes.
    bool acceptsHoles = false;
    for (const Ring& ring : iRings) {
        const bool isClockwise = SignedArea(ring) < 0;
        if (!isClockwise || !acceptsHoles) {
            areas.emplace_back();
            acceptsHoles = !isClockwise;
        }
        areas.back().push_back(ring);
    }
    return areas;
}

}  // namespace

bool VUXPrt2DPolygonalTools::AddPolygon(const VUXPrint2DfPointsBuffer& iPoints, OperandOrientation iOrientation,
                                        OperandType iType) {
    Ring ring = iPoints.GetPoints();
    if (ring.size() < 3 || !VUXPrt2DBox::Around(ring).IsFinite()) return false;
    // Reverses only when the present direction differs from the wanted one. A ring of zero area
    // counts as counter-clockwise.
    if (iOrientation != oo_keep && (SignedArea(ring) < 0) != (iOrientation == oo_cw)) std::ranges::reverse(ring);
    if (iType == op_tool) {
        _tools.AddPolygon(std::move(ring));
    } else {
        _subjects.push_back(std::move(ring));
    }
    return true;
}

VUXPrt2DElementList VUXPrt2DPolygonalTools::GetPolygons() const {
    VUXPrt2DElementList polygons;
    for (const Area& area : _areas) {
        for (const Ring& ring : area) polygons.push_back(VUXMakeRef<VUXPrt2DPolygon>(ring));
    }
    return polygons;
}

bool VUXPrt2DPolygonalTools::RetrievePolyPolygon(std::vector<int>& oDefinitions, std::vector<float>& oPoints,
                                                 std::vector<int>* oFlags) const {
    std::vector<int> flags;
    oDefinitions.clear();
    oPoints.clear();
    for (const Area& area : _areas) {
        // Taken before the area adds its own flags, so it is the number, from 1, of the area's
        // first ring.
        const int outline = static_cast<int>(flags.size()) + 1;
        for (const Ring& ring : area) {
            AppendAsFloats(ring, oPoints);
            oDefinitions.push_back(static_cast<int>(oPoints.size() / 2));
            // Compares addresses, so the loop must go on visiting the rings by reference.
            flags.push_back(&ring == &area.front() ? 0 : outline);
        }
    }
    // An outline of 4 points with a hole of 3 gives 4, 7, then the count 2, reversed to 2, 7, 4.
    // Points and flags keep their order, here 0, 1. Without areas the list is just 0.
    oDefinitions.push_back(static_cast<int>(flags.size()));
    std::ranges::reverse(oDefinitions);
    if (oFlags) *oFlags = std::move(flags);
    return !_areas.empty();
}

VUXPrt2DClipState VUXPrt2DPolygonalToolIntersect::Run() {
    _areas.clear();
    if (_subjects.empty() || _tools.GetNbPolygons() == 0) return VUXPrt2DClipState::Invalid;
    bool isWhole = true;
    for (const Ring& subject : _subjects) {
        if (LiesInside(_tools, subject)) {
            _areas.emplace_back(1, subject);
        } else {
            isWhole = false;
            std::ranges::move(CutKeepingWinding(_tools, subject), std::back_inserter(_areas));
        }
    }
    // Must come before the test below, since whole subjects fill _areas too. One subject lost
    // beside one kept whole yields Cut.
    if (isWhole) return VUXPrt2DClipState::Inside;
    return _areas.empty() ? VUXPrt2DClipState::Outside : VUXPrt2DClipState::Cut;
}

bool VUXPrt2DPolygonalToolKeepInConvexPolygon::Run() {
    _areas.clear();
    if (_subjects.empty() || _tools.GetNbPolygons() == 0) return false;
    for (Area& area : GroupIntoAreas(_subjects)) {
        // Outline and holes must all pass, otherwise the area is cut as a unit so that its holes
        // stay with it.
        if (std::ranges::all_of(area, [&](const Ring& iRing) { return LiesInside(_tools, iRing); })) {
            _areas.push_back(std::move(area));
        } else {
            std::ranges::move(CutArea(_tools, area), std::back_inserter(_areas));
        }
    }
    // Also true when nothing was kept; only the empty result shows that.
    return true;
}

bool VUXPrt2DPolygonalToolNonZeroWindingNumber::Run() {
    _areas.clear();
    if (_subjects.empty()) return false;
    // All subjects go in together because their windings add up: a clockwise ring inside a
    // counter-clockwise one gives 1 - 1 = 0, a hole, while two counter-clockwise ones give 2 and
    // stay filled.
    _areas = UniteNonZero(_subjects);
    return true;
}
