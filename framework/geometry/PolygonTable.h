#pragma once

#include <vector>

namespace vuxprt {

/// The two arrays behind a poly-polygon, for points of any number of floats. VUXPrintListPolygons.h describes them.
class PolygonTable {
public:
    /// A polygon needs this many points to enclose anything.
    static constexpr int kMinimumPoints = 3;

    explicit PolygonTable(int iDimension) : _dimension(iDimension) {}

    /// Both give an empty table for inconsistent counts. Null points stand for zeros.
    static PolygonTable FromDefinitions(int iDimension, const int* iDefinitions, const float* iPoints);
    static PolygonTable FromFloatTable(int iDimension, const float* iTable);

    bool IsEmpty() const { return _definitions.empty(); }
    int PolygonCount() const { return IsEmpty() ? 0 : _definitions[0]; }
    int TotalPoints() const { return PointsUpTo(PolygonCount()); }
    /// Polygons count from 1; there is no point in one that does not exist.
    int PointCount(int iIndex) const { return Has(iIndex) ? PointsUpTo(iIndex) - PointsUpTo(iIndex - 1) : 0; }

    const int* Definitions() const { return IsEmpty() ? nullptr : _definitions.data(); }
    float* Points() const { return IsEmpty() ? nullptr : _points.data(); }
    /// Null, with oCount left alone, for a polygon that does not exist.
    float* Polygon(int iIndex, int* oCount) const;

    void Append(int iCount, const float* iPoints);

private:
    bool Has(int iIndex) const { return iIndex >= 1 && iIndex <= PolygonCount(); }
    int PointsUpTo(int iIndex) const { return iIndex == 0 ? 0 : _definitions[_definitions.size() - iIndex]; }
    std::size_t Floats(int iPoints) const { return static_cast<std::size_t>(iPoints) * _dimension; }

    int _dimension;
    std::vector<int> _definitions;
    // Callers may move the points of a constant poly-polygon into another frame.
    mutable std::vector<float> _points;
};

}  // namespace vuxprt
