/*
 * Stands in for a printer manager that is supplied from outside. Once registered, it can be
 * created by its class name and asked for the manager interface. It offers its printer, and a job
 * sent to it becomes a line of text in the shared event list. The static members outlive the
 * objects, so a test that changes them affects the ones after it.
 */
#pragma once

#include <string>

#include "framework/interfaces/VUXIPrinterManager.h"
#include "host/kernel/VUXDictionary.h"
#include "printers/manager/VUXPrinter.h"
#include "tests/support/RoadFakes.h"

namespace vuxtest {

/// A plug-in printer manager of the class name "PlugIn". It offers one printer, "External", and notes its jobs among
/// the events.
class PlugIn final : public VUXIPrinterManager {
public:
    // Goes up in the constructor and down in the destructor, so a test can tell whether an
    // instance was leaked.
    static inline int alive = 0;
    static inline HRESULT answer = S_OK;

    static void Register() {
        static const VUXMetaClass metaClass("PlugIn", VUXClassKind::Implementation, VUXIPrinterManager::MetaObject());
        VUXFillDictionary::Register("PlugIn", "Site", [](void*) -> void* { return new PlugIn; });
        // The object implements the interface itself, so the lookup returns it with one more
        // reference, which Detach leaves to the caller.
        VUXFillDictionary::Register(
            &metaClass, VUXIPrinterManager::MetaObject(),
            [](VUXBaseUnknown* iPlugIn, void*) -> VUXIUnknown* { return VUXRetain(iPlugIn).Detach(); });
    }

    PlugIn() {
        ++alive;
        _printer->SetDescription("External");
    }
    ~PlugIn() override { --alive; }

    VUXMetaClass* GetMetaObject() const override { return MetaObject(); }
    HRESULT GetPrinters(VUXListPtrVUXPrinter& oPrinters) override {
        oPrinters.Append(_printer.Get());
        return S_OK;
    }
    HRESULT PrintExternal(VUXPrinterDevice*, const VUXPrintParameters& iParameters, VUXPrintImage* iImage) override {
        // The job is noted before the answer is given, so a failing one appears among the events
        // too.
        events.push_back(iImage->GetDescription().Bytes() + " mapped " + std::to_string(iParameters.GetMapToPaper()));
        return answer;
    }
    HRESULT GetDefaultPrinter(VUXPrinter*&) override { return E_NOTIMPL; }
    HRESULT SetDefaultPrinter(VUXPrinter*) override { return E_NOTIMPL; }
    HRESULT AddPrinter(VUXPrinter*) override { return E_NOTIMPL; }
    HRESULT RemovePrinter(VUXPrinter*) override { return E_NOTIMPL; }
    HRESULT ConfigurePrinter(VUXPrinter*) override { return E_NOTIMPL; }
    HRESULT TestPrinter(VUXPrinter*) override { return E_NOTIMPL; }
    HRESULT RefreshPrinters() override { return E_NOTIMPL; }
    HRESULT GetLastError(VUXUnicodeString&) override { return E_NOTIMPL; }

private:
    VUXRef<VUXPrinter> _printer = VUXMakeRef<VUXPrinter>();
};

}  // namespace vuxtest
