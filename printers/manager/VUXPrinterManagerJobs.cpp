// What a job needs around it: the environment of its scripts, and handing its file on.

#include "framework/devices/VUXPrintStream.h"
#include "host/kernel/VUXEnvironment.h"
#include "host/kernel/VUXFiles.h"
#include "host/windows/SystemServices.h"
#include "printers/manager/VUXPrinterManager.h"
#include "printers/scripts/PrinterScripts.h"
#include "printers/spooler/SpoolerPrinter.h"

namespace {

/// False when the printer is there but refuses the document.
bool SpoolRaw(const VUXPrinter& iPrinter, const VUXPrintStream& iStream) {
    vuxprt::SpoolerPrinter spooler(iPrinter.GetDeviceName());
    if (!spooler.IsOpen()) return true;
    if (!spooler.StartRawDocument("OBRIX L5 Raw Data")) return false;
    VUXPrintStream file(iStream.GetPath(), iStream.GetLanguage());
    file.OpenRead();
    spooler.FinishRawDocument(file);
    return true;
}

}  // namespace

void VUXPrinterManager::PutEnv(const char* iAssignment) {
    if (!iAssignment) return;
    GetInstance();
    if (VUXPutEnv(_env.emplace_back(iAssignment).c_str()) != 0) _env.pop_back();
}

const char* VUXPrinterManager::GetTempDirectory() {
    static VUXUnicodeString directory;
    GetTempDirectory(directory);
    return directory.CStr();
}

void VUXPrinterManager::GetTempDirectory(VUXUnicodeString& oDirectory) { oDirectory = VUXMMCFile::GetTmpDirectory(); }

void VUXPrinterManager::Write(const VUXPrinter& iPrinter, const VUXPrintStream& iStream, int iCopies) {
    Begin();
    if (iCopies < 1) return;
    if (iPrinter.IsDriverUnix()) {
        // A job's device refused its own values at its start already: what is left that no line can carry came from
        // elsewhere, and must not decide this hand-over. The stream's path is this one's own, so it is judged.
        vuxprt::ForgetUncarriedValues();
        vuxprt::PublishOutputPath(iStream.GetPath());
        const VUXPrinter::Script& script = iPrinter.GetWindowsExecutionScript();
        if (vuxprt::CanExpandPublishedValues(script)) {
            vuxprt::RunScript(script, iCopies);
        } else {
            // Left there, the path, or the value that was refused, would refuse the scripts of later jobs too.
            vuxprt::PublishOutputPath({});
            vuxprt::ForgetUncarriedValues();
        }
    } else if (!SpoolRaw(iPrinter, iStream)) {
        MessageBoxW(nullptr, VUXUnicodeString("StartDocPrinter failure").ToWide().c_str(),
                    VUXUnicodeString("Print").ToWide().c_str(), MB_OK);
    }
}
