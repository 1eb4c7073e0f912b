/*
 * Creates pens, brushes, fonts and bitmaps, hands them out as GDI handles and selects them into
 * device contexts. The creation functions check their input, build a shared object and register it
 * with OpenHandle; stock objects are built together on first use. SelectObject resolves a handle
 * and stores a shared pointer in the context, so a selected object lives at least as long as the
 * context refers to it.
 */
#include "host/windows/gdi/DrawingObjects.h"

#include <map>
#include <utility>

#include "host/windows/Gdi.h"
#include "host/windows/backends/TypeFace.h"
#include "host/windows/gdi/DeviceContext.h"
#include "host/windows/system/PrintQueue.h"
#include "host/windows/system/WideText.h"

using namespace vuxhost;

namespace {

/// The bitmap that a memory context starts with, which has no index on Windows either.
constexpr int kFirstBitmap = 21;

std::shared_ptr<Pen> MakePen(DWORD iStyle, DWORD iWidth, COLORREF iColor, bool iExtended) {
    auto pen = std::make_shared<Pen>();
    pen->style = iStyle;
    pen->width = iWidth;
    pen->color = iColor;
    pen->extended = iExtended;
    return pen;
}

std::shared_ptr<Brush> MakeBrush(UINT iStyle, COLORREF iColor) {
    auto brush = std::make_shared<Brush>();
    brush->style = iStyle;
    brush->color = iColor;
    return brush;
}

std::shared_ptr<Font> MakeFont(const LOGFONTW& iDescription) {
    auto font = std::make_shared<Font>();
    font->description = iDescription;
    return font;
}

HPEN OpenPen(DWORD iStyle, DWORD iWidth, COLORREF iColor, bool iExtended) {
    const DWORD kind = iStyle & PS_STYLE_MASK;
    // Dashed and other styles are refused before Fails is consulted. Only the style bits are
    // compared; the rest of iStyle, such as caps and joins, is kept in the pen.
    if ((kind != PS_SOLID && kind != PS_NULL) || Fails(WindowsCall::kCreatePen)) return nullptr;
    return static_cast<HPEN>(OpenHandle(MakePen(iStyle, iWidth, iColor, iExtended)));
}

HBRUSH OpenBrush(std::shared_ptr<Brush> iBrush) {
    return Fails(WindowsCall::kCreateBrush) ? nullptr : static_cast<HBRUSH>(OpenHandle(std::move(iBrush)));
}

/// Puts iObject in ioSlot if it is of the slot's kind, and answers what was there.
template <class T>
HGDIOBJ Exchange(std::shared_ptr<T>& ioSlot, const std::shared_ptr<HandleObject>& iObject) {
    auto object = std::dynamic_pointer_cast<T>(iObject);
    // The slot must already hold an object, since the handle of the old one is the answer. An
    // object of another kind leaves the slot as it was.
    return object ? std::exchange(ioSlot, std::move(object))->Handle() : nullptr;
}

}  // namespace

namespace vuxhost {

// Takes a copy of the pixels, so the caller's buffer may go away afterwards. Without any, the
// bitmap starts as all zero bytes. Either way the view is redirected to the bitmap's own storage.
Bitmap::Bitmap(const DibView& iLayout) : bits(iLayout.ByteCount()), view(iLayout) {
    if (iLayout.bits) std::copy_n(iLayout.bits, bits.size(), bits.data());
    view.bits = bits.data();
}

const TypeFace& Font::Face() const {
    // The look-up waits until the font is first measured or drawn and its result is kept, so a
    // later change to description would have no effect on the face.
    if (!_face) _face = std::make_shared<TypeFace>(description);
    return *_face;
}

std::shared_ptr<DrawingObject> StockObject(int iIndex) {
    using Objects = std::map<int, std::shared_ptr<DrawingObject>>;
    // The map is allocated once and never freed, so stock objects outlast the destruction of other
    // statics at exit.
    static const Objects& stock = *[] {
        auto* const objects = new Objects{{WHITE_BRUSH, MakeBrush(BS_SOLID, RGB(255, 255, 255))},
                                          {NULL_BRUSH, MakeBrush(BS_NULL, 0)},
                                          {BLACK_PEN, MakePen(PS_SOLID, 0, 0, false)},
                                          {NULL_PEN, MakePen(PS_NULL, 0, 0, false)},
                                          {SYSTEM_FONT, MakeFont(SystemFont())},
                                          {kFirstBitmap, std::make_shared<Bitmap>(DibView{1, 1, 1})}};
        for (const auto& [index, object] : *objects) {
            object->stockIndex = index;
            OpenHandle(object, true);
        }
        return objects;
    }();
    const auto found = stock.find(iIndex);
    return found == stock.end() ? nullptr : found->second;
}

LOGFONTW SystemFont() {
    LOGFONTW font = {};
    font.lfHeight = -12;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    FillField(font.lfFaceName, ToWide("DejaVu Sans"));
    return font;
}

}  // namespace vuxhost

HPEN CreatePenIndirect(const LOGPEN* iPen) {
    // Only the x of the width counts, and a negative one becomes 0.
    return iPen ? OpenPen(iPen->lopnStyle, std::max(iPen->lopnWidth.x, 0), iPen->lopnColor, false) : nullptr;
}

HPEN ExtCreatePen(DWORD iStyle, DWORD iWidth, const LOGBRUSH* iBrush, DWORD iDashCount, const DWORD*) {
    // Dash lengths are not supported, which is why the last parameter has no name.
    if (!iBrush || iBrush->lbStyle != BS_SOLID || iDashCount != 0) return nullptr;
    // Only a geometric pen keeps its width: a cosmetic one asked for with width 5 gets 0.
    return OpenPen(iStyle, iStyle & PS_GEOMETRIC ? iWidth : 0, iBrush->lbColor, true);
}

HBRUSH CreateSolidBrush(COLORREF iColor) { return OpenBrush(MakeBrush(BS_SOLID, iColor)); }

HBRUSH CreateDIBPatternBrushPt(const void* iPackedDib, UINT iUsage) {
    auto view = DibView::Of(static_cast<const BITMAPINFO*>(iPackedDib), nullptr);
    if (!view || iUsage != DIB_RGB_COLORS) return nullptr;
    // In a packed bitmap the pixels come right after the header and the colours: with a 40-byte
    // header, at byte 48 for 1 bit and at byte 40 for 24 bits. Of has to accept the header, and
    // rule out null, before this address is computed.
    view->bits = static_cast<const BYTE*>(iPackedDib) + static_cast<const BITMAPINFOHEADER*>(iPackedDib)->biSize +
                 view->ColorCount() * sizeof(RGBQUAD);
    auto brush = MakeBrush(BS_DIBPATTERNPT, 0);
    brush->tile = std::make_unique<Bitmap>(*view);
    return OpenBrush(std::move(brush));
}

HFONT CreateFontIndirectW(const LOGFONTW* iFont) {
    return !iFont || Fails(WindowsCall::kCreateFont) ? nullptr : static_cast<HFONT>(OpenHandle(MakeFont(*iFont)));
}

HGDIOBJ GetStockObject(int iIndex) {
    const auto object = StockObject(iIndex);
    return object ? object->Handle() : nullptr;
}

HGDIOBJ SelectObject(HDC iDC, HGDIOBJ iObject) {
    auto* const dc = Find<DeviceContext>(iDC);
    const auto object = ShareHandleObject(iObject);
    if (!dc || !object) return nullptr;
    if (const auto bitmap = std::dynamic_pointer_cast<Bitmap>(object)) {
        // The back end has to accept the bitmap first; if it refuses, the context keeps its
        // current one.
        if (!dc->backend->PaintOn(bitmap)) return nullptr;
        const auto previous = std::exchange(dc->bitmap, bitmap);
        // A context without a bitmap answers the stock one, so that callers still get a handle
        // that tells success from failure.
        return previous ? previous->Handle() : GetStockObject(kFirstBitmap);
    }
    // Each attempt changes its slot only if the kind matches, so at most one of the three takes
    // effect. An object of no matching kind ends in null.
    if (const HGDIOBJ previous = Exchange(dc->state.pen, object)) return previous;
    if (const HGDIOBJ previous = Exchange(dc->state.brush, object)) return previous;
    return Exchange(dc->state.font, object);
}

BOOL DeleteObject(HGDIOBJ iObject) { return Take<DrawingObject>(iObject) != nullptr; }
