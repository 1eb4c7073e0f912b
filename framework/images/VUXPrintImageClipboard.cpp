// Printing an image on a device context, and into the formats of the clipboard.

#include <algorithm>
#include <utility>

#include "drivers/gdi/GdiSupport.h"
#include "drivers/gdi/ScreenContext.h"
#include "drivers/gdi/VUXPrintEMFGenerator.h"
#include "framework/images/VUXPrintImage.h"
#include "framework/images/VUXPrintPixelImage.h"
#include "host/kernel/VUXEnvironment.h"

using namespace vuxprt;

namespace {

constexpr float kDefaultLongerSide = 200.0f;  // Millimetres.

/// Lends a caller's device context to the class library.
class BorrowedContext : public CDC {
public:
    // Attach only records the handle, which stays the property of the caller.
    explicit BorrowedContext(HDC iDC) { Attach(iDC); }
    // Without Detach the destructor of CDC would delete a device context that belongs to the
    // caller.
    ~BorrowedContext() override { Detach(); }
};

/// A block of global memory that is freed unless it is handed over. It is locked while Data is in use.
class GlobalBlock {
public:
    // GHND gives movable memory filled with zeros, so a header field that nobody sets reads as 0.
    // The handle is initialised before the pointer because the members are declared in that order.
    explicit GlobalBlock(std::size_t iSize)
        : _handle(GlobalAlloc(GHND | GMEM_SHARE, iSize)), _data(GlobalLock(_handle)) {}
    // Two owners of one handle would free it twice.
    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;
    ~GlobalBlock() {
        // HandOver drops the lock first, since the block is locked for its whole life here.
        if (_handle) GlobalFree(HandOver());
    }

    /// Null when there was no memory.
    template <class T>
    T* Data() const {
        return static_cast<T*>(_data);
    }

    // The lock is given up because the block may move, so pointers taken from Data earlier are
    // stale afterwards. When there is no memory to grow, the old block stays valid, is locked
    // again and is still freed by the destructor.
    bool Resize(std::size_t iSize) {
        GlobalUnlock(_handle);
        const HGLOBAL resized = GlobalReAlloc(_handle, iSize, GHND);
        if (resized) _handle = resized;
        _data = GlobalLock(_handle);
        return resized && _data;
    }

    // Clears the handle, so that the destructor leaves the block to its new owner. Pointers from
    // Data must not be used after this.
    HGLOBAL HandOver() {
        GlobalUnlock(_handle);
        return std::exchange(_handle, nullptr);
    }

private:
    HGLOBAL _handle;
    void* _data;
};

/// An image on paper of its own size, enlarged by a factor.
struct Rendering {
    // Held by reference, so the image has to outlive the rendering.
    VUXPrintImage& image;
    VUXPrintParameters parameters;
    float width;  ///< Millimetres.
    float height;

    /// Draws on a window of tenths of a millimetre with y upwards.
    void Draw(HDC iDC, int iWindowWidth, int iWindowHeight) const {
        // The extents count only in a scalable mapping mode, which callers set before Draw. With a
        // window height of 1000, the negative extent and the origin at 1000 put y = 1000 on the
        // top edge and y = 0 on the bottom one.
        SetWindowExtEx(iDC, iWindowWidth, VUXToInt(-static_cast<double>(iWindowHeight)), nullptr);
        SetWindowOrgEx(iDC, 0, iWindowHeight, nullptr);
        image.Print(iDC, parameters, MM_ANISOTROPIC);
    }
};

/// Nothing when the image has no size to derive a factor from.
std::optional<Rendering> PlanRendering(VUXPrintImage& ioImage, float iFactor) {
    float width = 0.0f, height = 0.0f;
    ioImage.GetSize(width, height);
    // An image of 100 by 50 mm gives min(2, 4) = 2 and so becomes 200 by 100 mm. One side of 0
    // yields infinity and leaves the choice to the other; two of them leave infinity, which the
    // next line turns away.
    const float factor = iFactor <= 0.0f ? std::min(kDefaultLongerSide / width, kDefaultLongerSide / height) : iFactor;
    if (!std::isfinite(factor)) return std::nullopt;

    Rendering rendering = {ioImage, {}, width * factor, height * factor};
    rendering.parameters.SetMargins(0, 0, 0, 0);
    rendering.parameters.SetPosition(0, 0);
    rendering.parameters.SetWhitePixel(1);
    // Form and scale carry the same factor, so the enlarged drawing matches its enlarged paper.
    rendering.parameters.GetCurrentForm().SetSize(rendering.width, rendering.height, kUnitMillimetre);
    rendering.parameters.SetScale(factor);
    return rendering;
}

/// A pixel image keeps its pixels; anything else gets those that it would cover on the screen.
SIZE BitmapSize(const Rendering& iRendering, HDC iScreen) {
    // The factor has no influence on the pixel count here.
    if (auto* const pixelImage = dynamic_cast<VUXPrintPixelImage*>(&iRendering.image)) {
        // GetVUXPixelImage adds a reference for its caller, which VUXAdopt takes over.
        if (const auto pixels = VUXAdopt(pixelImage->GetVUXPixelImage()))
            return {pixels->GetWidth(), pixels->GetHeight()};
    }
    // Pixels per millimetre come from the screen: 200 mm on a screen of 1920 pixels and 480 mm
    // give 800 pixels. Multiplying the float first avoids an integer division.
    return {FloorUnits(iRendering.width * GetDeviceCaps(iScreen, HORZRES) / GetDeviceCaps(iScreen, HORZSIZE)),
            FloorUnits(iRendering.height * GetDeviceCaps(iScreen, VERTRES) / GetDeviceCaps(iScreen, VERTSIZE))};
}

HBITMAP RenderBitmap(const Rendering& iRendering) {
    const ScreenContext screen;
    CDC memory;
    if (!memory.Attach(CreateCompatibleDC(screen.Get()))) return nullptr;
    const SIZE size = BitmapSize(iRendering, screen.Get());
    // Made for the screen, not for the memory context, which starts out with a monochrome bitmap
    // and would pass that format on.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen.Get(), size.cx, size.cy);
    if (!bitmap) return nullptr;

    // Declared after the memory context, so it is destroyed before that context is.
    const ScopedSelection selection(memory.m_hDC, bitmap);
    memory.SetMapMode(MM_ANISOTROPIC);
    SetViewportExtEx(memory.m_hDC, size.cx, size.cy, nullptr);
    // The window is in tenths of a millimetre and the viewport in pixels, so 200 mm are 2000 units
    // spread over the full bitmap width.
    iRendering.Draw(memory.m_hDC, FloorUnits(iRendering.width * 10.0f), FloorUnits(iRendering.height * 10.0f));
    return bitmap;
}

HGLOBAL RenderDib(const Rendering& iRendering) {
    const HBITMAP bitmap = RenderBitmap(iRendering);
    const auto owner = Wrap<CBitmap>(bitmap);
    GlobalBlock block(sizeof(BITMAPINFO));
    if (!owner || !block.Data<BITMAPINFO>()) return nullptr;

    // The header claims its one colour as part of itself, which is how readers find the bits after both.
    const ScreenContext screen;
    block.Data<BITMAPINFO>()->bmiHeader.biSize = sizeof(BITMAPINFO);
    // With no buffer and a bit count still 0, GetDIBits only fills in the header, including the
    // size of the bits.
    if (!GetDIBits(screen.Get(), bitmap, 0, 0, nullptr, block.Data<BITMAPINFO>(), DIB_RGB_COLORS)) return nullptr;
    // Copied out because Resize may move the block.
    const BITMAPINFOHEADER header = block.Data<BITMAPINFO>()->bmiHeader;
    if (!block.Resize(sizeof(BITMAPINFO) + header.biSizeImage)) return nullptr;
    // The bits go directly behind the structure, into the biSizeImage bytes that Resize added.
    if (!GetDIBits(screen.Get(), bitmap, 0, header.biHeight, block.Data<BYTE>() + sizeof(BITMAPINFO),
                   block.Data<BITMAPINFO>(), DIB_RGB_COLORS))
        return nullptr;
    return block.HandOver();
}

HGLOBAL RenderPicture(const Rendering& iRendering) {
    GlobalBlock block(sizeof(METAFILEPICT));
    auto* const picture = block.Data<METAFILEPICT>();
    CMetaFileDC metafile;
    if (!picture || !metafile.Attach(CreateMetaFileW(nullptr))) return nullptr;

    picture->mm = MM_ANISOTROPIC;
    // The extents are hundredths of a millimetre: 200 mm become 20000, and dividing by 10 gives
    // the 2000 window units that Draw expects.
    picture->xExt = VUXToInt(iRendering.width * 100.0f);
    picture->yExt = VUXToInt(iRendering.height * 100.0f);
    metafile.SetMapMode(MM_ANISOTROPIC);
    iRendering.Draw(metafile.m_hDC, picture->xExt / 10, picture->yExt / 10);
    // Closing ends the recording and yields the handle. It must be stored before HandOver unlocks
    // the block.
    picture->hMF = metafile.Close();
    return block.HandOver();
}

HENHMETAFILE RenderEnhancedMetafile(VUXPrintImage& ioImage) {
    const int mode = VUXGetOperatingSystem() == VUXWindowsNT ? MM_HIMETRIC : MM_LOMETRIC;
    CMetaFileDC metafile;
    if (!metafile.Attach(CreateUprightMetafile(nullptr, "", mode))) return nullptr;
    ioImage.Print(metafile.m_hDC, mode);
    return metafile.CloseEnhanced();
}

}  // namespace

int VUXPrintImage::Print(HDC iContext, const VUXPrintParameters& iParameters, int iMode) {
    if (!iContext) return 0;
    BorrowedContext context(iContext);
    const auto generator = VUXMakeRef<VUXPrintGDIGenerator>(_isRenderingMetafilePicture ? "GDI_CP" : "GDI");
    generator->SetDC(&context, iMode);
    // Must come before SetDrawingSize, as both sides are 0 until someone has asked for them.
    FillCachedSize();
    generator->SetDrawingSize(_width, _height);

    VUXPrintParameters parameters = iParameters;
    parameters.SetBannerImageDescription(GetDescription());
    return Decode(generator.Get(), parameters);
}

int VUXPrintImage::Print(HDC iContext, int iMode) {
    VUXPrintParameters parameters;
    parameters.SetMargins(0, 0, 0, 0);
    FillCachedSize();
    parameters.GetCurrentForm().SetSize(_width, _height, kUnitMillimetre);
    parameters.SetMapToPaper(kMapFitToPaper);
    return Print(iContext, parameters, iMode);
}

void* VUXPrintImage::RenderFormat(unsigned short iFormat, float iFactor) {
    // A picture rendered earlier leaves the flag set, and the other formats need the plain
    // generator.
    _isRenderingMetafilePicture = false;
    const std::optional<Rendering> rendering = PlanRendering(*this, iFactor);
    // Answered before the check of the rendering, because this format uses the image's natural
    // size and ignores the factor.
    if (iFormat == CF_ENHMETAFILE) return RenderEnhancedMetafile(*this);
    if (!rendering) return nullptr;
    switch (iFormat) {
        case CF_BITMAP:
            return RenderBitmap(*rendering);
        case CF_DIB:
            return RenderDib(*rendering);
        case CF_METAFILEPICT:
            // Set before drawing, since Draw ends in Print, which picks its generator by this
            // flag.
            _isRenderingMetafilePicture = true;
            return RenderPicture(*rendering);
        default:
            return nullptr;
    }
}

void* VUXPrintImage::RenderToMetaFile(const wchar_t*) { return RenderFormat(CF_METAFILEPICT, 0.0f); }
