/*
 * Holds the settings for writing raster files, such as resolution, file type and compression, in a
 * record shared with the vuxprt::RecordAccess friend. Copying is deleted, so pass these properties
 * by pointer or reference. The static mode lives outside the record.
 */
#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "printers/properties/OwnedRecord.h"
#include "printers/properties/VUXPrintRasterAttributes.h"

/// The options of the raster-file driver.
class VUXPRT_API VUXPrintRastProperties : public VUXBaseUnknown {
    VUXDeclareClass;

    VUXPrintRastProperties();
    VUXPrintRastProperties(const VUXPrintRastProperties&) = delete;
    VUXPrintRastProperties& operator=(const VUXPrintRastProperties&) = delete;
    ~VUXPrintRastProperties() override;

    int GetDpi() const;
    void SetDpi(int iDpi);
    VUXMMediaImageFileType GetFormat() const;
    void SetFormat(VUXMMediaImageFileType iFormat);
    VUXMMediaImageFileCompression GetCompression() const;
    void SetCompression(VUXMMediaImageFileCompression iCompression);
    /// In percent.
    float GetQuality() const;
    void SetQuality(float iQuality);
    /// Not marshalled.
    unsigned char GetStaticMode() const { return _staticMode; }
    void SetStaticMode(unsigned char iMode) { _staticMode = iMode; }

private:
    friend struct vuxprt::RecordAccess;

    // Kept private because the version describes the record and is no option for callers; outside
    // this class only the friend reaches it.
    int GetVersion() const;
    void SetVersion(int iVersion);

    vuxprt::OwnedRecord<VUXPrintRasterAttributes> _record;
    unsigned char _staticMode = 0;
};
