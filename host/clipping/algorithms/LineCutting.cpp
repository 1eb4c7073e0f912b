#include "host/clipping/algorithms/LineCutting.h"

#include <array>

#include "host/math/VUXMathConstants.h"

namespace vuxhost {
namespace {

using Point = VUXMathPoint2D;
using Vector = VUXMathVector2D;
using Side = VUXPrt2DPolyPolygon::Side;

/// A range of a line's parameter.
struct Stretch {
    double from;
    double to;

    bool operator==(const Stretch&) const = default;
    double At(double iFraction) const { return from + iFraction * (to - from); }
};

constexpr Stretch kUnitRange{0, 1};

/// Where a stretch is probed. One probe could fall on the very point at which it touches the border from outside.
constexpr std::array kProbes{0.382, 0.707};

/// Whether a point of an edge's line lies on the edge. It errs towards yes: a needless cut heals, a missed one does
/// not.
bool IsAlongEdge(const Point& iPoint, const Point& iFrom, const Point& iTo) {
    return VUXPrt2DBox::Around(std::array{iFrom, iTo}).Grown(2 * RoundingAt(iPoint)).Contains(iPoint);
}

template <class Line>
std::vector<double> SortedCuts(const VUXPrt2DPolyPolygon& iRegion, const Line& iLine, Stretch iRange) {
    std::vector<double> cuts{iRange.from, iRange.to};
    iRegion.ForEachEdge([&](const Point& iFrom, const Point& iTo) {
        iLine.ForEachCrossing(iFrom, iTo, [&](double iT) {
            if (iT > iRange.from && iT < iRange.to && IsAlongEdge(iLine.At(iT), iFrom, iTo)) cuts.push_back(iT);
        });
    });
    std::ranges::sort(cuts);
    return cuts;
}

/// The stretches of iRange over which a line lies in the region, in order.
template <class Line>
std::vector<Stretch> KeptStretches(const VUXPrt2DPolyPolygon& iRegion, const Line& iLine, Stretch iRange) {
    const std::vector<double> cuts = SortedCuts(iRegion, iLine, iRange);
    std::vector<Stretch> kept;
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const Stretch stretch{cuts[i - 1], cuts[i]};
        const auto isInside = [&](double iProbe) { return iRegion.Contains(iLine.At(stretch.At(iProbe))); };
        if (!std::ranges::all_of(kProbes, isInside)) continue;
        if (kept.empty() || kept.back().to != stretch.from) kept.push_back(stretch);
        kept.back().to = stretch.to;
    }
    // A line that only touches the border leaves no dot there.
    std::erase_if(kept, [&](const Stretch& iStretch) {
        const Point start = iLine.At(iStretch.from);
        const auto isNear = [&](double iProbe) {
            return start.DistanceTo(iLine.At(iStretch.At(iProbe))) <= RoundingAt(start);
        };
        return iStretch != iRange && std::ranges::all_of(kProbes, isNear);
    });
    return kept;
}

struct Segment {
    Point start;
    Point end;

    Point At(double iT) const { return iT == 1 ? end : start + (end - start) * iT; }
    Ring Part(Stretch iStretch) const { return {At(iStretch.from), At(iStretch.to)}; }

    template <class Visitor>
    void ForEachCrossing(const Point& iFrom, const Point& iTo, Visitor iVisit) const {
        const Vector along = end - start;
        if (along == Vector()) return;
        const Vector edge = iTo - iFrom;
        if (const double turn = along.Cross(edge); turn != 0) iVisit((iFrom - start).Cross(edge) / turn);
        // A segment that runs along the border leaves it at a vertex, without crossing anything.
        const double atVertex = (iFrom - start).Dot(along) / along.SquareNorm();
        const double rounding = RoundingAt(iFrom);
        if (At(atVertex).SquareDistanceTo(iFrom) <= rounding * rounding) iVisit(atVertex);
    }
};

/// The real roots of a t^2 + b t + c.
std::vector<double> QuadraticRoots(double iA, double iB, double iC) {
    const double discriminant = iB * iB - 4 * iA * iC;
    if (discriminant < 0) return {};
    const double q = -(iB + std::copysign(std::sqrt(discriminant), iB)) / 2;
    std::vector<double> roots;
    if (iA != 0) roots.push_back(q / iA);
    if (q != 0) roots.push_back(iC / q);
    return roots;
}

/// One Bezier curve of degree 2 or 3.
class Bezier {
public:
    static constexpr int kMaxDegree = 3;

    explicit Bezier(RingView iControlPoints) : _points(iControlPoints) {}

    Point At(double iT) const { return Blossom(0, iT, iT); }

    /// The control points of a stretch of the curve.
    Ring Part(Stretch iStretch) const {
        Ring part;
        for (std::size_t i = 0; i < _points.size(); ++i) part.push_back(Blossom(i, iStretch.to, iStretch.from));
        return part;
    }

    template <class Visitor>
    void ForEachCrossing(const Point& iFrom, const Point& iTo, Visitor iVisit) const {
        // A straight curve that runs along the edge never crosses it, but may leave the border at its vertex.
        const Vector edge = iTo - iFrom;
        const Vector line = RunsAlong(iFrom, edge) ? Vector(-edge.y, edge.x) : edge;
        const auto height = [&](const Point& iPoint) { return line.Cross(iPoint - iFrom); };
        const auto isAbove = [&](double iT) { return height(At(iT)) > 0; };
        const std::vector<double> turns = TurningPoints(height);
        for (std::size_t i = 1; i < turns.size(); ++i) {
            Stretch bracket{turns[i - 1], turns[i]};
            const bool startsAbove = isAbove(bracket.from);
            if (startsAbove == isAbove(bracket.to)) continue;
            for (int bit = 0; bit < std::numeric_limits<double>::digits; ++bit) {
                const double middle = bracket.At(0.5);
                (isAbove(middle) == startsAbove ? bracket.from : bracket.to) = middle;
            }
            iVisit(bracket.to);
        }
    }

private:
    bool RunsAlong(const Point& iOrigin, const Vector& iDirection) const {
        return std::ranges::all_of(_points, [&](const Point& iPoint) {
            return std::abs(iDirection.Cross(iPoint - iOrigin)) <= RoundingAt(iPoint) * iDirection.Norm();
        });
    }

    /// De Casteljau's construction, its first iCount rounds at iFirst and the others at iRest.
    Point Blossom(std::size_t iCount, double iFirst, double iRest) const {
        std::array<Point, kMaxDegree + 1> points;
        std::ranges::copy(_points, points.begin());
        for (std::size_t round = 0; round + 1 < _points.size(); ++round) {
            for (std::size_t i = 0; i + round + 1 < _points.size(); ++i) {
                points[i] = Segment{points[i], points[i + 1]}.At(round < iCount ? iFirst : iRest);
            }
        }
        return points[0];
    }

    /// 0, 1 and the parameters between them at which the height above a line stops rising or falling.
    template <class Height>
    std::vector<double> TurningPoints(Height iHeight) const {
        const auto rise = [&](std::size_t i) { return iHeight(_points[i + 1]) - iHeight(_points[i]); };
        std::vector<double> turns = _points.size() > kMaxDegree ? QuadraticRoots(rise(0) - 2 * rise(1) + rise(2),
                                                                                 2 * (rise(1) - rise(0)), rise(0))
                                                                : QuadraticRoots(0, rise(1) - rise(0), rise(0));
        std::erase_if(turns, [](double iT) { return !(iT > 0 && iT < 1); });
        turns.insert(turns.end(), {0.0, 1.0});
        std::ranges::sort(turns);
        return turns;
    }

    RingView _points;
};

class Ellipse {
public:
    explicit Ellipse(const VUXPrt2DArc& iArc) : _centre(iArc.centre), _range{iArc.start, iArc.end} {
        const Vector axis(std::cos(iArc.tilt), std::sin(iArc.tilt));
        _u = axis * iArc.a;
        _v = Vector(-axis.y, axis.x) * iArc.b;
        if (_range.to < _range.from) _range.to = InFirstTurn(_range.to);
        _range.to = std::min(_range.to, _range.from + VUX2PI);
    }

    /// The angles of the arc: ascending, and no more than one turn.
    Stretch Range() const { return _range; }
    Point At(double iAngle) const { return _centre + _u * std::cos(iAngle) + _v * std::sin(iAngle); }

    VUXPrt2DBox Box() const {
        VUXPrt2DBox box = VUXPrt2DBox::Around(std::array{At(_range.from), At(_range.to)});
        for (const double peak : {std::atan2(_v.x, _u.x), std::atan2(_v.y, _u.y)}) {
            for (const double extreme : {peak, peak + VUXPI}) {
                if (InFirstTurn(extreme) <= _range.to) box.Add(At(extreme));
            }
        }
        return box;
    }

    template <class Visitor>
    void ForEachCrossing(const Point& iFrom, const Point& iTo, Visitor iVisit) const {
        // The height above the edge is a sinusoid of the angle.
        const Vector edge = iTo - iFrom;
        const Vector swing(edge.Cross(_u), edge.Cross(_v));
        const double height = edge.Cross(iFrom - _centre);
        if (!(std::abs(height) < swing.Norm())) return;
        const double peak = std::atan2(swing.y, swing.x);
        const double offset = std::acos(height / swing.Norm());
        iVisit(InFirstTurn(peak - offset));
        iVisit(InFirstTurn(peak + offset));
    }

private:
    double InFirstTurn(double iAngle) const { return iAngle - VUX2PI * std::floor((iAngle - _range.from) / VUX2PI); }

    Point _centre;
    Vector _u;
    Vector _v;
    Stretch _range;
};

/// Strings what is kept of the links of a chain into pieces.
class ChainCutter {
public:
    void KeepWhole(RingView iLink) { Keep(iLink, true, true); }

    void Keep(RingView iPart, bool iFromStart, bool iToEnd) {
        if (!_isOpen || !iFromStart) _pieces.push_back({iPart.front()});
        _pieces.back().insert(_pieces.back().end(), iPart.begin() + 1, iPart.end());
        _isOpen = iToEnd;
        _isWhole = _isWhole && iFromStart && iToEnd;
    }

    void Drop() { _isOpen = _isWhole = false; }

    CutResult<Ring> Finish() {
        if (_pieces.empty()) return {};
        if (_isWhole) return {VUXPrt2DClipState::Inside, {}};
        return {VUXPrt2DClipState::Cut, std::move(_pieces)};
    }

private:
    std::vector<Ring> _pieces;
    bool _isOpen = false;
    bool _isWhole = true;
};

/// Takes the noise of the arithmetic out of a cut, so that one at x = 0 is not printed as -3e-15.
void SnapToBorder(const VUXPrt2DPolyPolygon& iRegion, Point& ioCut) {
    const double noise = 1e-4 * RoundingAt(ioCut);
    iRegion.ForEachEdge([&](const Point& iVertex, const Point&) {
        if (std::abs(ioCut.x - iVertex.x) <= noise) ioCut.x = iVertex.x;
        if (std::abs(ioCut.y - iVertex.y) <= noise) ioCut.y = iVertex.y;
    });
}

/// Keeps what lies in the region of a segment or Bezier curve that stands for a link of the chain.
template <class Line>
void CutLine(const VUXPrt2DPolyPolygon& iRegion, const Line& iLine, RingView iLink, ChainCutter& ioChain) {
    const std::vector<Stretch> kept = KeptStretches(iRegion, iLine, kUnitRange);
    if (kept.empty()) ioChain.Drop();
    for (const Stretch& stretch : kept) {
        Ring part = iLine.Part(stretch);
        const bool fromStart = stretch.from == 0 && part.front() == iLink.front();
        const bool toEnd = stretch.to == 1 && part.back() == iLink.back();
        if (!fromStart) SnapToBorder(iRegion, part.front());
        if (!toEnd) SnapToBorder(iRegion, part.back());
        ioChain.Keep(part, fromStart, toEnd);
    }
}

void CutSegment(const VUXPrt2DPolyPolygon& iRegion, RingView iLink, ChainCutter& ioChain) {
    // The parameter of a very long segment is too coarse to place a cut, so it is first brought near the region.
    const VUXPrt2DBox& bounds = iRegion.GetBoundingBox();
    Segment segment{iLink[0], iLink[1]};
    if (!CropSegment(bounds.Grown(16 * RoundingIn(bounds)), segment.start, segment.end)) return ioChain.Drop();
    CutLine(iRegion, segment, iLink, ioChain);
}

void CutBezier(const VUXPrt2DPolyPolygon& iRegion, RingView iLink, ChainCutter& ioChain) {
    CutLine(iRegion, Bezier(iLink), iLink, ioChain);
}

/// Cuts a chain whose links have iDegree + 1 points each and share their ends.
template <class LinkCutter>
CutResult<Ring> CutChain(const VUXPrt2DPolyPolygon& iRegion, RingView iPoints, std::size_t iDegree, LinkCutter iCut) {
    ChainCutter chain;
    for (std::size_t first = 0; first + iDegree < iPoints.size(); first += iDegree) {
        const RingView link = iPoints.subspan(first, iDegree + 1);
        switch (iRegion.Locate(VUXPrt2DBox::Around(link))) {
            case Side::Inside:
                chain.KeepWhole(link);
                break;
            case Side::Outside:
                chain.Drop();
                break;
            case Side::Unknown:
                iCut(iRegion, link, chain);
                break;
        }
    }
    return chain.Finish();
}

}  // namespace

CutResult<Ring> CutPolyline(const VUXPrt2DPolyPolygon& iRegion, RingView iPoints) {
    if (iPoints.size() == 1 && iRegion.Contains(iPoints[0])) return {VUXPrt2DClipState::Inside, {}};
    return CutChain(iRegion, iPoints, 1, CutSegment);
}

CutResult<Ring> CutPolyBezier(const VUXPrt2DPolyPolygon& iRegion, RingView iControlPoints, int iDegree) {
    if (iDegree < 2 || iDegree > Bezier::kMaxDegree) return {VUXPrt2DClipState::Invalid, {}};
    return CutChain(iRegion, iControlPoints, iDegree, CutBezier);
}

CutResult<VUXPrt2DArc> CutArc(const VUXPrt2DPolyPolygon& iRegion, const VUXPrt2DArc& iArc) {
    const Ellipse ellipse(iArc);
    const Stretch range = ellipse.Range();
    std::vector<Stretch> kept = KeptStretches(iRegion, ellipse, range);
    if (kept.empty()) return {};
    if (kept.front() == range) return {VUXPrt2DClipState::Inside, {}};

    // A whole ellipse has no end at its starting angle, so the arc across that angle is one piece.
    const bool isWholeTurn = range.to - range.from > VUX2PI - VUXGetDefaultTolerance().EpsgForRelativeTest();
    if (isWholeTurn && kept.front().from == range.from && kept.back().to == range.to) {
        kept.back().to = kept.front().to + VUX2PI;
        kept.erase(kept.begin());
    }
    CutResult<VUXPrt2DArc> result{VUXPrt2DClipState::Cut, {}};
    for (const Stretch& stretch : kept) {
        result.pieces.push_back({iArc.centre, iArc.a, iArc.b, stretch.from, stretch.to, iArc.tilt});
    }
    return result;
}

VUXPrt2DBox BoxOfArc(const VUXPrt2DArc& iArc) { return Ellipse(iArc).Box(); }

}  // namespace vuxhost
