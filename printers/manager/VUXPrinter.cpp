/*
 * Keeps a printer's traits, generator and device mode, and retrieves them when they are needed.
 * Described printers, those for which IsDriverUnix holds, read their description through
 * VUXPrinterUtility and keep their default margins in the object; Windows printers keep theirs in
 * the print settings under the device name. An empty forms list stands for one not yet retrieved,
 * which links SetMaxForm, GetFormsList and RetrieveDescription.
 */
#include "printers/manager/VUXPrinter.h"

#include "framework/devices/VUXPrintFileGenerator.h"
#include "host/kernel/VUXEnvironment.h"
#include "printers/common/PrinterSettings.h"
#include "printers/descriptions/VUXPrinterUtility.h"
#include "printers/spooler/SpoolerPrinter.h"

using vuxprt::PrinterMargins;

VUXImplementClass(VUXPrinter, VUXBaseUnknown);

namespace {

// Reading and writing both go through this table, so the two cannot disagree on a key.
constexpr std::pair<const char*, float PrinterMargins::*> kMarginKeys[] = {
    {"LeftMargin", &PrinterMargins::left},
    {"RightMargin", &PrinterMargins::right},
    {"TopMargin", &PrinterMargins::top},
    {"BottomMargin", &PrinterMargins::bottom},
};

// Works on its own copy of the margins and lets the settings write into it. Without a settings
// store, the margins come back as given.
PrinterMargins WithStoredMargins(PrinterMargins iMargins, const VUXUnicodeString& iDeviceName) {
    if (const auto settings = vuxprt::PrintSettings()) {
        for (const auto& [key, margin] : kMarginKeys) {
            settings->ReadSetting(vuxprt::PrinterKey(iDeviceName, key).CStr(), &(iMargins.*margin));
        }
    }
    return iMargins;
}

void StoreMargins(const PrinterMargins& iMargins, const VUXUnicodeString& iDeviceName) {
    const auto settings = vuxprt::PrintSettings();
    // Without a settings store the new margins are dropped silently.
    if (!settings) return;
    for (const auto& [key, margin] : kMarginKeys) {
        settings->WriteSetting(vuxprt::PrinterKey(iDeviceName, key).CStr(), &(iMargins.*margin));
    }
    settings->SaveRepository();
}

void Unpack(const PrinterMargins& iMargins, float& oLeft, float& oRight, float& oTop, float& oBottom) {
    oLeft = iMargins.left;
    oRight = iMargins.right;
    oTop = iMargins.top;
    oBottom = iMargins.bottom;
}

/// Forms are compared upright; none is turned to make it fit.
VUXListValVUXPrintForm StandardFormsWithin(const VUXPrintForm& iLargest) {
    VUXListValVUXPrintForm forms;
    for (const VUXPrintForm& form : VUXPrintForm::GetStandardForms()) {
        // Both sides must fit, and an equal size does. A largest form of 300 by 250 leaves out one
        // of 210 by 297, because 297 exceeds 250.
        if (form.GetWidth() <= iLargest.GetWidth() && form.GetHeight() <= iLargest.GetHeight()) forms.Append(form);
    }
    return forms;
}

}  // namespace

VUXPrinter::VUXPrinter() = default;

// The base is constructed afresh, so nothing of its state is taken from the other printer; the
// assignment copies the rest.
VUXPrinter::VUXPrinter(const VUXPrinter& iOther) : VUXBaseUnknown() { *this = iOther; }

VUXPrinter& VUXPrinter::operator=(const VUXPrinter& iOther) {
    if (this == &iOther) return *this;
    // The generator is shared and not cloned, so a copy of a printer writes with the same object.
    _generator = iOther._generator;
    _traits = iOther._traits;
    // A device mode is not simply copied: the spooler merges it into a new one. An empty one stays
    // empty.
    _deviceMode = iOther._deviceMode ? vuxprt::SpoolerPrinter(GetDeviceName()).MergedDeviceMode(iOther._deviceMode)
                                     : vuxprt::DeviceMode();
    return *this;
}

VUXPrinter::~VUXPrinter() = default;

VUXUnicodeString VUXPrinter::GetIconName() const {
    if (IsDriverUnix()) return "I_UnixDriver";
    return IsLocal() ? "LocalPrinter" : "NetworkPrinter";
}

void VUXPrinter::SetMaxForm(const VUXPrintForm& iForm) {
    if (iForm == _traits.maxForm) return;
    _traits.maxForm = iForm;
    // The list was chosen for the old limit. Emptying it makes the next GetFormsList retrieve the
    // description again.
    _traits.forms.RemoveAll();
}

const VUXListValVUXPrintForm& VUXPrinter::GetFormsList() {
    // If retrieval finds no forms, the next call tries again. For an external printer it returns
    // at once and the list stays empty.
    if (_traits.forms.IsEmpty()) RetrieveDescription();
    return _traits.forms;
}

void VUXPrinter::GetDefaultMargins(float& oLeft, float& oRight, float& oTop, float& oBottom) const {
    // A Windows printer starts from its physical margins, over which the stored settings are read.
    Unpack(IsDriverUnix() ? _traits.describedMargins : WithStoredMargins(_traits.physicalMargins, GetDeviceName()),
           oLeft, oRight, oTop, oBottom);
}

void VUXPrinter::SetDefaultMargins(float iLeft, float iRight, float iTop, float iBottom) {
    const PrinterMargins margins = {iLeft, iRight, iTop, iBottom};
    if (IsDriverUnix()) {
        // A described printer's physical margins change as well, whereas those of a Windows
        // printer stay as they are.
        _traits.describedMargins = _traits.physicalMargins = margins;
    } else {
        StoreMargins(margins, GetDeviceName());
    }
}

void VUXPrinter::GetPhysicalMargins(float& oLeft, float& oRight, float& oTop, float& oBottom) const {
    Unpack(_traits.physicalMargins, oLeft, oRight, oTop, oBottom);
}

// Does not retrieve anything, so it can return null where the overload below would first look for
// a generator.
VUXPrintFileGenerator* VUXPrinter::GetGenerator() const { return _generator.Get(); }

VUXPrintFileGenerator* VUXPrinter::GetGenerator() {
    if (!_generator) RetrieveGenerator();
    return _generator.Get();
}

void VUXPrinter::SetGenerator(VUXPrintFileGenerator* iGenerator) { _generator = VUXRetain(iGenerator); }

int VUXPrinter::RetrieveDescription() {
    // An external printer keeps its present traits, and the result is 0.
    if (IsExternal()) return 0;
    const int result = IsDriverUnix() ? RetrieveNorrowDescription() : RetrieveWindowsDescription();
    if (VUXRecord::IsCapturingOrReplaying()) {
        // A recording must find the same forms on every machine.
        _traits.forms = VUXPrintForm::GetStandardForms();
    } else if (IsDriverUnix()) {
        // Uses the limit as it stands after the retrieval above. A Windows printer's forms are
        // left as its own retrieval left them.
        _traits.forms = StandardFormsWithin(_traits.maxForm);
    }
    return result;
}

int VUXPrinter::RetrieveNorrowDescription() { return VUXPrinterUtility::RetrievePrinterDescription(*this); }

int VUXPrinter::RetrieveGenerator() { return VUXPrinterUtility::RetrievePrinterGenerator(*this); }

// A job on a described printer without an output file calls this before it looks at either script.
int VUXPrinter::RetrieveScript() { return VUXPrinterUtility::RetrievePrinterScripts(*this); }

int VUXPrinter::SaveDescription() const { return VUXPrinterUtility::SavePrinter(*this); }
