#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/windows/Spooler.h"

/// What an administrator would do on Windows, and what only a test would: install printers, make calls fail and look
/// at the queue. The library never includes this header. Names are UTF-8.
namespace vuxhost {

/// A paper as a driver lists it, upright, in tenths of a millimetre.
struct DriverPaper {
    WORD code = 0;
    std::string name;
    LONG width = 0;
    LONG length = 0;
};

/// The papers of the built-in printer.
std::vector<DriverPaper> StandardDriverPapers();

/// A printer and its driver. As it stands it describes the one printer that is installed from the start.
struct InstalledPrinter {
    std::string name = "Microsoft Print to PDF";
    std::string driver = "PDF";
    std::string port = "FILE:";
    bool local = true;

    std::vector<DriverPaper> papers = StandardDriverPapers();
    short defaultPaper = DMPAPER_A4;
    short defaultOrientation = DMORIENT_PORTRAIT;
    POINT maxExtent = {32767, 32767};  ///< Tenths of a millimetre.
    bool publishesDeviceMode = true;   ///< Whether GetPrinterW gives a device mode.

    int dotsPerInch = 600;
    RECT unprintable = {0, 0, 0, 0};  ///< The width of the band along each edge of the page, in dots.
    bool stretchesBitmaps = true;
    bool blends = true;
};

/// Adds a printer after the others, or replaces the one of that name.
void InstallPrinter(const InstalledPrinter& iPrinter);
void RemoveAllPrinters();

/// Names the default printer of the user's profile; without this it is the first one.
void SetProfilePrinter(const std::string& iName);
/// Runs the action once, as the next look-up of the profile's default printer begins: for a test in which something
/// else happens at that very moment.
void WhenProfileIsRead(std::function<void()> iAction);

/// The calls that can be made to fail.
enum class WindowsCall {
    kEnumPrinters,
    kOpenPrinter,
    kGetPrinter,
    kDocumentProperties,
    kDeviceCapabilities,
    kStartDocPrinter,
    kWritePrinter,
    kEndDocPrinter,
    kCreateDC,
    kCreateIC,
    kStartDoc,
    kStartPage,
    kEndPage,
    kEndDoc,
    kCreatePen,
    kCreateBrush,
    kCreateFont,
    kGetDIBits,
};

/// Makes every such call fail from now on, or work again.
void FailWindowsCall(WindowsCall iCall, bool iFails = true);

/// A document that was ended and written whole.
struct SpooledJob {
    std::string printer;
    std::string document;
    std::string dataType;  ///< "RAW" for a raw document, empty for a drawn one.
    std::filesystem::path file;
    DEVMODEW deviceMode = {};  ///< As given to CreateDCW.
    int pages = 0;
};

/// The jobs of this process, oldest first.
std::vector<SpooledJob> SpooledJobs();

/// Where documents without an output file land: vuxprt/spool in $XDG_STATE_HOME, by default ~/.local/state.
std::filesystem::path SpoolDirectory();

/// How many printers, device contexts, drawing objects, metafiles and global blocks are open.
int OpenWindowsHandles();

}  // namespace vuxhost
