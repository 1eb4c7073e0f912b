/*
 * Parses the bytes of the stream, builds one image from them and adds it only after the checks
 * have passed, so a failure leaves the model as it was.
 */
#include "host/canvas/svg/SvgReader.h"

#include "host/canvas/svg/SvgBuilder.h"

HRESULT SvgReader::Read(VUXPrtModel& ioModel) const {
    const std::optional<std::string> bytes = _stream ? _stream->ReadAll() : std::nullopt;
    if (!bytes) return E_FAIL;
    vuxhost::svg::Document document(*bytes);
    if (!document.Root()) return E_FAIL;
    VUXRef<VUXPrtImageElt> page = vuxhost::svg::Builder(document, _currentPath, _pixelSize).BuildPage();
    if (!page || document.IsOverBudget()) return E_FAIL;
    ioModel.AddImage(std::move(page));
    return S_OK;
}
