#pragma once

#include <memory>
#include <vector>

#include "host/kernel/VUXBaseUnknown.h"

/// The memory of a 2D raster canvas: the bitmap that is shown, and a mask bitmap for pattern tiles and the like.
class VUX2DGSupport : public VUXBaseUnknown {
    VUXDeclareClass;

public:
    enum eBitmapType : int { kCanvasBitmap = 0, kMaskBitmap = 1 };
    enum eSupportType : int { kMemorySupport = 0 };

    virtual void GetSize(int& oWidth, int& oHeight) const = 0;
    /// Erases the pixels.
    virtual void SetSize(int iWidth, int iHeight) = 0;
    /// Back to no size and no pixels.
    virtual void Reset() = 0;
    /// Makes both bitmaps transparent.
    virtual void Clear() = 0;
    /// Straight RGBA, top row first, valid until the next call. Null when the size is empty or too large to hold.
    virtual void* GetUnmultipliedData(eBitmapType iType) = 0;
};

/// The two bitmaps, as a drawing object sees them.
struct VUX2DGDrawingContext;

/// The support of the host's canvas engine. It takes memory only for what is drawn or read.
class VUX2DGSkiaSupport : public VUX2DGSupport {
    VUXDeclareClass;

public:
    VUX2DGSkiaSupport(int iWidth, int iHeight, eSupportType iType = kMemorySupport);

    void GetSize(int& oWidth, int& oHeight) const override;
    void SetSize(int iWidth, int iHeight) override;
    void Reset() override;
    void Clear() override;
    void* GetUnmultipliedData(eBitmapType iType) override;

    std::shared_ptr<VUX2DGDrawingContext> GetDrawingContext() const { return _context; }

private:
    int _width = 0;
    int _height = 0;
    std::shared_ptr<VUX2DGDrawingContext> _context;
    std::vector<unsigned char> _unmultiplied;
};
