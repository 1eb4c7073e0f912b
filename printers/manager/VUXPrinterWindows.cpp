// What a Windows printer's driver tells about its papers and margins.

#include <algorithm>
#include <cmath>

#include "host/windows/ClassLibrary.h"
#include "printers/manager/VUXPrinter.h"
#include "printers/spooler/PrintableArea.h"
#include "printers/spooler/SpoolerPrinter.h"

using namespace vuxprt;

namespace {

constexpr double kSizeTolerance = 0.01;

float Millimetres(LONG iPaperUnits) { return static_cast<float>(iPaperUnits) / kPaperUnitsPerMillimetre; }

// The first match in the order of the standard forms wins, so that order decides between forms
// that match equally well. Without a match the name is that of a user form.
template <class Predicate>
VUXString FirstStandardName(Predicate iMatches) {
    const VUXListValVUXPrintForm& forms = VUXPrintForm::GetStandardForms();
    const auto found = std::ranges::find_if(forms, iMatches);
    return found == forms.end() ? VUXPrintForm::kUserName : found->GetName();
}

VUXString StandardNameOfCode(int iCode) {
    // Many standard forms share the code of a free size, which therefore names none of them.
    if (iCode == VUXPrintForm::kUserCode) return VUXPrintForm::kUserName;
    return FirstStandardName([=](const VUXPrintForm& iForm) { return iForm.GetCode() == iCode; });
}

// Width is compared with width and height with height, so a form turned by 90 degrees does not
// match. A size of 0 matches nothing, as both bounds are then 0.
VUXString StandardNameOfSize(POINT iSize) {
    const auto isNear = [](double iLength, double iWanted) {
        return (1 - kSizeTolerance) * iWanted < iLength && iLength < (1 + kSizeTolerance) * iWanted;
    };
    return FirstStandardName([&](const VUXPrintForm& iForm) {
        return isNear(iForm.GetWidth(), Millimetres(iSize.x)) && isNear(iForm.GetHeight(), Millimetres(iSize.y));
    });
}

// The size comes in the driver's paper units, while the form keeps millimetres.
void Describe(VUXPrintForm& ioForm, const VUXString& iName, const VUXUnicodeString& iDisplayName, POINT iSize) {
    ioForm.SetName(iName);
    ioForm.SetUnicodeName(iDisplayName);
    ioForm.SetSize(Millimetres(iSize.x), Millimetres(iSize.y));
}

// The code decides the standard name. The size is tried only when the code names no form and the
// driver gives no name to show either.
VUXPrintForm FormOf(const DriverPaper& iPaper) {
    VUXString name = StandardNameOfCode(iPaper.code);
    if (name == VUXPrintForm::kUserName && iPaper.name.IsEmpty()) name = StandardNameOfSize(iPaper.size);
    VUXPrintForm form;
    Describe(form, name, iPaper.name, iPaper.size);
    form.SetCode(iPaper.code);
    return form;
}

// The paper code goes first, and the dimensions count only if it finds nothing and the mode has
// both of them. They must be equal exactly, without tolerance. The result points into iPapers and
// lasts no longer than that vector.
const DriverPaper* SelectedPaper(const std::vector<DriverPaper>& iPapers, const DEVMODEW& iMode) {
    constexpr DWORD kSizeFields = DM_PAPERWIDTH | DM_PAPERLENGTH;
    auto found = iPapers.end();
    if (iMode.dmFields & DM_PAPERSIZE) found = std::ranges::find(iPapers, iMode.dmPaperSize, &DriverPaper::code);
    if (found == iPapers.end() && (iMode.dmFields & kSizeFields) == kSizeFields) {
        found = std::ranges::find_if(iPapers, [&](const DriverPaper& iPaper) {
            return iPaper.size.x == iMode.dmPaperWidth && iPaper.size.y == iMode.dmPaperLength;
        });
    }
    return found == iPapers.end() ? nullptr : &*found;
}

// dmFields tells which members of the mode are valid. What the mode does not give, or what matches
// no paper, leaves the form as it was.
void FollowDeviceMode(VUXPrintForm& ioForm, const std::vector<DriverPaper>& iPapers, const DEVMODEW& iMode) {
    if (const DriverPaper* paper = SelectedPaper(iPapers, iMode)) {
        Describe(ioForm, StandardNameOfCode(paper->code), paper->name, paper->size);
        ioForm.SetCode(paper->code);
    }
    if (!(iMode.dmFields & DM_ORIENTATION)) return;
    if (iMode.dmOrientation == DMORIENT_PORTRAIT) ioForm.SetOrientation(kOrientationPortrait);
    if (iMode.dmOrientation == DMORIENT_LANDSCAPE) ioForm.SetOrientation(kOrientationLandscape);
}

/// Whole millimetres with at least half a millimetre to spare, so that a printer without bands has margins of 1.
std::optional<PrinterMargins> MeasureMargins(const SpoolerDetails& iPrinter, const DeviceMode& iMode) {
    CDC context;
    // An information context is enough to ask for measures, and nothing can be printed through it.
    // Attach fails on the null handle of a driver that gives none.
    if (!context.Attach(CreateICW(iPrinter.driver.c_str(), iPrinter.printer.c_str(), nullptr, iMode.Get()))) {
        return std::nullopt;
    }
    // An unprintable band of 4.2 mm becomes a margin of 5, and one of 4.6 becomes 6.
    PrinterMargins margins = PrintableArea(context.GetSafeHdc()).Unprintable();
    for (float* margin : {&margins.left, &margins.right, &margins.top, &margins.bottom}) {
        *margin = std::ceil(*margin + 0.5f);
    }
    return margins;
}

}  // namespace

// Returns 1 once the driver's papers are taken over, and 0 when the printer is of another kind or
// its driver does not answer.
int VUXPrinter::RetrieveWindowsDescription() {
    if (IsExternal() || IsDriverUnix()) return 0;
    SpoolerPrinter spooler(GetDeviceName());
    // Merged with the mode kept so far, which ReadWindowsPrinterList carries over to the new
    // printer object when the list is read again.
    DeviceMode mode = spooler.MergedDeviceMode(_deviceMode);
    if (!mode) return 0;
    _deviceMode = std::move(mode);

    const std::optional<SpoolerDetails> details = spooler.Details();
    if (!details) return 0;
    const std::vector<DriverPaper> papers = DriverPapers(*details, _deviceMode);
    // Checked before the old forms are removed, so a driver without an answer leaves the earlier
    // list in place.
    if (papers.empty()) return 0;

    _traits.forms.RemoveAll();
    for (const DriverPaper& paper : papers) _traits.forms.Append(FormOf(paper));
    FollowDeviceMode(_traits.defaultForm, papers, *_deviceMode.Get());
    if (const std::optional<POINT> extent = DriverMaxExtent(*details, _deviceMode)) {
        const VUXString name = StandardNameOfSize(*extent);
        Describe(_traits.maxForm, name, name.Bytes(), *extent);
    }
    // Margins that cannot be measured keep their former values and do not make the call fail.
    _traits.physicalMargins = MeasureMargins(*details, _deviceMode).value_or(_traits.physicalMargins);
    return 1;
}
