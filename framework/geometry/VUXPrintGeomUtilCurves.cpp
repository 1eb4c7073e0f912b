#include <algorithm>

#include "framework/geometry/Bounds2f.h"
#include "framework/geometry/CurveSampling.h"
#include "framework/geometry/VUXPrintGeomUtil.h"

namespace vuxprt {
namespace {

/// Knots closer than this are one multiple knot.
constexpr float kSameKnot = 1e-6f;
/// Parameters closer than this are the same.
constexpr float kSameParameter = 1e-5f;
/// Where the weights add up to no more than this, the curve has no point.
constexpr double kNegligibleWeight = 1e-14;

float KnotRatio(float iDistance, float iSpan) { return std::abs(iSpan) > kSameKnot ? iDistance / iSpan : 0.0f; }

/// Puts into the front of ioBases the iCount basis functions that start at iKnots[0], iKnots[1] and so on. Raising the
/// order in place gives what the recursion of Cox and de Boor gives, without working any term out twice.
void ComputeBases(const float* iKnots, int iCount, int iOrder, float iT, std::vector<float>& ioBases) {
    ioBases.resize(static_cast<std::size_t>(iCount) + iOrder - 1);
    for (std::size_t i = 0; i < ioBases.size(); ++i) ioBases[i] = iKnots[i] <= iT && iT < iKnots[i + 1] ? 1.0f : 0.0f;

    for (int order = 2; order <= iOrder; ++order) {
        for (int i = 0; i < iCount + iOrder - order; ++i) {
            const float* knots = iKnots + i;
            const bool isInSupport = iT >= knots[0] && iT < knots[order];
            const float rising = KnotRatio(iT - knots[0], knots[order - 1] - knots[0]);
            const float falling = KnotRatio(knots[order] - iT, knots[order] - knots[1]);
            ioBases[i] = isInSupport ? rising * ioBases[i] + falling * ioBases[i + 1] : 0.0f;
        }
    }
}

class NurbsEvaluator {
public:
    explicit NurbsEvaluator(const Nurbs& iCurve)
        : _curve(iCurve),
          _count(PointCount(iCurve.controlPoints)),
          _knots(iCurve.knots, static_cast<std::size_t>(_count) + iCurve.order),
          _areKnotsSorted(std::ranges::is_sorted(_knots)),
          _endsAtLastKnot(iCurve.end >= _knots.back() - kSameParameter) {}

    std::optional<Point2f> At(float iT) {
        const auto [first, last] = ActiveControlPoints(iT);
        if (first < last) ComputeBases(&_knots[first], last - first, _curve.order, iT, _bases);

        Point2f sum;
        float totalWeight = 0;
        const auto add = [&](int iIndex, float iBase) {
            const float weight = _curve.weights ? iBase * _curve.weights[iIndex] : iBase;
            sum = sum + weight * _curve.controlPoints[iIndex];
            totalWeight += weight;
        };
        // Knot spans are open at their end, so at the last knot no basis function would reach the last point.
        const bool isAtLastKnot = _endsAtLastKnot && std::abs(iT - _curve.end) <= kSameParameter;
        for (int i = first; i < std::min(last, isAtLastKnot ? _count - 1 : _count); ++i) add(i, _bases[i - first]);
        if (isAtLastKnot) add(_count - 1, 1.0f);

        if (!(totalWeight > kNegligibleWeight)) return std::nullopt;
        return Point2f{sum.x / totalWeight, sum.y / totalWeight};
    }

private:
    /// The half-open range outside which every basis function is 0 at iT.
    std::pair<int, int> ActiveControlPoints(float iT) const {
        if (!_areKnotsSorted) return {0, _count};
        const int knotsUpTo = static_cast<int>(std::ranges::upper_bound(_knots, iT) - _knots.begin());
        return {std::max(knotsUpTo - _curve.order, 0), std::min(knotsUpTo, _count)};
    }

    const Nurbs& _curve;
    int _count;
    std::span<const float> _knots;
    bool _areKnotsSorted;
    bool _endsAtLastKnot;
    std::vector<float> _bases;
};

std::optional<int> SegmentCountOf(const Nurbs& iCurve) {
    return SegmentCountForLength(Length(BoundsOf(iCurve.controlPoints).Size()));
}

float ParameterAt(const Nurbs& iCurve, int iStep, int iSegments) {
    if (iStep == 0) return iCurve.start;
    // Rounding must not carry the last step past the end, where the curve has no point.
    if (iStep == iSegments) return iCurve.end;
    return iCurve.start + static_cast<float>(iStep) * (iCurve.end - iCurve.start) / static_cast<float>(iSegments);
}

/// cubic t^3 + square t^2 + linear t + constant.
struct PointPolynomial {
    Point2f cubic;
    Point2f square;
    Point2f linear;
    Point2f constant;

    static PointPolynomial OfBezier(std::span<const Point2f> iP) {
        if (iP.size() == 3) return {{}, iP[0] - 2 * iP[1] + iP[2], 2 * (iP[1] - iP[0]), iP[0]};
        return {3 * iP[1] - iP[0] - 3 * iP[2] + iP[3], 3 * iP[0] - 6 * iP[1] + 3 * iP[2], 3 * (iP[1] - iP[0]), iP[0]};
    }

    Point2f At(float iT) const {
        const double t2 = double{iT} * iT;
        const double t3 = t2 * iT;
        return {static_cast<float>(cubic.x * t3 + square.x * t2 + linear.x * iT + constant.x),
                static_cast<float>(cubic.y * t3 + square.y * t2 + linear.y * iT + constant.y)};
    }
};

}  // namespace

std::vector<Point2f> SampleBezier(std::span<const Point2f> iControlPoints) {
    const std::optional<int> segments = SegmentCountForLength(Distance(iControlPoints.front(), iControlPoints.back()));
    if (!segments) return {};

    const PointPolynomial curve = PointPolynomial::OfBezier(iControlPoints);
    const float stride = *segments > 0 ? 1.0f / static_cast<float>(*segments) : 0.0f;
    std::vector<Point2f> points{iControlPoints.front()};
    points.reserve(*segments + 2);
    float t = 0;
    for (int step = 0; step <= *segments; ++step, t += stride) points.push_back(curve.At(t));
    return points;
}

std::vector<Point2f> SampleNurbs(const Nurbs& iCurve) {
    const std::optional<int> segments = SegmentCountOf(iCurve);
    if (!segments) return {};

    NurbsEvaluator evaluator(iCurve);
    std::vector<Point2f> points;
    points.reserve(*segments + 1);
    for (int step = 0; step <= *segments; ++step) {
        if (const auto point = evaluator.At(ParameterAt(iCurve, step, *segments))) points.push_back(*point);
    }
    return points;
}

}  // namespace vuxprt

using namespace vuxprt;

float ComputeBSplineBaseUtil(int iIndex, int iOrder, float iT, const float* iKnots) {
    if (iIndex < 0 || iOrder < 1 || !iKnots) return 0;
    std::vector<float> bases;
    ComputeBases(iKnots + iIndex, 1, iOrder, iT, bases);
    return bases.front();
}

void DiscretizeNurbs(int iOrder, const float* iControlPoints, int iNbControlPoints, const float* iKnots, int iNbKnots,
                     float iStart, float iEnd, const float* iWeights, int& oNbPoints, float*& oPoints) {
    const Nurbs curve{iOrder, AsPoints(iControlPoints, iNbControlPoints), iKnots, iNbKnots, iStart, iEnd, iWeights};
    if (!curve.IsValid()) return;
    const std::optional<int> segments = SegmentCountOf(curve);
    const std::vector<Point2f> points = SampleNurbs(curve);
    oPoints = segments ? new float[2 * (*segments + 1)]() : nullptr;
    std::copy_n(AsFloats(points), 2 * points.size(), oPoints);
    oNbPoints = PointCount(points);
}
