// Native arcs, ellipses and chords.

#include "drivers/gdi/GdiSupport.h"
#include "drivers/gdi/VUXPrintGDIGenerator.h"
#include "host/math/VUXMathConstants.h"

using namespace vuxprt;

namespace {

constexpr double kWholeTolerance = 1e-4;  // Radians.

// GDI takes an arc's ends as whole units, so on a smaller or shorter arc they may meet and give the whole ellipse.
constexpr float kSmallestRadius = 0.1f;  // Millimetres.
constexpr double kShortestSweep = VUXPI / 10;

/// An upright ellipse in device units.
struct UprightEllipse {
    float x, y, xRadius, yRadius;

    POINT At(double iAngle) const {
        return {NearestUnits(std::cos(iAngle) * xRadius + x), NearestUnits(std::sin(iAngle) * yRadius + y)};
    }

    /// iDraw is Arc or Chord. GDI counts "counter-clockwise" with y downwards, so the end comes first.
    void Draw(decltype(&Arc) iDraw, HDC iDC, float iStart, float iEnd) const {
        const bool isWhole = std::abs(std::fmod(static_cast<double>(iEnd - iStart), VUX2PI)) < kWholeTolerance;
        const POINT end = At(isWhole ? iStart + VUX2PI : iEnd);
        const POINT start = isWhole ? end : At(iStart);
        iDraw(iDC, NearestUnits(x - xRadius), NearestUnits(y + yRadius), NearestUnits(x + xRadius),
              NearestUnits(y - yRadius), end.x, end.y, start.x, start.y);
    }
};

/// Turns the world about a point, which becomes its origin, for as long as it lives.
class ScopedTurn {
public:
    ScopedTurn(HDC iDC, float iAngle, float iX, float iY) : _dc(iDC) {
        GetWorldTransform(_dc, &_saved);
        const float cosine = std::cos(iAngle);
        const float sine = std::sin(iAngle);
        const XFORM turn = {cosine, sine, -sine, cosine, iX, iY};
        ModifyWorldTransform(_dc, &turn, MWT_RIGHTMULTIPLY);
    }
    ScopedTurn(const ScopedTurn&) = delete;
    ScopedTurn& operator=(const ScopedTurn&) = delete;
    ~ScopedTurn() { SetWorldTransform(_dc, &_saved); }

private:
    HDC _dc;
    XFORM _saved = {};
};

}  // namespace

bool VUXPrintGDIGenerator::CanDrawArcNatively(float iRadius1, float iRadius2, float iSweep, float iTilt) const {
    if (_strokeType != kLineTypeSolid || _mapMode == MM_ANISOTROPIC || _mapMode == MM_LOMETRIC) return false;
    if (iTilt != 0.0f && !_hasAdvancedGraphics) return false;
    if (_target == Target::kDevice && (iTilt != 0.0f || GetRotation() != 0)) return false;
    return iRadius1 >= kSmallestRadius && iRadius2 >= kSmallestRadius && iSweep >= kShortestSweep;
}

void VUXPrintGDIGenerator::DrvDrawArcEllipse(float iX, float iY, float iRadius1, float iRadius2, float iStart,
                                             float iEnd, float iTilt, int iFill) {
    if (!_dc || iRadius1 < 0.0f || iRadius2 < 0.0f) return;
    if (IsEmulatingClosedFigure() || !CanDrawArcNatively(iRadius1, iRadius2, iEnd - iStart, iTilt))
        return VUXPrintFileGenerator::DrvDrawArcEllipse(iX, iY, iRadius1, iRadius2, iStart, iEnd, iTilt, iFill);

    FlushPath();
    const HDC dc = GetDC();
    const float units = _unitsPerMillimetre;
    UprightEllipse ellipse = {units * iX, units * iY, units * iRadius1, units * iRadius2};
    std::optional<ScopedTurn> turn;
    if (iTilt != 0.0f) {
        turn.emplace(dc, iTilt, ellipse.x, ellipse.y);
        ellipse.x = ellipse.y = 0.0f;
    }

    UpdatePen();
    if (!iFill) {
        const ScopedSelection hollow(dc, GetStockObject(NULL_BRUSH));
        return ellipse.Draw(Arc, dc, iStart, iEnd);
    }
    UpdateBrush();
    if (_penState.color == _brushState.color) return ellipse.Draw(Chord, dc, iStart, iEnd);

    // A chord is always outlined, and the outline has to look like part of the fill.
    if (const auto outline = MakePen(_brushState.color, FloorUnits(_penState.width * units))) {
        const ScopedSelection selection(dc, outline->m_hObject);
        ellipse.Draw(Chord, dc, iStart, iEnd);
    }
}
