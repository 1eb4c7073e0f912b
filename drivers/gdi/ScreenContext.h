#pragma once

#include "host/windows/SystemServices.h"

namespace vuxprt {

/// Borrows the screen's device context for as long as it lives.
class ScreenContext {
public:
    ScreenContext() = default;
    ScreenContext(const ScreenContext&) = delete;
    ScreenContext& operator=(const ScreenContext&) = delete;
    ~ScreenContext() { ReleaseDC(nullptr, _dc); }

    HDC Get() const { return _dc; }

private:
    HDC _dc = GetDC(nullptr);
};

}  // namespace vuxprt
