#pragma once

#include <vector>

#include "host/clipping/VUXPrt2DBox.h"

/// A clip region: rings of either orientation, closed or not, that combine by the even-odd rule. The border belongs
/// to the region, within the rounding of single precision.
class VUXPrt2DPolyPolygon {
public:
    using Ring = std::vector<VUXMathPoint2D>;

    /// Adds a ring of x, y pairs; one without points is ignored. The hole flag only records the caller's intent: a
    /// ring inside another is a hole whatever it says.
    void AddPolygon(int iCount, const double* iPoints, int iIsHole = 0);
    void AddFloatPolygon(int iCount, const float* iPoints, int iIsHole = 0);
    void AddPolygon(Ring iRing);
    void Empty() { *this = {}; }

    int GetNbPolygons() const { return static_cast<int>(_rings.size()); }
    /// The rings, none of which repeats its first point.
    const std::vector<Ring>& GetRings() const { return _rings; }
    const VUXPrt2DBox& GetBoundingBox() const { return _box; }

    bool Contains(const VUXMathPoint2D& iPoint) const;

    /// Inside or Outside when that is plain for everything in the box, Unknown when the border comes near it.
    enum class Side { Outside, Inside, Unknown };
    Side Locate(const VUXPrt2DBox& iBox) const {
        return _isRectangle && _box.Contains(iBox) ? Side::Inside : LocateByEdges(iBox);
    }

    /// Calls iVisit(from, to) for every edge.
    template <class Visitor>
    void ForEachEdge(Visitor iVisit) const {
        for (const Ring& ring : _rings) {
            const VUXMathPoint2D* from = &ring.back();
            for (const VUXMathPoint2D& to : ring) {
                iVisit(*from, to);
                from = &to;
            }
        }
    }

private:
    Side LocateByEdges(const VUXPrt2DBox& iBox) const;

    std::vector<Ring> _rings;
    VUXPrt2DBox _box;
    bool _isRectangle = false;
};
