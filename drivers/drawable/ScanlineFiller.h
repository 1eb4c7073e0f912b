#pragma once

#include <functional>
#include <vector>

namespace vuxprt {

/// Finds the spans inside polygons with whole-pixel corners, by the even-odd rule.
class ScanlineFiller {
public:
    using SpanSink = std::function<void(int iRow, int iX0, int iX1)>;

    /// iClosing tells the edge from a polygon's last point back to its first.
    void AddEdge(int iX0, int iY0, int iX1, int iY1, bool iClosing);

    /// Hands out the spans of rows 0 to iLastRow, with their ends brought into 0 to iLastColumn.
    void Scan(int iLastRow, int iLastColumn, const SpanSink& iSink);

private:
    struct Edge {
        int firstRow;
        int endRow;
        double x;  ///< On the row being scanned.
        double inverseSlope;
    };

    std::vector<Edge> _edges;
};

}  // namespace vuxprt
