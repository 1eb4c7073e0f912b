/*
 * Turns closed rings into faces of constant winding number. One operator takes a ring directly;
 * the other gathers vertices and directed bars and chains them into rings when it runs. Both then
 * go through FacesOf, which splits by winding and drops slivers, and AddFace, which writes indexed
 * loops. The first expresses winding by repeating and reversing faces, the second by a number kept
 * beside each face.
 */
#include "host/clipping/VUXPolyBooleans.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "host/clipping/algorithms/AreaCutting.h"

using namespace vuxhost;

namespace {

/// Far below what single precision resolves, and far above the rounding of a crossing.
constexpr double kLeastRelativeWidth = 1e-11;

// An empty box counts as not finite, so a list without points has to be let through separately.
bool IsFinite(RingView iPoints) { return iPoints.empty() || VUXPrt2DBox::Around(iPoints).IsFinite(); }

std::vector<WoundArea> FacesOf(const std::vector<Ring>& iRings, const VUXPolyExactArithmetic& iArithmetic) {
    // With a largest coordinate of 1000 the width is 1e-8: a strip 100 long and 1e-9 wide has area
    // 1e-7, below 1e-8 * 200 = 2e-6, and is dropped.
    const auto isSliver = [width = kLeastRelativeWidth * iArithmetic.GetMaxCoord()](const Ring& iRing) {
        return std::abs(SignedArea(iRing)) <= width * Perimeter(iRing);
    };
    std::vector<WoundArea> faces = SplitByWinding(iRings);
    std::erase_if(faces, [&](const WoundArea& iFace) { return isSliver(iFace.area.front()); });
    // The outlines still here have passed the same test, so only holes can go and the outline
    // stays in front.
    for (WoundArea& face : faces) std::erase_if(face.area, isSliver);
    return faces;
}

void AddFace(VUXPolyPolygon2D& ioPolygon, const Area& iArea) {
    VUXPolyPolygon2D::Face& face = ioPolygon.faces.emplace_back();
    for (const Ring& ring : iArea) {
        VUXPolyPolygon2D::Loop& loop = face.emplace_back();
        for (const VUXMathPoint2D& point : ring) {
            loop.push_back(static_cast<int>(ioPolygon.vertices.size()));
            ioPolygon.vertices.push_back(point);
        }
    }
}

/// Walks the bars until all are used; nothing when a walk ends elsewhere than it began. Where several bars leave a
/// vertex any of them will do, since winding numbers depend on the bars alone.
std::optional<std::vector<Ring>> ChainBars(RingView iVertices, std::vector<std::vector<int>> iBarEnds) {
    std::vector<Ring> rings;
    for (std::size_t start = 0; start < iVertices.size(); ++start) {
        Ring ring;
        std::size_t vertex = start;
        while (!iBarEnds[vertex].empty()) {
            std::vector<int>& ends = iBarEnds[vertex];
            ring.push_back(iVertices[vertex]);
            vertex = ends.back();
            ends.pop_back();
        }
        // Bars 0-1, 1-2 and 2-0 bring the walk back to 0, while 0-1 alone strands it at 1.
        if (vertex != start) return std::nullopt;
        if (!ring.empty()) rings.push_back(std::move(ring));
    }
    return rings;
}

}  // namespace

HRESULT VUXPolyBuildSimplePolygonOper2D::Run(std::span<const VUXMathPoint2D> iRing, VUXPolyPolygon2D& oPolygon) const {
    oPolygon = {};
    if (!IsFinite(iRing)) return E_INVALIDARG;
    for (auto& [area, winding] : FacesOf({Ring(iRing.begin(), iRing.end())}, _arithmetic)) {
        // Holes are reversed with their outline and so still run against it; a winding of -2 gives
        // two clockwise copies.
        if (winding < 0) std::ranges::for_each(area, std::ranges::reverse);
        for (int turn = 0; turn < std::abs(winding); ++turn) AddFace(oPolygon, area);
    }
    return oPolygon.faces.empty() ? E_FAIL : S_OK;
}

int VUXPolyBooleanOper2D::AddVertex(const VUXMathPoint2D& iPoint) {
    _vertices.push_back(iPoint);
    _barEnds.emplace_back();
    return static_cast<int>(_vertices.size()) - 1;
}

HRESULT VUXPolyBooleanOper2D::AddBar(int iFrom, int iTo, int iOperand, int iCount) {
    const auto isVertex = [this](int iIndex) { return iIndex >= 0 && iIndex < std::ssize(_vertices); };
    if (!isVertex(iFrom) || !isVertex(iTo) || iOperand != 0 || iCount < 0) return E_INVALIDARG;
    _barEnds[iFrom].insert(_barEnds[iFrom].end(), iCount, iTo);
    return S_OK;
}

HRESULT VUXPolyBooleanOper2D::Run(int iOperation) {
    if (iOperation != kUnion) return E_NOTIMPL;
    const std::optional<std::vector<Ring>> rings = ChainBars(_vertices, _barEnds);
    // Tested before anything is cleared, so a failed run leaves the former result and its winding
    // numbers in step.
    if (!rings || !IsFinite(_vertices)) return E_FAIL;

    _result = {};
    _windingNumbers.clear();
    for (const auto& [area, winding] : FacesOf(*rings, _arithmetic)) {
        AddFace(_result, area);
        _windingNumbers.push_back(winding);
    }
    return S_OK;
}
