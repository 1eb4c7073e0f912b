#pragma once

#include "framework/common/VUXPrtExport.h"
#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXLists.h"
#include "printers/properties/OwnedRecord.h"

// The library only stores these; the CGM driver gives them their meaning and knows further values.

enum VUXPRINTCGM_VERSION : int { kCGMVersion1 = 1, kCGMVersion2 = 2, kCGMVersion3 = 3, kCGMVersion4 = 4 };
enum VUXPRINTCGM_PROFILE : int { kCGMProfileNone = 0, kCGMProfileDefault = 1, kCGMProfileATA = 2, kCGMProfileWeb = 6 };
enum VUXPRINTCGM_VDC_TYPE : int { kCGMVDCInteger = 0, kCGMVDCReal = 1 };
enum VUXPRINTCGM_SCALING_MODE : int { kCGMScalingAbstract = 0, kCGMScalingMetric = 1 };
enum VUXPRINTCGM_SPECIFICATION_MODE : int { kCGMSpecificationAbsolute = 0, kCGMSpecificationScaled = 1 };
enum VUXPRINTCGM_COMPRESSION_TYPE : int { kCGMCompressionDefault = 5 };
enum VUXPRINTCGM_COLOR_COMPRESSION_TYPE : int { kCGMColorCompressionDefault = 1 };
enum VUXPRINTCGM_ESCAPE : int { kCGMEscapeNone = 0, kCGMEscapeForApplication = 1, kCGMEscapeForced = 2 };

/// The values of `VUXPrintCGMProperties`.
struct VUXPrintCGMAttributes {
    static constexpr int kFirstVersion = 1;
    /// From this version on the two compression types are read back from a stream.
    static constexpr int kCompressionVersion = 2;

    VUXPrintCGMAttributes();
    /// Lists the host's fonts anew, but takes the actions of iOther.
    VUXPrintCGMAttributes(const VUXPrintCGMAttributes& iOther);
    /// Leaves the font, sub-font and substitute lists as they are.
    VUXPrintCGMAttributes& operator=(const VUXPrintCGMAttributes& iOther);
    virtual ~VUXPrintCGMAttributes() = default;

    void ApplyEnvironment();

    int version = kFirstVersion;
    VUXPRINTCGM_VERSION cgmVersion = kCGMVersion3;
    VUXPRINTCGM_PROFILE profile = kCGMProfileDefault;
    VUXUnicodeString beginMetafile = "Norrow CGM Driver";
    VUXUnicodeString beginPicture = "Picture #1";
    VUXUnicodeString description = " ";
    VUXPRINTCGM_VDC_TYPE vdcType = kCGMVDCReal;
    VUXPRINTCGM_SCALING_MODE scalingMode = kCGMScalingMetric;
    float scale = 1;
    VUXPRINTCGM_SPECIFICATION_MODE lineWidthMode = kCGMSpecificationAbsolute;
    VUXPRINTCGM_COMPRESSION_TYPE compression = kCGMCompressionDefault;
    VUXPRINTCGM_COLOR_COMPRESSION_TYPE colorCompression = kCGMColorCompressionDefault;
    int fontCount = 0;
    VUXListValVUXUnicodeString fonts;
    VUXListValVUXUnicodeString subFonts;
    VUXListValVUXUnicodeString substitutes;
    VUXListValVUXUnicodeString actions;
    int discretizedText = 0;
    int discretized = 0;
    VUXPrintSemanticalLevel semanticalLevel = kSemanticalPolylines;
    VUXPRINTCGM_ESCAPE escapeWithText = kCGMEscapeNone;
    int output64Bits = 0;

private:
    void BuildFontLists();
    void ApplyPlannedApplication();
    void ApplySwitches();
};

/// The options of the CGM driver. List getters append to the caller's list; a null list is ignored.
class VUXPRT_API VUXPrintCGMProperties : public VUXBaseUnknown {
    VUXDeclareClass;

    VUXPrintCGMProperties();
    ~VUXPrintCGMProperties() override;

    /// Applies the semantical level and planned application of `VUXPrintPropertiesManager`, then the switches CGMV1,
    /// WEB_CGM, CGMSOFT, SPLINE, ESCAPE_WITH_TEXT, VUXPRINTCGM_TEXT_TESSELATION and CGM64BITS as they are now.
    void EnvironmentTakingIntoAccount();

    VUXPRINTCGM_VERSION GetCGMVersion() const;
    void SetCGMVersion(VUXPRINTCGM_VERSION iVersion);
    VUXPRINTCGM_PROFILE GetCGMProfile() const;
    void SetCGMProfile(VUXPRINTCGM_PROFILE iProfile);
    VUXUnicodeString GetCGMBeginMetafile() const;
    void SetCGMBeginMetafile(VUXUnicodeString iText);
    VUXUnicodeString GetCGMBeginPicture() const;
    void SetCGMBeginPicture(VUXUnicodeString iText);
    VUXUnicodeString GetCGMMetafileDescription() const;
    void SetCGMMetafileDescription(VUXUnicodeString iText);
    VUXPRINTCGM_VDC_TYPE GetCGMVDCType() const;
    void SetCGMVDCType(VUXPRINTCGM_VDC_TYPE iType);
    VUXPRINTCGM_SCALING_MODE GetCGMScalingMode() const;
    void SetCGMScalingMode(VUXPRINTCGM_SCALING_MODE iMode);
    float GetCGMScale() const;
    void SetCGMScale(float iScale);
    VUXPRINTCGM_SPECIFICATION_MODE GetCGMLineWidthSpecificationMode() const;
    void SetCGMLineWidthSpecificationMode(VUXPRINTCGM_SPECIFICATION_MODE iMode);
    VUXPRINTCGM_COMPRESSION_TYPE GetCGMCompressionType() const;
    void SetCGMCompressionType(VUXPRINTCGM_COMPRESSION_TYPE iType);
    VUXPRINTCGM_COLOR_COMPRESSION_TYPE GetCGMColorCompressionType() const;
    void SetCGMColorCompressionType(VUXPRINTCGM_COLOR_COMPRESSION_TYPE iType);

    void GetCGMListOfFont(VUXListValVUXUnicodeString* ioFonts) const;
    /// The fonts that the format knows and, entry by entry, the standard fonts that stand for them. Needs both lists.
    void GetCGMListOfSubFont(VUXListValVUXUnicodeString* ioSubFonts, VUXListValVUXUnicodeString* ioSubstitutes) const;
    /// One entry for each font: the sub-font to write its text in, or "Discretized".
    void GetCGMListOfAction(VUXListValVUXUnicodeString* ioActions) const;
    void SetCGMListOfAction(const VUXListValVUXUnicodeString* iActions);
    int GetCGMDiscretizedText() const;
    void SetCGMDiscretizedText(int iDiscretized);

    // These are not marshalled.
    int GetCGMDiscretized() const;
    VUXPrintSemanticalLevel GetSemanticalLevel() const;
    void SetSemanticalLevel(VUXPrintSemanticalLevel iLevel);
    VUXPRINTCGM_ESCAPE GetCGMEscapeWithText() const;
    int GetCGM64Bits() const;
    void SetCGM64Bits(int i64Bits);

private:
    friend struct vuxprt::RecordAccess;

    VUXPrintCGMProperties(const VUXPrintCGMProperties&) = default;
    VUXPrintCGMProperties& operator=(const VUXPrintCGMProperties&) = default;

    vuxprt::OwnedRecord<VUXPrintCGMAttributes> _record;
};
