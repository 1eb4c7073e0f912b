#pragma once

#include <memory>
#include <optional>

#include "host/windows/gdi/DrawingObjects.h"
#include "host/windows/gdi/Mapping.h"

namespace vuxhost {

/// Everything about a device context that decides how a shape comes out.
struct DrawingState {
    Mapping mapping;
    Affine toDevice;  ///< Follows the mapping.
    std::optional<DeviceBox> clip;

    std::shared_ptr<Pen> pen = Stock<Pen>(BLACK_PEN);
    std::shared_ptr<Brush> brush = Stock<Brush>(WHITE_BRUSH);
    std::shared_ptr<Font> font = Stock<Font>(SYSTEM_FONT);

    int graphicsMode = GM_COMPATIBLE;
    int arcDirection = AD_COUNTERCLOCKWISE;
    int fillMode = ALTERNATE;
    int backgroundMode = OPAQUE;
    int stretchMode = BLACKONWHITE;
    FLOAT miterLimit = 10;
    POINT brushOrigin = {0, 0};

    COLORREF textColor = 0;
    UINT textAlignment = TA_LEFT | TA_TOP;
    int characterExtra = 0;

    /// The width of the pen in device pixels.
    double PenWidth() const { return std::max(pen->width * toDevice.MeanScale(), 1.0); }
};

}  // namespace vuxhost
