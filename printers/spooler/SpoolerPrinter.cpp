/*
 * Lists printers, describes them and sends them raw data through the Windows spooler and the
 * printer drivers. Where the length of an answer is not known beforehand, a first call asks for
 * the size or count and a second one fetches the data. SpoolerPrinter holds one handle that its
 * methods share from constructor to destructor. The SpoolerDetails it returns carry the printer
 * and port names with which the free functions question the driver. FinishRawDocument relies on an
 * earlier StartRawDocument that returned true.
 */
#include "printers/spooler/SpoolerPrinter.h"

#include <array>
#include <span>

#include "host/windows/SystemServices.h"

namespace vuxprt {
namespace {

using WideView = std::basic_string_view<WCHAR>;

// The level tells the spooler which structure to use, so each number must match its cast below: 4
// for PRINTER_INFO_4W, 2 for PRINTER_INFO_2W, 1 for DOC_INFO_1W.
constexpr DWORD kNamesLevel = 4;
constexpr DWORD kDetailsLevel = 2;
constexpr DWORD kRawDocumentLevel = 1;
// DC_PAPERNAMES writes names into fixed slots of 64 characters, so this length is part of the
// driver's memory layout.
constexpr std::size_t kPaperNameLength = 64;
constexpr std::size_t kProfileEntryLength = 510;
constexpr std::size_t kRawChunkBytes = 4096;

VUXWideString Wide(const char* iText) { return VUXUnicodeString(iText).ToWide(); }

VUXWideString TextAt(const WCHAR* iText) { return iText ? VUXWideString(iText) : VUXWideString(); }

int AskDriver(const SpoolerDetails& iPrinter, const DeviceMode& iMode, WORD iCapability, void* oList = nullptr) {
    return DeviceCapabilitiesW(iPrinter.printer.c_str(), iPrinter.port.c_str(), iCapability, static_cast<LPWSTR>(oList),
                               iMode.Get());
}

}  // namespace

std::optional<std::vector<SpoolerEntry>> EnumerateSpoolerPrinters() {
    constexpr DWORD kSources = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD size = 0;
    DWORD count = 0;
    EnumPrintersW(kSources, nullptr, kNamesLevel, nullptr, 0, &size, &count);
    if (size == 0) return std::nullopt;

    // Sized in bytes, not in records, because the strings that the records point to lie in the
    // same buffer.
    std::vector<BYTE> buffer(size);
    // The second call can fail, for instance when a printer was added since the first one; a count
    // of 0 then gives the empty list.
    if (!EnumPrintersW(kSources, nullptr, kNamesLevel, buffer.data(), size, &size, &count)) count = 0;
    std::vector<SpoolerEntry> entries;
    for (const PRINTER_INFO_4W& info : std::span(reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data()), count)) {
        entries.push_back(
            {VUXUnicodeString::FromWide(TextAt(info.pPrinterName)), (info.Attributes & PRINTER_ATTRIBUTE_LOCAL) != 0});
    }
    return entries;
}

VUXUnicodeString WindowsDefaultPrinterName() {
    std::array<WCHAR, kProfileEntryLength + 1> entry = {};
    GetProfileStringW(Wide("windows").c_str(), Wide("device").c_str(), Wide(",,,").c_str(), entry.data(),
                      static_cast<DWORD>(entry.size()));
    // The entry reads "name,driver,port", so "Laser,winspool,Ne00:" gives "Laser". The fallback
    // ",,," gives an empty name.
    const WideView text = entry.data();
    return VUXUnicodeString::FromWide(text.substr(0, text.find(',')));
}

std::vector<DriverPaper> DriverPapers(const SpoolerDetails& iPrinter, const DeviceMode& iMode) {
    // Without an output list the driver returns the number of papers, or -1 on failure.
    const int count = AskDriver(iPrinter, iMode, DC_PAPERS);
    if (count < 1) return {};
    // The three lists run in parallel: the same index means the same paper in each.
    std::vector<std::array<WCHAR, kPaperNameLength>> names(count);
    std::vector<WORD> codes(count);
    std::vector<POINT> sizes(count);
    if (AskDriver(iPrinter, iMode, DC_PAPERNAMES, names.data()) < 1 ||
        AskDriver(iPrinter, iMode, DC_PAPERS, codes.data()) < 1 ||
        AskDriver(iPrinter, iMode, DC_PAPERSIZE, sizes.data()) < 1) {
        return {};
    }

    std::vector<DriverPaper> papers;
    for (int index = 0; index < count; ++index) {
        // A name that fills all 64 characters has no terminator. The view is therefore bounded by
        // the slot, and a failed search keeps the whole slot.
        const WideView name(names[index].data(), kPaperNameLength);
        papers.push_back({VUXUnicodeString::FromWide(name.substr(0, name.find(WCHAR{}))), codes[index], sizes[index]});
    }
    return papers;
}

std::optional<POINT> DriverMaxExtent(const SpoolerDetails& iPrinter, const DeviceMode& iMode) {
    // The low word is the width and the high word the length: 0x0B9A0834 gives 2100 by 2970, which
    // is A4.
    const auto packed = static_cast<DWORD>(AskDriver(iPrinter, iMode, DC_MAXEXTENT));
    // Two signed halves, so that the failure value -1 is no size either.
    const POINT extent = {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
    if (extent.x < 1 || extent.y < 1) return std::nullopt;
    return extent;
}

SpoolerPrinter::SpoolerPrinter(const VUXUnicodeString& iName) : _name(iName.ToWide()) {
    if (!OpenPrinterW(_name.data(), &_handle, nullptr)) _handle = nullptr;
}

SpoolerPrinter::~SpoolerPrinter() {
    if (IsOpen()) ClosePrinter(_handle);
}

std::optional<SpoolerDetails> SpoolerPrinter::Details() const {
    DWORD size = 0;
    // A printer that is not open leaves the size at 0, which the test below treats like a failed
    // query.
    if (IsOpen()) GetPrinterW(_handle, kDetailsLevel, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    if (size == 0 || !GetPrinterW(_handle, kDetailsLevel, buffer.data(), size, &size)) return std::nullopt;
    const auto& info = *reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
    return SpoolerDetails{TextAt(info.pPrinterName), TextAt(info.pDriverName), TextAt(info.pPortName),
                          DeviceMode(info.pDevMode)};
}

DeviceMode SpoolerPrinter::MergedDeviceMode(DeviceMode iChanges) {
    // With mode 0 the call returns the bytes needed, the driver's private data included; that is
    // why the size is asked and not taken from the structure.
    const LONG size = IsOpen() ? DocumentPropertiesW(nullptr, _handle, _name.data(), nullptr, nullptr, 0) : 0;
    if (size <= 0) return {};
    DeviceMode merged(static_cast<std::size_t>(size));
    // DM_IN_BUFFER makes the driver read iChanges, so it is passed only when there are some.
    const DWORD buffers = iChanges ? DM_IN_BUFFER | DM_OUT_BUFFER : DM_OUT_BUFFER;
    if (DocumentPropertiesW(nullptr, _handle, _name.data(), merged.Get(), iChanges.Get(), buffers) != IDOK) return {};
    return merged;
}

bool SpoolerPrinter::StartRawDocument(const VUXUnicodeString& iTitle) {
    VUXWideString title = iTitle.ToWide();
    VUXWideString dataType = Wide("RAW");
    DOC_INFO_1W document = {title.data(), nullptr, dataType.data()};
    return IsOpen() && StartDocPrinterW(_handle, kRawDocumentLevel, reinterpret_cast<LPBYTE>(&document)) != 0;
}

void SpoolerPrinter::FinishRawDocument(std::istream& ioData) {
    std::array<char, kRawChunkBytes> chunk;
    // The loop tests the count and not the stream, because a short last read sets the fail state
    // yet still delivers bytes. 5000 bytes go out as 4096, then 904.
    while (ioData.read(chunk.data(), chunk.size()).gcount() > 0) {
        const auto size = static_cast<DWORD>(ioData.gcount());
        DWORD written = 0;
        if (!WritePrinter(_handle, chunk.data(), size, &written) || written != size) return;
    }
    EndDocPrinter(_handle);
}

}  // namespace vuxprt
