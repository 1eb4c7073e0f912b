#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/images/VUXImageFiles.h"

/// The values of `VUXPrintRastProperties`.
class VUXPRT_API VUXPrintRasterAttributes {
public:
    /// From this version on compression and quality are read back from a stream.
    static constexpr int kCompressionVersion = 0x101;

    VUXPrintRasterAttributes() = default;
    VUXPrintRasterAttributes(const VUXPrintRasterAttributes&) = default;
    VUXPrintRasterAttributes& operator=(const VUXPrintRasterAttributes&) = default;
    virtual ~VUXPrintRasterAttributes() = default;

    int version = kCompressionVersion;
    int dpi = 150;
    VUXMMediaImageFileType format = kImageFileTIFF;
    VUXMMediaImageFileCompression compression = kImageFileUncompressed;
    float quality = 100;
};
