#pragma once

#include <memory>
#include <vector>

#include "host/windows/gdi/Dib.h"
#include "host/windows/system/Handles.h"

namespace vuxhost {

class TypeFace;

struct DrawingObject : HandleObject {
    /// The index that GetStockObject knows it by, or -1.
    int stockIndex = -1;
};

struct Pen final : DrawingObject {
    DWORD style = PS_SOLID;
    DWORD width = 0;  ///< Logical units. No line is thinner than one pixel of the device.
    COLORREF color = 0;
    bool extended = false;  ///< Made by ExtCreatePen.

    bool IsNull() const { return (style & PS_STYLE_MASK) == PS_NULL; }
};

/// Pixels with their layout.
struct Bitmap final : DrawingObject {
    /// Zeroed, or a copy of the view's bits when it has some.
    explicit Bitmap(const DibView& iLayout);

    std::vector<BYTE> bits;
    DibView view;
};

struct Brush final : DrawingObject {
    UINT style = BS_SOLID;
    COLORREF color = 0;
    std::unique_ptr<Bitmap> tile;

    bool IsNull() const { return style == BS_NULL; }
};

struct Font final : DrawingObject {
    /// The installed face that comes closest, found on first use.
    const TypeFace& Face() const;

    LOGFONTW description = {};

private:
    mutable std::shared_ptr<TypeFace> _face;
};

/// Null for an unknown index.
std::shared_ptr<DrawingObject> StockObject(int iIndex);

template <class T>
std::shared_ptr<T> Stock(int iIndex) {
    return std::static_pointer_cast<T>(StockObject(iIndex));
}

/// The font of messages, and of a context into which none was selected.
LOGFONTW SystemFont();

}  // namespace vuxhost
