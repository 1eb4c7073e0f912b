#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXLists.h"
#include "host/kernel/VUXTypes.h"

/// A region that polygons wind round equally often. The caller frees the arrays with delete[], the record with delete.
struct VUXPrintSimplifiedFace {
    int loopCount;         ///< The counter-clockwise outline, then its clockwise holes.
    int* loopPointCounts;  ///< A loop does not repeat its first point.
    float* coordinates;    ///< The x, y pairs of one loop after another.
    int windingNumber;     ///< Positive counter-clockwise.
};

/// Cuts polygons, which may cross themselves and one another, into faces that do not overlap, and appends a new
/// VUXPrintSimplifiedFace for each to oFaces. Polygons that enclose nothing or are not finite are left out.
VUXPRT_API HRESULT SimplifyPolygonAndGetWindingNumber(int iPolygonCount, const int* iCounts, const float* iPoints,
                                                      VUXRawCollPV& oFaces);
