#include "host/windows/backends/PdfBackend.h"

#include <utility>

#include <cairo-pdf.h>

#include "host/windows/system/PrintQueue.h"

namespace vuxhost {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kPointsPerTenth = kPointsPerInch / 254;

/// The file remembers a failure until it is committed; Cairo does not always clean up after one.
cairo_status_t WriteToFile(void* ioFile, const unsigned char* iBytes, unsigned int iCount) {
    static_cast<OutputFile*>(ioFile)->Write(iBytes, iCount);
    return CAIRO_STATUS_SUCCESS;
}

/// Cairo gives up the whole document over a title that is not valid text, and has no other way to ask.
bool IsValidText(const std::string& iText) {
    const CairoPtr<cairo_font_face_t> probe(
        cairo_toy_font_face_create(iText.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL));
    return cairo_font_face_status(probe.get()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

PdfBackend::PdfBackend(SpooledJob iJob, SIZE iPage, const DeviceMetrics& iMetrics)
    : CairoBackend(Output::kVectors),
      _job(std::move(iJob)),
      _pagePoints{iPage.cx * kPointsPerTenth, iPage.cy * kPointsPerTenth},
      _metrics(iMetrics) {}

PdfBackend::~PdfBackend() { DiscardDocument(); }

bool PdfBackend::StartDocument(const std::string& iName, const std::filesystem::path& iOutput) {
    if (_file || Fails(WindowsCall::kStartDoc)) return false;
    _file = OutputFile::CreateForJob(iOutput, ".pdf");
    if (!_file) return false;
    _surface.reset(cairo_pdf_surface_create_for_stream(WriteToFile, _file.get(), _pagePoints.x, _pagePoints.y));
    if (IsValidText(iName)) cairo_pdf_surface_set_metadata(_surface.get(), CAIRO_PDF_METADATA_TITLE, iName.c_str());
    _job.document = iName;
    _job.file = _file->Path();
    _job.pages = 0;
    _isIntact = true;
    return true;
}

bool PdfBackend::StartPage() {
    if (!_file) return false;
    if (_pageIsOpen) return true;
    if (Fails(WindowsCall::kStartPage)) return _isIntact = false;

    // The page is a whole number of dots only by rounding. Drawings are measured from the bottom left, so that corner
    // is the exact one.
    const double scale = kPointsPerInch / _metrics.dotsPerInch;
    const RECT& printable = _metrics.printable;
    const Affine toSurface = {
        scale, 0, 0, scale, printable.left * scale, _pagePoints.y - (_metrics.page.cy - printable.top) * scale};
    const SIZE resolution = _metrics.Resolution();
    Open(_surface.get(), toSurface, {0, 0, static_cast<double>(resolution.cx), static_cast<double>(resolution.cy)});
    _pageIsOpen = true;
    return true;
}

bool PdfBackend::EndPage() {
    if (!std::exchange(_pageIsOpen, false)) return false;
    if (!Close() || Fails(WindowsCall::kEndPage)) return _isIntact = false;
    cairo_surface_show_page(_surface.get());
    ++_job.pages;
    return true;
}

bool PdfBackend::EndDocument() {
    if (!_file) return false;
    EndPage();
    cairo_surface_finish(_surface.get());
    const bool written = _isIntact && cairo_surface_status(_surface.get()) == CAIRO_STATUS_SUCCESS &&
                         !Fails(WindowsCall::kEndDoc) && _file->Commit();
    if (written) RecordJob(_job);
    DiscardDocument();
    return written;
}

void PdfBackend::DiscardDocument() {
    Close();
    _pageIsOpen = false;
    _surface.reset();
    _file.reset();
}

}  // namespace vuxhost
