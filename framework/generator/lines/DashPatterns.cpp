/*
 * Cuts polylines into dashes, returned as pairs of points that need not follow each other along
 * the line. One family fits a symmetrical pattern to each segment, so that corners fall on dashes;
 * the other walks a list of lengths along the whole polyline and carries an unfinished stretch
 * round the corners. Both ask CanBeWalked first and draw a solid line when it refuses. That check
 * also bounds the loop counts, so a new entry point has to make it too.
 */
#include "framework/generator/lines/DashPatterns.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vuxprt {
namespace {

constexpr double kMinPeriod = 1e-4;  // mm
/// More repeats than any paper can show; it keeps an unclipped line of absurd length from exhausting the memory.
constexpr double kMaxPeriods = 2e7;

/// A segment addressed by the distance from its start. Distances are doubles, so that a long walk cannot stall.
class Segment {
public:
    Segment(Point2f iFrom, Point2f iTo)
        : _from(iFrom),
          _to(iTo),
          _dx(double{iTo.x} - iFrom.x),
          _dy(double{iTo.y} - iFrom.y),
          _length(std::sqrt(_dx * _dx + _dy * _dy)) {}

    double Length() const { return _length; }

    Point2f At(double iDistance) const {
        // Returns the end point without rounding, so that dashes meet exactly at a vertex. It also
        // catches a segment of length 0, for which the division below has no result.
        if (iDistance == _length) return _to;
        const double share = iDistance / _length;
        return {static_cast<float>(_from.x + _dx * share), static_cast<float>(_from.y + _dy * share)};
    }

    void AddDash(double iStart, double iEnd, Dashes& ioDashes) const {
        ioDashes.push_back(At(iStart));
        ioDashes.push_back(At(iEnd));
    }

private:
    Point2f _from;
    Point2f _to;
    double _dx;
    double _dy;
    // Must stay declared after _dx and _dy, from which it is initialised.
    double _length;
};

/// Travels from a place on a segment to one of its ends.
class Pen {
public:
    enum Direction { kBackward = -1, kForward = 1 };

    Pen(const Segment& iSegment, double iPosition, Direction iDirection, Dashes& ioDashes)
        : _segment(iSegment),
          _position(iPosition),
          _end(iDirection == kForward ? iSegment.Length() : 0.0),
          _sign(iDirection),
          _dashes(ioDashes) {}

    double Remaining() const { return (_end - _position) * _sign; }
    int PeriodsRemaining(double iPeriod) const { return static_cast<int>(Remaining() / iPeriod); }

    void Skip(double iLength) { _position += _sign * iLength; }
    void Dash(double iLength) {
        _segment.AddDash(_position, _position + _sign * iLength, _dashes);
        Skip(iLength);
    }
    // Leaves the position where it was, so it belongs last.
    void DashToEnd() { _segment.AddDash(_position, _end, _dashes); }

    /// Each dash followed by a gap.
    void DashesThenGaps(std::initializer_list<double> iDashes, double iGap) {
        for (double dash : iDashes) {
            Dash(dash);
            Skip(iGap);
        }
    }
    /// Each dash preceded by a gap.
    void GapsThenDashes(std::initializer_list<double> iDashes, double iGap) {
        for (double dash : iDashes) {
            Skip(iGap);
            Dash(dash);
        }
    }
    /// A dash and a gap, provided that something remains after them for the closing dash.
    bool DashIfRoom(double iDash, double iGap) {
        if (Remaining() <= iDash + iGap) return false;
        DashesThenGaps({iDash}, iGap);
        return true;
    }
    /// Takes back a third of the last gap when the closing dash would be too short to see.
    void MakeRoomForClosingDash(double iGap) {
        // With a gap of 1 and 0.05 left, the pen steps back 0.333: the closing dash grows to 0.383
        // and the gap before it shrinks to 0.667.
        if (Remaining() < iGap / 10) Skip(-iGap / 3);
    }

private:
    const Segment& _segment;
    double _position;
    double _end;
    double _sign;
    Dashes& _dashes;
};

void SplitSegmentDashed(const Segment& iSegment, double iDash, double iGap, Dashes& ioDashes) {
    const double length = iSegment.Length();
    const double period = iDash + iGap;
    const int inner = std::max(static_cast<int>((length - period) / period), 0);
    // The end dashes share what the inner ones leave over. For dash 4, gap 1.5 and length 20, the
    // period is 5.5, inner is 2 and 3.5 remains, so the ends are 2 + 1.75 = 3.75 long and the
    // inner dashes run from 5.25 to 9.25 and from 10.75 to 14.75. A segment shorter than a period
    // becomes dash, gap and dash of a third each.
    const double endDash = length >= period ? iDash / 2 + (length - period - inner * period) / 2 : length / 3;
    iSegment.AddDash(0, endDash, ioDashes);
    iSegment.AddDash(length - endDash, length, ioDashes);
    Pen pen(iSegment, endDash, Pen::kForward, ioDashes);
    for (int i = 0; i < inner; ++i) pen.GapsThenDashes({iDash}, iGap);
}

void SplitSegmentDashDot(const Segment& iSegment, double iLong, double iShort, double iGap, Dashes& ioDashes) {
    // Past this test more than a gap is left on both sides of the centre dash, which the steps
    // below rely on.
    if (iSegment.Length() <= 2 * iGap + iShort) return iSegment.AddDash(0, iSegment.Length(), ioDashes);
    const double period = iShort + iLong + 2 * iGap;
    const double centreStart = (iSegment.Length() - iShort) / 2;

    // Both pens start where the centre dash starts. The forward one draws it and the backward one
    // opens with a gap, so it is drawn once. Long 7, short 1 and gap 1 on a length of 31 give 15
    // to 16, 17 to 24, 25 to 26 and 27 to 31, then backwards 14 to 7, 6 to 5 and 4 to 0.
    Pen forward(iSegment, centreStart, Pen::kForward, ioDashes);
    const int periods = forward.PeriodsRemaining(period);
    for (int i = 0; i < periods; ++i) forward.DashesThenGaps({iShort, iLong}, iGap);
    if (periods == 0) {
        forward.DashesThenGaps({iShort}, iGap);
        forward.DashIfRoom(iLong, iGap);
    } else if (!forward.DashIfRoom(iShort, iGap)) {
        forward.MakeRoomForClosingDash(iGap);
    }
    forward.DashToEnd();

    Pen backward(iSegment, centreStart, Pen::kBackward, ioDashes);
    for (int i = backward.PeriodsRemaining(period); i > 0; --i) backward.GapsThenDashes({iLong, iShort}, iGap);
    // Without room for another gap, the closing dash continues the last one directly.
    if (backward.Remaining() > iGap) {
        backward.Skip(iGap);
        backward.DashIfRoom(iLong, iGap);
    }
    backward.DashToEnd();
}

void SplitSegmentDashDotDot(const Segment& iSegment, double iLong, double iShort, double iGap, Dashes& ioDashes) {
    if (iSegment.Length() <= 2 * iGap + iLong) return iSegment.AddDash(0, iSegment.Length(), ioDashes);
    const double period = iLong + 2 * iShort + 3 * iGap;
    const double centreStart = (iSegment.Length() - iLong) / 2;

    Pen forward(iSegment, centreStart, Pen::kForward, ioDashes);
    const int periods = forward.PeriodsRemaining(period);
    for (int i = 0; i < periods; ++i) forward.DashesThenGaps({iLong, iShort, iShort}, iGap);
    // When no period fitted, the test at the top guarantees room for the centre dash and its gap.
    // Long 7, short 1 and gap 1 on a length of 31 leave 7 after one period, not more than 8, so
    // the closing dash takes 24 to 31.
    if (periods == 0 || forward.Remaining() > iLong + iGap) {
        forward.DashesThenGaps({iLong}, iGap);
        forward.DashIfRoom(iShort, iGap);
    } else {
        forward.MakeRoomForClosingDash(iGap);
    }
    forward.DashToEnd();

    Pen backward(iSegment, centreStart, Pen::kBackward, ioDashes);
    for (int i = backward.PeriodsRemaining(period); i > 0; --i) backward.GapsThenDashes({iShort, iShort, iLong}, iGap);
    if (backward.Remaining() > iGap) {
        backward.Skip(iGap);
        if (backward.DashIfRoom(iShort, iGap)) backward.DashIfRoom(iShort, iGap);
    }
    backward.DashToEnd();
}

// With a period of 1 mm the limit is reached at 2e7 mm, or 20 km. A period that passes is above
// zero, so callers may divide by it and count on a non-zero length in their list.
bool CanBeWalked(std::span<const Point2f> iPolyline, double iPeriod) {
    double length = 0;
    for (std::size_t i = 1; i < iPolyline.size(); ++i) length += Segment(iPolyline[i - 1], iPolyline[i]).Length();
    // Written so that anything not finite fails.
    return iPeriod >= kMinPeriod && std::isfinite(iPeriod) && length / iPeriod <= kMaxPeriods;
}

template <class SplitOne>
Dashes SplitEachSegment(std::span<const Point2f> iPolyline, double iPeriod, SplitOne iSplit) {
    if (!CanBeWalked(iPolyline, iPeriod)) return SplitSolid(iPolyline);
    Dashes dashes;
    for (std::size_t i = 1; i < iPolyline.size(); ++i) iSplit(Segment(iPolyline[i - 1], iPolyline[i]), dashes);
    return dashes;
}

struct Stretch {
    double length;
    bool isDash;
};

enum class LineEnd { kAsItFalls, kOnADash };

/// Repeats the pattern along the whole polyline, starting with iFirstLength of its first stretch.
Dashes WalkPattern(std::span<const Point2f> iPolyline, std::span<const Stretch> iPattern, double iFirstLength,
                   LineEnd iEnd) {
    // A repeated last point must not hide which segment is really the last.
    while (iPolyline.size() > 1 && iPolyline.back() == iPolyline[iPolyline.size() - 2]) {
        iPolyline = iPolyline.first(iPolyline.size() - 1);
    }
    Dashes dashes;
    std::size_t current = 0;
    double left = iFirstLength;
    for (std::size_t i = 1; i < iPolyline.size(); ++i) {
        const Segment segment(iPolyline[i - 1], iPolyline[i]);
        const bool mustEndOnDash = iEnd == LineEnd::kOnADash && i + 1 == iPolyline.size();
        for (double pen = 0; pen < segment.Length();) {
            const double wanted = pen + left;
            const double stop = std::min(wanted, segment.Length());
            if (iPattern[current].isDash) {
                segment.AddDash(pen, stop, dashes);
            } else if (mustEndOnDash && stop == segment.Length()) {
                // A gap that would end the line is drawn over its second half. Lengths 2 and 1 on
                // a line of 5 mm, begun with half a dash, give 0 to 1, 2 to 4 and then 4.5 to 5.
                segment.AddDash((pen + stop) / 2, stop, dashes);
            }
            pen = stop;
            left = wanted - stop;
            // Once a stretch is used up, left is exactly 0; otherwise its rest carries over to the
            // next segment. A stretch of length 0 is passed without moving the pen, and the loop
            // still ends because the pattern has a positive length somewhere.
            if (left <= 0) {
                current = (current + 1) % iPattern.size();
                left = iPattern[current].length;
            }
        }
    }
    return dashes;
}

}  // namespace

Dashes SplitSolid(std::span<const Point2f> iPolyline) {
    Dashes dashes;
    for (std::size_t i = 1; i < iPolyline.size(); ++i) dashes.insert(dashes.end(), {iPolyline[i - 1], iPolyline[i]});
    return dashes;
}

Dashes SplitSegmentsDashed(std::span<const Point2f> iPolyline, double iDash, double iGap, double iFactor) {
    return SplitEachSegment(iPolyline, (iDash + iGap) * iFactor, [=](const Segment& iSegment, Dashes& ioDashes) {
        SplitSegmentDashed(iSegment, iDash * iFactor, iGap * iFactor, ioDashes);
    });
}

Dashes SplitSegmentsDashDot(std::span<const Point2f> iPolyline, double iLongDash, double iShortDash, double iFactor) {
    // The 2 stands for the two gaps of iFactor passed on below, so both must change together.
    const double period = (iLongDash + iShortDash + 2) * iFactor;
    return SplitEachSegment(iPolyline, period, [=](const Segment& iSegment, Dashes& ioDashes) {
        SplitSegmentDashDot(iSegment, iLongDash * iFactor, iShortDash * iFactor, iFactor, ioDashes);
    });
}

Dashes SplitSegmentsDashDotDot(std::span<const Point2f> iPolyline, double iLongDash, double iShortDash,
                               double iFactor) {
    const double period = (iLongDash + 2 * iShortDash + 3) * iFactor;
    return SplitEachSegment(iPolyline, period, [=](const Segment& iSegment, Dashes& ioDashes) {
        SplitSegmentDashDotDot(iSegment, iLongDash * iFactor, iShortDash * iFactor, iFactor, ioDashes);
    });
}

Dashes SplitPolylineBySegments(std::span<const Point2f> iPolyline, std::span<const float> iLengths, double iFactor) {
    if (!CanBeWalked(iPolyline, PatternPeriod(iLengths) * iFactor)) return SplitSolid(iPolyline);
    std::vector<Stretch> pattern;
    // Signs are ignored: the first, third and fifth lengths are dashes, the others gaps. A zero
    // length stays in to keep that alternation.
    for (float length : iLengths) pattern.push_back({std::abs(length) * iFactor, pattern.size() % 2 == 0});
    return WalkPattern(iPolyline, pattern, pattern.front().length / 2, LineEnd::kOnADash);
}

Dashes SplitPolylineBySignedLengths(std::span<const Point2f> iPolyline, std::span<const float> iLengths,
                                    double iFactor) {
    if (!CanBeWalked(iPolyline, PatternPeriod(iLengths) * iFactor)) return SplitSolid(iPolyline);
    std::vector<Stretch> pattern;
    for (float length : iLengths) {
        // Zeros can go, since here the sign and not the place marks a dash. The check above
        // ensures that a length remains for front().
        if (length != 0) pattern.push_back({std::abs(length) * iFactor, length > 0});
    }
    return WalkPattern(iPolyline, pattern, pattern.front().length, LineEnd::kAsItFalls);
}

double PatternPeriod(std::span<const float> iLengths) {
    double period = 0;
    for (float length : iLengths) period += std::abs(length);
    return period;
}

}  // namespace vuxprt
