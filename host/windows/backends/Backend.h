#pragma once

#include <memory>

#include "host/windows/gdi/DrawingState.h"
#include "host/windows/gdi/Shapes.h"

namespace vuxhost {

/// Where the drawing of a device context goes. This base lets it go nowhere, as the screen and information contexts do.
class Backend {
public:
    Backend() = default;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    virtual ~Backend() = default;

    /// iBracketed tells a path that was built with BeginPath from a single figure.
    virtual void Stroke(const DrawingState&, const Path&, bool /*iBracketed*/) {}
    virtual void Fill(const DrawingState&, const Polygons&) {}
    virtual void DrawArc(const DrawingState&, const EllipticArc&) {}
    virtual void DrawPicture(const DrawingState&, const Blit&) {}
    virtual void DrawText(const DrawingState&, const TextRun&) {}

    /// For a back end that records how the clip came about; the state always holds the result.
    virtual void ClipRemoved() {}
    virtual void ClipIntersected(const DrawingState&, const RECT&) {}

    /// False unless this back end paints bitmaps.
    virtual bool PaintOn(const std::shared_ptr<Bitmap>&) { return false; }
};

}  // namespace vuxhost
