/*
 * Keeps two bitmaps of one size in a shared context and reads their pixels out as bytes.
 * Construction, Reset and Clear all go through SetSize, which wipes both bitmaps. A size that
 * fails CanHold is still remembered and reported by GetSize, but the bitmaps then get no size and
 * reads return null.
 */
#include "host/canvas/drawing/VUX2DGSkiaSupport.h"

#include "host/canvas/drawing/CanvasBitmap.h"

namespace {

constexpr int kLongestSide = 32767;
/// A gigabyte of pixels, which holds A0 at 400 DPI.
constexpr long long kMostPixels = 1 << 28;

// 32767 by 8192 passes with 268,427,264 pixels; 32767 by 8193 fails.
bool CanHold(int iWidth, int iHeight) {
    return std::min(iWidth, iHeight) > 0 && std::max(iWidth, iHeight) <= kLongestSide &&
           1LL * iWidth * iHeight <= kMostPixels;
}

}  // namespace

VUXImplementClass(VUX2DGSupport, VUXBaseUnknown);
VUXImplementClass(VUX2DGSkiaSupport, VUX2DGSupport);

VUX2DGSkiaSupport::VUX2DGSkiaSupport(int iWidth, int iHeight, eSupportType)
    : _context(std::make_shared<VUX2DGDrawingContext>()) {
    // The context must exist by now, because SetSize reaches both bitmaps through it.
    VUX2DGSkiaSupport::SetSize(iWidth, iHeight);
}

void VUX2DGSkiaSupport::GetSize(int& oWidth, int& oHeight) const {
    oWidth = _width;
    oHeight = _height;
}

void VUX2DGSkiaSupport::SetSize(int iWidth, int iHeight) {
    _width = iWidth;
    _height = iHeight;
    const bool held = CanHold(iWidth, iHeight);
    for (vuxhost::CanvasBitmap* bitmap : {&_context->canvas, &_context->mask}) {
        bitmap->Erase();
        bitmap->SetSize(held ? iWidth : 0, held ? iHeight : 0);
    }
}

void VUX2DGSkiaSupport::Reset() { SetSize(0, 0); }

void VUX2DGSkiaSupport::Clear() { SetSize(_width, _height); }

void* VUX2DGSkiaSupport::GetUnmultipliedData(eBitmapType iType) {
    const vuxhost::CanvasBitmap& bitmap = iType == kMaskBitmap ? _context->mask : _context->canvas;
    if (bitmap.Box().IsEmpty()) return nullptr;
    // One buffer serves both bitmaps, so reading the mask invalidates a pointer obtained for the
    // canvas.
    _unmultiplied.assign(std::size_t{4} * _width * _height, 0);
    bitmap.Pixels().Read(bitmap.Box(), _unmultiplied.data());
    return _unmultiplied.data();
}
