#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXUnicodeString.h"

/// The options for reading SVG: an additional ICC colour profile. A plain value.
class VUXPRT_API VUXPrintSVGImportProperties : public VUXBaseUnknown {
    VUXDeclareClass;

    unsigned char GetAdditionalICCProfileMode() const { return _profileMode; }
    void SetAdditionalICCProfileMode(unsigned char iMode) { _profileMode = iMode; }
    VUXUnicodeString GetAdditionalICCProfile() const { return _profile; }
    void SetAdditionalICCProfile(const VUXUnicodeString& iProfile) { _profile = iProfile; }

private:
    friend class VUXPrintSVGImportMarshalProperties;

    static constexpr int kVersion = 1;

    int _version = kVersion;
    unsigned char _profileMode = 0;
    VUXUnicodeString _profile;
};
