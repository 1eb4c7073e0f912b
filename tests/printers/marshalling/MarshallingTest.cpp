/*
 * Checks the byte streams in which driver properties travel, by comparing whole streams with ones
 * built item by item. Writing goes from a properties object through its marshalling interface into
 * a stream; reading takes the class name from the stream, looks up the reader registered for it,
 * and lets that reader fill a given object or make a new one. The tests cover defaults, older
 * record versions, cut and damaged input, and objects that occur twice in a stream. The last ones
 * take the same properties through saved settings and printer descriptions, written in a child
 * process and read back in the parent.
 */
#include <climits>

#include <gmock/gmock.h>

#include "host/fonts/VUXFontTable.h"
#include "printers/common/PrinterSettings.h"
#include "printers/marshalling/PropertiesStream.h"
#include "printers/properties/VUXPDPluginProperties.h"
#include "printers/properties/VUXPrintCGMProperties.h"
#include "printers/properties/VUXPrintEPSProperties.h"
#include "printers/properties/VUXPrintHPGL2Properties.h"
#include "printers/properties/VUXPrintPDFProperties.h"
#include "printers/properties/VUXPrintRastProperties.h"
#include "printers/properties/VUXPrintSVGImportProperties.h"
#include "printers/properties/VUXPrintSVGProperties.h"
#include "tests/printers/PropertiesFixtures.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

// The name in the stream picks the reader, not the type of ioObject, so a mismatch between the two
// has to be noticed by the reader itself. The result is null when no reader is found or when
// reading fails.
VUXBaseUnknown* UnmarshalNext(const VUXMarshal& iMarshal, VUXBaseUnknown* ioObject) {
    const VUXString className = VUXUnmarshalGetClassName(iMarshal.GetStream()).value_or("");
    const auto reader = VUXQueryClass<VUXMarshallableCorba>(className.CStr());
    return reader ? reader->Unmarshal(iMarshal.GetStream(), ioObject, 0) : nullptr;
}

// The header must be consumed before the first class name can be read. With a null ioObject a new
// object is returned, which the caller has to adopt; otherwise a successful read returns ioObject
// itself.
VUXBaseUnknown* Unmarshal(std::string_view iBytes, VUXBaseUnknown* ioObject) {
    VUXMarshal marshal(iBytes);
    return marshal.ReadHeader() ? UnmarshalNext(marshal, ioObject) : nullptr;
}

class Marshalling : public testing::Test {
    // Property objects list the installed fonts when they are made, so the table must be set
    // first. A single font keeps the expected streams short: one font "F" with one action.
    void SetUp() override { vuxhost::SetFontTable({{.name = "F.font"}}); }
};

// The pen count comes first, then origin location, relative move and print thickness, then five
// items for each pen: red, green, blue, width and activation. The second pen is thus 4, 5, 6 with
// width 0.7, inactive.
const Items kTwoPens = {2, 3, 4, 5, 1.0f, 2.0f, 3.0f, 0.5f, 1, 4.0f, 5.0f, 6.0f, 0.7f, 0};

/// Streams in which no value is a default, and that every reader takes whole.
const std::pair<const char*, Items> kSamples[] = {
    {"CGM", {2, 4, 6, 7, 8, 9, 10, 2.5f, "m", "p", "d\xC3\xA9", 2, "A", "B", "a", "b", 11, 12}},
    {"EPS", {3, 1}},
    {"HPGL", kTwoPens},
    {"HPGL2", {6, 7, 8, 9, ObjectOf("HPGL", 2, kTwoPens)}},
    {"PDF", {2010, 2, 3, 4, 5, 2, "A", "B", "a", "b", "e", "f"}},
    {"PDF", {2005, 3, 4, 5, 0}},
    {"Rast", {258, 300, 9, 2, 75.0f}},
    {"SVG", {1, 2, 3, 2, "A", "B", "a", "b"}},
    {"SVG", {1, 2, 3, 0}},
    {"SVG", {1, 2, 3, -1}},
    {"SVGImport", {1, Raw{"\2"}, "a.icc"}},
};

TEST_F(Marshalling, NewObjectsWriteTheirDefaults) {
    EXPECT_EQ(Marshalled(VUXPrintCGMProperties()), StreamOf("CGM", {1, 3, 1, 1, 1, 0, 0, 1.0f, "Norrow CGM Driver",
                                                                    "Picture #1", " ", 1, "F", "Discretized", 5, 1}));
    EXPECT_EQ(Marshalled(VUXPrintEPSProperties()), StreamOf("EPS", {2, 0}));
    EXPECT_EQ(Marshalled(VUXPrintPDFProperties()),
              StreamOf("PDF", {2010, 0, 0, 1, 1, 1, "F", "Discretized", "NotEmbedded"}));
    EXPECT_EQ(Marshalled(VUXPrintRastProperties()), StreamOf("Rast", {257, 150, 1, 0, 100.0f}));
    EXPECT_EQ(Marshalled(VUXPrintSVGProperties()), StreamOf("SVG", {1, 1, 1, 1, "F", "Discretized"}));
    EXPECT_EQ(Marshalled(VUXPrintSVGImportProperties()), StreamOf("SVGImport", {1, Raw{{'\0'}}, ""}));
    VUXPrintHPGL2Properties hpgl2;
    // A new table has 32 pens; cutting it to none keeps the expected stream short. With a count of
    // 0 the null arrays are not needed.
    hpgl2.GetHPGLProperties()->SetPenProperties(0, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The 2 is the number of the nested object within the stream, the enclosing HPGL2 object being
    // number 1.
    EXPECT_EQ(Marshalled(hpgl2), StreamOf("HPGL2", {-1, 1, 100, 0, ObjectOf("HPGL", 2, {0, 1, 1, 0})}));
}

// Nearly each setter gets a different number, so a value that lands in the wrong item shows up in
// the comparison. The number of fonts decides how many actions are written: an empty list is
// filled up with an empty text, and of "x" and "y" only "x" is written for the single font.
TEST_F(Marshalling, EachSetterReachesItsItemAndShortListsAreFilledUp) {
    const VUXListValVUXUnicodeString none, two = {"x", "y"};
    VUXPrintCGMProperties cgm;
    cgm.SetCGMVersion(kCGMVersion4);
    cgm.SetCGMProfile(kCGMProfileWeb);
    cgm.SetCGMVDCType(VUXPRINTCGM_VDC_TYPE{7});
    cgm.SetCGMScalingMode(VUXPRINTCGM_SCALING_MODE{8});
    cgm.SetCGMLineWidthSpecificationMode(VUXPRINTCGM_SPECIFICATION_MODE{9});
    cgm.SetCGMDiscretizedText(10);
    cgm.SetCGMScale(2.5f);
    cgm.SetCGMBeginMetafile("m");
    cgm.SetCGMBeginPicture("p");
    cgm.SetCGMMetafileDescription("d");
    cgm.SetCGMListOfAction(&none);
    cgm.SetCGMColorCompressionType(VUXPRINTCGM_COLOR_COMPRESSION_TYPE{12});
    // The leading item is the version of the record, not the CGM version behind it. A new record
    // has 1, and the setters above have raised it to 2.
    EXPECT_EQ(Marshalled(cgm), StreamOf("CGM", {2, 4, 6, 7, 8, 9, 10, 2.5f, "m", "p", "d", 1, "F", "", 5, 12}));

    VUXPrintPDFProperties pdf;
    pdf.SetPDFSaveMode(VUXPrintPDFSaveMode{2});
    pdf.SetPDFDiscretizedText(3);
    pdf.SetPDFLayerInfo(4);
    pdf.SetPDFAlwaysSubsetFont(5);
    pdf.SetPDFListOfAction(&two);
    pdf.SetPDFListOfEmbedding(&none);
    EXPECT_EQ(Marshalled(pdf), StreamOf("PDF", {2010, 2, 3, 4, 5, 1, "F", "x", ""}));

    VUXPrintSVGProperties svg;
    svg.SetSVGBitmapSaveMode(VUXPRINTSVG_BITMAP_SAVE_MODE{2});
    svg.SetSVGDiscretizedText(3);
    svg.SetSVGListOfAction(&none);
    EXPECT_EQ(Marshalled(svg), StreamOf("SVG", {1, 2, 3, 1, "F", ""}));

    VUXPrintHPGL2Properties hpgl2;
    hpgl2.SetMediaType(6);
    hpgl2.SetCutterState(7);
    hpgl2.SetQuality(8);
    hpgl2.SetHPGLDriver(9);
    VUXPrintHPGLProperties& hpgl = *hpgl2.GetHPGLProperties();
    hpgl.SetOriginLocation(3);
    hpgl.SetRelativeMoveState(4);
    hpgl.SetPrintThicknessState(5);
    const float red[] = {1, 4}, green[] = {2, 5}, blue[] = {3, 6}, widths[] = {0.5f, 0.7f};
    const int active[] = {1, 0};
    hpgl.SetPenProperties(2, red, green, blue, widths, active);
    EXPECT_EQ(Marshalled(hpgl2), StreamOf("HPGL2", {6, 7, 8, 9, ObjectOf("HPGL", 2, kTwoPens)}));
}

TEST_F(Marshalling, WhatIsReadIsWrittenAgain) {
    for (const auto& [format, items] : kSamples) {
        const auto object = VUXAdopt(Unmarshal(StreamOf(format, items), nullptr));
        ASSERT_TRUE(object) << format;
        // Adopting takes over the reference that reading returned, so a count of 1 means that the
        // reader kept none for itself.
        EXPECT_EQ(object->GetReferenceCount(), 1U);
        EXPECT_EQ(Marshalled(*object), StreamOf(format, items)) << format;
    }
}

// The leading version decides which items are taken over; the rest keep their defaults, and the
// version itself is written back. A Rast record of version 256 restores 300 and 9, but its 2 and
// 75 come back as 0 and 100. A CGM record of version 1 loses just its last two items, 8 and 9,
// which become 5 and 1.
TEST_F(Marshalling, OtherVersionsRestoreLess) {
    const struct {
        const char* format;
        Items read, writtenAgain;
    } cases[] = {
        {"CGM",
         {0, 4},
         {0, 3, 1, 1, 1, 0, 0, 1.0f, "Norrow CGM Driver", "Picture #1", " ", 1, "F", "Discretized", 5, 1}},
        {"CGM",
         {1, 4, 6, 0, 0, 1, 1, 2.0f, "m", "p", "d", 0, 8, 9},
         {1, 4, 6, 0, 0, 1, 1, 2.0f, "m", "p", "d", 0, 5, 1}},
        {"PDF", {1999, 3, 4, 5, 0}, {1999, 0, 1, 1, 1, "F", "Discretized", "NotEmbedded"}},
        {"Rast", {256, 300, 9, 2, 75.0f}, {256, 300, 9, 0, 100.0f}},
        {"SVG", {2, 2, 3, 0}, {2, 1, 1, 1, "F", "Discretized"}},
        {"SVGImport", {0, Raw{"\2"}, "a.icc"}, {0, Raw{{'\0'}}, ""}},
    };
    for (const auto& [format, read, writtenAgain] : cases) {
        const auto object = VUXAdopt(Unmarshal(StreamOf(format, read), nullptr));
        ASSERT_TRUE(object) << format;
        EXPECT_EQ(Marshalled(*object), StreamOf(format, writtenAgain)) << format;
    }
}

TEST_F(Marshalling, AnOldPdfRecordGrowsWithItsSettersAndReadsAnyStream) {
    VUXPrintPDFProperties pdf;
    // A record of 1999 restores nothing beyond its version, so the version alone is enough here.
    Unmarshal(StreamOf("PDF", {1999}), &pdf);
    pdf.SetPDFListOfAction(nullptr);
    EXPECT_EQ(Marshalled(pdf), StreamOf("PDF", {1999, 0, 1, 1, 1, "F", "Discretized", "NotEmbedded"}));
    // Setting the embedding list lifts the record to 2000 even when the list is null, whereas the
    // action list leaves it at 1999.
    pdf.SetPDFListOfEmbedding(nullptr);
    EXPECT_EQ(Marshalled(pdf), StreamOf("PDF", {2000, 0, 1, 1, 1, "F", "Discretized", "NotEmbedded"}));

    EXPECT_EQ(Unmarshal(StreamOf("PDF", {2005, 3, 4, 5, 0}), &pdf), &pdf);
    // The save mode is written only in the 2010 layout, so setting it lifts the record from 2005
    // to 2010 and adds an item after the version.
    pdf.SetPDFSaveMode(VUXPrintPDFSaveMode{2});
    EXPECT_EQ(Marshalled(pdf), StreamOf("PDF", {2010, 2, 3, 4, 5, 0}));
}

TEST_F(Marshalling, TruncatedStreamsFailUnlessOnlyAnAggregateThatMayBeSkippedIsLost) {
    // The many failing reads may print complaints, which are captured here and dropped at the end
    // of the test.
    testing::internal::CaptureStderr();
    for (const auto& [format, items] : kSamples) {
        const std::string whole = StreamOf(format, items);
        // From here to there the cut falls into the last text, or the tag of the nested object.
        const std::size_t last = StreamOf(format, {items.begin(), items.end() - 1}).size();
        // The format is a character pointer, so it is turned into a string to compare its
        // contents. For the remaining formats the range is empty and each cut must be refused.
        const std::size_t skippable = format == std::string("SVGImport") ? 11 : format == std::string("HPGL2") ? 24 : 0;
        for (std::size_t size = 0; size < whole.size(); ++size) {
            // Adopting the result also releases the object when a cut stream was accepted.
            const bool accepted = static_cast<bool>(VUXAdopt(Unmarshal(whole.substr(0, size), nullptr)));
            EXPECT_EQ(accepted, size >= last && size < last + skippable) << format << " cut to " << size;
        }
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(Marshalling, DamagedCountsLeavePensAndFontsAlone) {
    VUXPrintHPGL2Properties hpgl2;
    const std::string before = Marshalled(hpgl2);
    // -1 and 33 lie outside the 0 to 32 pens that a table can hold. A count of 2 is allowed, but
    // only one pen follows, so the stream runs out in the second.
    for (const int count : {-1, 33, INT_MAX, 2}) {
        // The items between the count and the pen repeat the defaults, so the comparison with the
        // earlier state speaks for the pens alone.
        const Items pens = {count, 1, 1, 0, 9.0f, 9.0f, 9.0f, 9.0f, 9};
        EXPECT_FALSE(Unmarshal(StreamOf("HPGL", pens), hpgl2.GetHPGLProperties()));
        EXPECT_FALSE(Unmarshal(StreamOf("HPGL2", {-1, 1, 100, 0, ObjectOf("HPGL", 2, pens)}), &hpgl2));
        EXPECT_EQ(Marshalled(hpgl2), before) << count;
    }
    VUXPrintPDFProperties pdf;
    // One refusal is due to the font count and the other to an embedding text that cannot be read.
    // The fonts listed when the object was made must survive both.
    EXPECT_FALSE(Unmarshal(StreamOf("PDF", {2010, 0, 0, 1, 1, INT_MAX, "A", "a", "e"}), &pdf));
    EXPECT_FALSE(Unmarshal(StreamOf("PDF", {2010, 0, 0, 1, 1, 1, "A", "a", Aggregate("", "e")}), &pdf));
    EXPECT_EQ(Marshalled(pdf), Marshalled(VUXPrintPDFProperties()));
}

TEST_F(Marshalling, AnObjectOfAnotherClassIsNeverFilled) {
    VUXPrintEPSProperties eps;
    EXPECT_FALSE(Unmarshal(StreamOf("HPGL", kTwoPens), &eps));
    EXPECT_EQ(eps.GetEPSF(), 0);
    VUXPrintHPGL2Properties hpgl2;
    // The nested object is of a known class, but not the one that holds pens, so the whole read
    // fails.
    EXPECT_FALSE(Unmarshal(StreamOf("HPGL2", {0, 0, 0, 0, ObjectOf("EPS", 2, {0, 0})}), &hpgl2));
    // The pens claim to be the object that encloses them.
    EXPECT_FALSE(Unmarshal(StreamOf("HPGL2", {0, 0, 0, 0, ObjectOf("HPGL", 1, kTwoPens)}), &hpgl2));
    EXPECT_EQ(hpgl2.GetHPGLProperties()->GetNbPen(), 32);
}

TEST_F(Marshalling, UnreadableTextsAreSkippedButAnUnknownClassEndsTheReading) {
    VUXPrintCGMProperties cgm;
    // The first text and the EPS object in place of the second are passed over, so these two keep
    // their defaults. Only the third is a readable VUXString.
    Items items = {1, 4, 1, 1, 1, 0, 0, 1.0f, Aggregate("", "m"), ObjectOf("EPS", 2, {}), Aggregate("VUXString", "d"),
                   0};
    EXPECT_EQ(Unmarshal(StreamOf("CGM", items), &cgm), &cgm);
    EXPECT_EQ(cgm.GetCGMBeginMetafile() + cgm.GetCGMBeginPicture() + cgm.GetCGMMetafileDescription(),
              "Norrow CGM DriverPicture #1d");

    items[1] = 2;
    // Index 8 is the first text. Its class has no reader, so reading cannot go on as it did with
    // the skipped texts.
    items[8] = Aggregate("Odd", "m");
    EXPECT_EQ(OutputOf([&] { EXPECT_FALSE(Unmarshal(StreamOf("CGM", items), &cgm)); }),
              "UnmarshalAggregate DL_uuname_class:Odd\nUnmarshalAggregateNULL pointer"
              "Unknown Unmarshalling Interface: VUXPrintCGMProperties\n");
    // A failed read is not undone: items taken before the failure, such as this version, stay in
    // the object.
    EXPECT_EQ(cgm.GetCGMVersion(), 2);
}

/// A class whose items are one text, and that travels in the older way.
class OldText final : public VUXSerialize {
public:
    // Keeps a reference, so reading puts the text straight into the property that asked for it;
    // that property must outlive this object.
    explicit OldText(VUXUnicodeString& oText) : _text(oText) {}
    void Write(int) override {}
    bool Read(int iStream) override { return vuxprt::PropertiesReader(iStream, "OldText").Text(_text); }

private:
    VUXUnicodeString& _text;
};

class OldTextCreator final : public VUXCreateCorba {
    // The field tells what the enclosing reader wants filled. If it is not a text there is nothing
    // to create, and the null makes that read fail.
    VUXSerialize* Create(VUXMarshalField ioField, int) override {
        // The variant holds a pointer to the text and get_if returns a pointer to that
        // alternative, hence the two dereferences below.
        VUXUnicodeString** text = std::get_if<VUXUnicodeString*>(&ioField);
        return text ? new OldText(**text) : nullptr;
    }
};

TEST_F(Marshalling, OtherClassesAreAskedForTheOlderInterfaces) {
    // The dictionary is given the address of the class, so the object is static and outlives this
    // test.
    static const VUXMetaClass oldText("OldText", VUXClassKind::Implementation, nullptr);
    VUXFillDictionary::Register(&oldText, VUXCreateCorba::MetaObject(),
                                [](VUXBaseUnknown*, void*) -> VUXIUnknown* { return new OldTextCreator; });
    // The inner VUXString is what OldText reads, the outer aggregate what leads to its creator.
    const Raw old = Aggregate("OldText", Aggregate("VUXString", "a.icc").bytes);
    VUXPrintSVGImportProperties svg;
    EXPECT_TRUE(Unmarshal(StreamOf("SVGImport", {1, Raw{"\2"}, old}), &svg));
    EXPECT_EQ(svg.GetAdditionalICCProfile(), "a.icc");
    // The same aggregate stands where HPGL2 expects its pens, a field that the creator turns down.
    EXPECT_FALSE(Unmarshal(StreamOf("HPGL2", {0, 0, 0, 0, old}), nullptr));

    VUXPDPluginProperties plugin;
    EXPECT_EQ(OutputOf([&] { vuxprt::PropertiesWriter(0).Nested(plugin); }),
              "MarshalAggregate Null PointerMarshalling interface doesn't exist :VUXPDPluginProperties\n");
}

TEST_F(Marshalling, AnObjectTravelsOnceAndUnreadItemsAreSkipped) {
    const VUXPrintEPSProperties eps;
    const VUXMarshal out;
    // Both passes write to one stream, which remembers the object: the second time only its number
    // 1 is written, without items.
    for (int i = 0; i < 2; ++i) VUXQuery<VUXMarshallableCorba>(&eps)->Marshal(out.GetStream(), 0);
    EXPECT_EQ(out.GetData(), StreamOf("EPS", {2, 0}) + ObjectOf("EPS", 1, {}).bytes);

    // "unread" is more than an EPS record takes, and the 9s follow a mere reference to object 1.
    // Both must be passed over without disturbing what comes next.
    VUXMarshal in(StreamOf("EPS", {3, 1, "unread"}) + ObjectOf("EPS", 1, {9, 9}).bytes);
    ASSERT_TRUE(in.ReadHeader());
    const auto first = VUXAdopt(UnmarshalNext(in, nullptr));
    // The second result is adopted as well, so each read has to hand over a reference of its own.
    EXPECT_EQ(VUXAdopt(UnmarshalNext(in, nullptr)), first);
    EXPECT_EQ(Marshalled(*first), StreamOf("EPS", {3, 1}));
}

TEST_F(Marshalling, PropertiesOutliveTheProcessAsSettings) {
    // Writing in a child leaves the parent with no settings in memory, so what it reads can only
    // come from the saved repository.
    InChildProcess([] {
        const auto settings = vuxprt::PrintSettings();
        const auto hpgl = VUXAdopt(Unmarshal(StreamOf("HPGL", kTwoPens), nullptr));
        VUXPDPluginProperties plugin;
        plugin.SetPluginLibrary("Cutter");
        EXPECT_EQ(settings->WriteSetting("pens", hpgl.Get()), 1);
        EXPECT_EQ(settings->WriteSetting("plug-in", &plugin), 1);
        settings->SaveRepository();
    });
    const auto settings = vuxprt::PrintSettings();
    VUXPrintHPGLProperties hpgl;
    VUXPDPluginProperties plugin;
    VUXPrintEPSProperties eps;
    EXPECT_EQ(settings->ReadSetting("pens", &hpgl), 1);
    EXPECT_EQ(Marshalled(hpgl), StreamOf("HPGL", kTwoPens));
    EXPECT_EQ(settings->ReadSetting("plug-in", &plugin), 1);
    EXPECT_EQ(plugin.GetPluginLibraryEx(), "Cutter");
    // The setting holds pens, and reading it into an object of another class gives a negative
    // result instead of 1.
    EXPECT_LT(settings->ReadSetting("pens", &eps), 0);
}

TEST_F(Marshalling, DescribedPrintersKeepTheirDriverProperties) {
    const auto propertiesOf = [](VUXPrinter& ioPrinter) {
        return VUXDynamicCast<VUXPrintEPSProperties>(ioPrinter.GetGenerator()->GetProperties());
    };
    // Only the XML file exists at first; the other path is created when the child saves to it.
    const std::string descriptions[] = {WriteFile("a.xml", "<printer name='a' export='EPS'/>"),
                                        SandboxPath("a.plot_cfg")};
    InChildProcess([&] {
        VUXPrinter printer = ReadPrinter(descriptions[0]);
        propertiesOf(printer)->SetLevel(3);
        propertiesOf(printer)->SetEPSF(1);
        for (const std::string& description : descriptions) {
            // The device name decides where the description is saved, so one printer with the same
            // properties goes to both files.
            printer.SetDeviceName(description);
            printer.SaveDescription();
        }
    });
    for (const std::string& description : descriptions) {
        VUXPrinter printer = ReadPrinter(description);
        EXPECT_EQ(Marshalled(*propertiesOf(printer)), StreamOf("EPS", {3, 1})) << description;
    }
}

}  // namespace
}  // namespace vuxtest
