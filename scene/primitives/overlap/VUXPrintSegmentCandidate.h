#pragma once

#include <cstdint>
#include <memory>

#include "framework/geometry/Point2f.h"
#include "host/math/VUXMath2D.h"
#include "host/math/VUXMathConstants.h"
#include "scene/primitives/VUXPrintPolylinePrimitive.h"

/// A dashed segment on the page, as the line-overlap optimiser examines it. It is a value: cutting it by its scissor
/// leaves the primitive it was read from untouched.
class VUXPrintSegmentCandidate {
public:
    /// Page millimetres below which two coordinates count as the same.
    static constexpr double kDistanceTolerance = 1e-4;
    /// Radians (0.0001 degree) below which two directions count as parallel.
    static constexpr double kAngleTolerance = 1e-4 * VUXDegreeToRadian;

    /// What two segments must have in common to look alike on paper.
    struct Pen {
        int lineType = 0;
        float lineWidth = 0;
        vuxprt::Rgb color;

        bool operator==(const Pen&) const = default;
    };

    enum class Axis : std::int16_t { X, Y };

    /// The coordinates that a segment covers on one axis.
    struct Extent {
        double low;
        double high;

        bool HoldsAnEndOf(const Extent& iOther) const;
    };

    enum class Clipping {
        Whole,      ///< The scissor, if any, leaves the segment as it is.
        Shortened,  ///< The segment has become the one piece that the scissor leaves.
        Unusable,   ///< Nothing is left, or several pieces are.
    };

    /// iPrimitive has two points and outlives the candidate.
    explicit VUXPrintSegmentCandidate(const VUXPrintPolylinePrimitive& iPrimitive);

    const Pen& GetPen() const { return _pen; }
    vuxprt::Point2f GetStart() const { return _start; }
    vuxprt::Point2f GetEnd() const { return _end; }
    /// The unit vector from start to end; a segment that is a mere point runs diagonally.
    const VUXMathVector2D& GetDirection() const { return _line.GetDirection(); }
    /// The axis that the segment mainly runs along. Only there does a coordinate tell a place on its line: on the other
    /// one, all its points may differ by mere rounding.
    Axis GetLongAxis() const;
    Extent GetExtent(Axis iAxis) const;
    bool IsFinite() const;

    /// Whether both look alike, lie on one line and share more than an end on the long axis of iOther. Identical
    /// segments do not qualify.
    bool MergesWith(const VUXPrintSegmentCandidate& iOther) const;

    Clipping ClipByRegion();

    /// The unscissored polyline that covers both segments, with the attributes of this one.
    std::unique_ptr<VUXPrintPolylinePrimitive> MergeWith(const VUXPrintSegmentCandidate& iOther) const;

private:
    struct Ends {
        vuxprt::Point2f low;
        vuxprt::Point2f high;
    };

    void SetEnds(vuxprt::Point2f iStart, vuxprt::Point2f iEnd);
    bool IsVertical() const;
    Ends OrderedEnds(Axis iAxis) const;
    bool HasRegion() const;

    const VUXPrintPolylinePrimitive* _primitive;
    Pen _pen;
    vuxprt::Point2f _start;
    vuxprt::Point2f _end;
    VUXMathLine2D _line;
};
