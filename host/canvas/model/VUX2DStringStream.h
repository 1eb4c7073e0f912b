#pragma once

#include "host/kernel/VUXTypes.h"

class VUXUnicodeString;

/// The source of a drawing in the drafting variant of SVG. The portable host does not know that format, so nothing
/// can be loaded.
class VUX2DStringStream {
public:
    HRESULT Load(const VUXUnicodeString& /*iPath*/) { return E_FAIL; }
    HRESULT SetBuffer(const char* /*iBytes*/, unsigned int /*iLength*/) { return E_FAIL; }
};
