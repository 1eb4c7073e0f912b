#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXLists.h"
#include "printers/properties/OwnedRecord.h"

/// The PDF driver knows the further values.
enum VUXPrintPDFSaveMode : int { kPDFSaveDefault = 0 };

/// The values of `VUXPrintPDFProperties`.
struct VUXPrintPDFAttributes {
    // The versions from which on a stream restores these values.
    static constexpr int kFontsVersion = 2000;
    static constexpr int kSaveModeVersion = 2010;

    VUXPrintPDFAttributes();
    virtual ~VUXPrintPDFAttributes() = default;

    int version = kSaveModeVersion;
    int discretizedText = 0;
    int layerInfo = 1;
    int alwaysSubsetFonts = 1;
    int fontCount = 0;
    VUXPrintPDFSaveMode saveMode = kPDFSaveDefault;
    VUXListValVUXUnicodeString fonts;
    VUXListValVUXUnicodeString subFonts;
    VUXListValVUXUnicodeString actions;
    VUXListValVUXUnicodeString embeddings;

private:
    void FillFontLists();
};

/// The options of the PDF driver. List getters append to the caller's list; a null list is ignored.
class VUXPRT_API VUXPrintPDFProperties : public VUXBaseUnknown {
    VUXDeclareClass;

    VUXPrintPDFProperties();
    VUXPrintPDFProperties(const VUXPrintPDFProperties&) = delete;
    VUXPrintPDFProperties& operator=(const VUXPrintPDFProperties&) = delete;
    ~VUXPrintPDFProperties() override;

    int GetPDFDiscretizedText() const;
    void SetPDFDiscretizedText(int iDiscretized);
    int GetPDFLayerInfo() const;
    void SetPDFLayerInfo(int iLayerInfo);
    int GetPDFAlwaysSubsetFont() const;
    void SetPDFAlwaysSubsetFont(int iAlways);
    VUXPrintPDFSaveMode GetPDFSaveMode() const;
    void SetPDFSaveMode(VUXPrintPDFSaveMode iMode);

    void GetPDFListOfFont(VUXListValVUXUnicodeString* ioFonts) const;
    /// The fonts that others can be replaced with.
    void GetPDFListOfSubFont(VUXListValVUXUnicodeString* ioSubFonts) const;
    /// One entry for each font; at first "Not Substituted" or "Discretized".
    void GetPDFListOfAction(VUXListValVUXUnicodeString* ioActions) const;
    void SetPDFListOfAction(const VUXListValVUXUnicodeString* iActions);
    /// "Embedded" or "NotEmbedded" for each font, but no more entries than there are actions.
    void GetPDFListOfEmbedding(VUXListValVUXUnicodeString* ioEmbeddings) const;
    void SetPDFListOfEmbedding(const VUXListValVUXUnicodeString* iEmbeddings);

private:
    friend struct vuxprt::RecordAccess;

    /// A record filled from an old stream must grow to the version that carries a newly set value.
    void RaiseVersion(int iVersion);

    vuxprt::OwnedRecord<VUXPrintPDFAttributes> _record;
};
