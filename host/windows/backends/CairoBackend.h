#pragma once

#include <optional>

#include "host/canvas/drawing/CairoPointers.h"
#include "host/windows/backends/Backend.h"

namespace vuxhost {

/// Paints on a Cairo surface. Outside Open and Close it draws nothing.
class CairoBackend : public Backend {
public:
    void Stroke(const DrawingState& iState, const Path& iPath, bool iBracketed) override;
    void Fill(const DrawingState& iState, const Polygons& iPolygons) override;
    void DrawArc(const DrawingState& iState, const EllipticArc& iArc) override;
    void DrawPicture(const DrawingState& iState, const Blit& iBlit) override;
    void DrawText(const DrawingState& iState, const TextRun& iRun) override;

protected:
    enum class Output { kPixels, kVectors };

    explicit CairoBackend(Output iOutput) : _output(iOutput) {}

    /// iToSurface maps device pixels to the surface; nothing is painted outside iReach, given in device pixels.
    void Open(cairo_surface_t* iSurface, const Affine& iToSurface, const DeviceBox& iReach);

    /// False when something could not be painted.
    bool Close();

private:
    /// All that decides how a path is stroked.
    struct StrokeStyle {
        COLORREF color;
        DWORD flags;
        double width;  ///< On the surface.
        double miterLimit;
        bool operator==(const StrokeStyle&) const = default;
    };

    StrokeStyle StrokeStyleOf(const DrawingState& iState) const;
    void StrokeCurrentPath(const StrokeStyle& iStyle);
    void StrokePending();

    /// Brings the clip up to date; false when nothing can be seen.
    bool Prepare(const DrawingState& iState);
    bool PrepareAfterStrokes(const DrawingState& iState);

    /// Fills the current path if asked to, outlines it and forgets it.
    void PaintCurrentPath(const DrawingState& iState, bool iFills);
    void UseBrush(const DrawingState& iState);
    void PaintTile(const DrawingState& iState, const Blit& iBlit, const Affine& iPlacement, const RECT& iTile);

    const Output _output;
    CairoPtr<cairo_t> _cairo;
    Affine _toSurface;
    DeviceBox _reach;
    std::optional<DeviceBox> _clip;

    /// Most of the cost of a short stroke is the operation itself. Pens are opaque, so on a vector surface
    /// consecutive strokes of one style wait in Cairo's path and are painted as one.
    std::optional<StrokeStyle> _pendingStyle;
    std::size_t _pendingPoints = 0;
};

}  // namespace vuxhost
