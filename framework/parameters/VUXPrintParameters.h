#pragma once

#include "framework/common/VUXPrtExport.h"
#include "framework/parameters/VUXPrintForm.h"
#include "framework/parameters/VUXPrintVisuParameters.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXLists.h"
#include "host/kernel/VUXRef.h"
#include "host/kernel/VUXString.h"
#include "host/kernel/VUXUnicodeString.h"

enum VUXPrintBannerPosition : int {
    kBannerNone = 0,
    kBannerTop = 1,
    kBannerBottom = 2,
    kBannerLeft = 3,
    kBannerRight = 4,
};

/// Counter-clockwise quarter turns of the drawing on the paper.
enum VUXPrintRotation : int {
    kRotation0 = 0,
    kRotation90 = 1,
    kRotation180 = 2,
    kRotation270 = 3,
    kRotationAutomatic = 4,  ///< A quarter turn when drawing and paper lie differently.
};

enum VUXPrintColorMode : int {
    kColorModeColor = 0,
    kColorModeGrey = 1,
    kColorModeMonochrome = 2,
};

/// How line widths, or dash lengths, answer to the print scale.
enum VUXPrintLineSpecification : int {
    kLineSpecificationAbsolute = 0,
    kLineSpecificationScaled = 1,
    kLineSpecificationNoThickness = 2,  ///< Widths only: the thinnest line of the device.
};

enum VUXPrintLineCap : int {
    kPrintCapFlat = 0,
    kPrintCapSquare = 1,
    kPrintCapRound = 2,
};

/// The drafting standard that dash patterns follow.
enum VUXPrintStandard : int {
    kStandardISO = 0,
    kStandardANSI = 1,
    kStandardJIS = 2,
};

enum VUXPrintArea : int {
    kAreaWholeDocument = 0,
    kAreaDisplay = 1,
    kAreaSelection = 2,
    kAreaSheetFormat = 3,  ///< Drafting objects are asked for clip mode 2.
};

/// The values of `VUXPrintParameters::GetMapToPaper`.
enum VUXPrintPaperMapping : int {
    kMapByPositionAndScale = 0,
    kMapFitToPaper = 1,
    kMapPaperFitted = 2,  ///< The paper was fitted to the image, so position and scale hold as they are.
};

/// Every choice that shapes one print job. A value: whoever keeps parameters keeps a copy. Lengths are millimetres.
class VUXPRT_API VUXPrintParameters : public VUXBaseUnknown {
    VUXDeclareClass;

    VUXPrintParameters();

    const VUXPrintForm& GetCurrentForm() const { return _form; }
    VUXPrintForm& GetCurrentForm() { return _form; }
    void SetCurrentForm(const VUXPrintForm& iForm) { _form = iForm; }

    void GetPosition(float& oX, float& oY) const;
    void SetPosition(float iX, float iY);
    /// 1 is full size.
    float GetScale() const { return _scale; }
    void SetScale(float iScale) { _scale = iScale; }
    void GetMargins(float& oLeft, float& oRight, float& oTop, float& oBottom) const;
    void SetMargins(float iLeft, float iRight, float iTop, float iBottom);
    /// A `VUXPrintPaperMapping`.
    int GetMapToPaper() const { return _mapToPaper; }
    void SetMapToPaper(int iMapping) { _mapToPaper = iMapping; }
    VUXPrintRotation GetRotation() const { return _rotation; }
    void SetRotation(VUXPrintRotation iRotation) { _rotation = iRotation; }
    VUXPrintArea GetArea() const { return _area; }
    void SetArea(VUXPrintArea iArea) { _area = iArea; }
    /// 1 has the paper fitted to the image.
    unsigned char GetImageFormatUse() const { return _imageFormatUse; }
    void SetImageFormatUse(unsigned char iUse) { _imageFormatUse = iUse; }
    /// Whether the output keeps the image's own coordinate frame.
    unsigned char GetSaveWithImageReferentialKept() const { return _imageReferentialKept; }
    void SetSaveWithImageReferentialKept(unsigned char iKept) { _imageReferentialKept = iKept; }

    float GetGamma() const { return _gamma; }
    /// 0 or less stores 1, which corrects nothing.
    void SetGamma(float iGamma);
    /// Components from 0 to 1.
    void GetBackgroundColor(float& oRed, float& oGreen, float& oBlue) const;
    void SetBackgroundColor(float iRed, float iGreen, float iBlue);
    /// Whether white prints black, so that it shows on paper.
    int GetWhitePixel() const { return _whitePixel; }
    void SetWhitePixel(int iWhitePixel) { _whitePixel = iWhitePixel; }
    VUXPrintColorMode GetColorMode() const { return _colorMode; }
    void SetColorMode(VUXPrintColorMode iMode) { _colorMode = iMode; }

    int GetQuality() const { return _quality; }
    /// Clamped to 0..100.
    void SetQuality(int iQuality);
    int GetDPI() const { return _dpi; }
    void SetDPI(int iDpi) { _dpi = iDpi; }
    /// Whether raster captures are sized by the DPI instead of the quality.
    unsigned char GetUseCustomQuality() const { return _useCustomQuality; }
    void SetUseCustomQuality(unsigned char iUse) { _useCustomQuality = iUse; }

    VUXPrintLineSpecification GetLineTypeSpecificationMode() const { return _lineTypeMode; }
    void SetLineTypeSpecificationMode(VUXPrintLineSpecification iMode) { _lineTypeMode = iMode; }
    VUXPrintLineSpecification GetLineWidthSpecificationMode() const { return _lineWidthMode; }
    void SetLineWidthSpecificationMode(VUXPrintLineSpecification iMode) { _lineWidthMode = iMode; }
    VUXPrintLineCap GetLineCap() const { return _lineCap; }
    void SetLineCap(VUXPrintLineCap iCap) { _lineCap = iCap; }
    VUXPrintStandard GetStandard() const { return _standard; }
    void SetStandard(VUXPrintStandard iStandard) { _standard = iStandard; }
    unsigned char GetTextBlanking() const { return _textBlanking; }
    void SetTextBlanking(unsigned char iBlanking) { _textBlanking = iBlanking; }
    /// 1 has overlapping lines merged before they are drawn.
    unsigned char GetLTOCheck() const { return _ltoCheck; }
    void SetLTOCheck(unsigned char iCheck) { _ltoCheck = iCheck; }

    /// Asks the banner translation component anew each time. A confidentiality message replaces the banner, and
    /// decides its size and, when there is a banner at all, its position.
    unsigned char IsBannerConfidential() const;
    const VUXUnicodeString& GetBanner() const;
    void SetBanner(const VUXUnicodeString& iBanner) { _banner = iBanner; }
    /// The banner with "$USER", "$HOST" and "$SCALE" filled in, then translated.
    VUXUnicodeString GetExpandedBanner() const;
    /// Fills "$PATH" and "$NAME" into the banner itself.
    void SetBannerImageDescription(const VUXUnicodeString& iDescription);
    VUXPrintBannerPosition GetBannerPosition() const;
    void SetBannerPosition(VUXPrintBannerPosition iPosition) { _bannerPosition = iPosition; }
    void GetBannerSize(unsigned char& oGiven, float& oHeight) const;
    void SetBannerSize(unsigned char iGiven, float iHeight);

    int GetLogoVisibility() const { return _logoVisibility; }
    void SetLogoVisibility(int iVisible) { _logoVisibility = iVisible; }
    const VUXUnicodeString& GetLogoFileNameUnicode() const { return _logoFileName; }
    void SetLogoFileNameUnicode(const VUXUnicodeString& iName) { _logoFileName = iName; }
    /// The text is shared by all parameters and overwritten by the next call.
    const VUXString& GetLogoFileName() const;
    void SetLogoFileName(const VUXString& iName);

    /// May be null; no reference is added.
    VUXPrintVisuParameters* GetVisuParameters() const { return _visu.held.Get(); }
    /// Takes over the caller's reference; null is allowed.
    void SetVisuParameters(VUXPrintVisuParameters* iVisu);

    unsigned char GetImageTitleUse() const { return _imageTitleUse; }
    void SetImageTitleUse(unsigned char iUse) { _imageTitleUse = iUse; }
    unsigned char GetSaveInOneFile() const { return _saveInOneFile; }
    void SetSaveInOneFile(unsigned char iOneFile) { _saveInOneFile = iOneFile; }
    unsigned char GetPutCurrentImageAtBeginning() const { return _currentImageFirst; }
    void SetPutCurrentImageAtBeginning(unsigned char iFirst) { _currentImageFirst = iFirst; }
    unsigned char GetExcludeDetailSheetFlag() const { return _excludeDetailSheets; }
    void SetExcludeDetailSheetFlag(unsigned char iExclude) { _excludeDetailSheets = iExclude; }
    VUXUnicodeString GetIncludeSheetPattern() const { return _includeSheetPattern; }
    void SetIncludeSheetPattern(const VUXUnicodeString& iPattern) { _includeSheetPattern = iPattern; }
    VUXUnicodeString GetExcludeSheetPattern() const { return _excludeSheetPattern; }
    void SetExcludeSheetPattern(const VUXUnicodeString& iPattern) { _excludeSheetPattern = iPattern; }

private:
    friend class VUXPrintParametersStorage;

    /// A reference that copies the object it holds, so that no two parameters share one.
    struct VUXPRT_API OwnVisuParameters {
        OwnVisuParameters();
        OwnVisuParameters(const OwnVisuParameters& iOther);
        OwnVisuParameters& operator=(const OwnVisuParameters& iOther);

        VUXRef<VUXPrintVisuParameters> held;
    };

    static constexpr float kDefaultMargin = 10.0f;

    mutable VUXUnicodeString _confidentialityMessage;
    VUXPrintForm _form;
    float _x = 0;
    float _y = 0;
    float _scale = 1;
    float _leftMargin = kDefaultMargin;
    float _rightMargin = kDefaultMargin;
    float _topMargin = kDefaultMargin;
    float _bottomMargin = kDefaultMargin;
    float _gamma = 1;
    float _backgroundRed = 1;
    float _backgroundGreen = 1;
    float _backgroundBlue = 1;
    int _mapToPaper = kMapByPositionAndScale;
    int _whitePixel = 1;
    int _quality = 0;
    int _logoVisibility = 0;
    VUXUnicodeString _banner;
    VUXPrintBannerPosition _bannerPosition = kBannerNone;
    VUXUnicodeString _logoFileName;
    VUXPrintRotation _rotation = kRotation0;
    VUXPrintColorMode _colorMode = kColorModeColor;
    VUXPrintLineSpecification _lineTypeMode = kLineSpecificationAbsolute;
    VUXPrintLineSpecification _lineWidthMode = kLineSpecificationAbsolute;
    VUXPrintLineCap _lineCap = kPrintCapFlat;
    int _dpi = 150;
    VUXPrintStandard _standard = kStandardISO;
    VUXPrintArea _area = kAreaWholeDocument;
    OwnVisuParameters _visu;
    unsigned char _useCustomQuality = 0;
    unsigned char _imageFormatUse = 0;
    unsigned char _textBlanking = 0;
    unsigned char _ltoCheck = 0;
    unsigned char _imageReferentialKept = 0;
    unsigned char _bannerSizeGiven = 0;
    float _bannerHeight = 0;
    unsigned char _imageTitleUse = 0;
    unsigned char _saveInOneFile = 0;
    unsigned char _currentImageFirst = 0;
    unsigned char _excludeDetailSheets = 0;
    VUXUnicodeString _includeSheetPattern;
    VUXUnicodeString _excludeSheetPattern;
};

using VUXListPtrVUXPrintParameters = VUXListPtr<VUXPrintParameters>;
