/*
 * Tests how publishing choices are saved per format and read back, through
 * VUXPublishingSettingsCtl and through the VUXIPublishSettingAtt interface that a factory function
 * hands out. Controllers made separately work on one shared setting repository, so a test can
 * write with one object, or straight into the repository, and read with another. Single choices
 * lie under keys that begin with the format name, and whole property objects are kept as ASCII85
 * text. Child processes serve where a value must pass through the disk or where a process settles
 * its answer once.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "framework/interfaces/VUXIPublishSettingAtt.h"
#include "host/images/ASCII85.h"
#include "printers/common/SettingAccess.h"
#include "printers/properties/VUXPrintEPSProperties.h"
#include "printers/properties/VUXPrintHPGLProperties.h"
#include "printers/properties/VUXPrintPDFProperties.h"
#include "printers/properties/VUXPrintRastProperties.h"
#include "printers/properties/VUXPrintSVGImportProperties.h"
#include "printers/properties/VUXPrintSVGProperties.h"
#include "printers/publishing/VUXPublishingSettingsCtl.h"
#include "tests/printers/PropertiesFixtures.h"
#include "tests/support/RecordingGenerator.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

constexpr const char* kRepository = "VUXPublishingSettings";
// The format name leads the setting key, as "PDF" does in "PDFExcludeDetailSheetFlag" and "EPS" in
// "EPSPropertiesExport".
const VUXUnicodeString kEps = "EPS", kPdf = "PDF", kSvg = "SVG", kTiff = "RASTER_TIFF", kJpeg = "RASTER_JPEG";

// The pointer is adopted, not retained, because the factory has already counted one reference for
// the caller; a second count would keep the controller alive for good.
VUXRef<VUXIPublishSettingAtt> NewInterface() {
    void* found = nullptr;
    EXPECT_EQ(GetVUXPublishSettingCtrl(VUXIPublishSettingAtt::ClassId(), &found), S_OK);
    return VUXAdopt(static_cast<VUXIPublishSettingAtt*>(found));
}

// Writes past the controller, so that a test can plant texts that the controller itself would not
// produce.
void StoreText(const char* iKey, const std::string& iText) {
    vuxprt::WriteValue(kRepository, iKey, VUXUnicodeString(iText));
}

// ASCII85Digits gives the digits alone, so the end mark "~>" is added here.
std::string TextOf(const std::string& iBytes) { return ASCII85Digits(iBytes) + "~>"; }

// Plays an installed driver whose GetProperties() answers with default-constructed Properties. The
// new object is handed over to the caller of the creator.
template <class Properties>
void* CreateFakeGenerator(void*) {
    struct Fake final : RecordingGenerator {
        VUXBaseUnknown* GetProperties() override { return &properties; }
        Properties properties;
    };
    // The step through VUXBaseUnknown matters: the caller sees a bare void*, and the address of
    // the base part may differ from that of the Fake.
    return static_cast<VUXBaseUnknown*>(new Fake);
}

TEST(PublishingSettings, TheNextProcessReadsWhatWasSaved) {
    const auto fillPdf = [](VUXPrintPDFProperties& oPdf) { oPdf.SetPDFLayerInfo(0); };
    // The setters change the memory of the child, not that of the parent, so whatever the parent
    // reads afterwards must have gone through SaveOnDisk.
    InChildProcess([&] {
        const auto settings = NewInterface();
        int version = -3, option = 2;
        VUXUnicodeString printer = "Traceur \xC3\xA9";
        VUXPrintPDFProperties pdf;
        fillPdf(pdf);
        VUXPrintSVGImportProperties svg;
        svg.SetAdditionalICCProfile("a.icc");
        settings->SetVersion(&version);
        settings->SetPenOption(&option);
        settings->SetPenPrinter(&printer);
        EXPECT_EQ(settings->SetExportProperties("PDF", &pdf), S_OK);
        EXPECT_EQ(settings->SetImportProperties("SVG", &svg), S_OK);
        // A fresh controller saves what was set through the interface, which works because neither
        // object keeps the values to itself.
        EXPECT_EQ(VUXPublishingSettingsCtl().SaveOnDisk(), S_OK);
    });
    const auto settings = NewInterface();
    int version = 0, option = 0;
    VUXUnicodeString printer;
    VUXPrintPDFProperties pdf, expected;
    fillPdf(expected);
    VUXPrintSVGImportProperties svg;
    EXPECT_EQ(settings->GetVersion(&version), S_OK);
    settings->GetPenOption(&option);
    settings->GetPenPrinter(&printer);
    EXPECT_EQ(std::tuple(version, option, printer.Bytes()), std::tuple(-3, 2, "Traceur \xC3\xA9"));
    EXPECT_EQ(settings->GetExportProperties("PDF", &pdf), S_OK);
    EXPECT_EQ(Marshalled(pdf), Marshalled(expected));
    // Import and export properties of a format have separate places. Nothing was exported for SVG,
    // so this fails while the import on the next line succeeds.
    EXPECT_EQ(settings->GetExportProperties("SVG", &svg), E_FAIL);
    EXPECT_EQ(settings->GetImportProperties("SVG", &svg), S_OK);
    EXPECT_EQ(svg.GetAdditionalICCProfile(), "a.icc");
}

TEST(PublishingSettings, TheFactoryLeavesTheCallerTheOnlyReference) {
    EXPECT_EQ(GetVUXPublishSettingCtrl(VUXIPublishSettingAtt::ClassId(), nullptr), E_FAIL);
    EXPECT_EQ(NewInterface()->Initialize(), E_FAIL);
    // The query adds a reference and the temporary interface drops its own at the end of the
    // statement. A count of 1 therefore shows that the factory left none behind.
    const auto controller = VUXQuery<VUXPublishingSettingsCtl>(NewInterface().Get());
    EXPECT_EQ(controller->GetReferenceCount(), 1U);
}

TEST(PublishingSettings, ExportParametersTravelAsTenChoices) {
    VUXPublishingSettingsCtl settings;
    VUXPrintParameters chosen, read;
    chosen.GetVisuParameters()->SetImageNumList({-1});
    // Flags are normalised on the way: this 7 comes back as 1.
    chosen.SetSaveInOneFile(7);
    chosen.SetExcludeDetailSheetFlag(1);
    chosen.SetIncludeSheetPattern("in*");
    chosen.SetColorMode(kColorModeGrey);
    chosen.SetGamma(2.2f);
    chosen.SetWhitePixel(0);
    chosen.SetTextBlanking(1);
    EXPECT_EQ(settings.SetExportParameters(kPdf, &chosen), S_OK);

    // Both values are set beforehand to tell overwritten from untouched. The flag turns from 1 to
    // the stored 0, while the pattern stays "kept" because none was chosen. The call returns
    // E_FAIL although the other values are delivered.
    read.SetPutCurrentImageAtBeginning(1);
    read.SetExcludeSheetPattern("kept");
    EXPECT_EQ(settings.GetExportParameters(kPdf, &read), E_FAIL);
    EXPECT_EQ(read.GetVisuParameters()->GetImageNumList(), VUXRawCollint{-1});
    EXPECT_EQ((std::vector<int>{read.GetSaveInOneFile(), read.GetPutCurrentImageAtBeginning(),
                                read.GetExcludeDetailSheetFlag(), read.GetColorMode(), read.GetWhitePixel(),
                                read.GetTextBlanking()}),
              (std::vector{1, 0, 1, 1, 0, 1}));
    EXPECT_EQ(read.GetIncludeSheetPattern() + read.GetExcludeSheetPattern(), "in*kept");

    // Selection mode 0 reads back as the image list {-2}, where {-1} stood before, and color mode
    // 5 as monochrome. A gamma of 0 and a blanking of -1 leave the 2.2 and the 1 in place.
    settings.SetSheetSelectionMode(kPdf, 0);
    settings.SetColorMode(kPdf, 5);
    settings.SetGammaFactor(kPdf, 0);
    settings.SetPrintTextBlanking(kPdf, -1);
    settings.GetExportParameters(kPdf, &read);
    EXPECT_EQ(read.GetVisuParameters()->GetImageNumList(), VUXRawCollint{-2});
    EXPECT_EQ(std::tuple(read.GetColorMode(), read.GetGamma(), read.GetTextBlanking()),
              std::tuple(kColorModeMonochrome, 2.2f, 1));
}

TEST(PublishingSettings, ARefusedChoiceIsReportedAndTheOthersAreWritten) {
    VUXPublishingSettingsCtl settings;
    VUXPrintParameters parameters;
    // Locking one key makes its write fail. The whole call then reports E_FAIL, but text blanking
    // is stored all the same, and the locked flag reads as -1.
    VUXSysSettingRepository::GetRepository(kRepository)->Lock("PDFExcludeDetailSheetFlag");
    EXPECT_EQ(settings.SetExportParameters(kPdf, &parameters), E_FAIL);
    short value = 0;
    EXPECT_EQ(settings.GetExcludeDetailSheet(kPdf, value), E_FAIL);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(settings.GetPrintTextBlanking(kPdf, value), S_OK);

    // Without visu parameters the call still succeeds, yet no text blanking is stored for the
    // format.
    parameters.SetVisuParameters(nullptr);
    EXPECT_EQ(settings.SetExportParameters(kSvg, &parameters), S_OK);
    EXPECT_EQ(settings.GetPrintTextBlanking(kSvg, value), E_FAIL);
}

TEST(PublishingSettings, OnlyAKnownAutomatedRunReadsStoredParameters) {
    for (const auto& run : {std::pair("DRWDraftingExporterAllSheets", S_OK), {"DRWDraftingExporter", E_FAIL}}) {
        // The first log name seen decides for the rest of the process: after
        // "DRWDraftingExporterAllSheets" even "other" gets S_OK, and after "DRWDraftingExporter"
        // the later names change nothing. Each run thus needs a process of its own.
        InChildProcess([&] {
            StoreText("PDFParametersExport", "~>");
            VUXPrintParameters parameters;
            for (const char* name : {run.first, "DRWDraftingExporterInOneDoc", "other"}) {
                setenv("QTR_LOG_NAME", name, 1);
                EXPECT_EQ(VUXPublishingSettingsCtl().GetExportParameters(kPdf, &parameters), run.second);
            }
        });
    }
}

TEST(PublishingSettings, DamagedOrForeignObjectTextsChangeNothing) {
    const std::pair<std::string, HRESULT> cases[] = {
        {"not {base 85}~>", E_INVALIDARG},
        {TextOf("junk"), E_FAIL},
        {TextOf(StreamOf("Rast", {257, 1, 1, 1, 1.0f})), E_FAIL},
        {TextOf(StreamOf("EPS", {})), E_FAIL},
        {TextOf(StreamOf("Unknown", {3, 1})), S_OK},
        {TextOf("VUXM" + Aggregate("", "").bytes), S_OK},
        {TextOf(""), S_OK},
    };
    // Text outside the ASCII85 alphabet gives E_INVALIDARG, and bytes that are no usable EPS
    // object give E_FAIL. An unknown class, an empty aggregate and an empty text pass as S_OK. In
    // each case the level has to stay 2.
    for (const auto& [text, status] : cases) {
        StoreText("EPSPropertiesExport", text);
        VUXPrintEPSProperties eps;
        EXPECT_EQ(VUXPublishingSettingsCtl().GetExportProperties(kEps, &eps), status) << text;
        EXPECT_EQ(eps.GetLevel(), 2);
    }
}

TEST(PublishingSettings, AnObjectTextHasAtMost65535Characters) {
    // 52,426 bytes make 13,106 groups of five characters, one of three, and the end mark.
    const std::size_t room = 52426 - Marshalled(VUXPrintSVGImportProperties()).size();
    VUXPublishingSettingsCtl settings;
    VUXPrintSVGImportProperties svg;
    svg.SetAdditionalICCProfile(std::string(room, 'x'));
    EXPECT_EQ(settings.SetImportProperties(kSvg, &svg), S_OK);
    // One byte more leaves three bytes after the 13,106 groups. They take four characters instead
    // of three, which makes 65,536 with the end mark.
    svg.SetAdditionalICCProfile(std::string(room + 1, 'x'));
    EXPECT_EQ(settings.SetImportProperties(kSvg, &svg), E_FAIL);
    // The object still holds the longer name, so finding the shorter one proves both that the
    // refused write kept the earlier text and that this read replaced the name.
    settings.GetImportProperties(kSvg, &svg);
    EXPECT_EQ(svg.GetAdditionalICCProfile().Bytes().size(), room);
}

TEST(PublishingSettings, UnstoredRasterPropertiesGetTheFileTypeOfTheirFormat) {
    VUXPrintRastProperties raster;
    // The read fails for lack of a stored object but still sets the format. As the same object is
    // used throughout, TIFF has to replace the 9 left by the earlier formats with 1.
    for (const auto& [format, type] : {std::pair(kJpeg, 9), {kPdf, 9}, {kTiff, 1}}) {
        EXPECT_EQ(VUXPublishingSettingsCtl().GetExportProperties(format, &raster), E_FAIL);
        EXPECT_EQ(raster.GetFormat(), type);
    }
}

TEST(PublishingSettings, ResetStoresTheDefaultsOfTheInstalledDriversAndCanBeCancelled) {
    VUXFillDictionary::Register("VUXPrintRasterGenerator", "RasterDriver", [](void* iMode) {
        EXPECT_EQ(*static_cast<unsigned char*>(iMode), 1);
        return CreateFakeGenerator<VUXPrintRastProperties>(nullptr);
    });
    VUXFillDictionary::Register("VUXPrintHPGLGenerator", "Hpgl2Driver", CreateFakeGenerator<VUXPrintHPGLProperties>);
    VUXFillDictionary::Register("VUXPrintSVGGenerator", "SvgDriver", CreateFakeGenerator<VUXPrintSVGProperties>);
    VUXPublishingSettingsCtl settings;
    settings.SetVersion(4U);
    settings.SetGammaFactor("CGM", 3);
    // Marks the state that CancelModification returns to; the reset below comes after it and can
    // therefore be undone.
    settings.CommitModification();
    settings.ResetUserSettingValue();

    unsigned int version = 0;
    float gamma = 0;
    short white = 0;
    EXPECT_EQ(settings.GetVersion(version), E_FAIL);
    settings.GetGammaFactor("CGM", gamma);
    settings.GetPrintWhiteVectorsInBlack(kJpeg, white);
    EXPECT_EQ(std::pair(gamma, int{white}), std::pair(1.0f, 1));

    VUXPrintRastProperties raster;
    EXPECT_EQ(settings.GetExportProperties(kJpeg, &raster), S_OK);
    EXPECT_EQ(raster.GetFormat(), 9);
    EXPECT_EQ(settings.GetExportProperties(kTiff, &raster), S_OK);
    EXPECT_EQ(raster.GetFormat(), 1);
    // This test registers no generator for EPS or PDF, yet after the reset EPS has stored
    // properties and PDF has none.
    EXPECT_EQ(settings.GetExportProperties(kEps, VUXMakeRef<VUXPrintEPSProperties>().Get()), S_OK);
    EXPECT_EQ(settings.GetExportProperties(kSvg, VUXMakeRef<VUXPrintSVGProperties>().Get()), S_OK);
    EXPECT_EQ(settings.GetExportProperties(kPdf, VUXMakeRef<VUXPrintPDFProperties>().Get()), E_FAIL);
    EXPECT_EQ(settings.GetImportProperties(kSvg, VUXMakeRef<VUXPrintSVGImportProperties>().Get()), S_OK);
    // Another controller sees the reset values although they have not been committed.
    EXPECT_EQ(NewInterface()->GetImportProperties("HPGL", VUXMakeRef<VUXPrintHPGLProperties>().Get()), S_OK);

    settings.CancelModification();
    settings.GetVersion(version);
    settings.GetGammaFactor("CGM", gamma);
    EXPECT_EQ(std::pair(version, gamma), std::pair(4U, 3.0f));
}

}  // namespace
}  // namespace vuxtest
