#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "printers/properties/OwnedRecord.h"

/// The values of `VUXPrintEPSProperties`.
struct VUXPrintEPSAttributes {
    virtual ~VUXPrintEPSAttributes() = default;

    int level = 2;
    int epsf = 0;
};

/// The options of the PostScript driver.
class VUXPRT_API VUXPrintEPSProperties : public VUXBaseUnknown {
    VUXDeclareClass;

    VUXPrintEPSProperties();
    VUXPrintEPSProperties(const VUXPrintEPSProperties&) = delete;
    VUXPrintEPSProperties& operator=(const VUXPrintEPSProperties&) = delete;
    ~VUXPrintEPSProperties() override;

    /// The PostScript language level.
    int GetLevel() const;
    void SetLevel(int iLevel);
    /// Whether the output is an encapsulated file, for other documents to include.
    int GetEPSF() const;
    void SetEPSF(int iEncapsulated);

private:
    friend struct vuxprt::RecordAccess;

    vuxprt::OwnedRecord<VUXPrintEPSAttributes> _record;
};
