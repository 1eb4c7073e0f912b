#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXRef.h"
#include "printers/properties/OwnedRecord.h"
#include "printers/properties/VUXPrintHPGLProperties.h"

/// The values of `VUXPrintHPGL2Properties`. Copies never share their HP-GL properties.
struct VUXPrintHPGL2Attributes {
    VUXPrintHPGL2Attributes() = default;
    VUXPrintHPGL2Attributes(const VUXPrintHPGL2Attributes& iOther);
    VUXPrintHPGL2Attributes& operator=(const VUXPrintHPGL2Attributes& iOther);
    virtual ~VUXPrintHPGL2Attributes() = default;

    int mediaType = -1;
    int cutterState = 1;
    int quality = 100;
    int hpglDriver = 0;
    const VUXRef<VUXPrintHPGLProperties> hpgl = VUXMakeRef<VUXPrintHPGLProperties>();
};

/// The options of the HP-GL/2 driver.
class VUXPRT_API VUXPrintHPGL2Properties : public VUXBaseUnknown {
    VUXDeclareClass;

    VUXPrintHPGL2Properties();
    VUXPrintHPGL2Properties(const VUXPrintHPGL2Properties& iOther);
    VUXPrintHPGL2Properties& operator=(const VUXPrintHPGL2Properties& iOther);
    ~VUXPrintHPGL2Properties() override;

    int GetMediaType() const;
    void SetMediaType(int iType);
    int GetCutterState() const;
    void SetCutterState(int iState);
    int GetQuality() const;
    void SetQuality(int iQuality);
    int GetHPGLDriver() const;
    void SetHPGLDriver(int iDriver);
    /// Holds the pens, and stays the same object for the life of this one. No reference is added.
    VUXPrintHPGLProperties* GetHPGLProperties() const;

private:
    friend struct vuxprt::RecordAccess;

    vuxprt::OwnedRecord<VUXPrintHPGL2Attributes> _record;
};
