/*
 * Carries a profile name and a mode from the caller to the SVG import, with plain inline
 * accessors. The two are set independently: setting a profile does not change the mode.
 */
#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXUnicodeString.h"

/// Names an extra ICC colour profile for the SVG reader. A plain value.
class VUXPRT_API VUXPrintSVGImportProperties : public VUXBaseUnknown {
    VUXDeclareClass;

    unsigned char GetAdditionalICCProfileMode() const { return _profileMode; }
    void SetAdditionalICCProfileMode(unsigned char iMode) { _profileMode = iMode; }
    VUXUnicodeString GetAdditionalICCProfile() const { return _profile; }
    void SetAdditionalICCProfile(const VUXUnicodeString& iProfile) { _profile = iProfile; }

private:
    friend class VUXPrintSVGImportMarshalProperties;

    static constexpr int kVersion = 1;

    // Has no public accessor; only the befriended marshalling class can reach it from outside.
    int _version = kVersion;
    unsigned char _profileMode = 0;
    VUXUnicodeString _profile;
};
