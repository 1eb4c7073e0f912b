// Bitmaps and their transfers.

#include "host/windows/Gdi.h"
#include "host/windows/gdi/DeviceContext.h"
#include "host/windows/system/PrintQueue.h"

using namespace vuxhost;

namespace {

// Creates 32-bit bitmaps, copies whole pictures into and out of them, and hands whole pictures to
// the backend of a device context for drawing. Layouts that a caller describes are read by
// DibView::Of; pixels then move by CopyPixels or by DrawPicture. A transfer takes a picture
// entire: a part of the source, or fewer rows than it has, is answered with failure.
// TransparentBlt and AlphaBlend differ in the Blit that they pass to BlitFrom, which fills in the
// picture.
constexpr int kDeviceDepth = 32;

bool IsWholePicture(const DibView& iPicture, int iX, int iY, int iWidth, int iHeight) {
    return iX == 0 && iY == 0 && iWidth == iPicture.width && iHeight == iPicture.height;
}

/// Whether all rows can be copied from iSource to iTarget.
bool CanCopy(const DibView& iSource, const DibView& iTarget, UINT iFirstRow, UINT iRowCount) {
    // A row count beyond the height passes, so a picture of 10 rows accepts 12 but not 9.
    return iTarget.bitsPerPixel != 1 && iTarget.width == iSource.width && iTarget.height == iSource.height &&
           iFirstRow == 0 && iRowCount >= static_cast<UINT>(iSource.height);
}

/// Completes iBlit with the bitmap of iSource and draws it.
BOOL BlitFrom(HDC iDC, Blit iBlit, HDC iSource, const RECT& iPart) {
    const auto* const dc = Find<DeviceContext>(iDC);
    const auto* const source = Find<DeviceContext>(iSource);
    if (!dc || !source || !source->bitmap || iBlit.size.cx < 0 || iBlit.size.cy < 0) return FALSE;
    iBlit.picture = source->bitmap->view;
    // iPart holds x, y, width and height, not four edges, so right and bottom are compared with
    // the size of the picture.
    if (!IsWholePicture(iBlit.picture, iPart.left, iPart.top, iPart.right, iPart.bottom)) return FALSE;
    dc->backend->DrawPicture(dc->state, iBlit);
    return TRUE;
}

}  // namespace

HBITMAP CreateCompatibleBitmap(HDC iDC, int iWidth, int iHeight) {
    if (!Find<DeviceContext>(iDC) || iWidth < 1 || iHeight < 1) return nullptr;
    const BITMAPINFO info = {DibView{iWidth, iHeight, kDeviceDepth, false}.Header(), {}};
    const HBITMAP handle = CreateDIBSection(iDC, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
    // Each byte becomes 0xFF, the fourth of a pixel included, so the bitmap starts out white
    // instead of zeroed.
    if (auto* const bitmap = Find<Bitmap>(handle)) std::ranges::fill(bitmap->bits, BYTE{0xFF});
    return handle;
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* iInfo, UINT, void** oBits, HANDLE iSection, DWORD) {
    // Cleared first, so that a failing exit leaves the caller with null and not with a stale
    // pointer.
    if (oBits) *oBits = nullptr;
    const auto layout = DibView::Of(iInfo, nullptr);
    if (!layout || layout->bitsPerPixel != kDeviceDepth || iSection) return nullptr;
    auto bitmap = std::make_shared<Bitmap>(*layout);
    // The caller writes straight into the vector, so bits must not be resized while the bitmap
    // lives. The move below hands over the shared pointer and leaves the pixels where they are.
    if (oBits) *oBits = bitmap->bits.data();
    return static_cast<HBITMAP>(OpenHandle(std::move(bitmap)));
}

int SetDIBits(HDC, HBITMAP iBitmap, UINT iFirstRow, UINT iRowCount, const void* iBits, const BITMAPINFO* iInfo, UINT) {
    auto* const bitmap = Find<Bitmap>(iBitmap);
    const auto source = DibView::Of(iInfo, iBits);
    if (!bitmap || !source || !iBits || !CanCopy(*source, bitmap->view, iFirstRow, iRowCount)) return 0;
    CopyPixels(*source, bitmap->view, bitmap->bits.data());
    // The answer is the height of the picture, not iRowCount, which may be larger.
    return source->height;
}

int GetDIBits(HDC, HBITMAP iBitmap, UINT iFirstRow, UINT iRowCount, LPVOID oBits, BITMAPINFO* ioInfo, UINT) {
    const auto* const bitmap = Find<Bitmap>(iBitmap);
    if (!bitmap || !ioInfo || Fails(WindowsCall::kGetDIBits)) return 0;
    const DibView& source = bitmap->view;
    BITMAPINFOHEADER& header = ioInfo->bmiHeader;
    // Without a buffer, a zero biBitCount asks for the layout of the bitmap. A caller that has
    // filled in the header skips this step and gets just biSizeImage for the layout it described.
    if (!oBits && header.biBitCount == 0) {
        // biSize tells which header structure the caller has, so it must survive the overwriting
        // of the header.
        const DWORD headerSize = header.biSize;
        header = DibView{source.width, source.height, kDeviceDepth}.Header();
        header.biSize = headerSize;
    }
    const auto target = DibView::Of(ioInfo, nullptr);
    // The rows matter only when there is a buffer to fill; a query may name any range.
    if (!target || (oBits && !CanCopy(source, *target, iFirstRow, iRowCount))) return 0;
    header.biSizeImage = static_cast<DWORD>(target->ByteCount());
    if (oBits) CopyPixels(source, *target, static_cast<BYTE*>(oBits));
    return source.height;
}

int StretchDIBits(HDC iDC, int iX, int iY, int iWidth, int iHeight, int iSourceX, int iSourceY, int iSourceWidth,
                  int iSourceHeight, const void* iBits, const BITMAPINFO* iInfo, UINT iUsage, DWORD iOperation) {
    const auto* const dc = Find<DeviceContext>(iDC);
    const auto picture = DibView::Of(iInfo, iBits);
    if (!dc || !picture || !iBits || iUsage != DIB_RGB_COLORS || iOperation != SRCCOPY ||
        !IsWholePicture(*picture, iSourceX, iSourceY, iSourceWidth, iSourceHeight))
        return 0;
    dc->backend->DrawPicture(dc->state, {Blit::Kind::kStretch, {iX, iY}, {iWidth, iHeight}, *picture});
    return picture->height;
}

BOOL TransparentBlt(HDC iDC, int iX, int iY, int iWidth, int iHeight, HDC iSource, int iSourceX, int iSourceY,
                    int iSourceWidth, int iSourceHeight, UINT iKeyColor) {
    return BlitFrom(iDC, {Blit::Kind::kKeyed, {iX, iY}, {iWidth, iHeight}, {}, iKeyColor}, iSource,
                    {iSourceX, iSourceY, iSourceWidth, iSourceHeight});
}

BOOL AlphaBlend(HDC iDC, int iX, int iY, int iWidth, int iHeight, HDC iSource, int iSourceX, int iSourceY,
                int iSourceWidth, int iSourceHeight, BLENDFUNCTION iBlend) {
    // The initialisers go by position: the empty braces leave the picture to BlitFrom, and the 0
    // fills the place of the key colour.
    return BlitFrom(iDC, {Blit::Kind::kBlend, {iX, iY}, {iWidth, iHeight}, {}, 0, iBlend}, iSource,
                    {iSourceX, iSourceY, iSourceWidth, iSourceHeight});
}
