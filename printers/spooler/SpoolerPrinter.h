#pragma once

#include <istream>
#include <optional>
#include <vector>

#include "host/kernel/VUXUnicodeString.h"
#include "host/windows/Spooler.h"
#include "printers/spooler/DeviceMode.h"

namespace vuxprt {

/// Device modes and drivers measure paper in tenths of a millimetre.
inline constexpr float kPaperUnitsPerMillimetre = 10.0f;

struct SpoolerEntry {
    VUXUnicodeString name;
    bool isLocal = false;
};

/// The local and connected printers. Nothing when the spooler has no data at all; an empty list when it then fails.
std::optional<std::vector<SpoolerEntry>> EnumerateSpoolerPrinters();

/// The name of the default printer in the user's profile.
VUXUnicodeString WindowsDefaultPrinterName();

struct SpoolerDetails {
    VUXWideString printer;
    VUXWideString driver;
    VUXWideString port;
    DeviceMode deviceMode;
};

struct DriverPaper {
    VUXUnicodeString name;
    int code = 0;
    POINT size = {};  ///< In paper units.
};

/// The papers that a driver offers, in its order; empty when it cannot tell.
std::vector<DriverPaper> DriverPapers(const SpoolerDetails& iPrinter, const DeviceMode& iMode);
/// The largest paper, in paper units; nothing when the driver names none.
std::optional<POINT> DriverMaxExtent(const SpoolerDetails& iPrinter, const DeviceMode& iMode);

/// A printer, open in the spooler while this object lives. On one that could not be opened everything fails.
class SpoolerPrinter {
public:
    explicit SpoolerPrinter(const VUXUnicodeString& iName);
    SpoolerPrinter(const SpoolerPrinter&) = delete;
    SpoolerPrinter& operator=(const SpoolerPrinter&) = delete;
    ~SpoolerPrinter();

    bool IsOpen() const { return _handle != nullptr; }

    std::optional<SpoolerDetails> Details() const;
    /// The driver's default device mode with iChanges, which may be empty, merged into it. Empty on failure.
    DeviceMode MergedDeviceMode(DeviceMode iChanges);

    bool StartRawDocument(const VUXUnicodeString& iTitle);
    /// Sends the data and ends the document. One that the spooler did not take whole is not ended, and so discarded.
    void FinishRawDocument(std::istream& ioData);

private:
    VUXWideString _name;
    HANDLE _handle = nullptr;
};

}  // namespace vuxprt
