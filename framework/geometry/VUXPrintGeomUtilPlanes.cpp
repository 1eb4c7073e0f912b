/*
 * Clips segments, point sets and polylines of the geometry against planes, keeping the side to
 * which each normal points. The volume first carries the planes into the frame of the geometry, so
 * the points themselves are never transformed. A segment is then cut by one plane after another,
 * each working on what the one before left. For a polyline the surviving stretches are gathered
 * into pieces, and these are handed to the caller as newly allocated arrays.
 */
#include <memory>

#include "framework/geometry/CallerArray.h"
#include "framework/geometry/VUXPrintGeomUtil.h"

using vuxprt::NewCallerArray;

namespace {

/// A point no farther than this from a plane lies on it.
constexpr float kOnPlane = 1e-5f;

constexpr int kFloatsPerPoint = 3;

struct Plane {
    VUXMathVectorf normal;
    float offset;

    Plane(const VUXMathDirectionf& iNormal, const VUXMathPointf& iPoint)
        : normal(iNormal), offset(-iNormal.Dot(iPoint.AsVector())) {}

    /// Positive on the side that is kept.
    float HeightOf(const VUXMathPointf& iPoint) const { return normal.Dot(iPoint.AsVector()) + offset; }
    // Cutting uses this overload, so that the place of the cut is worked out in double even where
    // the input was float.
    double HeightOf(const VUXMathPoint& iPoint) const { return VUXMathVector(normal).Dot(iPoint.AsVector()) + offset; }

    Clipping_State Cut(VUXMathPoint& ioStart, VUXMathPoint& ioEnd) const {
        const double startHeight = HeightOf(ioStart);
        // A point slightly below the plane still counts as kept, so a segment lying in the plane
        // is not dropped by rounding.
        const bool keepsStart = startHeight > -kOnPlane;
        const bool keepsEnd = HeightOf(ioEnd) > -kOnPlane;
        if (keepsStart == keepsEnd) return keepsStart ? ClippingInside : ClippingOutside;

        const VUXMathVector along = ioEnd - ioStart;
        // The rise is the end height minus the start height. With heights 3 and -1 it is -4, and
        // the cut lies at 3/4 of the way. The clamp matters when the kept end is itself slightly
        // below the plane: heights of -0.5e-5 and -2e-5 would give -1/3, a point before the start.
        const double rise = VUXMathVector(normal).Dot(along);
        if (rise == 0) return ClippingOutside;
        (keepsStart ? ioEnd : ioStart) = ioStart + std::clamp(-startHeight / rise, 0.0, 1.0) * along;
        return ClippingPartial;
    }
};

// Returns the place after the triple, so that calls can be nested to write the start and then the
// end of a segment.
template <class T>
T* Store(const VUXMathPoint& iPoint, T* oTriple) {
    for (const double coordinate : {iPoint.x, iPoint.y, iPoint.z}) *oTriple++ = static_cast<T>(coordinate);
    return oTriple;
}

// The index is widened before the multiplication, so that a large one does not overflow int.
VUXMathPointf PointAt(const float* iTriples, int iIndex) {
    return VUXMathPointf(iTriples + static_cast<std::ptrdiff_t>(iIndex) * kFloatsPerPoint);
}

/// The clipping planes, carried into the frame of the geometry.
class ClippingVolume {
public:
    ClippingVolume(int iActive, int iCount, const float* iNormals, const float* iPoints, const VUX4x4Matrix& iMatrix) {
        // Without planes the volume keeps everything: both Cut and Classify then answer
        // ClippingInside.
        if (!iActive || iCount < 1 || !iNormals || !iPoints) return;
        const VUX4x4Matrix inverse = iMatrix.GetInvertedMatrix();
        _planes.reserve(iCount);
        for (int i = 0; i < iCount; ++i) {
            // A normal is carried as a vector, untouched by the translation of the matrix, while
            // the point of the plane is moved by it.
            _planes.emplace_back(inverse.TransformVector(PointAt(iNormals, i).AsVector()),
                                 inverse.TransformPoint(PointAt(iPoints, i)));
        }
    }

    Clipping_State Cut(VUXMathPoint& ioStart, VUXMathPoint& ioEnd) const {
        Clipping_State state = ClippingInside;
        for (const Plane& plane : _planes) {
            const Clipping_State cut = plane.Cut(ioStart, ioEnd);
            // Earlier planes may already have moved the ends, so after ClippingOutside they need
            // not be the original ones.
            if (cut == ClippingOutside) return cut;
            if (cut == ClippingPartial) state = cut;
        }
        return state;
    }

    Clipping_State Classify(const float* iPoints, int iCount) const {
        // Both flags are carried from plane to plane, so points below one plane and above another
        // answer ClippingPartial. Points within the tolerance of a plane set neither flag.
        bool isAnyBelow = false;
        bool isAnyAbove = false;
        for (const Plane& plane : _planes) {
            for (int i = 0; i < iCount; ++i) {
                const float height = plane.HeightOf(PointAt(iPoints, i));
                isAnyBelow = isAnyBelow || height < -kOnPlane;
                isAnyAbove = isAnyAbove || height > kOnPlane;
                if (isAnyBelow && isAnyAbove) return ClippingPartial;
            }
        }
        return isAnyBelow ? ClippingOutside : ClippingInside;
    }

    // A single point below one plane and above another is ClippingPartial, so only ClippingInside
    // may count as kept.
    bool Keeps(const float* iPoint) const { return Classify(iPoint, 1) == ClippingInside; }

private:
    std::vector<Plane> _planes;
};

/// Gathers the pieces of a polyline, point by point.
class PieceList {
public:
    void Append(const VUXMathPoint& iPoint) {
        _open.resize(_open.size() + kFloatsPerPoint);
        Store(iPoint, &_open[_open.size() - kFloatsPerPoint]);
    }

    void Close() {
        // Nothing is stored for an empty piece, so closing twice does no harm.
        if (_open.empty()) return;
        _pieces.push_back(std::unique_ptr<float[]>(NewCallerArray(_open)));
        _counts.push_back(static_cast<int>(_open.size() / kFloatsPerPoint));
        _open.clear();
    }

    /// Gives the closed pieces to the caller.
    void HandOut(float**& oPieces, int& oNbPieces, int*& oCounts) {
        oNbPieces = static_cast<int>(_pieces.size());
        oPieces = nullptr;
        oCounts = nullptr;
        if (_pieces.empty()) return;
        // Both arrays are allocated before any piece is released. If an allocation throws, the
        // pieces still belong to this list and are freed with it.
        auto pieces = std::make_unique<float*[]>(_pieces.size());
        oCounts = NewCallerArray(_counts);
        std::ranges::transform(_pieces, pieces.get(), [](auto& ioPiece) { return ioPiece.release(); });
        oPieces = pieces.release();
    }

private:
    std::vector<float> _open;
    std::vector<std::unique_ptr<float[]>> _pieces;
    std::vector<int> _counts;
};

/// Answers whether a segment was cut.
bool CutPolyline(const ClippingVolume& iVolume, const float* iPoints, int iCount, PieceList& ioPieces) {
    bool wasCut = false;
    Clipping_State lastKept = ClippingInside;
    for (int i = 1; i < iCount; ++i) {
        // Cut moves the local copies, so the original end is remembered here to tell whether the
        // polyline leaves the volume.
        const float* const uncutEnd = iPoints + static_cast<std::ptrdiff_t>(i) * kFloatsPerPoint;
        VUXMathPoint start(PointAt(iPoints, i - 1));
        VUXMathPoint end(PointAt(iPoints, i));
        const Clipping_State state = iVolume.Cut(start, end);
        if (state == ClippingOutside) {
            if (lastKept == ClippingInside) ioPieces.Close();
            continue;
        }
        lastKept = state;
        wasCut = wasCut || state == ClippingPartial;
        ioPieces.Append(start);
        // An end that is kept is also the start of the next segment and is appended there, which
        // avoids storing it twice. It is written here only if it was cut off or the polyline
        // stops. With three points of which the middle one is outside, this gives two pieces of
        // two points each.
        const bool goesOn = i + 1 < iCount && (state == ClippingInside || iVolume.Keeps(uncutEnd));
        if (goesOn) continue;
        ioPieces.Append(end);
        ioPieces.Close();
    }
    return wasCut;
}

}  // namespace

// The segment is six doubles, start then end, and is rewritten in place. Its ends move only when
// the answer is ClippingPartial.
Clipping_State IntersectPlaneByLine(VUXMathDirectionf iNormal, VUXMathPointf iPoint, double* const ioSegment) {
    VUXMathPoint start(ioSegment);
    VUXMathPoint end(ioSegment + kFloatsPerPoint);
    const Clipping_State state = Plane(iNormal, iPoint).Cut(start, end);
    Store(end, Store(start, ioSegment));
    return state;
}

Clipping_State IntersectBoxByLine(int iActive, int iNbPlanes, float* iNormals, float* iPlanePoints,
                                  VUX4x4Matrix iMatrix, float* const ioSegment) {
    if (!iActive) return ClippingInside;
    VUXMathPoint start(PointAt(ioSegment, 0));
    VUXMathPoint end(PointAt(ioSegment, 1));
    const Clipping_State state = ClippingVolume(iActive, iNbPlanes, iNormals, iPlanePoints, iMatrix).Cut(start, end);
    // The ends are written back whatever the answer, so a dropped segment may come back shortened
    // by the planes tried before the one that dropped it.
    Store(end, Store(start, ioSegment));
    return state;
}

Clipping_State IntersectBoxByPoints(int iActive, int iNbPlanes, float* iNormals, float* iPlanePoints,
                                    VUX4x4Matrix iMatrix, const float* iPoints, int iNbPoints) {
    return ClippingVolume(iActive, iNbPlanes, iNormals, iPlanePoints, iMatrix).Classify(iPoints, iNbPoints);
}

Clipping_State IntersectBoxByPolyline(int iActive, int iNbPlanes, float* iNormals, float* iPlanePoints,
                                      VUX4x4Matrix iMatrix, const float* iPoints, int iNbPoints, float**& oPieces,
                                      int& oNbPieces, int*& oCounts) {
    // The outputs are left unwritten in this case.
    if (iNbPoints < 1) return ClippingInside;
    const ClippingVolume volume(iActive, iNbPlanes, iNormals, iPlanePoints, iMatrix);
    PieceList pieces;
    // A single point has no segment, so CutPolyline would never see it. It becomes a piece of its
    // own if the volume keeps it.
    if (iNbPoints == 1 && volume.Keeps(iPoints)) {
        pieces.Append(VUXMathPoint(PointAt(iPoints, 0)));
        pieces.Close();
    }
    const bool wasCut = CutPolyline(volume, iPoints, iNbPoints, pieces);
    pieces.HandOut(oPieces, oNbPieces, oCounts);
    if (oNbPieces == 0) return ClippingOutside;
    return wasCut ? ClippingPartial : ClippingInside;
}
