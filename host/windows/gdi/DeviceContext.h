#pragma once

#include <memory>

#include "host/windows/backends/Backend.h"
#include "host/windows/gdi/DrawingState.h"
#include "host/windows/gdi/Shapes.h"

namespace vuxhost {

/// What an HDC stands for.
struct DeviceContext final : HandleObject {
    enum class Bracket { kNone, kOpen, kClosed };

    DeviceMetrics metrics;
    DrawingState state;
    std::shared_ptr<Bitmap> bitmap;  ///< Of a memory context.

    POINT position = {0, 0};
    Path path;
    Bracket bracket = Bracket::kNone;
    bool figureIsOpen = false;  ///< The path ends at the position, so a line continues it.

    std::unique_ptr<Backend> backend;
};

HDC OpenContext(const DeviceMetrics& iMetrics, std::unique_ptr<Backend> iBackend);

/// The back end of a context, if it is a T.
template <class T>
T* FindBackend(HDC iDC) {
    const auto* const dc = Find<DeviceContext>(iDC);
    return dc ? dynamic_cast<T*>(dc->backend.get()) : nullptr;
}

}  // namespace vuxhost
