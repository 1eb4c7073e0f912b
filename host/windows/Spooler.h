#pragma once

/// The print spooler: printers, their device modes and papers, and raw documents. Device contexts on a printer are in
/// Gdi.h; SpoolerControl.h sets up the printers that these functions find.

#include "host/windows/WindowsTypes.h"

#ifndef _WIN32

// Device modes

inline constexpr int CCHDEVICENAME = 32;
inline constexpr int CCHFORMNAME = 32;

/// The settings of a job. A member counts only when its bit is set in dmFields. The driver's private bytes follow the
/// structure, so a device mode takes dmSize + dmDriverExtra bytes.
struct _devicemodeW {
    WCHAR dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    short dmOrientation;
    short dmPaperSize;
    short dmPaperLength;  ///< Tenths of a millimetre.
    short dmPaperWidth;   ///< Tenths of a millimetre.
    short dmScale;
    short dmCopies;
    short dmDefaultSource;
    short dmPrintQuality;
    short dmColor;
    short dmDuplex;
    short dmYResolution;
    short dmTTOption;
    short dmCollate;
    WCHAR dmFormName[CCHFORMNAME];
    WORD dmLogPixels;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    DWORD dmDisplayFlags;
    DWORD dmDisplayFrequency;
    DWORD dmICMMethod;
    DWORD dmICMIntent;
    DWORD dmMediaType;
    DWORD dmDitherType;
    DWORD dmReserved1;
    DWORD dmReserved2;
    DWORD dmPanningWidth;
    DWORD dmPanningHeight;
};

inline constexpr DWORD DM_ORIENTATION = 0x1;
inline constexpr DWORD DM_PAPERSIZE = 0x2;
inline constexpr DWORD DM_PAPERLENGTH = 0x4;
inline constexpr DWORD DM_PAPERWIDTH = 0x8;
inline constexpr DWORD DM_COPIES = 0x100;
inline constexpr DWORD DM_COLOR = 0x800;

inline constexpr short DMORIENT_PORTRAIT = 1;
inline constexpr short DMORIENT_LANDSCAPE = 2;
inline constexpr short DMCOLOR_MONOCHROME = 1;
inline constexpr short DMCOLOR_COLOR = 2;
inline constexpr short DMPAPER_LETTER = 1;
inline constexpr short DMPAPER_A3 = 8;
inline constexpr short DMPAPER_A4 = 9;
inline constexpr short DMPAPER_USER = 256;

// Printers

inline constexpr DWORD PRINTER_ENUM_LOCAL = 0x2;
inline constexpr DWORD PRINTER_ENUM_CONNECTIONS = 0x4;
inline constexpr DWORD PRINTER_ATTRIBUTE_NETWORK = 0x10;
inline constexpr DWORD PRINTER_ATTRIBUTE_LOCAL = 0x40;

struct PRINTER_DEFAULTSW;

struct PRINTER_INFO_2W {
    LPWSTR pServerName;
    LPWSTR pPrinterName;
    LPWSTR pShareName;
    LPWSTR pPortName;
    LPWSTR pDriverName;
    LPWSTR pComment;
    LPWSTR pLocation;
    DEVMODEW* pDevMode;
    LPWSTR pSepFile;
    LPWSTR pPrintProcessor;
    LPWSTR pDatatype;
    LPWSTR pParameters;
    void* pSecurityDescriptor;
    DWORD Attributes;
    DWORD Priority;
    DWORD DefaultPriority;
    DWORD StartTime;
    DWORD UntilTime;
    DWORD Status;
    DWORD cJobs;
    DWORD AveragePPM;
};

struct PRINTER_INFO_4W {
    LPWSTR pPrinterName;
    LPWSTR pServerName;
    DWORD Attributes;
};

/// Lists the printers at level 4. With too small a buffer it fails and tells the size in oNeeded, which is 0 when
/// there is no printer.
BOOL EnumPrintersW(DWORD iFlags, LPWSTR iServer, DWORD iLevel, LPBYTE oBuffer, DWORD iBufferSize, LPDWORD oNeeded,
                   LPDWORD oReturned);

BOOL OpenPrinterW(LPWSTR iName, HANDLE* oPrinter, PRINTER_DEFAULTSW* iDefaults);

/// Also discards a raw document that was not ended.
BOOL ClosePrinter(HANDLE iPrinter);

/// Describes a printer at level 2. With too small a buffer it fails and tells the size in oNeeded.
BOOL GetPrinterW(HANDLE iPrinter, DWORD iLevel, LPBYTE oBuffer, DWORD iBufferSize, LPDWORD oNeeded);

inline constexpr DWORD DM_OUT_BUFFER = 2;
inline constexpr DWORD DM_IN_BUFFER = 8;
inline constexpr int IDOK = 1;

/// With mode 0, the size of the driver's device mode in bytes. With DM_OUT_BUFFER, writes the driver's default, over
/// which DM_IN_BUFFER lays the selected members of iInput, and answers IDOK. Negative on failure.
LONG DocumentPropertiesW(HWND iParent, HANDLE iPrinter, LPWSTR iDeviceName, DEVMODEW* oOutput, DEVMODEW* iInput,
                         DWORD iMode);

inline constexpr WORD DC_PAPERS = 2;       ///< One WORD for each paper.
inline constexpr WORD DC_PAPERSIZE = 3;    ///< One POINT for each paper, in tenths of a millimetre.
inline constexpr WORD DC_MAXEXTENT = 5;    ///< The result itself: width in the low word, length in the high word.
inline constexpr WORD DC_PAPERNAMES = 16;  ///< 64 characters for each paper, not terminated when all are used.

/// For the paper lists, the number of papers; the list is written unless oOutput is null. -1 on failure.
int DeviceCapabilitiesW(LPCWSTR iDevice, LPCWSTR iPort, WORD iCapability, LPWSTR oOutput, const DEVMODEW* iMode);

// Raw documents

struct DOC_INFO_1W {
    LPWSTR pDocName;
    LPWSTR pOutputFile;
    LPWSTR pDatatype;
};

/// iDocument points to a DOC_INFO_1W. Answers the number of the job, or 0.
DWORD StartDocPrinterW(HANDLE iPrinter, DWORD iLevel, LPBYTE iDocument);
BOOL WritePrinter(HANDLE iPrinter, LPVOID iBytes, DWORD iCount, LPDWORD oWritten);
BOOL EndDocPrinter(HANDLE iPrinter);

#endif
