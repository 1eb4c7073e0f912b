/*
 * Reads the page size, printable size, offsets and resolution from a device context once, in
 * pixels, and later works out the unprintable margins in millimetres from those copies alone.
 */
#include "printers/spooler/PrintableArea.h"

#include "framework/common/Units.h"
#include "host/windows/Gdi.h"

namespace vuxprt {
namespace {

float Millimetres(int iPixels, int iPixelsPerInch) {
    // 300 pixels at 600 per inch give 12.7; a resolution of zero or less gives 0 instead of a
    // division by zero.
    return iPixelsPerInch > 0 ? static_cast<float>(iPixels / (iPixelsPerInch / kMillimetresPerInch)) : 0.0f;
}

}  // namespace

PrintableArea::PrintableArea(HDC iContext)
    : pageWidth(GetDeviceCaps(iContext, PHYSICALWIDTH)),
      pageHeight(GetDeviceCaps(iContext, PHYSICALHEIGHT)),
      left(GetDeviceCaps(iContext, PHYSICALOFFSETX)),
      top(GetDeviceCaps(iContext, PHYSICALOFFSETY)),
      width(GetDeviceCaps(iContext, HORZRES)),
      height(GetDeviceCaps(iContext, VERTRES)),
      pixelsPerInchX(GetDeviceCaps(iContext, LOGPIXELSX)),
      pixelsPerInchY(GetDeviceCaps(iContext, LOGPIXELSY)) {}

PrinterMargins PrintableArea::Unprintable() const {
    // Right and bottom are what the offset and printable size leave of the page: 5000 - 4800 - 120
    // gives 80 pixels.
    return {.left = Millimetres(left, pixelsPerInchX),
            .right = Millimetres(pageWidth - width - left, pixelsPerInchX),
            .top = Millimetres(top, pixelsPerInchY),
            .bottom = Millimetres(pageHeight - height - top, pixelsPerInchY)};
}

}  // namespace vuxprt
