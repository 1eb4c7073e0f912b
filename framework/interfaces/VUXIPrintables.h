#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"

class VUXPrintImage;
class VUXUnicodeString;

/// Offered by a document of several images, of which devices print the current one.
class VUXPRT_API VUXIPrintables : public VUXBaseUnknown {
    VUXDeclareInterface;

    /// An image for the caller to release, or null. Indices count from 1.
    virtual VUXPrintImage* CreatePrintableImage(int iIndex, int iWholeDocument) = 0;
    /// Called once printing is over, even when there was no image.
    virtual HRESULT EndPrint() = 0;
    virtual HRESULT GetImageCount(int& oCount) = 0;
    virtual HRESULT GetImageName(int iIndex, VUXUnicodeString& oName) = 0;
    virtual HRESULT GetCurrentIndex(int& oIndex) = 0;
};
