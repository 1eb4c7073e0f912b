#pragma once

#include <memory>

#include "host/kernel/VUXUnicodeString.h"
#include "scene/primitives/VUXPrintPrimitive.h"

class VUXPrintArcPrimitive;
class VUXPrintBitmapPrimitive;
class VUXPrintGenerator;
class VUXPrintMarkerPrimitive;
class VUXPrintNurbsPrimitive;
class VUXPrintParameters;
class VUXPrintPolyBezierPrimitive;
class VUXPrintPolygonPrimitive;
class VUXPrintPolylinePrimitive;
class VUXPrintTextPrimitive;

namespace vuxprt {

/// Turns the primitives of one flush, which outlive it, into generator calls. A group that is open at the end stays
/// open.
class PrimitivePainter {
public:
    PrimitivePainter(VUXPrintGenerator& ioGenerator, const VUXPrintParameters& iParameters)
        : _generator(ioGenerator), _parameters(iParameters) {}

    /// Draws the primitive in its scissor, group and layer, and then lets go of its bulky data.
    void Paint(VUXPrintPrimitive& ioPrimitive, int iLayer);

private:
    void BeginScissor(const VUXPrt2DfPolygonsSpaceSubdivision& iScissor);
    void EnterGroupOf(const VUXPrintPrimitive& iPrimitive);
    void SelectColor(Rgb iColor);
    void SelectLineAttributes(const VUXPrintPrimitive& iPrimitive);
    void SelectTextAttributes(const VUXPrintTextPrimitive& iText);
    void FillWithTexture(const VUXPrintPolygonPrimitive& iPolygon);
    void FillWithColor(const VUXPrintPolygonPrimitive& iPolygon);

    void DrawByKind(VUXPrintPrimitive& ioPrimitive);
    void Draw(VUXPrintPolygonPrimitive& ioPolygon);
    void Draw(const VUXPrintTextPrimitive& iText);
    void Draw(VUXPrintBitmapPrimitive& ioBitmap);
    void Draw(VUXPrintPolylinePrimitive& ioPolyline);
    void Draw(const VUXPrintMarkerPrimitive& iMarker);
    void Draw(const VUXPrintArcPrimitive& iArc);
    void Draw(const VUXPrintPolyBezierPrimitive& iCurve);
    void Draw(const VUXPrintNurbsPrimitive& iCurve);

    VUXPrintGenerator& _generator;
    const VUXPrintParameters& _parameters;
    VUXUnicodeString _openGroup;
    const VUXPrt2DfPolygonsSpaceSubdivision* _lastScissor = nullptr;
    std::unique_ptr<float[]> _lastScissorTable;
};

}  // namespace vuxprt
