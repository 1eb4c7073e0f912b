#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/clipping/VUXPrt2DBox.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXRef.h"

// The shapes that VUXPrt2DClippingTool cuts. They are counted and never change once built; the pieces of a cut
// element are of its own class. Constructors copy their points, given as x, y pairs.

class VUXPixelImage;
class VUXPrt2DElement;
class VUXPrt2DPolyPolygon;

using VUXPrt2DElementList = std::vector<VUXRef<VUXPrt2DElement>>;

/// What became of a clipped shape.
enum class VUXPrt2DClipState {
    Outside = 0,  ///< nothing is left
    Cut = 1,      ///< a part is left
    Inside = 2,   ///< all of it is left
    Invalid = 3,  ///< the shape or the region has no points, or a coordinate that is not finite
};

/// The points centre + R(tilt) (a cos t, b sin t) for t from start counter-clockwise to end; angles in radians.
struct VUXPrt2DArc {
    VUXMathPoint2D centre;
    double a = 0;
    double b = 0;
    double start = 0;
    double end = 0;
    double tilt = 0;
};

/// A copy of whatever an element holds, for callers that do not care about its class.
struct VUXPrt2DElementData {
    std::vector<float> points;                 ///< x, y pairs: the vertices or control points
    std::optional<VUXPrt2DArc> arc;            ///< of an ellipse
    std::optional<VUXMathPoint2Df> placement;  ///< the lower left corner of a bitmap
    const VUXPixelImage* image = nullptr;      ///< of a bitmap; lives as long as the element

    int GetPointCount() const { return static_cast<int>(points.size() / 2); }
};

class VUXPrt2DElement : public VUXBaseUnknown {
    VUXDeclareClass;

public:
    /// A box that holds the element; that of a Bezier curve holds its control points.
    virtual VUXPrt2DBox GetBoundingBox() const = 0;
    virtual VUXPrt2DElementData GetData() const = 0;

    static VUXPrt2DBox ComputeBoundingBox(int iCount, const float* iPoints);

private:
    friend class VUXPrt2DClippingTool;

    /// Appends the pieces inside iRegion when the answer is Cut, and nothing otherwise.
    virtual VUXPrt2DClipState CutBy(const VUXPrt2DPolyPolygon& iRegion, VUXPrt2DElementList& ioPieces) const = 0;
};

/// A straight line. Its pieces keep its direction and come in order along it.
class VUXPrt2DSegment : public VUXPrt2DElement {
    VUXDeclareClass;

public:
    VUXPrt2DSegment(const VUXMathPoint2D& iStart, const VUXMathPoint2D& iEnd) : _start(iStart), _end(iEnd) {}

    const VUXMathPoint2D& GetStartPoint() const { return _start; }
    const VUXMathPoint2D& GetEndPoint() const { return _end; }

    VUXPrt2DBox GetBoundingBox() const override;
    VUXPrt2DElementData GetData() const override;

private:
    VUXPrt2DClipState CutBy(const VUXPrt2DPolyPolygon& iRegion, VUXPrt2DElementList& ioPieces) const override;

    VUXMathPoint2D _start;
    VUXMathPoint2D _end;
};

/// What the elements given by a list of points share.
class VUXPrt2DPointsElement : public VUXPrt2DElement {
    VUXDeclareClass;

public:
    VUXPrt2DPointsElement(int iCount, const double* iPoints);
    VUXPrt2DPointsElement(int iCount, const float* iPoints);
    explicit VUXPrt2DPointsElement(std::vector<VUXMathPoint2D> iPoints) : _points(std::move(iPoints)) {}

    int GetNumberofPoint() const { return static_cast<int>(_points.size()); }
    std::span<const VUXMathPoint2D> GetVerticesTable() const { return _points; }

    VUXPrt2DBox GetBoundingBox() const override { return VUXPrt2DBox::Around(_points); }
    VUXPrt2DElementData GetData() const override;

private:
    std::vector<VUXMathPoint2D> _points;
};

/// A chain of lines. Its pieces keep its direction and come in order along it.
class VUXPrt2DPolyline : public VUXPrt2DPointsElement {
    VUXDeclareClass;

public:
    using VUXPrt2DPointsElement::VUXPrt2DPointsElement;

private:
    VUXPrt2DClipState CutBy(const VUXPrt2DPolyPolygon& iRegion, VUXPrt2DElementList& ioPieces) const override;
};

/// An area, by the even-odd rule. Its pieces keep its orientation, repeat their first point if it does, and can be
/// filled one by one: a hole is joined to the outline around it by a slit of no width.
class VUXPrt2DPolygon : public VUXPrt2DPointsElement {
    VUXDeclareClass;

public:
    using VUXPrt2DPointsElement::VUXPrt2DPointsElement;

private:
    VUXPrt2DClipState CutBy(const VUXPrt2DPolyPolygon& iRegion, VUXPrt2DElementList& ioPieces) const override;
};

/// A chain of Bezier curves of degree 2 or 3, each starting at the last point of the one before.
class VUXPrt2DPolyBEZIER : public VUXPrt2DPointsElement {
    VUXDeclareClass;

public:
    VUXPrt2DPolyBEZIER(const double* iPoints, int iCount, int iDegree)
        : VUXPrt2DPointsElement(iCount, iPoints), _degree(iDegree) {}
    VUXPrt2DPolyBEZIER(const float* iPoints, int iCount, int iDegree)
        : VUXPrt2DPointsElement(iCount, iPoints), _degree(iDegree) {}
    VUXPrt2DPolyBEZIER(std::vector<VUXMathPoint2D> iPoints, int iDegree)
        : VUXPrt2DPointsElement(std::move(iPoints)), _degree(iDegree) {}

    std::span<const VUXMathPoint2D> GetControlPoints() const { return GetVerticesTable(); }

private:
    VUXPrt2DClipState CutBy(const VUXPrt2DPolyPolygon& iRegion, VUXPrt2DElementList& ioPieces) const override;

    int _degree;
};

/// An arc of an ellipse, as a line. An end below the start lies in the following turn.
class VUXPrt2DEllipse : public VUXPrt2DElement {
    VUXDeclareClass;

public:
    VUXPrt2DEllipse(const VUXMathPoint2D& iCentre, double iA, double iB, double iStart, double iEnd, double iTilt)
        : _arc{iCentre, iA, iB, iStart, iEnd, iTilt} {}

    const VUXPrt2DArc& GetEllipseParams() const { return _arc; }

    VUXPrt2DBox GetBoundingBox() const override;
    VUXPrt2DElementData GetData() const override;

private:
    VUXPrt2DClipState CutBy(const VUXPrt2DPolyPolygon& iRegion, VUXPrt2DElementList& ioPieces) const override;

    VUXPrt2DArc _arc;
};

/// An upright image, as large as its pixel sizes make it. Its pieces are rectangles of whole pixels, which together
/// hold the pixels whose centres lie in the region.
class VUXPrt2DBITMAP : public VUXPrt2DElement {
    VUXDeclareClass;

public:
    /// (iX, iY) is the lower left corner. The element takes its own reference on the image.
    VUXPrt2DBITMAP(double iX, double iY, const VUXPixelImage* iImage);
    ~VUXPrt2DBITMAP() override;

    /// The lower left corner of a pixel; rows count from the bottom.
    VUXMathPoint2D GetModelPointFromPixel(int iColumn, int iRow) const;
    /// Null for a piece whose pixels could not be copied.
    const VUXPixelImage* GetPixelImage() const;

    VUXPrt2DBox GetBoundingBox() const override;
    VUXPrt2DElementData GetData() const override;

private:
    VUXPrt2DClipState CutBy(const VUXPrt2DPolyPolygon& iRegion, VUXPrt2DElementList& ioPieces) const override;

    VUXMathPoint2D _corner;
    VUXRef<const VUXPixelImage> _image;
};
