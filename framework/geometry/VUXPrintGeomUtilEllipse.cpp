#include <limits>

#include "framework/geometry/Point2f.h"
#include "framework/geometry/VUXPrintGeomUtil.h"
#include "host/math/VUXMathConstants.h"
#include "host/scene/math/VUX3x3Matrix.h"
#include "scene/render/VUXPrintRender.h"

using vuxprt::Point2f;

namespace {

/// The search ends when a pass changes neither the distance nor the parameter by this much.
constexpr double kSettled = 1e-6;

/// An ellipse of the model's plane z = 0, as it appears on the page.
class ProjectedEllipse {
public:
    ProjectedEllipse(const VUXMathPoint2Df& iCentre, double iA, double iB, double iAngle, const VUXPrintRender& iRender,
                     VUXViewpoint* iViewpoint)
        : _a(iA), _b(iB), _render(iRender), _viewpoint(iViewpoint), _pageCentre(Project(iCentre)) {
        const VUXMathVector2Df axis(VUXMathVector2D(std::cos(iAngle), std::sin(iAngle)));
        _placement.SetComponents(axis, {-axis.y, axis.x}, iCentre);
    }

    /// From the centre to the point of a parameter.
    Point2f RadiusAt(double iT) const {
        const VUXMathPoint2Df point(VUXMathPoint2D(_a * std::cos(iT), _b * std::sin(iT)));
        return Project(_placement.TransformPoint(point)) - _pageCentre;
    }

private:
    Point2f Project(const VUXMathPoint2Df& iPoint) const {
        Point2f page;
        _render.Get2DCoordinates(iPoint.x, iPoint.y, 0, page.x, page.y, _viewpoint);
        return page;
    }

    double _a;
    double _b;
    const VUXPrintRender& _render;
    VUXViewpoint* _viewpoint;
    Point2f _pageCentre;
    VUX3x3Matrix _placement;
};

}  // namespace

void Get2DEllipseExtremum(double* iCentre, double iA, double iB, double iAngle, VUXViewpoint* iViewpoint,
                          int iNbSamples, unsigned char iWantMax, float* oMax, float* oMin, float* oAngle,
                          VUXPrintRender* iRender) {
    if (!iCentre || !iViewpoint || !oMax || !oMin || !oAngle || !iRender || iNbSamples < 1) return;
    const VUXMathPoint2Df centre(VUXMathPoint2D(iCentre[0], iCentre[1]));
    const ProjectedEllipse ellipse(centre, iA, iB, iAngle, *iRender, iViewpoint);

    float extremum = iWantMax ? std::numeric_limits<float>::min() : std::numeric_limits<float>::max();
    float lastExtremum = 0;
    double lastEstimate = 0;
    double windowStart = 0;
    // By symmetry half a turn is enough. Each pass then spreads its samples over two steps of the one before.
    for (double step = VUXPI / iNbSamples;; step = 2 * step / iNbSamples) {
        int best = 0;
        for (int i = 0; i < iNbSamples; ++i) {
            const Point2f radius = ellipse.RadiusAt(windowStart + i * step);
            const float distance = Length(radius);
            if (!(iWantMax ? distance > extremum : distance < extremum)) continue;
            extremum = distance;
            best = i;
            if (iWantMax) *oAngle = std::atan2(radius.y, radius.x);
        }
        if (best > 0) windowStart += (best - 1) * step;
        const double estimate = best > 0 ? windowStart + step : windowStart;

        // Asked this way round, an infinite distance also ends the search.
        const bool hasMoved =
            std::abs(extremum - lastExtremum) >= kSettled || std::abs(estimate - lastEstimate) >= kSettled;
        if (!hasMoved) break;
        lastExtremum = extremum;
        lastEstimate = estimate;
    }
    *(iWantMax ? oMax : oMin) = extremum;
}
