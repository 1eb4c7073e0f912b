#pragma once

#include <vector>

#include "framework/common/VUXPrtExport.h"
#include "framework/geometry/VUXPrintListPolygons.h"
#include "host/kernel/VUXTypes.h"
#include "host/kernel/VUXUnicodeString.h"
#include "host/math/VUXMath3D.h"
#include "host/scene/math/VUX4x4Matrix.h"

class VUXPrintRender;
class VUXTrueTypeFont;
class VUXViewpoint;

// Arrays handed out by these functions belong to the caller, who frees them with delete[].

/// @name Polygons
/// @{

/// Clips polygons, given by their counts and x, y pairs, by one polygon; a count below 1 takes no point.
///
/// With iDoClip 0 the answer is ClippingInside, the output a copy and oTotal its number of points. Otherwise the answer
/// is ClippingPartial whenever something is left, cut or not, and oTotal is the number of *floats*. Without a point, or
/// with an infinite one, the answer is ClippingInvalid and nothing is written.
VUXPRT_API Clipping_State ClipPolyPolygonWithPolygon(int iNbPolygons, const int* iCounts, const float* iPoints,
                                                     int iNbClipPoints, const float* iClipPoints, int iDoClip,
                                                     int& oNbPolygons, int*& oCounts, int& oTotal, float*& oPoints);

/// Clips each polygon of a set by another set, whose polygons combine by the even-odd rule. oResult receives a new
/// set, for the caller to delete, when the answer is ClippingInside (iDoClip is 0) or ClippingPartial (something is
/// left, cut or not); otherwise it is left alone.
VUXPRT_API Clipping_State ClipPolyPolygonWithPolygons(const VUXPrint2DfPolyPolygons& iSubject,
                                                      const VUXPrint2DfPolyPolygons& iClip, int iDoClip,
                                                      VUXPrint2DfPolyPolygons*& oResult);

/// What two polygons have in common; a missing one stands for the whole plane. iB is taken to be closed: when it is
/// clipped, its last point is not read. Answers whether oResult holds a polygon.
VUXPRT_API unsigned char IntersectPolygons(const float* iA, int iNbA, const float* iB, int iNbB,
                                           VUXPrint2DfPolyPolygons& oResult);

/// Drops the repeated vertices of a small convex polygon and puts the others in counter-clockwise order. Answers
/// E_FAIL when fewer than two are left, S_FALSE when those after the first edge were in order already, else S_OK.
VUXPRT_API HRESULT Sort2DPolygonVertex(float* ioX, float* ioY, int* ioNbPoints);

/// @}
/// @name Points, lines and rays
/// @{

/// Orders the points between the first and the last by their distance from the first. Answers 0.
VUXPRT_API int SortPointsOnLine(std::vector<VUXMathPointf>& ioPoints);

/// Whether the point projects onto the segment, however far from it it lies.
VUXPRT_API bool IsPointOnLineSegment(const VUXMathPointf& iStart, const VUXMathPointf& iEnd,
                                     const VUXMathPointf& iPoint);

/// Whether the line meets the triangle, ahead of the origin or behind it: at iOrigin + oT iDirection, which is
/// iV0 + oU (iV1 - iV0) + oV (iV2 - iV0). A miss may write oU and oV too.
VUXPRT_API bool RayTriangleIntersection(const VUXMathPoint& iOrigin, const VUXMathVector& iDirection,
                                        const VUXMathPoint& iV0, const VUXMathPoint& iV1, const VUXMathPoint& iV2,
                                        float& oT, float& oU, float& oV);

/// How far x, y pairs stray from the line through the first of them and the one farthest from it.
VUXPRT_API double Get2DPointListAlignmentTolerance(int iNbPoints, float* iPoints);

/// @}
/// @name Curves
/// @{

/// The B-spline basis function of an index and an order at iT, over half-open knot spans. Reads the knots from iIndex
/// to iIndex + iOrder.
VUXPRT_API float ComputeBSplineBaseUtil(int iIndex, int iOrder, float iT, const float* iKnots);

/// Samples a rational B-spline from iStart to iEnd into x, y pairs, four segments for each unit of the diagonal of its
/// control points' box. Null weights are all 1. The array has room for every sample and ends in zeros when the curve
/// has no point at some of them. Nothing is written for an ill-formed curve; one too large to count its segments gives
/// a count of 0 and a null array.
VUXPRT_API void DiscretizeNurbs(int iOrder, const float* iControlPoints, int iNbControlPoints, const float* iKnots,
                                int iNbKnots, float iStart, float iEnd, const float* iWeights, int& oNbPoints,
                                float*& oPoints);

/// Searches, iNbSamples at a time, for the largest or the smallest distance on the page between the centre of an
/// ellipse of the render's plane z = 0 and its outline. The largest goes to oMax, with its direction in oAngle; the
/// smallest to oMin. Does nothing when a pointer is null.
VUXPRT_API void Get2DEllipseExtremum(double* iCentre, double iA, double iB, double iAngle, VUXViewpoint* iViewpoint,
                                     int iNbSamples, unsigned char iWantMax, float* oMax, float* oMin, float* oAngle,
                                     VUXPrintRender* iRender);

/// @}
/// @name Text
/// @{

/// Turns a string into polygons, glyph by glyph. iSize is the height of a capital, the anchors are kTextAlign...
/// values and the angles degrees; a slant of 180 mirrors the text.
///
/// The three arrays need one entry for each character. Blank glyphs take none, and oNbGlyphs entries are filled: the
/// glyph's number of contours, their point counts and their x, y pairs. The caller frees the last two with delete[].
VUXPRT_API void TesselateTTFFont_X9(float iX, float iY, VUXTrueTypeFont* iFont, VUXUnicodeString iText, float iSize,
                                    int iHorizontalAnchor, int iVerticalAnchor, float iAngle, float iSlant,
                                    int& oNbGlyphs, int* oNbContours, int** oContourCounts, float** oPoints);

/// @}
/// @name Clipping planes
/// A plane is a normal, which points into the half-space that is kept, and a point; arrays hold one triple for each
/// plane. iMatrix maps the frame of the geometry to that of the planes. With iActive 0 everything is kept.
/// @{

/// Half the side of the box that bounds the view plane when nothing larger is drawn.
VUXPRT_API float GetDefaultMaxBoxSize();

/// Cuts a segment (start x, y, z, end x, y, z) in place by one plane.
VUXPRT_API Clipping_State IntersectPlaneByLine(VUXMathDirectionf iNormal, VUXMathPointf iPoint,
                                               double* const ioSegment);

/// Cuts a segment in place by all the planes.
VUXPRT_API Clipping_State IntersectBoxByLine(int iActive, int iNbPlanes, float* iNormals, float* iPlanePoints,
                                             VUX4x4Matrix iMatrix, float* const ioSegment);

/// A quick look at x, y, z points: ClippingInside when every plane keeps them all, else ClippingPartial when some
/// plane has one strictly inside, else ClippingOutside.
VUXPRT_API Clipping_State IntersectBoxByPoints(int iActive, int iNbPlanes, float* iNormals, float* iPlanePoints,
                                               VUX4x4Matrix iMatrix, const float* iPoints, int iNbPoints);

/// Cuts a polyline of x, y, z points into the pieces that are kept. The caller frees each piece and both arrays, which
/// are null for ClippingOutside. Without a point the answer is ClippingInside and nothing is written.
VUXPRT_API Clipping_State IntersectBoxByPolyline(int iActive, int iNbPlanes, float* iNormals, float* iPlanePoints,
                                                 VUX4x4Matrix iMatrix, const float* iPoints, int iNbPoints,
                                                 float**& oPieces, int& oNbPieces, int*& oCounts);

/// The part of iMatrix's plane z = 0 that the planes N . X + d = 0 keep, within a box a little larger than ioBox (x
/// min, x max, y min, y max, each pair put in order; may be null) and never smaller than the default one.
///
/// For ClippingPartial the corners of that convex polygon are handed out in iMatrix's frame, in no order (see
/// Sort2DPolygonVertex). ClippingInside means that no plane cuts the view plane.
VUXPRT_API Clipping_State IntersectBoxByPlane(int iNbPlanes, float* iNx, float* iNy, float* iNz, float* iD,
                                              VUX4x4Matrix iMatrix, float** oX, float** oY, float** oZ, int* oNbPoints,
                                              float* ioBox);

/// @}
