#pragma once

#include "host/windows/WindowsHandles.h"
#include "printers/manager/VUXPrinter.h"

namespace vuxprt {

/// Where a printer can print on its page, in device pixels.
struct PrintableArea {
    explicit PrintableArea(HDC iContext);

    /// The bands around the area.
    PrinterMargins Unprintable() const;

    int pageWidth;
    int pageHeight;
    int left;  ///< From the left edge of the page.
    int top;   ///< From the top edge of the page.
    int width;
    int height;
    int pixelsPerInchX;
    int pixelsPerInchY;
};

}  // namespace vuxprt
