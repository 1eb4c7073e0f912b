#pragma once

#include "framework/parameters/VUXPrintParameters.h"

class VUXPrintDevice;

/// Follows the running job, whose parameters it holds. It publishes the job to printer scripts and, for a job on a
/// printer device, appends a record to the log: the temporary "print.log", unless VUXPRINTLOG names another.
class VUXPRT_API VUXPrintLogManager : public VUXPrintParameters {
public:
    static VUXPrintLogManager* GetInstance();
    /// For the host to call; nothing destroys the instance at exit.
    static void DestroyInstance();

    void BeginPrintout(const VUXUnicodeString& iDocument, const VUXPrintDevice& iDevice,
                       const VUXPrintParameters& iParameters);
    /// Writes the record and forgets the job.
    void EndPrintout(int iResult);
    /// Sets the VUXPRT_ variables of the process: printer, document, paper and sheet numbers.
    void SetEnvironment();

    /// Both stay from one job to the next.
    void SetDocumentSheetsCount(int iCount) { _sheetsCount = iCount; }
    void SetDocumentSheetNumber(int iNumber) { _sheetNumber = iNumber; }

private:
    enum class DeviceKind { kNone, kPrinter, kOther };

    void WriteLogFile(int iResult);
    void UpdateLogFilePath();
    void UpdatePrinterName(const VUXPrintDevice& iDevice);

    static VUXPrintLogManager* _instance;

    VUXUnicodeString _printerName;
    VUXUnicodeString _printToFileName;  ///< Empty unless the job prints into a named file.
    VUXUnicodeString _document;
    VUXUnicodeString _logFilePath;
    VUXUnicodeString _user;
    VUXUnicodeString _host;
    bool _isLogPathPending = true;  ///< The first record that is written fixes the path.
    DeviceKind _deviceKind = DeviceKind::kNone;
    int _sheetsCount = 1;
    int _sheetNumber = 1;
};
