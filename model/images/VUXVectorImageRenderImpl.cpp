/*
 * Loads a vector drawing into a print model and renders that model to a pixel image. LoadFromFile
 * and LoadFromBuffer choose a reader by type and leave the result in _pModel; RenderToPixelImage
 * takes the drawing size from the model's first image element and draws through the generator.
 * Sizes and margins come in as pixels but are kept in _parameters as millimetres, converted with
 * its DPI. A model must be loaded or set before SetScale or RenderToPixelImage is called.
 */
#include "model/images/VUXVectorImageRenderImpl.h"

#include <source_location>

#include "drivers/canvas/VUX2DGTextureGenerator.h"
#include "framework/common/Units.h"
#include "framework/registration/VUXPrtModule.h"
#include "host/canvas/model/VUX2DStringStream.h"
#include "host/canvas/svg/SvgReader.h"
#include "host/images/VUXPixelManager.h"
#include "host/kernel/VUXChecks.h"
#include "host/kernel/VUXNumbers.h"
#include "model/render/VUXPrintModelRender.h"

using vuxprt::kMillimetresPerInch;

namespace {

/// Reports a failed condition in the words that the host's interface has for it.
bool Holds(bool iCondition, const char* iWords, std::source_location iWhere = std::source_location::current()) {
    // The default argument is evaluated where Holds is called, so the report names that line and
    // not this one. For a type check that is the line inside IsKnown.
    if (!iCondition) Check_TRUE_Failed__(iWords, iWhere.file_name(), static_cast<int>(iWhere.line()));
    return iCondition;
}

bool IsKnown(mm::VectorType iType) { return Holds(iType != mm::UNKNOWN_TYPE, "i_type != mm::UNKNOWN_TYPE"); }

// The choice is stored in the administrator, not in the object that makes it. The destructor sets
// a fixed engine name and does not bring back the one in force before construction.
void FavourRasterEngine(const char* iName) {
    VUXMMRasterAdministrator* pAdmin = VUXMMRasterAdministrator::GetAdministrator();
    if (VUX_CHECK_POINTER(pAdmin)) pAdmin->SetFavoriteEngine(iName);
}

template <class T>
void HandOut(T* iObject, T** oDestination) {
    // A null destination means that the caller does not want the object. No reference is added: a
    // model handed out is still held by _pModel, and a caller that needs it beyond the next load
    // must retain it.
    if (oDestination) *oDestination = iObject;
}

}  // namespace

VUXImplementCreatableClass(VUXVectorImageRenderImpl, VUXIVectorImageRender);

VUXVectorImageRenderImpl::VUXVectorImageRenderImpl() : _pGenerator(VUXMakeRef<VUX2DGTextureGenerator>(nullptr)) {
    _parameters.SetMapToPaper(kMapFitToPaper);
    _parameters.SetWhitePixel(0);
    // One pixel as a margin, worked out from the DPI that _parameters starts with; at 254 DPI it
    // would be 0.1 mm.
    const float pixel = ToMillimetres(1);
    _parameters.SetMargins(pixel, pixel, pixel, pixel);
    FavourRasterEngine("OpenAPI");
}

VUXVectorImageRenderImpl::~VUXVectorImageRenderImpl() { FavourRasterEngine("Snowbound"); }

VUXString VUXVectorImageRenderImpl::GetTypeKeyword(mm::VectorType iType) {
    // Indexed by the enumeration's value, so the order here must match mm::VectorType. Types
    // outside the range give an empty keyword.
    static constexpr const char* kKeywords[] = {"SVG", "PS", "HPGL2", "CGM", "KSVG"};
    return iType >= mm::SVG && iType <= mm::KSVG ? kKeywords[iType] : "";
}

HRESULT VUXVectorImageRenderImpl::Interpret(VUXPrintInputStream* iStream, mm::VectorType iType) {
    if (!VUX_CHECK_POINTER_NAMED(iStream, "i_pStream")) return E_FAIL;
    if (iType != mm::SVG) return E_NOTIMPL;
    SvgReader reader(iStream);
    // Only a file stream has a path to give the reader; for a buffer the path is left unset.
    if (const auto* file = VUXDynamicCast<VUXPrintInputFileStream>(iStream)) reader.SetCurrentPath(file->GetPath());
    // A fresh model replaces the earlier one before reading starts, so a failed read leaves the
    // new model in place, not the old one. A null stream or another type returns above and keeps
    // the old model.
    _pModel = VUXMakeRef<VUXPrtModel>();
    return reader.Read(*_pModel);
}

HRESULT VUXVectorImageRenderImpl::LoadFromFile(const VUXUnicodeString& iPath, mm::VectorType iType,
                                               VUXPrtModel** oModel) {
    if (!Holds(!iPath.IsEmpty(), "i_filePath.GetLengthInChar() > 0") || !IsKnown(iType)) return E_FAIL;
    HRESULT status = S_OK;
    if (iType == mm::SVG) {
        // The temporary reference lives until the end of this statement, which keeps the stream
        // alive while Interpret uses the raw pointer.
        status = Interpret(VUXMakeRef<VUXPrintInputFileStream>(iPath, GetTypeKeyword(iType)).Get(), iType);
    } else if (iType == mm::KSVG) {
        VUX2DStringStream stream;
        status = stream.Load(iPath);
        _pModel = VUXMakeRef<VUXPrtModel>();
        // If the file could not be loaded, the model stays empty and the failure travels on in
        // status.
        if (status == S_OK) _pModel->Read(stream);
    } else {
        return E_NOTIMPL;
    }
    // The model is handed out even when status is a failure, so callers must look at the status
    // before using it.
    HandOut(_pModel.Get(), oModel);
    return status;
}

HRESULT VUXVectorImageRenderImpl::LoadFromBuffer(const char* iBytes, unsigned int iLength, mm::VectorType iType,
                                                 VUXPrtModel** oModel) {
    if (!VUX_CHECK_POINTER_NAMED(iBytes, "i_pBuffer")) return E_POINTER;
    if (!Holds(iLength > 0, "i_bufferLength > 0") || !IsKnown(iType)) return E_FAIL;
    HRESULT status = S_OK;
    if (iType == mm::SVG) {
        status = Interpret(
            VUXMakeRef<VUXPrintInputBufferStream>(iBytes, VUXToInt(iLength), GetTypeKeyword(iType)).Get(), iType);
    } else if (iType == mm::KSVG) {
        VUX2DStringStream stream;
        // The length is passed along, so the bytes are not measured by a terminating zero here.
        stream.SetBuffer(iBytes, iLength);
        _pModel = VUXMakeRef<VUXPrtModel>();
        // What could not be read shows when the model is rendered.
        _pModel->Read(stream);
    } else {
        return E_NOTIMPL;
    }
    HandOut(_pModel.Get(), oModel);
    return status;
}

// Needs a model: _pModel is used without a test, and both callers check it first.
HRESULT VUXVectorImageRenderImpl::GetDrawingSize(double& oWidth, double& oHeight) const {
    const VUXListPtrVUXPrtImageElt* pImageList = _pModel->GetImages();
    if (!VUX_CHECK_POINTER(pImageList)) return E_POINTER;
    if (!VUX_CHECK_TRUE(pImageList->Size() > 0)) return E_FAIL;
    // Positions in the list count from 1, so this is the first element.
    const VUXPrtImageElt* pImageElt = (*pImageList)[1];
    if (!VUX_CHECK_POINTER(pImageElt)) return E_POINTER;
    pImageElt->GetSize(oWidth, oHeight);
    return S_OK;
}

HRESULT VUXVectorImageRenderImpl::RenderToPixelImage(VUXPixelImage** oImage) {
    if (!VUX_CHECK_POINTER(_pModel)) return E_POINTER;
    double width = 0, height = 0;
    if (const HRESULT status = GetDrawingSize(width, height); status != S_OK) return status;
    _pGenerator->SetDrawingSize(static_cast<float>(width), static_cast<float>(height));

    // The renderer is made on first use and kept. It starts without a model, and the current one
    // is set before each drawing because a load may have replaced it.
    if (!_pRender) _pRender = std::make_unique<VUXPrintModelRender>(nullptr, _pGenerator.Get(), _parameters);
    _pRender->SetModel(_pModel.Get());
    _pGenerator->Begin(_parameters);
    const int result = _pRender->Draw();
    // Runs whatever Draw answered, so that each Begin has its End, and before the image is
    // fetched.
    _pGenerator->End();

    VUXPixelImage* image = _pGenerator->GetPixelImage();
    HandOut(image, oImage);
    // A failed drawing takes precedence over a missing image; E_OUTOFMEMORY means that drawing
    // succeeded but there is no image. The pointer has been handed out by then in either case.
    return result <= 0 ? E_FAIL : image ? S_OK : E_OUTOFMEMORY;
}

// Takes its own reference on the model and renders at once. A null model clears the current one
// and gives E_POINTER.
HRESULT VUXVectorImageRenderImpl::SetModel(VUXPrtModel* iModel, VUXPixelImage** oImage) {
    _pModel = VUXRetain(iModel);
    return RenderToPixelImage(oImage);
}

// At 96 DPI, 96 pixels are one inch, so the result is 25.4.
float VUXVectorImageRenderImpl::ToMillimetres(int iPixels) const {
    return static_cast<float>(iPixels * kMillimetresPerInch / _parameters.GetDPI());
}

// The half rounds to the nearest pixel, so a length that float arithmetic leaves at 95.9999 pixels
// comes back as 96 and not 95.
int VUXVectorImageRenderImpl::ToPixels(float iMillimetres) const {
    return VUXToInt(iMillimetres * (_parameters.GetDPI() / kMillimetresPerInch) + 0.5);
}

// Takes width, then height. They are stored as a user-defined paper form, which GetSizeInPixels
// reads back with the same DPI.
HRESULT VUXVectorImageRenderImpl::SetSizeInPixels(const int iSize[2]) {
    VUXPrintForm form(VUXPrintForm::kUserName, ToMillimetres(iSize[0]), ToMillimetres(iSize[1]));
    form.SetUnicodeName(VUXPrintForm::kUserName);
    _parameters.SetCurrentForm(form);
    return S_OK;
}

HRESULT VUXVectorImageRenderImpl::GetSizeInPixels(int oSize[2]) {
    oSize[0] = ToPixels(_parameters.GetCurrentForm().GetWidth());
    oSize[1] = ToPixels(_parameters.GetCurrentForm().GetHeight());
    return S_OK;
}

HRESULT VUXVectorImageRenderImpl::SetMarginsInPixels(const int iMargins[4]) {
    // The array runs top, bottom, left, right, but SetMargins wants left, right, top, bottom: {1,
    // 2, 3, 4} is passed on as 3, 4, 1, 2.
    const int top = iMargins[0], bottom = iMargins[1], left = iMargins[2], right = iMargins[3];
    _parameters.SetMargins(ToMillimetres(left), ToMillimetres(right), ToMillimetres(top), ToMillimetres(bottom));
    return S_OK;
}

HRESULT VUXVectorImageRenderImpl::GetMarginsInPixels(int oMargins[4]) {
    float left = 0, right = 0, top = 0, bottom = 0;
    _parameters.GetMargins(left, right, top, bottom);
    // Restores the array order of SetMarginsInPixels, so the output of one can be fed to the
    // other.
    for (const float margin : {top, bottom, left, right}) *oMargins++ = ToPixels(margin);
    return S_OK;
}

HRESULT VUXVectorImageRenderImpl::SetLineWidthSpecificationMode(unsigned char iMode) {
    _parameters.SetLineWidthSpecificationMode(static_cast<VUXPrintLineSpecification>(iMode));
    return S_OK;
}

HRESULT VUXVectorImageRenderImpl::SetScale(double iScale) {
    if (!Holds(iScale > 0, "i_scale > 0.")) return E_INVALIDARG;
    if (!_pModel) {
        Check_Pointer_Failed__("_pModel", __FILE__, __LINE__, "Build the model first, then choose a scale.");
        return E_POINTER;
    }
    double width = 0, height = 0;
    if (const HRESULT status = GetDrawingSize(width, height); status != S_OK) return status;
    // The scale applies to the model's drawing size, not to the size set before, so repeated calls
    // do not add up. A drawing of 101 by 33 at 0.5 gives 51 by 17 pixels.
    const int size[] = {VUXToInt(width * iScale + 0.5), VUXToInt(height * iScale + 0.5)};
    return SetSizeInPixels(size);
}

VUXOMModule* vuxprt::RegisterVectorImageRenderInterface() {
    // The class derives from the interface, so each object is its own adapter.
    const VUXTieCreator adapt = [](VUXBaseUnknown* iObject, void*) -> VUXIUnknown* {
        // Detach gives up the new reference without releasing it, so it passes to whoever receives
        // the pointer.
        return VUXRetain(iObject).Detach();
    };
    VUXFillDictionary::Register(VUXVectorImageRenderImpl::MetaObject(), VUXIVectorImageRender::MetaObject(), adapt);
    return Module();
}

// Registers the creating function under the class's name and the library's, whereas the function
// above ties the class to its interface.
VUXOMModule* vuxprt::RegisterVectorImageRenderFactory() {
    const VUXFactory create = [](void*) -> void* { return VUXVectorImageRenderImpl::CreateItself(); };
    VUXFillDictionary::Register(VUXVectorImageRenderImpl::ClassName(), kLibraryName, create);
    return Module();
}
