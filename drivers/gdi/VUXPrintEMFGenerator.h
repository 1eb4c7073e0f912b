#pragma once

#include "drivers/gdi/VUXPrintGDIGenerator.h"
#include "host/windows/ClassLibrary.h"

class VUXOMModule;

/// Writes one job into an enhanced metafile on disk. The host creates it by name, and the driver table as "EMF".
class VUXPrintEMFGenerator : public VUXPrintGDIGenerator {
public:
    VUXPrintEMFGenerator();

    /// Creates or replaces the file that the stream names; the stream itself is never opened. A job fails when that
    /// did not work, or when an earlier job has already closed the file.
    void Attach(VUXPrintStream& ioStream) override;

protected:
    void DrvBegin(const VUXPrintParameters& iParameters) override;
    void DrvEnd() override;

private:
    /// False when the file could not be written.
    bool CloseMetafile();

    CMetaFileDC _metafile;
};

/// A new generator, which the caller releases.
extern "C" VUXPRT_API void* fctCreateVUXPrintEMFGenerator(void* iUnused = nullptr);

namespace vuxprt {

/// Starts an enhanced metafile that names this library as its maker, in iMapMode with y upwards. A null path keeps it
/// in memory, and iPicture may be empty. Null on failure.
HDC CreateUprightMetafile(LPCWSTR iPath, const VUXUnicodeString& iPicture, int iMapMode);

VUXOMModule* RegisterEMFGenerator();

}  // namespace vuxprt
