#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "framework/devices/VUXPrintStream.h"
#include "framework/generator/VUXPrintGenerator.h"

/// The base of the generators that write bytes. Numbers written to its stream during a job have a decimal point,
/// whatever the user's locale.
class VUXPRT_API VUXPrintFileGenerator : public VUXPrintGenerator {
public:
    explicit VUXPrintFileGenerator(const VUXString& iLanguage);
    ~VUXPrintFileGenerator() override;

    void Begin(const VUXPrintParameters& iParameters, const VUXUnicodeString& iTitle) override;
    void Begin(const VUXPrintParameters& iParameters) override;
    void End() override;

    /// Writes into the buffer of a stream in memory, which must outlive the jobs.
    void Attach(std::ostream& ioStream);
    /// Writes into a file, which the device opens and closes around each job.
    virtual void Attach(VUXPrintStream& ioStream);
    /// For the owner of a stream that is about to go. When it is the attached one, jobs fail until the next `Attach`.
    void LetGoOf(const VUXPrintStream& iStream);

    /// Whether output of the running or last job was lost: a write to the stream failed, or the driver said so.
    bool HasFailed() const;

protected:
    /// For a driver that writes elsewhere than to `_stream` and could not. Each `Begin` starts afresh, before
    /// `DrvBegin`, so a driver whose `Attach` failed reports it from there.
    void ReportFailure() { _hasFailed = true; }

    std::ostream _stream{nullptr};
    bool _isAttached = false;

private:
    friend class VUXPrintDevice;

    /// The pages of a device's job may each begin the generator anew. The device starts its job here, forgetting
    /// what earlier jobs lost, and asks at its end whether any page lost output, the running one included.
    void StartDeviceJob();
    bool HasDeviceJobFailed() const { return _hasEarlierJobFailed || HasFailed(); }

    void PrepareJob();
    void RestoreNumericLocale();

    bool _hasFailed = false;
    /// Whether a job since `StartDeviceJob` before the running one lost output.
    bool _hasEarlierJobFailed = false;
    std::optional<std::string> _savedNumericLocale;
};
