#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXLists.h"
#include "printers/properties/OwnedRecord.h"

// The SVG driver knows the further values.

enum VUXPRINTSVG_BITMAP_SAVE_MODE : int { kSVGBitmapSaveDefault = 1 };
enum VUXPRINTSVG_BITMAP_COMPRESSION_MODE : int { kSVGBitmapCompressionDefault = 0 };

/// The values of `VUXPrintSVGProperties`.
struct VUXPrintSVGAttributes {
    static constexpr int kVersion = 1;

    VUXPrintSVGAttributes();
    /// Lists the host's fonts anew, but takes the actions of iOther.
    VUXPrintSVGAttributes(const VUXPrintSVGAttributes& iOther);
    /// Leaves the font and sub-font lists as they are.
    VUXPrintSVGAttributes& operator=(const VUXPrintSVGAttributes& iOther);
    virtual ~VUXPrintSVGAttributes() = default;

    VUXListValVUXUnicodeString fonts;
    VUXListValVUXUnicodeString subFonts;
    VUXListValVUXUnicodeString actions;
    VUXPRINTSVG_BITMAP_SAVE_MODE bitmapSaveMode = kSVGBitmapSaveDefault;
    VUXPRINTSVG_BITMAP_COMPRESSION_MODE bitmapCompressionMode = kSVGBitmapCompressionDefault;
    int version = kVersion;
    int discretizedText = 1;
    int fontCount = 0;

private:
    void BuildFontLists();
};

/// The options of the SVG driver. List getters append to the caller's list; a null list is ignored.
class VUXPRT_API VUXPrintSVGProperties : public VUXBaseUnknown {
    VUXDeclareClass;

    VUXPrintSVGProperties();
    ~VUXPrintSVGProperties() override;

    /// No switch concerns this format.
    void EnvironmentTakingIntoAccount() {}

    VUXPRINTSVG_BITMAP_SAVE_MODE GetSVGBitmapSaveMode() const;
    void SetSVGBitmapSaveMode(VUXPRINTSVG_BITMAP_SAVE_MODE iMode);
    VUXPRINTSVG_BITMAP_COMPRESSION_MODE GetSVGBitmapCompressionMode() const;
    int GetSVGDiscretizedText() const;
    void SetSVGDiscretizedText(int iDiscretized);

    void GetSVGListOfFont(VUXListValVUXUnicodeString* ioFonts) const;
    /// The fonts that every viewer is taken to have.
    void GetSVGListOfSubFont(VUXListValVUXUnicodeString* ioSubFonts) const;
    /// One entry for each font: the sub-font to write its text in, or "Discretized".
    void GetSVGListOfAction(VUXListValVUXUnicodeString* ioActions) const;
    void SetSVGListOfAction(const VUXListValVUXUnicodeString* iActions);

private:
    friend struct vuxprt::RecordAccess;

    VUXPrintSVGProperties(const VUXPrintSVGProperties&) = default;
    VUXPrintSVGProperties& operator=(const VUXPrintSVGProperties&) = default;

    vuxprt::OwnedRecord<VUXPrintSVGAttributes> _record;
};
