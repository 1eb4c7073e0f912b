/*
 * Helpers for values in printer descriptions: they read lengths, mark and size the user's own
 * form, fetch margins, pass script defaults to a printer and store the finished bytes.
 */
#include "printers/descriptions/DescriptionValues.h"

#include <cmath>
#include <limits>

#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXNumbers.h"
#include "printers/scripts/PrinterScripts.h"

namespace vuxprt {

std::optional<float> ReadLength(std::string_view& ioText) {
    const std::optional<double> number = VUXReadNumber<double>(ioText);
    // Refuses what a float cannot hold, such as 1e39, before the cast; infinities and NaN fail the
    // comparison as well.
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
    // Without a default in the line, or without a setter, the printer stays unchanged.
    if (value && setDefault) (ioPrinter.*setDefault)(*value);
}

bool StoreDescriptionFile(const VUXUnicodeString& iPath, std::string_view iBytes) {
    return SUCCEEDED(VUXStoreFile(iPath, iBytes));
}

}  // namespace vuxprt
