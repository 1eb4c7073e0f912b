/*
 * Builds the flange as a solid of shaded faces and dark edges and returns an image of a viewer
 * that looks at it. Shapes start as rings of points in the xy plane, which Body lifts to a height
 * and fills or joins into walls. AddPlate and AddBoss fill the same Body, and each relies on the
 * other for some of the edges where they meet. The lines where round walls turn away are worked
 * out from kAzimuth during building, so they suit the camera set in CreateSolid and not another
 * direction.
 */
#include "examples/print-sample/scenes/Solid.h"

#include <cmath>
#include <numeric>

#include "examples/print-sample/scenes/Flange.h"
#include "host/math/VUXMathConstants.h"
#include "host/scene/primitives/VUX3DPrimitives.h"
#include "host/scene/supports/VUXVizViewer.h"
#include "host/scene/tessellation/VUXTessellation.h"
#include "scene/images/VUXPrintViewerImageBase.h"

namespace sample {
namespace {

using namespace flange;
using Point = VUXMathPoint2Df;
using Ring = std::vector<Point>;

// Steps of 3°. The outlines of the round walls fall at -147° and 33°, which are multiples of that,
// so they lie on corners of the facets. Another step or azimuth can leave them slightly off the
// surface.
constexpr int kStepsPerTurn = 120;
constexpr double kAzimuth = -57 * VUXDegreeToRadian;
constexpr double kElevation = 32 * VUXDegreeToRadian;
constexpr float kHalfViewHeight = 52;

Point OnCircle(const Point& iCentre, float iRadius, double iAngle) {
    return iCentre + VUXMathVector2Df(VUXMathVector2D(std::cos(iAngle), std::sin(iAngle))) * iRadius;
}

/// The last point repeats the first.
Ring Circle(const Point& iCentre, float iRadius) {
    Ring ring;
    for (int i = 0; i <= kStepsPerTurn; ++i) {
        // The remainder makes the last angle 0 again and not a full turn, whose sine is not
        // exactly zero, so the ring closes without a gap.
        ring.push_back(OnCircle(iCentre, iRadius, VUX2PI * (i % kStepsPerTurn) / kStepsPerTurn));
    }
    return ring;
}

// The signs of cosine and sine pick the quadrant: 33° gives (31, 31) and -147° gives (-31, -31).
Point HoleTowards(double iAngle) {
    return {std::copysign(kHolePitch / 2, static_cast<float>(std::cos(iAngle))),
            std::copysign(kHolePitch / 2, static_cast<float>(std::sin(iAngle)))};
}

// The half keeps the angle in the middle of its quadrant, away from the axes, where rounding could
// decide a sign.
Point Hole(int iQuadrant) { return HoleTowards((iQuadrant + 0.5) * VUXPIBY2); }

// Each corner contributes 31 points, both ends included, and the straight sides are simply the
// steps from one corner to the next. With the closing point that makes 125.
Ring PlateOutline() {
    constexpr int kCornerSteps = kStepsPerTurn / 4;
    Ring ring;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        for (int i = 0; i <= kCornerSteps; ++i) {
            ring.push_back(OnCircle(Hole(quadrant), kCornerRadius, VUXPIBY2 * (quadrant + 1.0 * i / kCornerSteps)));
        }
    }
    ring.push_back(ring.front());
    return ring;
}

/// Builds a body from level faces and the walls between them.
class Body {
public:
    Body() {
        _faces.SetColorRGBA(168, 188, 214, 255);
        _edges.SetColorRGBA(16, 24, 48, 255);
        _edges.SetThickness(2);
    }

    // The pointer brings no ownership with it, and the reference held here ends with the Body, so
    // the rep has to be added to a viewpoint before that.
    VUX3DCustomRep* GetRep() const { return _rep.Get(); }

    /// A level face within the first ring and outside the others, which all become edges.
    void AddLevel(const std::vector<Ring>& iRings, float iZ) {
        std::vector<float> points;
        std::vector<int> counts;
        for (const Ring& ring : iRings) {
            for (const auto& [x, y] : ring) points.insert(points.end(), {x, y});
            counts.push_back(static_cast<int>(ring.size()));
            AddEdge(ring, iZ);
        }
        const VUXTessellation mesh = Tesselation(points.data(), static_cast<int>(counts.size()), counts.data());
        for (const VUXTriangleGroup& group : mesh.groups) {
            Ring corners;
            // The mesh counts its points from 1. Each group gets its own copy of its corners in
            // drawing order, which lets AddFace number them straight through.
            for (const int index : group.indices) corners.push_back(mesh.points[index - 1]);
            AddFace(Lifted(corners, iZ), group.kind);
        }
    }

    /// The wall between two rings of as many points.
    void AddWall(const Ring& iLow, float iLowZ, const Ring& iHigh, float iHighZ) {
        std::vector<float> points;
        for (std::size_t i = 0; i < iLow.size(); ++i) {
            points.insert(points.end(), {iHigh[i].x, iHigh[i].y, iHighZ, iLow[i].x, iLow[i].y, iLowZ});
        }
        AddFace(std::move(points), VUXTriangleGroupKind::Strip);
    }

    /// A cylinder, with the two lines where it turns away from the eye.
    void AddCylinder(const Point& iCentre, float iRadius, float iLowZ, float iHighZ) {
        const Ring ring = Circle(iCentre, iRadius);
        AddWall(ring, iLowZ, ring, iHighZ);
        // A quarter turn to either side of the azimuth the wall is seen edge on.
        for (const double side : {-VUXPIBY2, VUXPIBY2}) {
            AddUprightEdge(OnCircle(iCentre, iRadius, kAzimuth + side), iLowZ, iHighZ);
        }
    }

    void AddEdge(const Ring& iRing, float iZ) {
        _rep->AddGP(new VUX3DEdgeGP(Lifted(iRing, iZ).data(), static_cast<int>(iRing.size())), _edges);
    }

    void AddUprightEdge(const Point& iFoot, float iLowZ, float iHighZ) {
        const float ends[] = {iFoot.x, iFoot.y, iLowZ, iFoot.x, iFoot.y, iHighZ};
        _rep->AddGP(new VUX3DEdgeGP(ends, 2), _edges);
    }

private:
    static std::vector<float> Lifted(const Ring& iRing, float iZ) {
        std::vector<float> points;
        for (const auto& [x, y] : iRing) points.insert(points.end(), {x, y, iZ});
        return points;
    }

    void AddFace(std::vector<float> iPoints, VUXTriangleGroupKind iKind) {
        // The count is taken here because the points are moved away in the next statement.
        VUXViz3DFace::Indices all(iPoints.size() / 3);
        std::iota(all.begin(), all.end(), 0);
        _rep->AddGP(new VUX3DFaceGP(VUXVertexBuffer(std::move(iPoints)),
                                    VUXViz3DFace::OfOnePart(static_cast<VUXTessellationPart>(iKind), std::move(all))),
                    _faces);
    }

    VUXRef<VUX3DCustomRep> _rep = VUXMakeRef<VUX3DCustomRep>();
    VUXGraphicAttributeSet _faces;
    VUXGraphicAttributeSet _edges;
};

void AddPlate(Body& ioBody) {
    const Ring outline = PlateOutline();
    std::vector<Ring> rings{outline};
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        rings.push_back(Circle(Hole(quadrant), kHoleRadius));
        ioBody.AddCylinder(Hole(quadrant), kHoleRadius, 0, kPlateHeight);
    }
    rings.push_back(Circle({}, kBoreRadius));
    ioBody.AddLevel(rings, 0);
    // The last ring changes with the level: the underside is open at the bore, while the upper
    // face stops at the foot of the boss. The outline and the four holes stay the same.
    rings.back() = Circle({}, kBossRadius);
    ioBody.AddLevel(rings, kPlateHeight);

    ioBody.AddWall(outline, 0, outline, kPlateHeight);
    // The rounded corners need outline edges too. Only the two corners that face sideways to the
    // eye have one, and HoleTowards finds them from the same angle.
    for (const double angle : {kAzimuth - VUXPIBY2, kAzimuth + VUXPIBY2}) {
        ioBody.AddUprightEdge(OnCircle(HoleTowards(angle), kCornerRadius, angle), 0, kPlateHeight);
    }
}

// Goes up the outside, over the chamfer and down the inside to z = 0. The edges at the boss's foot
// and at the bore's lower end come from the levels in AddPlate.
void AddBoss(Body& ioBody) {
    constexpr float kShoulder = kHeight - kChamfer;
    constexpr float kSeatFloor = kHeight - kSeatDepth;
    const Ring rim = Circle({}, kBossRadius - kChamfer);
    ioBody.AddCylinder({}, kBossRadius, kPlateHeight, kShoulder);
    // No level face lies at the shoulder, so its edge has to be added separately.
    ioBody.AddEdge(Circle({}, kBossRadius), kShoulder);
    ioBody.AddWall(Circle({}, kBossRadius), kShoulder, rim, kHeight);
    ioBody.AddLevel({rim, Circle({}, kSeatRadius)}, kHeight);
    ioBody.AddCylinder({}, kSeatRadius, kSeatFloor, kHeight);
    ioBody.AddLevel({Circle({}, kSeatRadius), Circle({}, kBoreRadius)}, kSeatFloor);
    ioBody.AddCylinder({}, kBoreRadius, 0, kSeatFloor);
}

/// The image of a viewer that nothing else holds.
class SolidImage : public VUXPrintViewerImageBase {
public:
    // The base is constructed before the member, so it gets the pointer while iViewer still holds
    // the viewer. Moving the reference into the member keeps the viewer alive once CreateSolid has
    // returned.
    explicit SolidImage(VUXRef<VUXViz3DViewer> iViewer)
        : VUXPrintViewerImageBase(iViewer.Get(), kImageModeWireframe, 0), _ownedViewer(std::move(iViewer)) {}

private:
    VUXRef<VUXViz3DViewer> _ownedViewer;
};

}  // namespace

VUXRef<VUXPrintImage> CreateSolid() {
    Body body;
    AddPlate(body);
    AddBoss(body);

    const auto viewer = VUXMakeRef<VUXViz3DViewer>(800.0f, 600.0f);
    VUX3DViewpoint& camera = viewer->GetMain3DViewpoint();
    camera.AddRep(body.GetRep());
    const VUXMathPoint target(0, 0, kPlateHeight);
    // The horizontal part has length 1, so a height of tan(32°), about 0.62, gives the elevation.
    // The vector is therefore longer than 1, and the eye ends up about 236 from the target.
    const VUXMathVector towardsEye(std::cos(kAzimuth), std::sin(kAzimuth), std::tan(kElevation));
    camera.LookAt(target + towardsEye * 200, target, {0, 0, 1});
    camera.SetZoom(1 / kHalfViewHeight);

    const auto image = VUXMakeRef<SolidImage>(viewer);
    image->SetDescription("Bearing flange");
    return image;
}

}  // namespace sample
