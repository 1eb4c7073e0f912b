#pragma once

#include <span>
#include <vector>

#include "framework/geometry/Point2f.h"

/// The ways to lay a dash pattern along a polyline. Each answers the dashes as pairs of points, with the pattern's
/// millimetres multiplied by iFactor. A pattern too fine to walk gives the solid line.
namespace vuxprt {

using Dashes = std::vector<Point2f>;

/// The polyline's own segments.
Dashes SplitSolid(std::span<const Point2f> iPolyline);

// Patterns that are centred on every segment, so that each corner shows. The dotted ones have gaps of 1 mm.

Dashes SplitSegmentsDashed(std::span<const Point2f> iPolyline, double iDash, double iGap, double iFactor);
Dashes SplitSegmentsDashDot(std::span<const Point2f> iPolyline, double iLongDash, double iShortDash, double iFactor);
Dashes SplitSegmentsDashDotDot(std::span<const Point2f> iPolyline, double iLongDash, double iShortDash, double iFactor);

// Patterns that run on across the vertices

/// iLengths are dashes and gaps in turn, whatever their signs. The line starts in the middle of the first dash and
/// always ends on a dash.
Dashes SplitPolylineBySegments(std::span<const Point2f> iPolyline, std::span<const float> iLengths, double iFactor);

/// Positive lengths are dashes and negative ones gaps, laid as they come.
Dashes SplitPolylineBySignedLengths(std::span<const Point2f> iPolyline, std::span<const float> iLengths,
                                    double iFactor);

/// The sum of the absolute lengths.
double PatternPeriod(std::span<const float> iLengths);

}  // namespace vuxprt
