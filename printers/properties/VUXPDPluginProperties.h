#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXString.h"
#include "host/kernel/VUXUnicodeString.h"
#include "printers/properties/OwnedRecord.h"

/// The values of `VUXPDPluginProperties`.
struct VUXPDPluginAttributes {
    virtual ~VUXPDPluginAttributes() = default;

    VUXUnicodeString library;
};

/// Names the library of a plug-in print driver. It cannot be marshalled.
class VUXPRT_API VUXPDPluginProperties : public VUXBaseUnknown {
    VUXDeclareClass;

    VUXPDPluginProperties();
    VUXPDPluginProperties(const VUXPDPluginProperties&) = delete;
    VUXPDPluginProperties& operator=(const VUXPDPluginProperties&) = delete;
    ~VUXPDPluginProperties() override;

    VUXUnicodeString GetPluginLibraryEx() const;
    void SetPluginLibraryEx(const VUXUnicodeString& iLibrary);
    /// The same name as bytes.
    VUXString GetPluginLibrary() const;
    void SetPluginLibrary(const VUXString& iLibrary);

private:
    vuxprt::OwnedRecord<VUXPDPluginAttributes> _record;
};
