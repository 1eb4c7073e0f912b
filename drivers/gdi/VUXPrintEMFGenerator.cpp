#include "drivers/gdi/VUXPrintEMFGenerator.h"

#include "framework/registration/VUXPrtModule.h"

VUXPrintEMFGenerator::VUXPrintEMFGenerator() : VUXPrintGDIGenerator("EMF") {}

void VUXPrintEMFGenerator::Attach(VUXPrintStream& ioStream) {
    VUXPrintFileGenerator::Attach(ioStream);
    CloseMetafile();
    const HDC metafile = vuxprt::CreateUprightMetafile(ioStream.GetPath().ToWide().c_str(), "Metafile", MM_HIMETRIC);
    SetDC(_metafile.Attach(metafile) ? &_metafile : nullptr, MM_HIMETRIC);
}

void VUXPrintEMFGenerator::DrvBegin(const VUXPrintParameters& iParameters) {
    if (!GetDC()) ReportFailure();
    VUXPrintGDIGenerator::DrvBegin(iParameters);
}

void VUXPrintEMFGenerator::DrvEnd() {
    VUXPrintGDIGenerator::DrvEnd();
    if (!CloseMetafile()) ReportFailure();
}

bool VUXPrintEMFGenerator::CloseMetafile() {
    if (!_metafile.m_hDC) return true;
    const HENHMETAFILE written = _metafile.CloseEnhanced();
    return written && DeleteEnhMetaFile(written);
}

void* fctCreateVUXPrintEMFGenerator(void*) { return new VUXPrintEMFGenerator; }

namespace vuxprt {

HDC CreateUprightMetafile(LPCWSTR iPath, const VUXUnicodeString& iPicture, int iMapMode) {
    // Each part ends with a null character, and the string's own terminator ends the whole.
    VUXWideString description = VUXUnicodeString("OBRIX L5 Enhanced Metafile Generator").ToWide() + WCHAR{};
    if (!iPicture.IsEmpty()) description += iPicture.ToWide() + WCHAR{};
    const HDC dc = CreateEnhMetaFileW(nullptr, iPath, nullptr, description.c_str());
    if (!dc) return nullptr;

    SIZE window = {};
    GetWindowExtEx(dc, &window);
    SetMapMode(dc, iMapMode);
    SetWindowExtEx(dc, window.cx, -window.cy, nullptr);
    SetWindowOrgEx(dc, 0, window.cy, nullptr);
    return dc;
}

VUXOMModule* RegisterEMFGenerator() {
    VUXFillDictionary::Register("VUXPrintEMFGenerator", kLibraryName, fctCreateVUXPrintEMFGenerator);
    return Module();
}

}  // namespace vuxprt
