// Creating and ending device contexts, documents and metafiles.

#include "host/windows/Gdi.h"
#include "host/windows/backends/BitmapBackend.h"
#include "host/windows/backends/MetafileBackend.h"
#include "host/windows/backends/PdfBackend.h"
#include "host/windows/gdi/DeviceContext.h"
#include "host/windows/system/PrintQueue.h"

using namespace vuxhost;

namespace {

// Opens device contexts for printers, bitmaps and metafiles, reports their metrics, and takes
// documents and metafiles to their end. OpenContext joins metrics with a backend, and the creating
// functions here all go through it. The document functions look for a PdfBackend behind the handle
// and answer SP_ERROR without one, so a context from CreateICW can describe a printer but not
// print. Closing a metafile context uses it up: the backend yields the bytes, which live on under
// a new handle until that is deleted.
constexpr double kTenthsPerInch = 254;

// A finished metafile. Both kinds share this type, so the kind is kept to stop the functions of
// one from accepting a handle of the other.
struct Metafile final : HandleObject {
    MetafileKind kind = MetafileKind::kEnhanced;
    std::vector<BYTE> bytes;
};

DeviceMetrics PrinterMetrics(const InstalledPrinter& iPrinter, SIZE iPage) {
    DeviceMetrics metrics;
    metrics.dotsPerInch = iPrinter.dotsPerInch;
    // The page comes in tenths of a millimetre, 254 to the inch. A width of 2100 at 600 dots per
    // inch gives 2100 / 254 * 600 = 4960.6, so 4961 dots.
    metrics.page = {RoundToLong(iPage.cx / kTenthsPerInch * iPrinter.dotsPerInch),
                    RoundToLong(iPage.cy / kTenthsPerInch * iPrinter.dotsPerInch)};
    const RECT& band = iPrinter.unprintable;
    // The band holds a margin for each side, while printable holds edges. On a page 4961 dots wide
    // with margins of 100, the printable area runs from 100 to 4861.
    metrics.printable = {band.left, band.top, metrics.page.cx - band.right, metrics.page.cy - band.bottom};
    // Capabilities start from the defaults of DeviceMetrics and are only taken away here.
    if (!iPrinter.stretchesBitmaps) metrics.rasterCaps &= ~RC_STRETCHDIB;
    if (!iPrinter.blends) metrics.blendCaps = SB_NONE;
    return metrics;
}

HDC OpenPrinterContext(LPCWSTR iDevice, const DEVMODEW* iMode, WindowsCall iCall) {
    const auto printer = FindPrinter(ToUtf8(iDevice));
    if (!printer || Fails(iCall)) return nullptr;
    const DEVMODEW merged = MergedDeviceMode(*printer, iMode);
    const SIZE page = PageSize(*printer, merged);
    const DeviceMetrics metrics = PrinterMetrics(*printer, page);
    // Both kinds of context share the metrics worked out above, so they report the same page. Only
    // a printing context goes on to set up a job.
    if (iCall == WindowsCall::kCreateIC) return OpenContext(metrics, std::make_unique<Backend>());

    SpooledJob job;
    job.printer = printer->name;
    // The job carries the mode as the caller gave it; the merged one, which decided the page,
    // stands in when there was none.
    job.deviceMode = iMode ? *iMode : merged;
    return OpenContext(metrics, std::make_unique<PdfBackend>(std::move(job), page, metrics));
}

// Document functions report failure as SP_ERROR, which is negative, so a BOOL can't be passed
// through.
int DocumentResult(bool iDone) { return iDone ? 1 : SP_ERROR; }

/// Both strings of a description with their terminators, and the last one.
WideString WholeDescription(LPCWSTR iDescription) {
    if (!iDescription) return {};
    // The end is the first pair of nulls, which the description must have for the loop to stop.
    // For "ab", null, "cd", null, null it stops at 5, and adding the pair gives 7 characters.
    std::size_t length = 0;
    while (iDescription[length] || iDescription[length + 1]) ++length;
    return {iDescription, length + 2};
}

HDC OpenMetafileContext(MetafileKind iKind, LPCWSTR iPath, const RECT* iFrame, LPCWSTR iDescription) {
    // The file is created before the context, so a path that can't be written fails here and not
    // at closing.
    std::unique_ptr<OutputFile> file = iPath ? OutputFile::Create(ToPath(iPath)) : nullptr;
    if (iPath && !file) return nullptr;
    return OpenContext(kScreen,
                       std::make_unique<MetafileBackend>(iKind, std::move(file), WholeDescription(iDescription),
                                                         iFrame ? std::optional(*iFrame) : std::nullopt));
}

void* CloseMetafileContext(MetafileKind iKind, HDC iDC) {
    auto* const backend = FindBackend<MetafileBackend>(iDC);
    // Checked before Take, so a handle of the wrong kind leaves its context open.
    if (!backend || backend->Kind() != iKind) return nullptr;
    // dc keeps the context alive, and with it the backend that the plain pointer refers to, until
    // Finish has run. The caller's handle is spent from here on, even if no bytes come out.
    const auto dc = Take<DeviceContext>(iDC);
    auto metafile = std::make_shared<Metafile>();
    metafile->kind = iKind;
    metafile->bytes = backend->Finish(dc->state);
    return metafile->bytes.empty() ? nullptr : OpenHandle(std::move(metafile));
}

const Metafile* FindMetafile(MetafileKind iKind, const void* iHandle) {
    const auto* const metafile = Find<Metafile>(iHandle);
    return metafile && metafile->kind == iKind ? metafile : nullptr;
}

UINT CopyMetafileBits(const Metafile* iMetafile, UINT iCapacity, void* oBytes) {
    // Without a buffer the answer is the size needed, whatever the capacity. With one it is all or
    // nothing: a capacity of 100 for 120 bytes copies nothing and answers 0.
    if (!iMetafile || (oBytes && iCapacity < iMetafile->bytes.size())) return 0;
    if (oBytes) std::ranges::copy(iMetafile->bytes, static_cast<BYTE*>(oBytes));
    return static_cast<UINT>(iMetafile->bytes.size());
}

}  // namespace

// The context becomes the sole owner of the backend, so a pointer from FindBackend must not
// outlive the context.
HDC vuxhost::OpenContext(const DeviceMetrics& iMetrics, std::unique_ptr<Backend> iBackend) {
    auto dc = std::make_shared<DeviceContext>();
    dc->metrics = iMetrics;
    dc->backend = std::move(iBackend);
    return static_cast<HDC>(OpenHandle(std::move(dc)));
}

// The device name alone picks the printer; the driver and port strings are ignored.
HDC CreateDCW(LPCWSTR, LPCWSTR iDevice, LPCWSTR, const DEVMODEW* iMode) {
    return OpenPrinterContext(iDevice, iMode, WindowsCall::kCreateDC);
}

HDC CreateICW(LPCWSTR, LPCWSTR iDevice, LPCWSTR, const DEVMODEW* iMode) {
    return OpenPrinterContext(iDevice, iMode, WindowsCall::kCreateIC);
}

HDC CreateCompatibleDC(HDC iDC) {
    const auto* const like = Find<DeviceContext>(iDC);
    // A null handle asks for the metrics of the screen, but a handle that is no device context is
    // a failure.
    if (iDC && !like) return nullptr;
    return OpenContext(like ? like->metrics : kScreen, std::make_unique<BitmapBackend>());
}

BOOL DeleteDC(HDC iDC) { return Take<DeviceContext>(iDC) != nullptr; }

int GetDeviceCaps(HDC iDC, int iIndex) {
    const auto* const dc = Find<DeviceContext>(iDC);
    if (!dc) return 0;
    const DeviceMetrics& metrics = dc->metrics;
    const SIZE resolution = metrics.Resolution();
    // HORZSIZE and VERTSIZE are HORZRES and VERTRES in millimetres, so both pairs describe the
    // same area. The PHYSICAL entries describe the sheet and where its printable part begins. An
    // index that is not in the table answers 0, as an unknown handle does.
    const std::pair<int, int> capabilities[] = {{HORZSIZE, RoundToLong(metrics.Millimetres(resolution.cx))},
                                                {VERTSIZE, RoundToLong(metrics.Millimetres(resolution.cy))},
                                                {HORZRES, resolution.cx},
                                                {VERTRES, resolution.cy},
                                                {RASTERCAPS, metrics.rasterCaps},
                                                {LOGPIXELSX, metrics.dotsPerInch},
                                                {LOGPIXELSY, metrics.dotsPerInch},
                                                {PHYSICALWIDTH, metrics.page.cx},
                                                {PHYSICALHEIGHT, metrics.page.cy},
                                                {PHYSICALOFFSETX, metrics.printable.left},
                                                {PHYSICALOFFSETY, metrics.printable.top},
                                                {SHADEBLENDCAPS, metrics.blendCaps}};
    const auto found = std::ranges::find(capabilities, iIndex, &std::pair<int, int>::first);
    return found == std::end(capabilities) ? 0 : found->second;
}

int StartDocW(HDC iDC, const DOCINFOW* iDocument) {
    auto* const pdf = FindBackend<PdfBackend>(iDC);
    // Evaluated from left to right: iDocument is read only once a printing context has been found.
    return DocumentResult(pdf && iDocument &&
                          pdf->StartDocument(ToUtf8(iDocument->lpszDocName), ToPath(iDocument->lpszOutput)));
}

int StartPage(HDC iDC) {
    auto* const pdf = FindBackend<PdfBackend>(iDC);
    return DocumentResult(pdf && pdf->StartPage());
}

int EndPage(HDC iDC) {
    auto* const pdf = FindBackend<PdfBackend>(iDC);
    return DocumentResult(pdf && pdf->EndPage());
}

int EndDoc(HDC iDC) {
    auto* const pdf = FindBackend<PdfBackend>(iDC);
    return DocumentResult(pdf && pdf->EndDocument());
}

int AbortDoc(HDC iDC) {
    auto* const pdf = FindBackend<PdfBackend>(iDC);
    if (pdf) pdf->DiscardDocument();
    // Success means just that the context can print; it doesn't tell whether there was a document
    // to discard.
    return DocumentResult(pdf != nullptr);
}

// The reference context is ignored: the metrics are always those of the screen.
HDC CreateEnhMetaFileW(HDC, LPCWSTR iPath, const RECT* iFrame, LPCWSTR iDescription) {
    return OpenMetafileContext(MetafileKind::kEnhanced, iPath, iFrame, iDescription);
}

HENHMETAFILE CloseEnhMetaFile(HDC iDC) {
    return static_cast<HENHMETAFILE>(CloseMetafileContext(MetafileKind::kEnhanced, iDC));
}

BOOL DeleteEnhMetaFile(HENHMETAFILE iMetafile) {
    // The kind is checked first, because Take<Metafile> goes by the type alone and would remove a
    // picture metafile as well.
    return FindMetafile(MetafileKind::kEnhanced, iMetafile) && Take<Metafile>(iMetafile);
}

UINT GetEnhMetaFileBits(HENHMETAFILE iMetafile, UINT iCapacity, LPBYTE oBytes) {
    return CopyMetafileBits(FindMetafile(MetafileKind::kEnhanced, iMetafile), iCapacity, oBytes);
}

HDC CreateMetaFileW(LPCWSTR iPath) { return OpenMetafileContext(MetafileKind::kPicture, iPath, nullptr, nullptr); }

HMETAFILE CloseMetaFile(HDC iDC) { return static_cast<HMETAFILE>(CloseMetafileContext(MetafileKind::kPicture, iDC)); }

BOOL DeleteMetaFile(HMETAFILE iMetafile) {
    return FindMetafile(MetafileKind::kPicture, iMetafile) && Take<Metafile>(iMetafile);
}

UINT GetMetaFileBitsEx(HMETAFILE iMetafile, UINT iCapacity, LPVOID oBytes) {
    return CopyMetafileBits(FindMetafile(MetafileKind::kPicture, iMetafile), iCapacity, oBytes);
}
