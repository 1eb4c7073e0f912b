/*
 * Keeps the publishing options of export and import formats in a settings repository. Single
 * choices have a key each, made of the format's name and a suffix, whereas a driver's property
 * object is marshalled, encoded as ASCII85 and stored as one string. Reads use the repository
 * pointer taken at construction; writes go by the repository's name. SetExportParameters splits
 * print parameters into single choices, and ApplyChoices lays them over the parameters when they
 * are read. A reset writes fixed choices and the properties of freshly created generators.
 */
#include "printers/publishing/VUXPublishingSettingsCtl.h"

#include <algorithm>
#include <sstream>

#include "framework/generator/VUXPrintGenerator.h"
#include "framework/parameters/VUXPrintParameters.h"
#include "host/images/ASCII85.h"
#include "host/kernel/VUXEnvironment.h"
#include "host/kernel/marshalling/VUXMarshal.h"
#include "printers/common/SettingAccess.h"
#include "printers/properties/VUXPrintRastProperties.h"
#include "printers/properties/VUXPrintSVGImportProperties.h"

using namespace vuxprt;

namespace {

// The constructor looks the repository up by this name, and the writing, committing and cancelling
// helpers are given it too. Both sides must use the same name, or a written value would not be the
// one read back.
constexpr const char* kRepositoryName = "VUXPublishingSettings";

// These three keys carry no format name, so there is one value of each for the whole repository.
constexpr const char* kVersionKey = "Version";
constexpr const char* kPenOptionKey = "PenOption";
constexpr const char* kPenPrinterKey = "PenPrinter";

// The other keys are a format's name followed by one of these.
constexpr const char* kSheetSelectionModeSuffix = "SheetSelectionMode";
constexpr const char* kSingleFileSuffix = "SaveMultisheetDocumentInASingleFile";
constexpr const char* kCurrentImageFirstSuffix = "CurrentImageAtBeginning";
// For the format PDF the full key is PDFColorMode. Changing a suffix leaves values stored under
// the old key unread.
constexpr const char* kColorModeSuffix = "ColorMode";
constexpr const char* kGammaSuffix = "GammaFactor";
constexpr const char* kWhiteInBlackSuffix = "PrintWhiteVectorsInBlack";
constexpr const char* kTextBlankingSuffix = "PrintTextBlanking";
constexpr const char* kExcludeDetailsSuffix = "ExcludeDetailSheetFlag";
constexpr const char* kIncludePatternSuffix = "IncludeDetailSheetPattern";
constexpr const char* kExcludePatternSuffix = "ExcludeDetailSheetPattern";
// The values under the object keys are encoded text, so they must be read with GetObject and not
// as single values.
constexpr const char* kExportPropertiesSuffix = "PropertiesExport";
constexpr const char* kImportPropertiesSuffix = "PropertiesImport";
constexpr const char* kExportParametersSuffix = "ParametersExport";

// Stands for a choice that is not stored. GetShort presets it and ApplyChoices skips it, so -1
// cannot be used as a real choice.
constexpr short kUnset = -1;
// Counts characters of encoded text, not bytes of the object. ASCII85 writes 4 bytes as 5
// characters, so the limit is reached at roughly 52,000 bytes.
constexpr std::size_t kMaxObjectText = 65535;

/// The image numbers that the sheet selection modes 1 and 0 stand for.
constexpr int kSelectedModeImage = -1;
constexpr int kDefaultModeImage = -2;

// Ties a format's name, which is also the start of its keys, to the generator class and the
// library it is created from.
struct Driver {
    const char* format;
    const char* generator;
    const char* library;
};

// Named on its own because both resets need it: the export reset through kVectorDrivers and the
// import reset directly.
constexpr Driver kSvgDriver = {"SVG", "VUXPrintSVGGenerator", "SvgDriver"};
// Serves the import reset alone. It shares its library with HPGL2 but is not in kVectorDrivers, so
// a reset writes no export values for HPGL.
constexpr Driver kHpglDriver = {"HPGL", "VUXPrintHPGLGenerator", "Hpgl2Driver"};
// One generator serves both raster formats, so their names come from kRasterFormats. The format is
// null here and must not be made into a key.
constexpr Driver kRasterDriver = {nullptr, "VUXPrintRasterGenerator", "RasterDriver"};
constexpr Driver kVectorDrivers[] = {
    {"CGM", "VUXPrintCGMGenerator", "CgmDriver"},
    {"HPGL2", "VUXPrintHPGL2Generator", "Hpgl2Driver"},
    {"EPS", "VUXPrintEPSGenerator", "PostscriptDriver"},
    {"PDF", "VUXPrintPDFGenerator", "PdfDriver"},
    kSvgDriver,
};

// A format added here is covered by both parts of the reset that deal with raster files and by the
// file type fallback in GetExportProperties.
constexpr std::pair<const char*, VUXMMediaImageFileType> kRasterFormats[] = {
    {"RASTER_TIFF", kImageFileTIFF},
    {"RASTER_JPEG", kImageFileJPEG},
};

constexpr std::string_view kAutomatedRuns[] = {
    "D2cRecCleanKVQDuringViewLayout01", "D2cRecCleanKVQDuringViewLayout02",    "DRWDraftingExporterAllSheets",
    "DRWDraftingExporterInOneDoc",      "DRWDraftingExporterInOneDocCurSheet",
};

// The environment is read on the first call and the answer kept, so a later change of the variable
// has no effect in this process. The name must match an entry exactly, including case; an unset
// variable gives false.
bool IsAutomatedExport() {
    static const bool automated = [] {
        const char* run = VUXGetEnv("QTR_LOG_NAME");
        return run && std::ranges::count(kAutomatedRuns, std::string_view(run)) > 0;
    }();
    return automated;
}

/// Null when the driver is not installed.
VUXRef<VUXPrintGenerator> CreateGenerator(const Driver& iDriver, void* iArgument = nullptr) {
    void* created = VUXCreateExternalObject(iDriver.generator, nullptr, iDriver.library, iArgument);
    // The cast from void* is unchecked, so it has to name the base class; only the dynamic_cast
    // below tests for a generator. The result takes a reference of its own because the one held by
    // object ends with this function.
    const auto object = VUXAdopt(static_cast<VUXBaseUnknown*>(created));
    return VUXRetain(dynamic_cast<VUXPrintGenerator*>(object.Get()));
}

/// Null unless the object is print parameters with a visualisation part.
VUXPrintParameters* AsExportParameters(VUXBaseUnknown* iObject) {
    auto* parameters = VUXDynamicCast<VUXPrintParameters>(iObject);
    // The callers use the visualisation part without a further test and rely on this check.
    return parameters && parameters->GetVisuParameters() ? parameters : nullptr;
}

// A stored value that is neither colour nor grey becomes monochrome, so an unknown number cannot
// reach the print parameters as an invalid mode.
VUXPrintColorMode ColorModeOf(short iStored) {
    return iStored == kColorModeColor  ? kColorModeColor
           : iStored == kColorModeGrey ? kColorModeGrey
                                       : kColorModeMonochrome;
}

}  // namespace

HRESULT GetVUXPublishSettingCtrl(const GUID& iId, void** oInterface) {
    if (!oInterface) return E_FAIL;
    // The controller holds its reference only within this function. The caller's reference comes
    // from QueryInterface; if that fails, the controller is released on return.
    const auto controller = VUXAdopt(new (std::nothrow) VUXPublishingSettingsCtl);
    if (!controller) return E_FAIL;
    // The result is ignored on purpose of the flow: Initialize returns E_FAIL for this class, so
    // testing it would keep a controller from ever being handed out.
    controller->Initialize();
    return controller->QueryInterface(iId, oInterface);
}

VUXImplementClass(VUXPublishingSettingsCtl, VUXBaseUnknown);

// The lookup may yield null, which is why SaveOnDisk and ResetUserSettingValue test the pointer
// before they use it.
VUXPublishingSettingsCtl::VUXPublishingSettingsCtl()
    : _repository(VUXSysSettingRepository::GetRepository(kRepositoryName)) {}

HRESULT VUXPublishingSettingsCtl::Initialize() { return E_FAIL; }

HRESULT VUXPublishingSettingsCtl::SaveOnDisk() {
    if (!_repository) return E_FAIL;
    // Commit comes first so that the current values are the ones saved. Only the status of the
    // save is returned.
    _repository->Commit();
    return _repository->SaveRepository();
}

void VUXPublishingSettingsCtl::CancelModification() { CancelChanges(kRepositoryName); }

void VUXPublishingSettingsCtl::CommitModification() { CommitChanges(kRepositoryName); }

// The overloads that VUXIPublishSettingAtt needs

HRESULT VUXPublishingSettingsCtl::GetVersion(int* oVersion) {
    // The cast selects the unsigned overload and lets it write straight into the caller's int.
    // Signed and unsigned forms of one type may share storage this way.
    return oVersion ? GetVersion(reinterpret_cast<unsigned int&>(*oVersion)) : E_POINTER;
}

HRESULT VUXPublishingSettingsCtl::SetVersion(int* iVersion) {
    return iVersion ? SetVersion(static_cast<unsigned int>(*iVersion)) : E_POINTER;
}

HRESULT VUXPublishingSettingsCtl::GetPenOption(int* oOption) {
    return oOption ? GetPenOption(reinterpret_cast<unsigned int&>(*oOption)) : E_POINTER;
}

HRESULT VUXPublishingSettingsCtl::SetPenOption(int* iOption) {
    return iOption ? SetPenOption(static_cast<unsigned int>(*iOption)) : E_POINTER;
}

HRESULT VUXPublishingSettingsCtl::GetPenPrinter(VUXUnicodeString* oPrinter) {
    return oPrinter ? GetPenPrinter(*oPrinter) : E_POINTER;
}

HRESULT VUXPublishingSettingsCtl::SetPenPrinter(VUXUnicodeString* iPrinter) {
    return iPrinter ? SetPenPrinter(*iPrinter) : E_POINTER;
}

HRESULT VUXPublishingSettingsCtl::GetImportProperties(VUXString iFormat, VUXBaseUnknown* ioProperties) {
    // The explicit conversion matters: passing iFormat on unchanged would select this same
    // overload again and recurse without end.
    return GetImportProperties(VUXUnicodeString(iFormat.Bytes()), ioProperties);
}

HRESULT VUXPublishingSettingsCtl::SetImportProperties(VUXString iFormat, VUXBaseUnknown* iProperties) {
    return SetImportProperties(VUXUnicodeString(iFormat.Bytes()), iProperties);
}

HRESULT VUXPublishingSettingsCtl::GetExportProperties(VUXString iFormat, VUXBaseUnknown* ioProperties) {
    return GetExportProperties(VUXUnicodeString(iFormat.Bytes()), ioProperties);
}

HRESULT VUXPublishingSettingsCtl::SetExportProperties(VUXString iFormat, VUXBaseUnknown* iProperties) {
    return SetExportProperties(VUXUnicodeString(iFormat.Bytes()), iProperties);
}

HRESULT VUXPublishingSettingsCtl::GetExportParameters(VUXString iFormat, VUXBaseUnknown* ioParameters) {
    return GetExportParameters(VUXUnicodeString(iFormat.Bytes()), ioParameters);
}

HRESULT VUXPublishingSettingsCtl::SetExportParameters(VUXString iFormat, VUXBaseUnknown* iParameters) {
    return SetExportParameters(VUXUnicodeString(iFormat.Bytes()), iParameters);
}

// The export and import choices are accepted but not stored. The getters leave the caller's int
// untouched although they return S_OK, so callers must give it a value beforehand.
HRESULT VUXPublishingSettingsCtl::GetExportChoice(int*) { return S_OK; }
HRESULT VUXPublishingSettingsCtl::SetExportChoice(int*) { return S_OK; }
HRESULT VUXPublishingSettingsCtl::GetImportChoice(int*) { return S_OK; }
HRESULT VUXPublishingSettingsCtl::SetImportChoice(int*) { return S_OK; }

// Single values

HRESULT VUXPublishingSettingsCtl::GetVersion(unsigned int& oVersion) {
    return ReadValue(_repository, kVersionKey, oVersion);
}

HRESULT VUXPublishingSettingsCtl::SetVersion(unsigned int iVersion) {
    // Stored as a signed 32-bit value. 4294967295 is written as -1, and the same bits give
    // 4294967295 again when taken as unsigned.
    return WriteValue(kRepositoryName, kVersionKey, static_cast<std::int32_t>(iVersion));
}

HRESULT VUXPublishingSettingsCtl::GetPenOption(unsigned int& oOption) {
    return ReadValue(_repository, kPenOptionKey, oOption);
}

HRESULT VUXPublishingSettingsCtl::SetPenOption(unsigned int iOption) {
    return WriteValue(kRepositoryName, kPenOptionKey, static_cast<std::int32_t>(iOption));
}

HRESULT VUXPublishingSettingsCtl::GetPenPrinter(VUXUnicodeString& oPrinter) {
    return ReadValue(_repository, kPenPrinterKey, oPrinter);
}

HRESULT VUXPublishingSettingsCtl::SetPenPrinter(const VUXUnicodeString& iPrinter) {
    return WriteValue(kRepositoryName, kPenPrinterKey, iPrinter);
}

HRESULT VUXPublishingSettingsCtl::GetSheetSelectionMode(const VUXUnicodeString& iFormat, short& oMode) {
    return GetShort(iFormat + kSheetSelectionModeSuffix, oMode);
}

HRESULT VUXPublishingSettingsCtl::SetSheetSelectionMode(const VUXUnicodeString& iFormat, const short& iMode) {
    return SetShort(iFormat + kSheetSelectionModeSuffix, iMode);
}

HRESULT VUXPublishingSettingsCtl::GetSaveMultisheetDocumentInASingleFile(const VUXUnicodeString& iFormat,
                                                                         short& oSingleFile) {
    return GetShort(iFormat + kSingleFileSuffix, oSingleFile);
}

HRESULT VUXPublishingSettingsCtl::SetSaveMultisheetDocumentInASingleFile(const VUXUnicodeString& iFormat,
                                                                         const short& iSingleFile) {
    return SetShort(iFormat + kSingleFileSuffix, iSingleFile);
}

HRESULT VUXPublishingSettingsCtl::GetCurrentImageAtBeginning(const VUXUnicodeString& iFormat, short& oFirst) {
    return GetShort(iFormat + kCurrentImageFirstSuffix, oFirst);
}

HRESULT VUXPublishingSettingsCtl::SetCurrentImageAtBeginning(const VUXUnicodeString& iFormat, const short& iFirst) {
    return SetShort(iFormat + kCurrentImageFirstSuffix, iFirst);
}

HRESULT VUXPublishingSettingsCtl::GetColorMode(const VUXUnicodeString& iFormat, short& oMode) {
    return GetShort(iFormat + kColorModeSuffix, oMode);
}

HRESULT VUXPublishingSettingsCtl::SetColorMode(const VUXUnicodeString& iFormat, const short& iMode) {
    return SetShort(iFormat + kColorModeSuffix, iMode);
}

// Presets nothing, unlike GetShort. ApplyChoices therefore starts from 0 and takes 0 to mean that
// no gamma is stored.
HRESULT VUXPublishingSettingsCtl::GetGammaFactor(const VUXUnicodeString& iFormat, float& oGamma) {
    return ReadValue(_repository, iFormat + kGammaSuffix, oGamma);
}

HRESULT VUXPublishingSettingsCtl::SetGammaFactor(const VUXUnicodeString& iFormat, const float& iGamma) {
    return WriteValue(kRepositoryName, iFormat + kGammaSuffix, iGamma);
}

HRESULT VUXPublishingSettingsCtl::GetPrintWhiteVectorsInBlack(const VUXUnicodeString& iFormat, short& oInBlack) {
    return GetShort(iFormat + kWhiteInBlackSuffix, oInBlack);
}

HRESULT VUXPublishingSettingsCtl::SetPrintWhiteVectorsInBlack(const VUXUnicodeString& iFormat, const short& iInBlack) {
    return SetShort(iFormat + kWhiteInBlackSuffix, iInBlack);
}

HRESULT VUXPublishingSettingsCtl::GetPrintTextBlanking(const VUXUnicodeString& iFormat, short& oBlanking) {
    return GetShort(iFormat + kTextBlankingSuffix, oBlanking);
}

HRESULT VUXPublishingSettingsCtl::SetPrintTextBlanking(const VUXUnicodeString& iFormat, const short& iBlanking) {
    return SetShort(iFormat + kTextBlankingSuffix, iBlanking);
}

HRESULT VUXPublishingSettingsCtl::GetExcludeDetailSheet(const VUXUnicodeString& iFormat, short& oExclude) {
    return GetShort(iFormat + kExcludeDetailsSuffix, oExclude);
}

HRESULT VUXPublishingSettingsCtl::SetExcludeDetailSheet(const VUXUnicodeString& iFormat, const short& iExclude) {
    return SetShort(iFormat + kExcludeDetailsSuffix, iExclude);
}

HRESULT VUXPublishingSettingsCtl::GetIncludeSheetPattern(const VUXUnicodeString& iFormat, VUXUnicodeString& oPattern) {
    return ReadValue(_repository, iFormat + kIncludePatternSuffix, oPattern);
}

HRESULT VUXPublishingSettingsCtl::SetIncludeSheetPattern(const VUXUnicodeString& iFormat,
                                                         const VUXUnicodeString& iPattern) {
    return WriteValue(kRepositoryName, iFormat + kIncludePatternSuffix, iPattern);
}

HRESULT VUXPublishingSettingsCtl::GetExcludeSheetPattern(const VUXUnicodeString& iFormat, VUXUnicodeString& oPattern) {
    return ReadValue(_repository, iFormat + kExcludePatternSuffix, oPattern);
}

HRESULT VUXPublishingSettingsCtl::SetExcludeSheetPattern(const VUXUnicodeString& iFormat,
                                                         const VUXUnicodeString& iPattern) {
    return WriteValue(kRepositoryName, iFormat + kExcludePatternSuffix, iPattern);
}

HRESULT VUXPublishingSettingsCtl::GetShort(const VUXUnicodeString& iKey, short& oValue) {
    // Overwrites the caller's value even if the read then fails, so an old value cannot be
    // mistaken for a stored one.
    oValue = kUnset;
    return ReadValue(_repository, iKey, oValue);
}

HRESULT VUXPublishingSettingsCtl::SetShort(const VUXUnicodeString& iKey, const short& iValue) {
    return WriteValue(kRepositoryName, iKey, iValue);
}

// Driver properties

HRESULT VUXPublishingSettingsCtl::GetImportProperties(const VUXUnicodeString& iFormat, VUXBaseUnknown* ioProperties) {
    return GetObject(iFormat + kImportPropertiesSuffix, ioProperties);
}

HRESULT VUXPublishingSettingsCtl::SetImportProperties(const VUXUnicodeString& iFormat, VUXBaseUnknown* iProperties) {
    return SetObject(iFormat + kImportPropertiesSuffix, iProperties);
}

HRESULT VUXPublishingSettingsCtl::GetExportProperties(const VUXUnicodeString& iFormat, VUXBaseUnknown* ioProperties) {
    const HRESULT status = GetObject(iFormat + kExportPropertiesSuffix, ioProperties);
    auto* raster = VUXDynamicCast<VUXPrintRastProperties>(ioProperties);
    // Only E_FAIL, which GetObject gives for a missing key among other cases, leads to the
    // fallback. A decoding error with another code is returned with the object left alone.
    if (!raster || status != E_FAIL) return status;
    for (const auto& [format, fileType] : kRasterFormats) {
        // A new raster object starts as TIFF. If nothing is stored for RASTER_JPEG, this sets JPEG
        // so that the object fits the format asked for; the status stays E_FAIL, which tells the
        // caller that no stored properties were found.
        if (iFormat == format) raster->SetFormat(fileType);
    }
    return status;
}

HRESULT VUXPublishingSettingsCtl::SetExportProperties(const VUXUnicodeString& iFormat, VUXBaseUnknown* iProperties) {
    return SetObject(iFormat + kExportPropertiesSuffix, iProperties);
}

bool VUXPublishingSettingsCtl::AttributeExists(const VUXUnicodeString& iKey) { return HasKey(_repository, iKey); }

HRESULT VUXPublishingSettingsCtl::GetObject(const VUXUnicodeString& iKey, VUXBaseUnknown* ioObject) {
    VUXUnicodeString text;
    // A missing key and an unreadable value both give E_FAIL, the code on which
    // GetExportProperties bases its fallback.
    if (!AttributeExists(iKey) || FAILED(ReadValue(_repository, iKey, text))) return E_FAIL;
    std::string bytes;
    const HRESULT decoded = ASCII85Decode(text.Bytes(), bytes);
    // The object is touched only after the whole text has been decoded.
    return decoded == S_OK ? ConvertFromByteStream(ioObject, bytes) : decoded;
}

HRESULT VUXPublishingSettingsCtl::SetObject(const VUXUnicodeString& iKey, VUXBaseUnknown* iObject) {
    std::ostringstream text;
    DumpASCII85(text, ConvertToByteStream(iObject));
    // Checked before the write, so an object that is too large leaves the previously stored value
    // in place. A text of exactly 65535 characters is still accepted.
    if (text.view().size() > kMaxObjectText) return E_FAIL;
    return WriteValue(kRepositoryName, iKey, VUXUnicodeString(text.view()));
}

std::string VUXPublishingSettingsCtl::ConvertToByteStream(VUXBaseUnknown* iObject) {
    const auto marshallable = VUXQuery<VUXMarshallableCorba>(iObject);
    // An object without marshalling support gives an empty stream, which ConvertFromByteStream
    // accepts.
    if (!marshallable) return {};
    // Reading must use the same machine setting as writing, or the bytes would be interpreted
    // differently.
    const VUXMarshal marshal(VUXMarshal::kPortableMachine);
    marshallable->Marshal(marshal.GetStream(), 0);
    return marshal.GetData();
}

HRESULT VUXPublishingSettingsCtl::ConvertFromByteStream(VUXBaseUnknown* ioObject, std::string_view iBytes) {
    // An empty stream is what an object without marshalling support was stored as. It leaves
    // ioObject as it was and counts as success.
    if (iBytes.empty()) return S_OK;
    VUXMarshal marshal(iBytes, VUXMarshal::kPortableMachine);
    // The header must be read before the class name, since both come from the same stream in that
    // order.
    const auto className = marshal.ReadHeader() ? VUXUnmarshalGetClassName(marshal.GetStream()) : std::nullopt;
    if (!className) return E_FAIL;
    const auto marshallable = VUXQueryClass<VUXMarshallableCorba>(className->CStr());
    // A class that has no marshalling support here is passed over: the call succeeds and the
    // object keeps its values.
    if (!marshallable) return S_OK;
    // The stream names the class it was written from. Without this test, values of one class could
    // be read into an object of an unrelated one, for example PDF properties into raster
    // properties.
    if (!ioObject || !ioObject->IsAKindOf(className->CStr())) return E_FAIL;
    return marshallable->Unmarshal(marshal.GetStream(), ioObject, 0) ? S_OK : E_FAIL;
}

// Print parameters

HRESULT VUXPublishingSettingsCtl::GetExportParameters(const VUXUnicodeString& iFormat, VUXBaseUnknown* ioParameters) {
    // The stored object is read only in the listed automated runs. In other runs the status is
    // E_FAIL even though the choices below are still applied, so it does not tell whether the
    // parameters were changed.
    const HRESULT status = IsAutomatedExport() ? GetObject(iFormat + kExportParametersSuffix, ioParameters) : E_FAIL;
    // Comes after the object is restored, so single choices take precedence over the values in it.
    if (VUXPrintParameters* parameters = AsExportParameters(ioParameters)) ApplyChoices(iFormat, *parameters);
    return status;
}

void VUXPublishingSettingsCtl::ApplyChoices(const VUXUnicodeString& iFormat, VUXPrintParameters& ioParameters) {
    short choice = kUnset;
    // The lambda leaves its result in the shared variable choice, so each use must directly follow
    // its own call. A value that is not stored leaves the parameters' present setting alone.
    const auto readChoice = [&](const char* iSuffix) {
        return GetShort(iFormat + iSuffix, choice) == S_OK && choice != kUnset;
    };
    VUXUnicodeString pattern;
    // An empty pattern counts as not stored and so does not clear a pattern the parameters already
    // have.
    const auto readPattern = [&](const char* iSuffix) {
        return ReadValue(_repository, iFormat + iSuffix, pattern) == S_OK && !pattern.IsEmpty();
    };

    if (readChoice(kSheetSelectionModeSuffix)) {
        // Mode 1 gives the list {-1}; 0 or another stored number gives {-2}. SetExportParameters
        // does the reverse and recognises {-1} alone.
        ioParameters.GetVisuParameters()->SetImageNumList({choice == 1 ? kSelectedModeImage : kDefaultModeImage});
    }
    if (readChoice(kSingleFileSuffix)) ioParameters.SetSaveInOneFile(choice == 1);
    if (readChoice(kCurrentImageFirstSuffix)) ioParameters.SetPutCurrentImageAtBeginning(choice == 1);
    if (readChoice(kExcludeDetailsSuffix)) ioParameters.SetExcludeDetailSheetFlag(choice == 1);
    if (readPattern(kIncludePatternSuffix)) ioParameters.SetIncludeSheetPattern(pattern);
    if (readPattern(kExcludePatternSuffix)) ioParameters.SetExcludeSheetPattern(pattern);
    if (readChoice(kColorModeSuffix)) ioParameters.SetColorMode(ColorModeOf(choice));
    // The variable starts at 0 and a gamma of 0 is skipped, so the parameters keep their own
    // factor when none is stored.
    if (float gamma = 0; GetGammaFactor(iFormat, gamma) == S_OK && gamma != 0) ioParameters.SetGamma(gamma);
    if (readChoice(kWhiteInBlackSuffix)) ioParameters.SetWhitePixel(choice == 1);
    if (readChoice(kTextBlankingSuffix)) ioParameters.SetTextBlanking(choice == 1);
}

HRESULT VUXPublishingSettingsCtl::SetExportParameters(const VUXUnicodeString& iFormat, VUXBaseUnknown* iParameters) {
    const VUXPrintParameters* parameters = AsExportParameters(iParameters);
    // Other objects are ignored and reported as success; nothing is written for them.
    if (!parameters) return S_OK;
    // A list of particular images is not kept: {3, 5} differs from {-1}, is stored as mode 0 and
    // comes back as {-2}.
    const VUXRawCollint images = parameters->GetVisuParameters()->GetImageNumList();
    // Filling the array runs all the writes in order before a status is looked at, so one failure
    // does not stop the rest. On E_FAIL some of the choices may therefore have been stored.
    const HRESULT statuses[] = {
        SetSheetSelectionMode(iFormat, images == VUXRawCollint{kSelectedModeImage}),
        SetSaveMultisheetDocumentInASingleFile(iFormat, parameters->GetSaveInOneFile() != 0),
        SetCurrentImageAtBeginning(iFormat, parameters->GetPutCurrentImageAtBeginning() != 0),
        SetExcludeDetailSheet(iFormat, parameters->GetExcludeDetailSheetFlag() != 0),
        SetIncludeSheetPattern(iFormat, parameters->GetIncludeSheetPattern()),
        SetExcludeSheetPattern(iFormat, parameters->GetExcludeSheetPattern()),
        SetColorMode(iFormat, static_cast<short>(parameters->GetColorMode())),
        SetGammaFactor(iFormat, parameters->GetGamma()),
        SetPrintWhiteVectorsInBlack(iFormat, parameters->GetWhitePixel() != 0),
        SetPrintTextBlanking(iFormat, parameters->GetTextBlanking() != 0),
    };
    return std::ranges::any_of(statuses, [](HRESULT iStatus) { return FAILED(iStatus); }) ? E_FAIL : S_OK;
}

// Reset

void VUXPublishingSettingsCtl::ResetUserSettingValue() {
    if (!_repository) return;
    // Has to come first, or it could undo the values written below.
    _repository->ResetToAdminValues();
    // Builds keys from the format names alone, so the choices are reset even for a driver that is
    // not installed.
    for (const Driver& driver : kVectorDrivers) ResetChoices(driver.format);
    for (const auto& [format, fileType] : kRasterFormats) ResetChoices(format);
    ResetExportProperties();
    ResetImportProperties();
}

// The statuses are not looked at, so a failed write does not keep the other choices from being
// reset.
void VUXPublishingSettingsCtl::ResetChoices(const VUXUnicodeString& iFormat) {
    SetSheetSelectionMode(iFormat, 0);
    SetSaveMultisheetDocumentInASingleFile(iFormat, 0);
    SetCurrentImageAtBeginning(iFormat, 0);
    SetColorMode(iFormat, kColorModeColor);
    SetGammaFactor(iFormat, 1.0f);
    SetPrintWhiteVectorsInBlack(iFormat, 1);
    SetPrintTextBlanking(iFormat, 0);
    SetExcludeDetailSheet(iFormat, 0);
    // Stored as empty text, which ApplyChoices treats as no pattern.
    SetIncludeSheetPattern(iFormat, {});
    SetExcludeSheetPattern(iFormat, {});
}

void VUXPublishingSettingsCtl::ResetExportProperties() {
    for (const Driver& driver : kVectorDrivers) {
        // A driver that is not installed is skipped, and no new properties are written for it. The
        // generator lives through the block, so its properties stay valid while they are stored.
        if (const auto generator = CreateGenerator(driver)) {
            SetExportProperties(VUXUnicodeString(driver.format), generator->GetProperties());
        }
    }

    // Passed by address as void*, so the compiler cannot check the type against what the generator
    // expects. The variable must outlive the creation call.
    unsigned char rasterMode = 1;
    const auto generator = CreateGenerator(kRasterDriver, &rasterMode);
    // A plain pointer into what the generator holds; the generator stays in scope to the end of
    // the method and keeps it valid.
    auto* raster = generator ? VUXDynamicCast<VUXPrintRastProperties>(generator->GetProperties()) : nullptr;
    if (!raster) return;
    for (const auto& [format, fileType] : kRasterFormats) {
        // The same object is stored twice, so the file type must be set before each write.
        // RASTER_TIFF is written with TIFF, then RASTER_JPEG with JPEG, and the other options are
        // equal in both.
        raster->SetFormat(fileType);
        SetExportProperties(VUXUnicodeString(format), raster);
    }
}

void VUXPublishingSettingsCtl::ResetImportProperties() {
    // For HPGL the generator's own properties are stored as the import properties, unlike SVG
    // below.
    if (const auto generator = CreateGenerator(kHpglDriver)) {
        SetImportProperties(VUXUnicodeString(kHpglDriver.format), generator->GetProperties());
    }
    // The generator's own properties are those for export; it only shows that the driver is installed.
    if (const auto generator = CreateGenerator(kSvgDriver)) {
        // The temporary reference lasts to the end of this statement, so the new object is alive
        // while it is marshalled.
        SetImportProperties(VUXUnicodeString(kSvgDriver.format), VUXMakeRef<VUXPrintSVGImportProperties>().Get());
    }
}
