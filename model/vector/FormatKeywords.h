#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXString.h"
#include "host/kernel/VUXTypes.h"

/// The format keyword that the extension of a file name announces, in either case: "CGM", "HPGL2", "HP-GL", "PS",
/// "SVG", "TIFF", "RGB", "JPEG", "BMP", "MNG", or else "RASTER". E_FAIL for an empty name.
VUXPRT_API HRESULT GetLanguage2DDoc(const VUXString& iFileName, VUXString& oKeyword);
