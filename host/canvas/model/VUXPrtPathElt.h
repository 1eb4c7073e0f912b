#pragma once

#include <memory>
#include <vector>

#include "host/canvas/model/VUXPrtGraphicPrimitiveElt.h"

class VUXPrtGroupElt;

enum class VUXPrtPathSegType : int { Close = 0, MoveTo = 1, LineTo = 3, CurveToCubic = 5, CurveToQuad = 7, Arc = 9 };

namespace m {
enum PathCoordMode { AbsoluteCoords, RelativeCoords };
}

/// A piece of an ellipse. Angles are radians, counter-clockwise; start and sweep are parametric.
struct VUXPrtPathArc {
    VUXMathPoint2D center;
    double radiusX = 0.0;
    double radiusY = 0.0;
    double rotation = 0.0;
    double startAngle = 0.0;
    double sweepAngle = 0.0;
};

/// One step of a path. Only the values that its type uses have a meaning.
class VUXPrtPathSeg {
public:
    static VUXPrtPathSeg Close();
    static VUXPrtPathSeg MoveTo(const VUXMathPoint2D& iTarget);
    static VUXPrtPathSeg LineTo(const VUXMathPoint2D& iTarget);
    static VUXPrtPathSeg CurveToCubic(const VUXMathPoint2D& iControl1, const VUXMathPoint2D& iControl2,
                                      const VUXMathPoint2D& iTarget);
    static VUXPrtPathSeg CurveToQuad(const VUXMathPoint2D& iControl, const VUXMathPoint2D& iTarget);
    /// A line joins the current point to the start of the arc.
    static VUXPrtPathSeg ArcTo(const VUXPrtPathArc& iArc);

    VUXPrtPathSegType GetType() const { return _type; }

    m::PathCoordMode GetPathCoordMode() const { return _coordMode; }
    void SetPathCoordMode(m::PathCoordMode iMode) { _coordMode = iMode; }

    const VUXMathPoint2D& GetTarget() const { return _target; }
    const VUXMathPoint2D& GetControlPoint1() const { return _control1; }
    const VUXMathPoint2D& GetControlPoint2() const { return _control2; }
    const VUXPrtPathArc& GetArc() const { return _arc; }

private:
    VUXPrtPathSeg(VUXPrtPathSegType iType, const VUXMathPoint2D& iTarget) : _type(iType), _target(iTarget) {}

    VUXPrtPathSegType _type;
    m::PathCoordMode _coordMode = m::AbsoluteCoords;
    VUXMathPoint2D _target;
    VUXMathPoint2D _control1;
    VUXMathPoint2D _control2;
    VUXPrtPathArc _arc;
};

/// An outline of lines and curves, in one or more sub-paths.
class VUXPrtPathElt : public VUXPrtShapeElt {
    VUXDeclareClass;

public:
    VUXPrtPathElt();
    explicit VUXPrtPathElt(const std::vector<VUXPrtPathSeg>& iSegments);
    ~VUXPrtPathElt() override;

    /// An entry may be null.
    const std::vector<std::unique_ptr<VUXPrtPathSeg>>& GetPathSegments() const { return _segments; }
    void AddSegment(std::unique_ptr<VUXPrtPathSeg> iSegment) { _segments.push_back(std::move(iSegment)); }

private:
    friend class VUXPrtGroupElt;

    std::vector<std::unique_ptr<VUXPrtPathSeg>> _segments;
    VUXRef<VUXPrtGroupElt> _builtGroup;
};
