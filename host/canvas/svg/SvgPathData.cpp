/*
 * Turns path text into absolute segments in one pass. The parser loop picks a command, reads its
 * arguments into a segment through the scanner, and only then appends it, which moves the current
 * point. Reading relies on that order: until a segment is appended, relative coordinates and
 * mirrored control points still refer to where it starts. A missing argument sets a flag that ends
 * the loop, and the segments appended so far are the result.
 */
#include "host/canvas/svg/SvgPathData.h"

#include "host/canvas/model/PlaneGeometry.h"
#include "host/canvas/svg/SvgSyntax.h"
#include "host/math/VUXMathConstants.h"

namespace vuxhost::svg {
namespace {

using Point = VUXMathPoint2D;
using Segment = VUXPrtPathSeg;

/// An arc whose radius is this many chords long is a line to the eye, and its centre beyond single precision.
constexpr double kMaxRadiusInChords = 1e4;

/// Finds the centre and the angles of an arc that is given by its ends.
Segment ArcBetween(const Point& iFrom, const Point& iTo, VUXMathVector2D iRadii, double iRotation, bool iLarge,
                   bool iIncreasing) {
    // A zero radius has to leave here, because the next steps divide by both radii.
    if (iRadii.x == 0 || iRadii.y == 0) return Segment::LineTo(iTo);

    // Half the chord, in the frame where the ellipse is the unit circle. Radii that are too short grow until it fits.
    const VUXMathVector2D turned = LinearPart(Rotation(-iRotation)) * ((iTo - iFrom) / 2);
    VUXMathVector2D half(turned.x / iRadii.x, turned.y / iRadii.y);
    // Half the chord must fit into the unit circle. For a chord of 10 along x and radii of 2 it is
    // 2.5 long, so it shrinks to 1 and the radii grow to 5.
    const double excess = std::max(half.Norm(), 1.0);
    half = half / excess;
    iRadii = iRadii * excess;
    // The distance from the middle of the chord to the centre, in units of half the chord: for a
    // half of 0.6 it is 4/3, which puts the centre 0.8 away. Equal ends make it infinite, and the
    // finiteness test below turns that into a line.
    const double reach = std::sqrt(std::max(1 / half.SquareNorm() - 1, 0.0));
    const bool flat = !iLarge && std::max(iRadii.x, iRadii.y) > kMaxRadiusInChords * iFrom.DistanceTo(iTo);
    if (flat || !std::isfinite(reach + iRadii.x + iRadii.y)) return Segment::LineTo(iTo);

    const VUXMathVector2D center = VUXMathVector2D(-half.y, half.x) * (iLarge != iIncreasing ? reach : -reach);
    const VUXMathVector2D start = -half - center, end = half - center;
    double sweep = std::atan2(start.Cross(end), start.Dot(end));
    // atan2 gives the short way round. When its sign is not the one asked for, a full turn is
    // added: -74 degrees becomes 286 for an increasing angle.
    if (iIncreasing != (sweep > 0)) sweep += iIncreasing ? VUX2PI : -VUX2PI;
    const VUXMathVector2D offset = LinearPart(Rotation(iRotation) * Scaling(iRadii.x, iRadii.y)) * center;
    return Segment::ArcTo(
        {iFrom + (iTo - iFrom) / 2 + offset, iRadii.x, iRadii.y, iRotation, std::atan2(start.y, start.x), sweep});
}

class PathParser {
public:
    explicit PathParser(std::string_view iText) : _scanner(iText) {}

    std::vector<Segment> Parse() {
        char command = 0;
        while (!_scanner.AtEnd()) {
            if (const std::optional<char> letter = _scanner.Letter()) {
                _relative = *letter >= 'a';
                command = _relative ? *letter - 'a' + 'A' : *letter;
            }
            // SmoothControl looks at the last segment, so nothing but a move may come first.
            if (_segments.empty() && command != 'M') break;
            const std::optional<Segment> segment = Read(command);
            if (!segment || _failed) break;
            Append(*segment);
            // Further arguments repeat the command, but those of a move are lines and a close has none.
            command = command == 'M' ? 'L' : command == 'Z' ? 0 : command;
        }
        return std::move(_segments);
    }

private:
    template <class T>
    T Require(const std::optional<T>& iValue) {
        _failed |= !iValue;
        return iValue.value_or(T());
    }

    double ReadX() { return Require(_scanner.Number()) + (_relative ? _current.x : 0); }
    double ReadY() { return Require(_scanner.Number()) + (_relative ? _current.y : 0); }
    // The braces matter: they fix the order of evaluation, x before y, which a call with
    // parentheses would not.
    Point ReadPoint() { return {ReadX(), ReadY()}; }

    /// The last control point mirrored about the current point, when the last segment is a curve of that type.
    Point SmoothControl(VUXPrtPathSegType iType) const {
        const Segment& last = _segments.back();
        if (last.GetType() != iType) return _current;
        const bool cubic = iType == VUXPrtPathSegType::CurveToCubic;
        // With the current point at (10, 10) and a last control point of (8, 6), the result is
        // (12, 14).
        return _current + (_current - (cubic ? last.GetControlPoint2() : last.GetControlPoint1()));
    }

    Segment ReadCubic(const Point& iControl1) {
        // Read in a statement of its own, because the order in which arguments are evaluated is
        // unspecified.
        const Point control2 = ReadPoint();
        return Segment::CurveToCubic(iControl1, control2, ReadPoint());
    }

    Segment ReadQuadratic(const Point& iControl) { return Segment::CurveToQuad(iControl, ReadPoint()); }

    Segment ReadArc() {
        const VUXMathVector2D radii{std::abs(Require(_scanner.Number())), std::abs(Require(_scanner.Number()))};
        const double rotation = std::fmod(Require(_scanner.Number()), 360) * VUXDegreeToRadian;
        const bool large = Require(_scanner.Flag());
        const bool increasing = Require(_scanner.Flag());
        return ArcBetween(_current, ReadPoint(), radii, rotation, large, increasing);
    }

    std::optional<Segment> Read(char iCommand) {
        switch (iCommand) {
            case 'M':
                return Segment::MoveTo(ReadPoint());
            case 'L':
                return Segment::LineTo(ReadPoint());
            case 'H':
                return Segment::LineTo({ReadX(), _current.y});
            case 'V':
                return Segment::LineTo({_current.x, ReadY()});
            case 'C':
                return ReadCubic(ReadPoint());
            case 'S':
                return ReadCubic(SmoothControl(VUXPrtPathSegType::CurveToCubic));
            case 'Q':
                return ReadQuadratic(ReadPoint());
            case 'T':
                return ReadQuadratic(SmoothControl(VUXPrtPathSegType::CurveToQuad));
            case 'A':
                return ReadArc();
            case 'Z':
                return Segment::Close();
            default:
                return std::nullopt;
        }
    }

    void Append(const Segment& iSegment) {
        if (iSegment.GetType() == VUXPrtPathSegType::MoveTo) _subPathStart = iSegment.GetTarget();
        // A close returns to the start of its subpath, and a relative command after it counts from
        // there.
        _current = iSegment.GetType() == VUXPrtPathSegType::Close ? _subPathStart : iSegment.GetTarget();
        _segments.push_back(iSegment);
    }

    Scanner _scanner;
    bool _relative = false;
    bool _failed = false;
    Point _current;
    Point _subPathStart;
    std::vector<Segment> _segments;
};

}  // namespace

std::vector<VUXPrtPathSeg> ParsePathData(std::string_view iText) { return PathParser(iText).Parse(); }

}  // namespace vuxhost::svg
