#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXLists.h"
#include "host/kernel/VUXTypes.h"

class VUXFont;

/// The first font of the host's table with this family, typeface, full or PostScript name; null when there is none.
/// The "(True Type)" or "(Open Type)" that font lists add is ignored, but not a blank before it. The font is borrowed.
VUXPRT_API VUXFont* VUXPrintGetFontFromName(const VUXUnicodeString& iName);

/// Appends a name for each face of a family: the PostScript name of a Type 1 font, the full name of a TrueType or
/// OpenType font, the family itself for a stroke font. E_FAIL when there is no face.
VUXPRT_API HRESULT GetFontFullNameList(VUXUnicodeString& iFamily, VUXListValVUXUnicodeString& oNames);

/// S_OK when the licence of a TrueType or OpenType font lets documents carry it, S_FALSE when it does not, and E_FAIL
/// for other fonts and for a file that does not say.
VUXPRT_API HRESULT IsEmbeddingAllowed(VUXFont* iFont);
