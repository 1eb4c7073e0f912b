#pragma once

#include <span>
#include <vector>

#include "host/kernel/VUXTypes.h"
#include "host/math/VUXMath2D.h"

// Polygon operators that keep track of winding numbers. Vertices, faces and loops count from 0.

/// The precision of the operators.
class VUXPolyExactArithmetic {
public:
    /// This host has a single mode.
    explicit VUXPolyExactArithmetic(int /*iMode*/) {}

    /// The size of the problem. Faces that are vanishingly thin beside it are rounding noise, and are dropped.
    void SetMaxCoord(double iMaxCoord) { _maxCoord = iMaxCoord; }
    double GetMaxCoord() const { return _maxCoord; }

private:
    double _maxCoord = 0;
};

/// Faces, each an outline followed by its holes, which run the other way. No loop crosses itself or repeats its first
/// vertex at its end.
struct VUXPolyPolygon2D {
    using Loop = std::vector<int>;  ///< Indices of vertices.
    using Face = std::vector<Loop>;

    std::vector<VUXMathPoint2D> vertices;
    std::vector<Face> faces;
};

class VUXPolyBuildSimplePolygonOper2D {
public:
    explicit VUXPolyBuildSimplePolygonOper2D(const VUXPolyExactArithmetic& iArithmetic) : _arithmetic(iArithmetic) {}

    /// Unties a ring into faces that together wind round every point as the ring does: a part that it goes round
    /// clockwise runs clockwise, and one that it goes round twice is there twice. Fails for a ring that encloses
    /// nothing or is not finite.
    HRESULT Run(std::span<const VUXMathPoint2D> iRing, VUXPolyPolygon2D& oPolygon) const;

private:
    const VUXPolyExactArithmetic& _arithmetic;
};

/// Cuts the plane along closed chains of directed bars. This host has one operand, 0, and one operation.
class VUXPolyBooleanOper2D {
public:
    /// Gives a face, with a counter-clockwise outline, for each region of one winding number other than 0.
    static constexpr int kUnion = 0;

    VUXPolyBooleanOper2D(const VUXPolyExactArithmetic& iArithmetic, VUXPolyPolygon2D& oResult)
        : _arithmetic(iArithmetic), _result(oResult) {}

    /// Answers the index of the new vertex.
    int AddVertex(const VUXMathPoint2D& iPoint);
    /// Adds iCount times the bar between two vertices.
    HRESULT AddBar(int iFrom, int iTo, int iOperand, int iCount);

    /// Fails when a vertex is not finite or the bars do not close.
    HRESULT Run(int iOperation);
    /// How often the operand's bars go counter-clockwise round a face of the result.
    int GetWindingNumber(int iFace, int iOperand) const { return iOperand == 0 ? _windingNumbers.at(iFace) : 0; }

private:
    const VUXPolyExactArithmetic& _arithmetic;
    VUXPolyPolygon2D& _result;
    std::vector<VUXMathPoint2D> _vertices;
    std::vector<std::vector<int>> _barEnds;  ///< For each vertex, where the bars from it lead.
    std::vector<int> _windingNumbers;
};
