#pragma once

#include "framework/common/VUXPrtExport.h"
#include "framework/parameters/VUXPrintForm.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXLists.h"
#include "host/kernel/VUXRef.h"
#include "host/kernel/VUXUnicodeString.h"
#include "printers/spooler/DeviceMode.h"

class VUXPrintFileGenerator;

namespace vuxprt {

/// In millimetres.
struct PrinterMargins {
    static constexpr float kDefault = 10.0f;

    float left = kDefault;
    float right = kDefault;
    float top = kDefault;
    float bottom = kDefault;
};

}  // namespace vuxprt

/// One printer: a Windows printer, which is reached through the spooler; a described printer (`IsDriverUnix`), which
/// writes a file with its own generator and hands it to scripts; or an external one, which belongs to the plug-in
/// printer manager. Operations that answer an int answer 1 for success.
class VUXPRT_API VUXPrinter : public VUXBaseUnknown {
    VUXDeclareClass;

    VUXPrinter();
    /// A copy shares the generator. Its device mode is made anew by the spooler, and is missing when that fails.
    VUXPrinter(const VUXPrinter& iOther);
    VUXPrinter& operator=(const VUXPrinter& iOther);
    ~VUXPrinter() override;

    virtual VUXUnicodeString GetIconName() const;

    /// The spooler's name of a Windows printer; for a described one, the file or setting that describes it.
    const VUXUnicodeString& GetDeviceName() const { return _traits.deviceName; }
    void SetDeviceName(const VUXUnicodeString& iName) { _traits.deviceName = iName; }
    /// The name that users see, and that the manager finds and sorts printers by.
    const VUXUnicodeString& GetDescription() const { return _traits.description; }
    void SetDescription(const VUXUnicodeString& iDescription) { _traits.description = iDescription; }
    /// A keyword of the driver table.
    const VUXUnicodeString& GetLanguage() const { return _traits.language; }
    void SetLanguage(const VUXUnicodeString& iLanguage) { _traits.language = iLanguage; }

    /// Whether a Windows printer is attached to this machine.
    int IsLocal() const { return _traits.isLocal; }
    int IsExternal() const { return _traits.isExternal; }
    void SetExternal() { _traits.isExternal = true; }
    /// Whether this is a described printer.
    int IsDriverUnix() const { return _traits.isDescribed; }
    void SetDriverUnix() { _traits.isDescribed = true; }
    /// Whether an administrator has locked the stored description.
    int IsLock() const { return _traits.isLocked; }
    void SetLock() { _traits.isLocked = true; }

    const VUXPrintForm& GetDefaultForm() const { return _traits.defaultForm; }
    void SetDefaultForm(const VUXPrintForm& iForm) { _traits.defaultForm = iForm; }
    const VUXPrintForm& GetMaxForm() const { return _traits.maxForm; }
    /// A different form empties the forms list.
    void SetMaxForm(const VUXPrintForm& iForm);
    /// Reads the description first when the list is empty.
    const VUXListValVUXPrintForm& GetFormsList();

    /// Millimetres. A described printer has its own; for any other they are the physical margins, unless the user's
    /// settings hold some for this device name.
    void GetDefaultMargins(float& oLeft, float& oRight, float& oTop, float& oBottom) const;
    /// For a printer that is not a described one, stores them in the user's settings.
    void SetDefaultMargins(float iLeft, float iRight, float iTop, float iBottom);
    /// The bands that the printer cannot print on, in millimetres.
    void GetPhysicalMargins(float& oLeft, float& oRight, float& oTop, float& oBottom) const;

    // A run-time script runs before a job and may set VUXOUT, the file to write. An execution script runs after it,
    // once for each copy. Only the Windows scripts are ever run; the others are kept for the description's sake.
    using Script = VUXListValVUXUnicodeString;
    const Script& GetUnixExecutionScript() const { return _traits.unixExecution; }
    void SetUnixExecutionScript(const Script& iLines) { _traits.unixExecution = iLines; }
    const Script& GetUnixRuntimeScript() const { return _traits.unixRuntime; }
    void SetUnixRuntimeScript(const Script& iLines) { _traits.unixRuntime = iLines; }
    const Script& GetWindowsExecutionScript() const { return _traits.windowsExecution; }
    void SetWindowsExecutionScript(const Script& iLines) { _traits.windowsExecution = iLines; }
    const Script& GetWindowsRuntimeScript() const { return _traits.windowsRuntime; }
    void SetWindowsRuntimeScript(const Script& iLines) { _traits.windowsRuntime = iLines; }
    /// The print queue that the execution script names after "rem Default:".
    const VUXUnicodeString& GetExecDefault() const { return _traits.executionDefault; }
    void SetExecDefault(const VUXUnicodeString& iQueue) { _traits.executionDefault = iQueue; }
    /// The output file that the run-time script names after "rem Default:".
    const VUXUnicodeString& GetRunTimeDefault() const { return _traits.runTimeDefault; }
    void SetRunTimeDefault(const VUXUnicodeString& iPath) { _traits.runTimeDefault = iPath; }

    /// The generator that is held, or null. No reference is added.
    VUXPrintFileGenerator* GetGenerator() const;
    /// The same, after trying to create it from the description when there is none.
    VUXPrintFileGenerator* GetGenerator();
    /// Takes a reference; null is allowed.
    void SetGenerator(VUXPrintFileGenerator* iGenerator);

    /// Reads forms and margins again, from the description or from the spooler. Does nothing for an external printer.
    int RetrieveDescription();
    // These three concern described printers only; see VUXPrinterUtility.
    int RetrieveGenerator();
    int RetrieveScript();
    int SaveDescription() const;

private:
    friend class VUXPrinterDevice;
    friend class VUXPrinterManager;

    /// Leaves the forms list to be built when it is asked for.
    int RetrieveNorrowDescription();
    int RetrieveWindowsDescription();

    /// What a copy takes as it is.
    struct Traits {
        VUXUnicodeString deviceName;
        VUXUnicodeString description;
        VUXUnicodeString language = "EPS";
        VUXPrintForm defaultForm;
        VUXPrintForm maxForm;
        vuxprt::PrinterMargins describedMargins;
        vuxprt::PrinterMargins physicalMargins;
        VUXListValVUXPrintForm forms;
        bool isLocal = true;
        bool isExternal = false;
        bool isDescribed = false;
        bool isLocked = false;
        Script unixExecution;
        Script unixRuntime;
        Script windowsExecution;
        Script windowsRuntime;
        VUXUnicodeString executionDefault;
        VUXUnicodeString runTimeDefault;
    };

    VUXRef<VUXPrintFileGenerator> _generator;
    Traits _traits;
    vuxprt::DeviceMode _deviceMode;
};

using VUXListPtrVUXPrinter = VUXListPtr<VUXPrinter>;
