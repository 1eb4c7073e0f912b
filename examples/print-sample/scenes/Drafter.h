#pragma once

#include <string>
#include <vector>

#include "host/fonts/VUXTextLayout.h"
#include "host/math/VUXMath2D.h"
#include "host/scene/reps/VUX2DReps.h"

namespace sample {

/// Draws one view of a technical drawing into 2D reps. Lengths are millimetres and angles degrees.
class Drafter {
public:
    using Point = VUXMathPoint2Df;
    using Points = std::vector<Point>;

    enum class Pen { Frame, Outline, Thin, Hidden, Centre };

    /// Adds the view to a sheet, with its origin on the given point.
    Drafter(VUX2DBagRep& ioSheet, const Point& iOrigin);

    void Line(Pen iPen, const Points& iPoints);
    void Loop(Pen iPen, const Points& iPoints);
    void Box(Pen iPen, const Point& iLow, const Point& iHigh);
    void Arc(Pen iPen, const Point& iCentre, float iRadius, float iFrom = 0, float iTo = 360);
    void CentreCross(const Point& iCentre, float iReach);
    /// The outlines of cut faces, filled with hatching.
    void Section(const std::vector<Points>& iFaces);
    /// The point lies on the baseline.
    void Text(const Point& iAt, const std::string& iText, float iSize, short iAlignment = kTextAlignLeft,
              float iAngle = 0);
    void Arrowhead(const Point& iTip, const Point& iFrom, float iLength = 3);

    /// The distance between two points along x or y, written on a line at iY or iX.
    void Width(const Point& iLeft, const Point& iRight, float iY);
    void Height(const Point& iLow, const Point& iHigh, float iX, const std::string& iPrefix = "",
                const std::string& iSuffix = "");
    /// A note on a shelf that starts at iElbow, with an arrow to iTip.
    void Leader(const Point& iTip, const Point& iElbow, const std::string& iText);

private:
    void Dimension(const Point& iFrom, const Point& iTo, const VUXMathVector2Df& iFromOffset,
                   const VUXMathVector2Df& iToOffset, const std::string& iText);

    VUXRef<VUX2DBagRep> _view = VUXMakeRef<VUX2DBagRep>();
    VUXRef<VUX2DCustomRep> _rep = VUXMakeRef<VUX2DCustomRep>();
};

}  // namespace sample
