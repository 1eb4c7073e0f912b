#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <vector>

#include "host/math/VUXMath3D.h"

class l_VUXVisCurveClippingFilter;
class VUX4x4Matrix;

/// A line on its way through the crop curves.
struct LineData {
    std::vector<VUXMathPointf> points;
    int lineType = 0;  ///< Handed on to the result.
};

/// Crop curves and their placement; both are borrowed, and the matrix may be null.
struct FilterData {
    const l_VUXVisCurveClippingFilter* filter = nullptr;
    const VUX4x4Matrix* matrix = nullptr;
};

/// A segment that the crop curves keep.
struct ClippedLineData {
    VUXMathPoint start;
    VUXMathPoint end;
    bool stored = false;  ///< The render holds a copy of it already.
};

namespace vuxprt {

/// Two points closer than this on every axis are one point to the crop curves.
inline constexpr double kCropTolerance = 1e-5f;

bool AreSameCropPoint(const VUXMathPoint& iA, const VUXMathPoint& iB);

/// The kept segments of one line, in order and each once.
class ClippedLinePoints {
public:
    /// Answers false, and adds nothing, when the segment is there already.
    bool Add(const ClippedLineData& iSegment);
    std::span<const ClippedLineData> GetSegments() const { return _segments; }

private:
    std::vector<ClippedLineData> _segments;
    /// The positions of the segments by a number that nearly equal segments nearly share.
    std::multimap<double, std::size_t> _positions;
};

}  // namespace vuxprt
