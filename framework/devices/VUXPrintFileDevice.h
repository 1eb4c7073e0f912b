#pragma once

#include <memory>

#include "framework/devices/VUXPrintDevice.h"
#include "framework/devices/VUXPrintFileGenerator.h"
#include "framework/devices/VUXPrintStream.h"

/// Prints into a file, which each job writes anew. Generators of the languages "EMF", "RASTER" and "SVG" write the
/// file themselves; for all others the device opens and closes it.
class VUXPRT_API VUXPrintFileDevice : public VUXPrintDevice {
public:
    /// Without a file and a generator.
    VUXPrintFileDevice();
    /// Attaches the generator to the file and takes a reference on it. With a null generator every job fails.
    VUXPrintFileDevice(const VUXUnicodeString& iPath, VUXPrintFileGenerator* iGenerator);
    /// A copy uses the same stream.
    VUXPrintFileDevice(const VUXPrintFileDevice&) = default;
    VUXPrintFileDevice& operator=(const VUXPrintFileDevice& iOther);
    ~VUXPrintFileDevice() override;

    int Begin(const VUXPrintParameters& iParameters) override;
    /// A file that could not be written in full fails the job.
    void End() override;

    /// Uses a stream that stays the caller's, who also attaches the generator to it.
    void SetFile(VUXPrintStream* iStream);

protected:
    /// Removes what the job that failed left at the file's name, for a device that emptied the name as the job began:
    /// the file that the device opened, or the one that a generator writing its own file made there. A pipe, a device
    /// or another user's name in a shared folder stays.
    void RemoveOutput();

private:
    std::shared_ptr<VUXPrintStream> _ownedStream;
    VUXPrintStream* _stream = nullptr;
};
