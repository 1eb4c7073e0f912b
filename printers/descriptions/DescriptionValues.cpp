#include "printers/descriptions/DescriptionValues.h"

#include <cmath>
#include <limits>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXNumbers.h"
#include "printers/scripts/PrinterScripts.h"

namespace vuxprt {

std::optional<float> ReadLength(std::string_view& ioText) {
    const std::optional<double> number = VUXReadNumber<double>(ioText);
    if (number && std::abs(*number) <= std::numeric_limits<float>::max()) return static_cast<float>(*number);
    return std::nullopt;
}

bool IsUserForm(const VUXPrintForm& iForm) { return iForm.GetName() == VUXPrintForm::kUserName; }

void MakeUserForm(VUXPrintForm& ioForm, float iWidth, float iHeight) {
    ioForm.SetName(VUXPrintForm::kUserName);
    ioForm.SetSize(iWidth, iHeight);
}

PrinterMargins DefaultMarginsOf(const VUXPrinter& iPrinter) {
    PrinterMargins margins;
    iPrinter.GetDefaultMargins(margins.left, margins.right, margins.top, margins.bottom);
    return margins;
}

void ScriptAccess::NoteDefault(VUXPrinter& ioPrinter, const VUXUnicodeString& iLine) const {
    const std::optional<VUXUnicodeString> value = ScriptDefaultOf(iLine);
    if (value && setDefault) (ioPrinter.*setDefault)(*value);
}

bool StoreDescriptionFile(const VUXUnicodeString& iPath, std::string_view iBytes) {
    const std::optional<std::filesystem::path> file = VUXFinalFile(VUXNativePath(iPath));
    if (!file) return false;
    if (struct stat status{}; stat(file->c_str(), &status) == 0) {
        // Nothing can take the place of a device or a pipe, nor should it.
        if (!S_ISREG(status.st_mode)) return SUCCEEDED(VUXWriteFile(file->string(), iBytes));
        if (!VUXIsWritable(file->string())) return false;
    }
    // A draft of this process's number is left only by a crash of an earlier process of that number. Its name ends
    // in no extension of a description, so that a listing of the folder never takes it for a printer.
    const std::string draft = file->string() + "." + std::to_string(getpid());
    VUXDeleteFile(draft);
    return !VUXReplaceFile(file->string(), draft, iBytes, VUXDraftAccess::Replaced).failure;
}

}  // namespace vuxprt
