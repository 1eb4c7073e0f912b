// The four ways in which a pixel image reaches a device context.

#include <string>

#include "drivers/gdi/GdiSupport.h"
#include "drivers/gdi/PackedDib.h"
#include "drivers/gdi/ScreenContext.h"
#include "drivers/gdi/VUXPrintGDIGenerator.h"
#include "framework/common/EnvironmentSwitch.h"
#include "framework/common/Units.h"
#include "host/images/VUXImageModifiers.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXTrace.h"

using namespace vuxprt;

namespace {

// The colour that TransparentBlt in DrawKeyed leaves out: a pixel of exactly this value in the
// memory bitmap does not touch the target.
constexpr COLORREF kKeyColor = RGB(0, 0, 0);

constinit const VUXTrace gBitmapTrace("PrtDumpClipboardBitmap");

/// Where an image goes: its lower left corner and its size in device units.
struct Destination {
    HDC dc;
    int x, y, width, height;
};

bool DiscardsAlpha() {
    // The switch is read at the first call and then kept for the life of the process, so a later
    // change of the environment has no effect.
    static const bool discards = IsSwitchSet("VUXPrintGDIDiscardAlpha");
    return discards;
}

void Trace(const VUXPixelImage& iImage) {
    if (!VUXDevelopmentStage() || !gBitmapTrace.IsActive()) return;
    const auto line = [](const char* iLabel, const std::string& iValue) {
        gBitmapTrace.TraPrint(std::string("PrtDumpClipboardBitmap:      ") + iLabel + ": " + iValue + "\n");
    };
    const float xSize = iImage.GetXPixelSize();
    const float ySize = iImage.GetYPixelSize();
    gBitmapTrace.TraPrint("\nPrtDumpClipboardBitmap: Dump DrvDrawBitmap from GDI Generator:\n");
    gBitmapTrace.TraPrint(" PrtDumpClipboardBitmap:     Bits per pixel: " + std::to_string(iImage.GetBitsPerPixel()) +
                          "\n");
    line("Width", std::to_string(iImage.GetWidth()));
    line("Height", std::to_string(iImage.GetHeight()));
    line("X Pixel size", VUXFormatGeneral(xSize));
    line("Y Pixel size", VUXFormatGeneral(ySize));
    // A pixel of 0.254 mm, for instance, gives 25.4 / 0.254 = 100 dots per inch.
    line("DPI width", VUXFormatGeneral(single::kMillimetresPerInch / xSize));
    line("DPI height", VUXFormatGeneral(single::kMillimetresPerInch / ySize));
    line("Width in mm", VUXFormatGeneral(xSize * iImage.GetWidth()));
    line("Height in mm", VUXFormatGeneral(ySize * iImage.GetHeight()) + "\n");
}

void PrepareStretch(HDC iDC, int iMode) {
    // The mode stays set on the device context afterwards. GDI wants the brush origin set again
    // once HALFTONE has been chosen, or brushes come out misaligned, so the second call has to
    // follow the first.
    if (GetStretchBltMode(iDC) != iMode) SetStretchBltMode(iDC, iMode);
    SetBrushOrgEx(iDC, 0, 0, nullptr);
}

void Stretch(const Destination& iTo, int iMode, const VUXPixelImage& iImage, const BITMAPINFO* iInfo,
             const BYTE* iBits) {
    // For a corner at y = 100 and a height of 50, the call below starts at 150 with a height of
    // -50 and so covers 150 down to 100. The sum and the negation are done in double, so they
    // cannot overflow as int arithmetic would. The source rectangle is taken from iImage, which
    // means that iBits must hold a picture of the same pixel size.
    PrepareStretch(iTo.dc, iMode);
    // With y upwards, the top of the picture is at the larger y.
    StretchDIBits(iTo.dc, iTo.x, VUXToInt(static_cast<double>(iTo.y) + iTo.height), iTo.width,
                  VUXToInt(-static_cast<double>(iTo.height)), 0, 0, iImage.GetWidth(), iImage.GetHeight(), iBits, iInfo,
                  DIB_RGB_COLORS, SRCCOPY);
}

void DrawKeyed(const Destination& iTo, const VUXPixelImage& iImage) {
    const auto dib = PackedDib::KeyedOnBlack(iImage);
    if (!dib) return;
    const int width = iImage.GetWidth();
    const int height = iImage.GetHeight();
    CDC memory;
    CBitmap bitmap;
    if (!memory.Attach(CreateCompatibleDC(iTo.dc)) || !bitmap.Attach(CreateCompatibleBitmap(iTo.dc, width, height)))
        return;
    // This has to happen before the selection below: SetDIBits requires that the bitmap is not
    // selected into a device context.
    SetDIBits(memory.m_hDC, static_cast<HBITMAP>(bitmap.m_hObject), 0, height, dib->Bits(), dib->Info(),
              DIB_RGB_COLORS);

    // Declared after the bitmap and the memory context, so it ends before them. GDI does not
    // delete a bitmap that is still selected.
    const ScopedSelection selection(memory.m_hDC, bitmap.m_hObject);
    PrepareStretch(iTo.dc, HALFTONE);
    TransparentBlt(iTo.dc, iTo.x, iTo.y, iTo.width, iTo.height, memory.m_hDC, 0, 0, width, height, kKeyColor);
}

/// From RGBA with the top row first to BGRA with the bottom row first.
void CopyForBlending(const VUXPixelImage& iImage, BYTE* oBits) {
    // The target must hold 4 * width * height bytes. Rows of four-byte pixels are already
    // multiples of four bytes long, as a DIB demands, so no padding is written.
    const std::size_t rowLength = 4 * static_cast<std::size_t>(iImage.GetWidth());
    for (int row = iImage.GetHeight() - 1; row >= 0; --row) {
        const unsigned char* const source = iImage.GetPixelsToRead() + row * rowLength;
        for (std::size_t i = 0; i < rowLength; i += 4) {
            // A pixel with the bytes 10, 20, 30, 255 is written as 30, 20, 10, 255.
            for (const int channel : {2, 1, 0, 3}) *oBits++ = source[i + channel];
        }
    }
}

void DrawBlended(const Destination& iTo, const VUXPixelImage& iImage) {
    const int width = iImage.GetWidth();
    const int height = iImage.GetHeight();
    // Starting the product with a std::size_t keeps it from overflowing int for large images.
    const BITMAPINFO info = {DibHeader(width, height, 32, std::size_t{4} * width * height), {}};
    const ScreenContext screen;
    CDC memory;
    CBitmap section;
    void* bits = nullptr;
    // The memory context is made to match the screen, not the target, which is a metafile on this
    // path. The section owns the memory behind `bits`, so nothing here frees it.
    if (!memory.Attach(CreateCompatibleDC(screen.Get())) ||
        !section.Attach(CreateDIBSection(memory.m_hDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0)))
        return;
    CopyForBlending(iImage, static_cast<BYTE*>(bits));

    const ScopedSelection selection(memory.m_hDC, section.m_hObject);
    // The constant alpha of 255 adds no transparency of its own: only the alpha of each pixel
    // counts.
    AlphaBlend(iTo.dc, iTo.x, iTo.y, iTo.width, iTo.height, memory.m_hDC, 0, 0, width, height,
               {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
}

void DrawBilevel(const Destination& iTo, const VUXPixelImage& iImage) {
    const std::vector<unsigned char> bits = iImage.CreateUncompressedBitmap(1, 1);
    if (bits.empty()) return;
    // BITMAPINFO has room for one palette entry, which is left at zero and is therefore black.
    // `white` must follow it directly to serve as entry 1, so the order of these two members
    // matters.
    struct {
        BITMAPINFO upToBlack;
        RGBQUAD white;
    } info = {{DibHeader(iImage.GetWidth(), iImage.GetHeight(), 1, 0), {}}, {255, 255, 255, 0}};
    info.upToBlack.bmiHeader.biClrUsed = 2;
    // Where the picture shrinks, BLACKONWHITE combines the dropped pixels by AND, so thin black
    // lines survive.
    Stretch(iTo, BLACKONWHITE, iImage, &info.upToBlack, bits.data());
}

VUXRef<VUXPixelImage> Flattened(const VUXPixelImage& iImage, COLORREF iBackground) {
    auto copy = VUXAdopt(iImage.Duplicate());
    if (!copy) return nullptr;
    // This must come before the change of format, since afterwards no alpha is left to tell which
    // pixels were transparent.
    if (copy->getSpec().GetPixelColorSpec().HasAlphaI()) {
        VUXMMPIPixelColor background;
        background.SetUCHARi(0, GetRValue(iBackground));
        background.SetUCHARi(1, GetGValue(iBackground));
        background.SetUCHARi(2, GetBValue(iBackground));
        VUXMMPIPixelImageModifier::ChangeFullyTransparentToColor(*copy, background);
    }
    copy->ChangeFormat(kPixelRGB);
    return copy;
}

void DrawOpaque(const Destination& iTo, const VUXPixelImage& iImage, COLORREF iBackground) {
    std::optional<PackedDib> dib;
    // An RGB image is packed directly, without the cost of a copy. When no DIB comes of either
    // way, nothing is drawn.
    if (iImage.GetFormat() == kPixelRGB)
        dib = PackedDib::Of(iImage);
    else if (const auto flattened = Flattened(iImage, iBackground))
        dib = PackedDib::Of(*flattened);
    if (dib) Stretch(iTo, HALFTONE, iImage, dib->Info(), dib->Bits());
}

}  // namespace

void VUXPrintGDIGenerator::DrvDrawBitmap(float iX, float iY, const VUXPixelImage* iImage) {
    if (!_dc || !iImage) return;
    const bool stretches = (_dc->GetDeviceCaps(RASTERCAPS) & RC_STRETCHDIB) != 0;
    // Only a real device is given up for want of StretchDIBits; the other targets go on without
    // that capability.
    if (!stretches && _target == Target::kDevice) return;
    // Lines still waiting in the path are written first, so that the image lies above them and not
    // below.
    FlushPath();
    Trace(*iImage);

    const POINT corner = ToUnits(_unitsPerMillimetre, iX, iY);
    const Destination destination = {GetDC(), corner.x, corner.y,
                                     CeilUnits(iImage->GetXPixelSize() * iImage->GetWidth() * _unitsPerMillimetre),
                                     CeilUnits(iImage->GetYPixelSize() * iImage->GetHeight() * _unitsPerMillimetre)};
    const bool isMetafile = _target == Target::kEnhancedMetafile;
    // An RGBA image keeps its transparency in a metafile through DrawBlended and elsewhere through
    // DrawKeyed. With the switch set, or on a device that stretches but reports SB_NONE, it ends
    // in DrawOpaque and is flattened onto the background colour.
    const bool blends = isMetafile || !stretches || _dc->GetDeviceCaps(SHADEBLENDCAPS) != SB_NONE;
    if (iImage->GetFormat() == kPixelRGBA && !DiscardsAlpha() && blends)
        (isMetafile ? DrawBlended : DrawKeyed)(destination, *iImage);
    else if (iImage->GetFormat() == kPixelBilevel)
        DrawBilevel(destination, *iImage);
    else
        DrawOpaque(destination, *iImage, _backgroundColor);
}
