#pragma once

#include "host/windows/backends/CairoBackend.h"

namespace vuxhost {

/// Paints the bitmap of a memory context, shapes without smoothing as GDI does.
class BitmapBackend final : public CairoBackend {
public:
    BitmapBackend() : CairoBackend(Output::kPixels) {}
    ~BitmapBackend() override { Close(); }

    bool PaintOn(const std::shared_ptr<Bitmap>& iBitmap) override;

private:
    std::shared_ptr<Bitmap> _bitmap;
};

}  // namespace vuxhost
