#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXString.h"

class VUXUnicodeString;

/// The publishing settings as other libraries see them. Unlike the other interfaces it is not a host object.
class VUXPRT_API VUXIPublishSettingAtt : public VUXIUnknown {
    VUXDeclareInterface;

    virtual HRESULT Initialize() = 0;
    virtual HRESULT GetVersion(int* oVersion) = 0;
    virtual HRESULT SetVersion(int* iVersion) = 0;
    virtual HRESULT GetExportChoice(int* oChoice) = 0;
    virtual HRESULT SetExportChoice(int* iChoice) = 0;
    virtual HRESULT GetImportChoice(int* oChoice) = 0;
    virtual HRESULT SetImportChoice(int* iChoice) = 0;
    virtual HRESULT GetPenOption(int* oOption) = 0;
    virtual HRESULT SetPenOption(int* iOption) = 0;
    virtual HRESULT GetPenPrinter(VUXUnicodeString* oPrinter) = 0;
    virtual HRESULT SetPenPrinter(VUXUnicodeString* iPrinter) = 0;

    // The getters fill an object that the caller has made: driver properties, or print parameters.
    virtual HRESULT GetImportProperties(VUXString iFormat, VUXBaseUnknown* ioProperties) = 0;
    virtual HRESULT SetImportProperties(VUXString iFormat, VUXBaseUnknown* iProperties) = 0;
    virtual HRESULT GetExportProperties(VUXString iFormat, VUXBaseUnknown* ioProperties) = 0;
    virtual HRESULT SetExportProperties(VUXString iFormat, VUXBaseUnknown* iProperties) = 0;
    virtual HRESULT GetExportParameters(VUXString iFormat, VUXBaseUnknown* ioParameters) = 0;
    virtual HRESULT SetExportParameters(VUXString iFormat, VUXBaseUnknown* iParameters) = 0;

protected:
    ~VUXIPublishSettingAtt() = default;
};
