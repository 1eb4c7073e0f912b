/*
 * Answers queries about the installed printers and writes raw documents to files. OpenPrinterW
 * puts a copy of the printer behind a handle, so later changes to the installed list do not reach
 * calls made through that handle. A raw document takes StartDocPrinterW, then WritePrinter as
 * often as needed, then EndDocPrinter, all on one handle. Queries of variable size share a packer
 * that measures first and fills the buffer second.
 */
#include "host/windows/Spooler.h"

#include <array>
#include <atomic>
#include <cstring>

#include "host/windows/system/Handles.h"
#include "host/windows/system/OutputFile.h"
#include "host/windows/system/PrintQueue.h"
#include "host/windows/system/WideText.h"

using namespace vuxhost;

namespace {

constexpr std::size_t kPaperNameLength = 64;

// The state behind a printer handle. A set rawFile means that a raw document is in progress, and
// rawJob describes that document until it is recorded.
struct OpenedPrinter final : HandleObject {
    InstalledPrinter printer;
    std::unique_ptr<OutputFile> rawFile;
    SpooledJob rawJob;
};

/// Lays records out in a caller's buffer, followed by what they point to. Without a buffer it only measures.
class Packer {
public:
    // Starts behind the fixed records, so what they point to cannot overlap them: after two
    // records of 24 bytes the first text lands at offset 48.
    Packer(LPBYTE oBuffer, std::size_t iRecordBytes) : _buffer(oBuffer), _size(iRecordBytes) {}

    template <class T>
    T* Append(const T* iValues, std::size_t iCount) {
        // No padding is inserted, so data that needs alignment must be appended before any text.
        T* const place = _buffer ? reinterpret_cast<T*>(_buffer + _size) : nullptr;
        if (place) std::memcpy(place, iValues, iCount * sizeof(T));
        _size += iCount * sizeof(T);
        return place;
    }

    LPWSTR Append(const std::string& iText) {
        const WideString wide = ToWide(iText);
        // The extra one is the terminating null: "PDF" takes four characters.
        return Append(wide.c_str(), wide.size() + 1);
    }

    template <class Record>
    void Put(std::size_t iIndex, const Record& iRecord) {
        // Fills space that the constructor set aside, so the size does not grow.
        if (_buffer) std::memcpy(_buffer + iIndex * sizeof iRecord, &iRecord, sizeof iRecord);
    }

    DWORD Size() const { return static_cast<DWORD>(_size); }

private:
    LPBYTE _buffer;
    std::size_t _size;
};

/// Runs iPack once to measure and, if the buffer is large enough, again to fill it.
template <class Pack>
bool MeasureThenPack(std::size_t iRecordBytes, LPBYTE oBuffer, DWORD iBufferSize, DWORD& oNeeded, Pack iPack) {
    // Both runs must append the same things, or the measured size is wrong. Append returns null in
    // this one, so iPack must not read through its results.
    Packer measure(nullptr, iRecordBytes);
    iPack(measure);
    oNeeded = measure.Size();
    // A missing buffer counts as empty whatever iBufferSize says. It then succeeds only if nothing
    // is needed, as when no printer matches.
    if (oNeeded > (oBuffer ? iBufferSize : 0)) return false;
    Packer packer(oBuffer, iRecordBytes);
    iPack(packer);
    return true;
}

DWORD AttributesOf(const InstalledPrinter& iPrinter) {
    return iPrinter.local ? PRINTER_ATTRIBUTE_LOCAL : PRINTER_ATTRIBUTE_NETWORK;
}

template <class Describe>
int ListPapers(const InstalledPrinter& iPrinter, void* oOutput, Describe iDescribe) {
    // No capacity is passed in, so a caller first asks with null for the count and then brings
    // room for that many entries. Three paper names need 192 characters.
    if (auto* place = static_cast<BYTE*>(oOutput)) {
        for (const DriverPaper& paper : iPrinter.papers) {
            const auto entry = iDescribe(paper);
            std::memcpy(place, &entry, sizeof entry);
            place += sizeof entry;
        }
    }
    return static_cast<int>(iPrinter.papers.size());
}

}  // namespace

BOOL EnumPrintersW(DWORD iFlags, LPWSTR, DWORD iLevel, LPBYTE oBuffer, DWORD iBufferSize, LPDWORD oNeeded,
                   LPDWORD oReturned) {
    if (!oNeeded || !oReturned) return FALSE;
    *oNeeded = *oReturned = 0;
    if (iLevel != 4) return FALSE;

    std::vector<InstalledPrinter> printers = InstalledPrinters();
    // A printer stays when the flag for its kind is set: 2 keeps the local ones, 6 keeps both
    // kinds and 0 keeps none.
    std::erase_if(printers, [iFlags](const InstalledPrinter& iPrinter) {
        return !(iFlags & (iPrinter.local ? PRINTER_ENUM_LOCAL : PRINTER_ENUM_CONNECTIONS));
    });
    const auto pack = [&printers](Packer& ioPacker) {
        for (std::size_t i = 0; i < printers.size(); ++i)
            ioPacker.Put(i, PRINTER_INFO_4W{ioPacker.Append(printers[i].name), nullptr, AttributesOf(printers[i])});
    };
    // The size is stored before the capacity test, so a buffer that is too small still yields it,
    // while the count stays 0.
    if (!MeasureThenPack(printers.size() * sizeof(PRINTER_INFO_4W), oBuffer, iBufferSize, *oNeeded, pack) ||
        Fails(WindowsCall::kEnumPrinters))
        return FALSE;
    *oReturned = static_cast<DWORD>(printers.size());
    return TRUE;
}

BOOL OpenPrinterW(LPWSTR iName, HANDLE* oPrinter, PRINTER_DEFAULTSW*) {
    if (!oPrinter) return FALSE;
    *oPrinter = nullptr;
    const auto printer = FindPrinter(ToUtf8(iName));
    if (!printer || Fails(WindowsCall::kOpenPrinter)) return FALSE;
    auto opened = std::make_shared<OpenedPrinter>();
    opened->printer = *printer;
    *oPrinter = OpenHandle(std::move(opened));
    return TRUE;
}

BOOL ClosePrinter(HANDLE iPrinter) { return Take<OpenedPrinter>(iPrinter) != nullptr; }

BOOL GetPrinterW(HANDLE iPrinter, DWORD iLevel, LPBYTE oBuffer, DWORD iBufferSize, LPDWORD oNeeded) {
    if (!oNeeded) return FALSE;
    *oNeeded = 0;
    const auto* const opened = Find<OpenedPrinter>(iPrinter);
    // These failures leave oNeeded at 0, which tells them apart from a buffer that is too small.
    if (!opened || iLevel != 2 || Fails(WindowsCall::kGetPrinter)) return FALSE;

    const InstalledPrinter& printer = opened->printer;
    const DEVMODEW mode = MergedDeviceMode(printer, nullptr);
    return MeasureThenPack(sizeof(PRINTER_INFO_2W), oBuffer, iBufferSize, *oNeeded, [&](Packer& ioPacker) {
        PRINTER_INFO_2W info = {};
        // First, where it is aligned.
        if (printer.publishesDeviceMode) info.pDevMode = ioPacker.Append(&mode, 1);
        // The texts lie in the caller's buffer, so the record is valid only as long as that
        // buffer. Members not set here stay null or 0, as does pDevMode when the printer publishes
        // none.
        info.pPrinterName = ioPacker.Append(printer.name);
        info.pPortName = ioPacker.Append(printer.port);
        info.pDriverName = ioPacker.Append(printer.driver);
        info.Attributes = AttributesOf(printer);
        ioPacker.Put(0, info);
    });
}

LONG DocumentPropertiesW(HWND, HANDLE iPrinter, LPWSTR, DEVMODEW* oOutput, DEVMODEW* iInput, DWORD iMode) {
    const auto* const opened = Find<OpenedPrinter>(iPrinter);
    if (!opened || Fails(WindowsCall::kDocumentProperties)) return -1;
    if (iMode == 0) return sizeof(DEVMODEW);
    // The mode is a set of bits: 10 writes the defaults with iInput laid over them, 2 the defaults
    // alone, and 8 writes nothing yet still answers IDOK.
    if (iMode & DM_OUT_BUFFER) {
        if (!oOutput) return -1;
        *oOutput = MergedDeviceMode(opened->printer, iMode & DM_IN_BUFFER ? iInput : nullptr);
    }
    return IDOK;
}

int DeviceCapabilitiesW(LPCWSTR iDevice, LPCWSTR, WORD iCapability, LPWSTR oOutput, const DEVMODEW*) {
    const auto printer = FindPrinter(ToUtf8(iDevice));
    if (!printer || Fails(WindowsCall::kDeviceCapabilities)) return -1;
    switch (iCapability) {
        case DC_PAPERS:
            return ListPapers(*printer, oOutput, [](const DriverPaper& iPaper) { return iPaper.code; });
        case DC_PAPERSIZE:
            return ListPapers(*printer, oOutput, [](const DriverPaper& iPaper) {
                return POINT{iPaper.width, iPaper.length};
            });
        case DC_PAPERNAMES:
            return ListPapers(*printer, oOutput, [](const DriverPaper& iPaper) {
                // Returned by value, so each entry has the full fixed size. "A4" leaves 62 nulls
                // behind it, and a name of more than 64 characters is cut.
                std::array<WCHAR, kPaperNameLength> name = {};
                ToWide(iPaper.name).copy(name.data(), name.size());
                return name;
            });
        case DC_MAXEXTENT:
            // An extent of 2100 by 2970 gives 2970 * 65536 + 2100 = 194644020. A length of at most
            // 32767 leaves the sign bit clear, so the result cannot be mistaken for the -1 of a
            // failure.
            return LOWORD(printer->maxExtent.x) | LOWORD(printer->maxExtent.y) << 16;
        default:
            return -1;
    }
}

DWORD StartDocPrinterW(HANDLE iPrinter, DWORD iLevel, LPBYTE iDocument) {
    auto* const opened = Find<OpenedPrinter>(iPrinter);
    // A handle carries one raw document at a time, so a second start is refused until the first
    // has ended.
    if (!opened || opened->rawFile || iLevel != 1 || !iDocument || Fails(WindowsCall::kStartDocPrinter)) return 0;

    const auto& document = *reinterpret_cast<const DOC_INFO_1W*>(iDocument);
    opened->rawFile = OutputFile::CreateForJob(ToPath(document.pOutputFile), ".prn");
    if (!opened->rawFile) return 0;
    // Only prepared here; it joins the queue when the document ends. The texts are converted into
    // strings of its own, so the caller's record is not needed afterwards.
    opened->rawJob = {opened->printer.name, ToUtf8(document.pDocName), ToUtf8(document.pDatatype),
                      opened->rawFile->Path()};
    static std::atomic<DWORD> lastJob = 0;
    // Incremented before use, so the first job is 1 and 0 remains free for failure. Being atomic,
    // it gives concurrent callers different numbers.
    return ++lastJob;
}

BOOL WritePrinter(HANDLE iPrinter, LPVOID iBytes, DWORD iCount, LPDWORD oWritten) {
    const auto* const opened = Find<OpenedPrinter>(iPrinter);
    const bool written =
        opened && opened->rawFile && !Fails(WindowsCall::kWritePrinter) && opened->rawFile->Write(iBytes, iCount);
    // All or nothing: the count is iCount or 0, never a part.
    if (oWritten) *oWritten = written ? iCount : 0;
    return written;
}

BOOL EndDocPrinter(HANDLE iPrinter) {
    auto* const opened = Find<OpenedPrinter>(iPrinter);
    // Moving the file out ends the document whatever follows. After a failed commit the handle can
    // start another one, and a second EndDocPrinter finds nothing to end.
    const std::unique_ptr<OutputFile> file = opened ? std::move(opened->rawFile) : nullptr;
    if (!file || Fails(WindowsCall::kEndDocPrinter) || !file->Commit()) return FALSE;
    // Comes after the commit, so a document that failed to be written does not show up among the
    // jobs.
    RecordJob(opened->rawJob);
    return TRUE;
}
