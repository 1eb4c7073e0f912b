#pragma once

#include <string>
#include <string_view>

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXString.h"
#include "host/kernel/VUXUnicodeString.h"

class VUXPrintParameters;
class VUXSysSettingRepository;

/// The user's export and import choices, kept in the repository "VUXPublishingSettings".
///
/// Most choices belong to a format, which the caller names: "CGM", "HPGL2", "EPS", "PDF", "SVG", "RASTER_TIFF" and
/// "RASTER_JPEG" for export, "HPGL" and "SVG" for import. A getter answers E_FAIL when nothing is stored. A change is
/// seen at once by every controller, and by other processes after SaveOnDisk.
class VUXPRT_API VUXPublishingSettingsCtl : public VUXBaseUnknown {
    VUXDeclareClass;

    VUXPublishingSettingsCtl();

    /// There is nothing to initialise, and the answer is E_FAIL.
    virtual HRESULT Initialize();
    /// Commits and saves.
    virtual HRESULT SaveOnDisk();

    // Overloads with a pointer or a byte string call the other form, so overriding that one serves both.

    virtual HRESULT GetVersion(int* oVersion);
    virtual HRESULT GetVersion(unsigned int& oVersion);
    virtual HRESULT SetVersion(int* iVersion);
    virtual HRESULT SetVersion(unsigned int iVersion);
    virtual HRESULT GetPenOption(int* oOption);
    virtual HRESULT GetPenOption(unsigned int& oOption);
    virtual HRESULT SetPenOption(int* iOption);
    virtual HRESULT SetPenOption(unsigned int iOption);
    virtual HRESULT GetPenPrinter(VUXUnicodeString* oPrinter);
    virtual HRESULT GetPenPrinter(VUXUnicodeString& oPrinter);
    virtual HRESULT SetPenPrinter(VUXUnicodeString* iPrinter);
    virtual HRESULT SetPenPrinter(const VUXUnicodeString& iPrinter);

    // Driver properties are read into an object of the class that was stored; any other gives E_FAIL. So does writing
    // one whose stored form would exceed 65,535 characters.

    virtual HRESULT GetImportProperties(VUXString iFormat, VUXBaseUnknown* ioProperties);
    virtual HRESULT GetImportProperties(const VUXUnicodeString& iFormat, VUXBaseUnknown* ioProperties);
    virtual HRESULT SetImportProperties(VUXString iFormat, VUXBaseUnknown* iProperties);
    virtual HRESULT SetImportProperties(const VUXUnicodeString& iFormat, VUXBaseUnknown* iProperties);
    virtual HRESULT GetExportProperties(VUXString iFormat, VUXBaseUnknown* ioProperties);
    /// On E_FAIL raster properties still get the file type that the format names.
    virtual HRESULT GetExportProperties(const VUXUnicodeString& iFormat, VUXBaseUnknown* ioProperties);
    virtual HRESULT SetExportProperties(VUXString iFormat, VUXBaseUnknown* iProperties);
    virtual HRESULT SetExportProperties(const VUXUnicodeString& iFormat, VUXBaseUnknown* iProperties);

    virtual HRESULT GetExportParameters(VUXString iFormat, VUXBaseUnknown* ioParameters);
    /// Applies the stored choices of the format to `VUXPrintParameters`. Outside automated runs the answer is E_FAIL
    /// all the same.
    virtual HRESULT GetExportParameters(const VUXUnicodeString& iFormat, VUXBaseUnknown* ioParameters);
    virtual HRESULT SetExportParameters(VUXString iFormat, VUXBaseUnknown* iParameters);
    /// Stores the ten choices of `VUXPrintParameters`, as many as can be written. Any other object is ignored.
    virtual HRESULT SetExportParameters(const VUXUnicodeString& iFormat, VUXBaseUnknown* iParameters);

    // These four do nothing, and succeed.
    virtual HRESULT GetExportChoice(int* oChoice);
    virtual HRESULT SetExportChoice(int* iChoice);
    virtual HRESULT GetImportChoice(int* oChoice);
    virtual HRESULT SetImportChoice(int* iChoice);

    /// Goes back to the default choices and to the properties of the installed drivers, without committing.
    virtual void ResetUserSettingValue();
    /// Undoes the changes since the last commit.
    virtual void CancelModification();
    virtual void CommitModification();

    // The choices of a format. A failed read gives -1 for a short and leaves the other outputs alone.

    /// 1 stands for the image number -1, any other value for -2.
    HRESULT GetSheetSelectionMode(const VUXUnicodeString& iFormat, short& oMode);
    HRESULT SetSheetSelectionMode(const VUXUnicodeString& iFormat, const short& iMode);
    HRESULT GetSaveMultisheetDocumentInASingleFile(const VUXUnicodeString& iFormat, short& oSingleFile);
    HRESULT SetSaveMultisheetDocumentInASingleFile(const VUXUnicodeString& iFormat, const short& iSingleFile);
    HRESULT GetCurrentImageAtBeginning(const VUXUnicodeString& iFormat, short& oFirst);
    HRESULT SetCurrentImageAtBeginning(const VUXUnicodeString& iFormat, const short& iFirst);
    /// A `VUXPrintColorMode`.
    HRESULT GetColorMode(const VUXUnicodeString& iFormat, short& oMode);
    HRESULT SetColorMode(const VUXUnicodeString& iFormat, const short& iMode);
    HRESULT GetGammaFactor(const VUXUnicodeString& iFormat, float& oGamma);
    HRESULT SetGammaFactor(const VUXUnicodeString& iFormat, const float& iGamma);
    HRESULT GetPrintWhiteVectorsInBlack(const VUXUnicodeString& iFormat, short& oInBlack);
    HRESULT SetPrintWhiteVectorsInBlack(const VUXUnicodeString& iFormat, const short& iInBlack);
    HRESULT GetPrintTextBlanking(const VUXUnicodeString& iFormat, short& oBlanking);
    HRESULT SetPrintTextBlanking(const VUXUnicodeString& iFormat, const short& iBlanking);
    HRESULT GetExcludeDetailSheet(const VUXUnicodeString& iFormat, short& oExclude);
    HRESULT SetExcludeDetailSheet(const VUXUnicodeString& iFormat, const short& iExclude);
    HRESULT GetIncludeSheetPattern(const VUXUnicodeString& iFormat, VUXUnicodeString& oPattern);
    HRESULT SetIncludeSheetPattern(const VUXUnicodeString& iFormat, const VUXUnicodeString& iPattern);
    HRESULT GetExcludeSheetPattern(const VUXUnicodeString& iFormat, VUXUnicodeString& oPattern);
    HRESULT SetExcludeSheetPattern(const VUXUnicodeString& iFormat, const VUXUnicodeString& iPattern);

private:
    bool AttributeExists(const VUXUnicodeString& iKey);
    HRESULT GetObject(const VUXUnicodeString& iKey, VUXBaseUnknown* ioObject);
    HRESULT SetObject(const VUXUnicodeString& iKey, VUXBaseUnknown* iObject);
    /// No bytes for an object that is null or cannot be marshalled.
    static std::string ConvertToByteStream(VUXBaseUnknown* iObject);
    static HRESULT ConvertFromByteStream(VUXBaseUnknown* ioObject, std::string_view iBytes);
    HRESULT GetShort(const VUXUnicodeString& iKey, short& oValue);
    HRESULT SetShort(const VUXUnicodeString& iKey, const short& iValue);

    void ApplyChoices(const VUXUnicodeString& iFormat, VUXPrintParameters& ioParameters);
    void ResetChoices(const VUXUnicodeString& iFormat);
    void ResetExportProperties();
    void ResetImportProperties();

    VUXSysSettingRepository* _repository;  ///< The host's; may be null.
};

/// Makes a new controller and gives its interface iId, such as `VUXIPublishSettingAtt`, for the caller to release.
VUXPRT_API HRESULT GetVUXPublishSettingCtrl(const GUID& iId, void** oInterface);
