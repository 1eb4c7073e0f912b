#pragma once

#include <filesystem>
#include <string>

#include "host/windows/SpoolerControl.h"
#include "host/windows/backends/CairoBackend.h"
#include "host/windows/system/OutputFile.h"

namespace vuxhost {

/// The driver of every printer: writes each document as a PDF file.
class PdfBackend final : public CairoBackend {
public:
    /// iJob names the printer and its device mode; iPage is in tenths of a millimetre.
    PdfBackend(SpooledJob iJob, SIZE iPage, const DeviceMetrics& iMetrics);
    ~PdfBackend() override;

    /// An empty iOutput stands for the spool directory.
    bool StartDocument(const std::string& iName, const std::filesystem::path& iOutput);
    bool StartPage();
    bool EndPage();
    bool EndDocument();
    void DiscardDocument();

private:
    SpooledJob _job;
    const DevicePoint _pagePoints;
    const DeviceMetrics _metrics;

    std::unique_ptr<OutputFile> _file;
    CairoPtr<cairo_surface_t> _surface;
    bool _pageIsOpen = false;
    bool _isIntact = true;
};

}  // namespace vuxhost
