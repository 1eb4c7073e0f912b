#include "host/clipping/algorithms/AreaCutting.h"

#include <polyclipping/clipper.hpp>

#include "host/clipping/algorithms/AreaParts.h"
#include "host/clipping/algorithms/LineCutting.h"

namespace vuxhost {
namespace {

using ClipperLib::Paths;
using Side = VUXPrt2DPolyPolygon::Side;

/// Boolean operations on whatever lies in a window. They run on integers, on a grid whose pitch is a power of two far
/// finer than single precision, so that the vertices that survive come back as they were given.
class Window {
public:
    explicit Window(const VUXPrt2DBox& iInterest) : _box(iInterest.Grown(kMarginInRoundings * RoundingIn(iInterest))) {
        const double reach = std::max({-_box.xMin, _box.xMax, -_box.yMin, _box.yMax});
        _scale = std::ldexp(1.0, kGridBits - std::ilogb(reach));
    }

    Paths ToGrid(std::span<const Ring> iRings) const {
        Paths paths;
        for (const Ring& ring : iRings) {
            ClipperLib::Path& path = paths.emplace_back();
            for (const VUXMathPoint2D& point : CropRing(_box, ring)) {
                path.emplace_back(std::llround(point.x * _scale), std::llround(point.y * _scale));
            }
        }
        return paths;
    }

    /// A clockwise path round the window, which lowers every winding number by one.
    static ClipperLib::Path ClockwiseFrame() {
        constexpr ClipperLib::cInt kFar = ClipperLib::cInt{4} << kGridBits;
        return {{-kFar, -kFar}, {-kFar, kFar}, {kFar, kFar}, {kFar, -kFar}};
    }

    /// The outlines of the result run counter-clockwise and no ring is closed.
    std::vector<Area> Run(ClipperLib::ClipType iOperation, const Paths& iSubject, ClipperLib::PolyFillType iRule,
                          const Paths& iRegion) const {
        ClipperLib::Clipper clipper;
        if (!clipper.AddPaths(iSubject, ClipperLib::ptSubject, true)) return {};
        clipper.AddPaths(iRegion, ClipperLib::ptClip, true);
        ClipperLib::PolyTree tree;
        clipper.Execute(iOperation, tree, iRule, ClipperLib::pftEvenOdd);
        return AreasOf(tree);
    }

    /// What is wound round counter-clockwise exactly once, as rings that do not touch themselves.
    std::vector<Area> WoundOnce(const Paths& iPaths) const {
        ClipperLib::Clipper clipper(ClipperLib::ioStrictlySimple);
        clipper.AddPaths(iPaths, ClipperLib::ptSubject, true);
        clipper.AddPaths(iPaths, ClipperLib::ptClip, true);
        clipper.AddPath(ClockwiseFrame(), ClipperLib::ptClip, true);
        ClipperLib::PolyTree tree;
        clipper.Execute(ClipperLib::ctDifference, tree, ClipperLib::pftPositive, ClipperLib::pftPositive);
        return AreasOf(tree);
    }

private:
    static constexpr int kGridBits = 44;
    static constexpr double kMarginInRoundings = 1024;

    std::vector<Area> AreasOf(const ClipperLib::PolyTree& iTree) const {
        std::vector<Area> areas;
        for (const ClipperLib::PolyNode* node = iTree.GetFirst(); node; node = node->GetNext()) {
            if (node->IsHole()) continue;
            Area& area = areas.emplace_back(1, FromGrid(node->Contour));
            for (const ClipperLib::PolyNode* hole : node->Childs) area.push_back(FromGrid(hole->Contour));
        }
        return areas;
    }

    Ring FromGrid(const ClipperLib::Path& iPath) const {
        Ring ring;
        for (const ClipperLib::IntPoint& point : iPath) {
            ring.emplace_back(static_cast<double>(point.X) / _scale, static_cast<double>(point.Y) / _scale);
        }
        return ring;
    }

    VUXPrt2DBox _box;
    double _scale;
};

VUXPrt2DBox BoxOf(std::span<const Ring> iRings) {
    VUXPrt2DBox box;
    for (const Ring& ring : iRings) {
        for (const VUXMathPoint2D& point : ring) box.Add(point);
    }
    return box;
}

/// The window on what the rings and the region may have in common; none when that is plainly nothing.
std::optional<Window> CommonWindow(const VUXPrt2DPolyPolygon& iRegion, std::span<const Ring> iRings) {
    const VUXPrt2DBox box = BoxOf(iRings);
    const VUXPrt2DBox& bounds = iRegion.GetBoundingBox();
    if (!bounds.Meets(box) || iRegion.Locate(box) == Side::Outside) return std::nullopt;
    return Window({std::max(box.xMin, bounds.xMin), std::min(box.xMax, bounds.xMax), std::max(box.yMin, bounds.yMin),
                   std::min(box.yMax, bounds.yMax)});
}

std::vector<Area> Styled(std::vector<Area> iAreas, bool iClockwise, bool iClosed) {
    for (Area& area : iAreas) {
        for (Ring& ring : area) {
            if (iClockwise) std::ranges::reverse(ring);
            if (iClosed) ring.push_back(ring.front());
        }
    }
    return iAreas;
}

/// Whether the ring, whose line lies in the region, goes round a hole of it.
bool EnclosesHole(const VUXPrt2DPolyPolygon& iRegion, const Ring& iRing) {
    const VUXPrt2DBox box = VUXPrt2DBox::Around(iRing);
    const Window window(box);
    double areaOutside = 0;
    for (const Area& area : window.Run(ClipperLib::ctDifference, window.ToGrid({&iRing, 1}), ClipperLib::pftNonZero,
                                       window.ToGrid(iRegion.GetRings()))) {
        for (const Ring& ring : area) areaOutside += SignedArea(ring);
    }
    return areaOutside > 2 * RoundingIn(box) * Perimeter(iRing);
}

/// Splices a hole, whose rightmost vertex comes first, into the outline where a ray to the right meets it.
void JoinHole(Ring& ioOutline, const Ring& iHole) {
    const VUXMathPoint2D& source = iHole.front();
    VUXMathPoint2D landing = ioOutline.front();
    std::size_t landingEdge = 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < ioOutline.size(); ++i) {
        const VUXMathPoint2D& from = ioOutline[i];
        const VUXMathPoint2D& to = ioOutline[(i + 1) % ioOutline.size()];
        if ((from.y > source.y) == (to.y > source.y)) continue;
        const double x = from.x + (source.y - from.y) / (to.y - from.y) * (to.x - from.x);
        if (x < source.x - RoundingAt(source) || x >= nearest) continue;
        nearest = x;
        landing = {x, source.y};
        landingEdge = i;
    }
    Ring detour{landing};
    detour.insert(detour.end(), iHole.begin(), iHole.end());
    detour.insert(detour.end(), {source, landing});
    ioOutline.insert(ioOutline.begin() + static_cast<std::ptrdiff_t>(landingEdge) + 1, detour.begin(), detour.end());
}

}  // namespace

bool LiesInside(const VUXPrt2DPolyPolygon& iRegion, RingView iRing) {
    const VUXPrt2DBox box = VUXPrt2DBox::Around(iRing);
    if (const Side side = iRegion.Locate(box); side != Side::Unknown) return side == Side::Inside;
    Ring line(iRing.begin(), iRing.end());
    line.push_back(iRing.front());
    return CutPolyline(iRegion, line).state == VUXPrt2DClipState::Inside && !EnclosesHole(iRegion, line);
}

std::vector<Area> CutArea(const VUXPrt2DPolyPolygon& iRegion, const Area& iArea) {
    const std::optional<Window> window = CommonWindow(iRegion, iArea);
    if (!window) return {};
    return Styled(window->Run(ClipperLib::ctIntersection, window->ToGrid(iArea), ClipperLib::pftEvenOdd,
                              window->ToGrid(iRegion.GetRings())),
                  SignedArea(iArea.front()) < 0, IsClosed(iArea.front()));
}

std::vector<Area> CutKeepingWinding(const VUXPrt2DPolyPolygon& iRegion, const Ring& iRing) {
    const std::optional<Window> window = CommonWindow(iRegion, {&iRing, 1});
    if (!window) return {};
    const Paths region = window->ToGrid(iRegion.GetRings());
    std::vector<Area> result;
    for (const bool clockwise : {false, true}) {
        Paths subject = window->ToGrid({&iRing, 1});
        if (clockwise) ClipperLib::ReversePaths(subject);
        // Peel off what is wound round at least once, at least twice, and so on.
        for (;; subject.push_back(Window::ClockwiseFrame())) {
            std::vector<Area> layer = window->Run(ClipperLib::ctIntersection, subject, ClipperLib::pftPositive, region);
            if (layer.empty()) break;
            std::ranges::move(Styled(std::move(layer), clockwise, IsClosed(iRing)), std::back_inserter(result));
        }
    }
    return result;
}

std::vector<Area> UniteNonZero(const std::vector<Ring>& iRings) {
    const Window window(BoxOf(iRings));
    return Styled(window.Run(ClipperLib::ctUnion, window.ToGrid(iRings), ClipperLib::pftNonZero, {}), false, true);
}

std::vector<WoundArea> SplitByWinding(const std::vector<Ring>& iRings) {
    const VUXPrt2DBox box = BoxOf(iRings);
    if (!box.IsFinite()) return {};
    const Window window(box);
    std::vector<WoundArea> result;
    for (const int sense : {1, -1}) {
        Paths paths = window.ToGrid(iRings);
        if (sense < 0) ClipperLib::ReversePaths(paths);
        // Rings that coincide skip winding numbers, so go on for as long as anything is wound round at all.
        for (int turns = 1; !window.Run(ClipperLib::ctUnion, paths, ClipperLib::pftPositive, {}).empty(); ++turns) {
            for (const Area& area : window.WoundOnce(paths)) {
                for (Area& part : ConnectedParts(area)) result.push_back({std::move(part), sense * turns});
            }
            paths.push_back(Window::ClockwiseFrame());
        }
    }
    return result;
}

Ring JoinHoles(Area iArea) {
    if (iArea.size() == 1) return std::move(iArea.front());
    const bool isClosed = IsClosed(iArea.front());
    for (Ring& ring : iArea) ring = WithoutRepeats(std::move(ring));

    // From right to left, so that no slit crosses a hole that is still to be joined.
    const std::span<Ring> holes = std::span(iArea).subspan(1);
    for (Ring& hole : holes) std::ranges::rotate(hole, std::ranges::max_element(hole, {}, &VUXMathPoint2D::x));
    std::ranges::sort(holes, std::greater(), [](const Ring& iHole) { return iHole.front().x; });
    for (const Ring& hole : holes) JoinHole(iArea.front(), hole);

    Ring joined = WithoutRepeats(std::move(iArea.front()));
    if (isClosed) joined.push_back(joined.front());
    return joined;
}

}  // namespace vuxhost
