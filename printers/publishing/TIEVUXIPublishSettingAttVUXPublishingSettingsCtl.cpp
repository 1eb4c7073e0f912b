/*
 * Lets a publishing settings controller be used through the VUXIPublishSettingAtt interface. The
 * registration function enters the tie's factory in the host's dictionary under the controller's
 * class. The factory then makes a tie around a given controller, and a call on the tie goes
 * straight to the controller's method of the same name. The tie adds no state, checks or
 * conversions, so the returned status is the controller's own.
 */
#include "printers/publishing/TIEVUXIPublishSettingAttVUXPublishingSettingsCtl.h"

#include <new>

#include "framework/interfaces/VUXIPublishSettingAtt.h"
#include "framework/registration/VUXPrtModule.h"
#include "host/kernel/VUXTie.h"
#include "printers/publishing/VUXPublishingSettingsCtl.h"

namespace {

// The parameter types are those of the interface, so each call picks the controller's pointer or
// VUXString overload. Those overloads do the null checks and conversions before they reach the
// actual settings.
class TIEVUXIPublishSettingAttVUXPublishingSettingsCtl final
    : public VUXTie<VUXIPublishSettingAtt, VUXPublishingSettingsCtl> {
public:
    using VUXTie::VUXTie;

    HRESULT Initialize() override { return Target().Initialize(); }
    HRESULT GetVersion(int* oVersion) override { return Target().GetVersion(oVersion); }
    HRESULT SetVersion(int* iVersion) override { return Target().SetVersion(iVersion); }
    HRESULT GetExportChoice(int* oChoice) override { return Target().GetExportChoice(oChoice); }
    HRESULT SetExportChoice(int* iChoice) override { return Target().SetExportChoice(iChoice); }
    HRESULT GetImportChoice(int* oChoice) override { return Target().GetImportChoice(oChoice); }
    HRESULT SetImportChoice(int* iChoice) override { return Target().SetImportChoice(iChoice); }
    HRESULT GetPenOption(int* oOption) override { return Target().GetPenOption(oOption); }
    HRESULT SetPenOption(int* iOption) override { return Target().SetPenOption(iOption); }
    HRESULT GetPenPrinter(VUXUnicodeString* oPrinter) override { return Target().GetPenPrinter(oPrinter); }
    HRESULT SetPenPrinter(VUXUnicodeString* iPrinter) override { return Target().SetPenPrinter(iPrinter); }
    HRESULT GetImportProperties(VUXString iFormat, VUXBaseUnknown* ioProperties) override {
        return Target().GetImportProperties(iFormat, ioProperties);
    }
    HRESULT SetImportProperties(VUXString iFormat, VUXBaseUnknown* iProperties) override {
        return Target().SetImportProperties(iFormat, iProperties);
    }
    HRESULT GetExportProperties(VUXString iFormat, VUXBaseUnknown* ioProperties) override {
        return Target().GetExportProperties(iFormat, ioProperties);
    }
    HRESULT SetExportProperties(VUXString iFormat, VUXBaseUnknown* iProperties) override {
        return Target().SetExportProperties(iFormat, iProperties);
    }
    HRESULT GetExportParameters(VUXString iFormat, VUXBaseUnknown* ioParameters) override {
        return Target().GetExportParameters(iFormat, ioParameters);
    }
    HRESULT SetExportParameters(VUXString iFormat, VUXBaseUnknown* iParameters) override {
        return Target().SetExportParameters(iFormat, iParameters);
    }
};

}  // namespace

VUXIUnknown* CreateTIEVUXIPublishSettingAttVUXPublishingSettingsCtl(VUXBaseUnknown* iController, void*) {
    // The nothrow form turns a lack of memory into a null result instead of an exception. The
    // unnamed context parameter is there for the factory signature and is not used.
    return new (std::nothrow) TIEVUXIPublishSettingAttVUXPublishingSettingsCtl(iController);
}

VUXOMModule* RegisterTIEVUXIPublishSettingAttVUXPublishingSettingsCtl() {
    // Joins three things: the class that is extended, the tie class that extends it, and the
    // function that makes the tie. All three must refer to the same pair of classes.
    VUXFillDictionary::Register(VUXPublishingSettingsCtl::MetaObject(),
                                TIEVUXIPublishSettingAttVUXPublishingSettingsCtl::MetaObject(),
                                CreateTIEVUXIPublishSettingAttVUXPublishingSettingsCtl);
    return vuxprt::Module();
}
