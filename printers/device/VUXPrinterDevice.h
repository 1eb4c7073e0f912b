#pragma once

#include <memory>
#include <optional>

#include "framework/common/VUXPrtExport.h"
#include "framework/devices/VUXPrintFileDevice.h"
#include "printers/manager/VUXPrinter.h"

class CDC;

/// Prints on a printer. A Windows printer is drawn on through the GDI generator. A described printer runs its run-time
/// script, writes the file that VUXOUT names with its own generator and then runs its execution script; given an output
/// file, it only writes that.
class VUXPRT_API VUXPrinterDevice : public VUXPrintFileDevice {
    VUXDeclareClass;

    /// Prints on a copy of the printer, whose description is read again; null stands for the default printer.
    explicit VUXPrinterDevice(const VUXPrinter* iPrinter = nullptr);
    /// Prints into a file. The name may refer to environment variables.
    VUXPrinterDevice(const VUXPrinter* iPrinter, const VUXUnicodeString& iFileName);
    /// A copy shares the printer and takes the choices, but no part of a running job.
    VUXPrinterDevice(const VUXPrinterDevice& iOther);
    VUXPrinterDevice& operator=(const VUXPrinterDevice& iOther);
    ~VUXPrinterDevice() override;

    /// Blocks while the run-time script runs, and takes over the variables that it sets.
    int Begin(const VUXPrintParameters& iParameters) override;
    /// Blocks while the execution script runs. A job whose output was lost is discarded and fails.
    void End() override;

    const VUXPrinter* GetTargetPrinter() const { return _choices.printer.Get(); }
    /// Null for a job that goes to the printer itself.
    const VUXUnicodeString* GetFileName() const { return _choices.fileName ? &*_choices.fileName : nullptr; }
    /// An empty name ends printing to a file.
    void SetFileName(const VUXUnicodeString& iName);
    /// The title of the job in the spooler.
    void SetDocumentName(const VUXUnicodeString& iName) { _choices.documentName = iName; }
    /// At least 1.
    void SetCopies(int iCopies) { _choices.copies = iCopies > 0 ? iCopies : 1; }
    /// Whether the page moves into a Windows printer's printable area where the job's margins are too narrow for it.
    void UsePrinterMargins(int iUse) { _choices.usePrinterMargins = iUse != 0; }

private:
    struct Choices {
        explicit Choices(VUXRef<VUXPrinter> iPrinter) : printer(std::move(iPrinter)) {}

        VUXRef<VUXPrinter> printer;
        std::optional<VUXUnicodeString> fileName;
        std::optional<VUXUnicodeString> documentName;
        int copies = 1;
        bool usePrinterMargins = false;
    };

    explicit VUXPrinterDevice(Choices iChoices);

    bool BeginOnWindowsPrinter(const VUXPrintParameters& iParameters);
    bool StartDocument();
    void EndDocument();
    /// Drops the generator and whatever document is still open.
    void AbandonJob();

    bool BeginOnDescribedPrinter(const VUXPrintParameters& iParameters);
    bool ApplyRunTimeScript();
    /// iIsEmptied: the path's file was deleted for the job, and is made anew.
    bool BeginFile(const VUXUnicodeString& iPath, const VUXPrintParameters& iParameters, bool iIsEmptied);
    /// The real path of the output file, or its name when it cannot be followed; empty without one.
    VUXUnicodeString OutputPath() const;

    Choices _choices;
    std::unique_ptr<CDC> _deviceContext;  ///< Null for a described printer. It has a handle only during a job.
    std::unique_ptr<VUXPrintStream> _jobStream;
    /// The job has ended: a later End, before the next Begin, neither hands it on again nor takes it for one that
    /// failed.
    bool _hasJobEnded = false;
};
