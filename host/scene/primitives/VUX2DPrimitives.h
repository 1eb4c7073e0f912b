#pragma once

#include <array>
#include <span>
#include <vector>

#include "host/kernel/VUXRef.h"
#include "host/scene/primitives/VUXGraphicPrimitive.h"

class VUXPixelImage;

// Points are two floats each and angles are radians.

/// Separate segments, a strip or a loop (`VUXLineMode`).
class VUX2DLineGP : public VUXGraphicPrimitive {
public:
    VUX2DLineGP(const float* iPoints, int iNbPoints, int iCopy = 1, int iMode = kLineStrip);

    std::span<const float> GetPoints() const { return _points; }
    int GetMode() const { return _mode; }

    void Draw(VUXRender& ioRender) override;
    VUX2DBoundingBox GetBoundingBox() const override { return VUX2DBoundingBox(_points); }

private:
    std::vector<float> _points;
    int _mode;
};

/// The same symbol on each of several points.
class VUX2DMarkerGP : public VUXGraphicPrimitive {
public:
    VUX2DMarkerGP(const float* iPoints, int iNbPoints, VUXSymbolType iSymbol);

    std::span<const float> GetPoints() const { return _points; }
    VUXSymbolType GetSymbol() const { return _symbol; }

    void Draw(VUXRender& ioRender) override;
    VUX2DBoundingBox GetBoundingBox() const override { return VUX2DBoundingBox(_points); }

private:
    std::vector<float> _points;
    VUXSymbolType _symbol;
};

class VUX2DRectangleGP : public VUXGraphicPrimitive {
public:
    struct Data {
        std::array<float, 2> min;
        std::array<float, 2> max;
        int filled;
    };

    VUX2DRectangleGP(const float iMin[2], const float iMax[2], int iFilled = 0);

    const Data& Get() const { return _data; }

    void Draw(VUXRender& ioRender) override;
    VUX2DBoundingBox GetBoundingBox() const override;

private:
    Data _data;
};

/// An outlined or filled polygon of one contour. It has no tessellation, so materials do not print on it.
class VUX2DPolygonGP : public VUXGraphicPrimitive {
public:
    struct Data {
        /// The contours one after the other, then the vertices that the tessellation had to add.
        std::vector<float> points;
        int nbPoints = 0;  ///< Points of the contours.
        int fill = kFillSolid;
        std::vector<int> partTypes;   ///< A `VUXTessellationPart` for each part; empty without a tessellation.
        std::vector<int> partCounts;  ///< Vertices of each part.
        std::vector<int> indices;     ///< Vertices of all parts, counted from 1.
        std::vector<int> contours;    ///< Points of each contour.
        bool nonZeroWinding = false;
    };

    /// `iFill` is a `VUXFillMode`.
    VUX2DPolygonGP(const float* iPoints, int iNbPoints, int iFill = kFillSolid);
    /// A polygon whose contours and tessellation the caller has worked out.
    explicit VUX2DPolygonGP(Data iData) : _data(std::move(iData)) {}

    const Data& Get() const { return _data; }

    void Draw(VUXRender& ioRender) override;
    VUX2DBoundingBox GetBoundingBox() const override { return VUX2DBoundingBox(_data.points); }

private:
    Data _data;
};

/// A polygon of several contours, tessellated when it is filled.
class VUX2DPolyPolygonGP : public VUX2DPolygonGP {
public:
    /// Fill rule 0 is even-odd, any other non-zero winding.
    VUX2DPolyPolygonGP(const float* iPoints, int iNbPolygons, const int* iCounts, int iFill = kFillSolid,
                       int iFillRule = 0);
};

class VUX2DArcCircleGP : public VUXGraphicPrimitive {
public:
    struct Data {
        std::array<double, 2> center;
        double radius;
        double start;
        double end;
        int filled;
    };

    VUX2DArcCircleGP(const float iCenter[2], double iRadius, double iStart, double iEnd, int iFilled = 0,
                     int iCopy = 1);
    explicit VUX2DArcCircleGP(const Data& iData) : _data(iData) {}

    const Data& Get() const { return _data; }

    void Draw(VUXRender& ioRender) override;
    VUX2DBoundingBox GetBoundingBox() const override;

private:
    Data _data;
};

class VUX2DArcEllipseGP : public VUXGraphicPrimitive {
public:
    /// The point at parameter t is the centre plus (a cos t, b sin t) turned by the rotation.
    struct Data {
        std::array<double, 2> center;
        double a;
        double b;
        double start;
        double end;
        double rotation;

        std::array<double, 2> PointAt(double iParameter) const;
        /// Counter-clockwise from the start to the end, at most a full turn.
        double Sweep() const;
    };

    VUX2DArcEllipseGP(const float iCenter[2], double iA, double iB, double iStart, double iEnd, double iRotation,
                      int iFilled = 0, int iCopy = 1);
    explicit VUX2DArcEllipseGP(const Data& iData, int iFilled = 0) : _data(iData), _filled(iFilled) {}

    const Data& Get() const { return _data; }
    int IsFilled() const { return _filled; }

    void Draw(VUXRender& ioRender) override;
    VUX2DBoundingBox GetBoundingBox() const override;

private:
    Data _data;
    int _filled;
};

/// Cubic Bezier pieces that share their ends: 3n + 1 points.
class VUX2DPolyBezierGP : public VUXGraphicPrimitive {
public:
    VUX2DPolyBezierGP(const float* iPoints, int iNbPoints, int iCopy = 1);

    std::span<const float> GetPoints() const { return _points; }

    void Draw(VUXRender& ioRender) override;
    VUX2DBoundingBox GetBoundingBox() const override { return VUX2DBoundingBox(_points); }

private:
    std::vector<float> _points;
};

class VUX2DNurbsGP : public VUXGraphicPrimitive {
public:
    struct Data {
        int order;
        std::vector<float> points;
        std::vector<float> knots;
        float first;
        float last;
        std::vector<float> weights;  ///< Empty for a curve that is not rational.
    };

    VUX2DNurbsGP(int iOrder, const float* iPoints, int iNbPoints, const float* iKnots, int iNbKnots, float iFirst,
                 float iLast, const float* iWeights, int iCopy = 1);

    const Data& Get() const { return _data; }

    void Draw(VUXRender& ioRender) override;
    VUX2DBoundingBox GetBoundingBox() const override { return VUX2DBoundingBox(_data.points); }

private:
    Data _data;
};

/// A pixel image whose lower left corner lies on a point; its pixel sizes are in model units.
class VUX2DImagePixelGP : public VUXGraphicPrimitive {
public:
    /// Keeps a copy of the image. The offsets are in pixels of the image.
    VUX2DImagePixelGP(const float iCorner[2], const VUXPixelImage* iImage, int iMode = 0, int iXOffset = 0,
                      int iYOffset = 0);
    ~VUX2DImagePixelGP() override;

    const VUXPixelImage* GetImage() const;
    const std::array<float, 2>& GetCorner() const { return _corner; }
    std::array<int, 2> GetOffsets() const { return {_xOffset, _yOffset}; }
    int GetMode() const { return _mode; }
    void SetMode(int iMode) { _mode = iMode; }

    void Draw(VUXRender& ioRender) override;
    VUX2DBoundingBox GetBoundingBox() const override;

private:
    std::array<float, 2> _corner;
    VUXRef<VUXPixelImage> _image;
    int _mode;
    int _xOffset;
    int _yOffset;
};
