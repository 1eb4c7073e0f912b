/*
 * Runs the XML print device and the XML print image against fake readers, and compares the XML
 * that a job leaves with the log of what the readers were asked. The fixture registers one reader
 * class under two dictionary names, so an image gets its reader by lookup. The image replays that
 * reader into a generator, and the finished tree ends up under the element that was set on the
 * device. A reader logs its own construction and each size query in the shared event list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drivers/qxml/VUXPrintXMLDevice.h"
#include "drivers/qxml/VUXPrintXMLImage.h"
#include "host/canvas/streams/VUXPrintInputStream.h"
#include "host/kernel/VUXDictionary.h"
#include "tests/support/RoadFakes.h"
#include "tests/support/XmlText.h"

namespace {

using namespace vuxtest;
using testing::ElementsAre;
using testing::IsEmpty;

/// Takes its input for a drawing of 40 by 30 mm that holds one empty group.
class FakeReader : public VUXPrintInterpreter {
public:
    FakeReader(const std::string& iName, void* iInput) : VUXPrintInterpreter("") {
        const auto& input = *static_cast<VUXPrintInputStream*>(iInput);
        // Logs the whole input with the reader's name and language, for example "qxml QXML
        // <a><b/></a>", so the log also proves which source was read.
        events.push_back(iName + ' ' + input.GetLanguage().Bytes() + ' ' + input.ReadAll().value());
    }

    int GetSize(float& oWidth, float& oHeight) override {
        events.push_back("size");
        oWidth = 40;
        oHeight = 30;
        return 1;
    }
    int GetTitle(VUXUnicodeString& oTitle) override {
        oTitle = "Title";
        return 1;
    }
    int Replay(VUXPrintGenerator* iGenerator, const VUXPrintParameters&) override {
        iGenerator->BeginGroup("drawing");
        iGenerator->EndGroup();
        return 1;
    }
};

class XmlRoadTest : public RoadTest {
protected:
    XmlRoadTest() {
        VUXFillDictionary::Register("VUXPrintQXMLInterpreter", "SvgInterpreter",
                                    [](void* iInput) -> void* { return new FakeReader("qxml", iInput); });
        VUXFillDictionary::Register("VUXPrintSVGInterpreter", "SvgInterpreter",
                                    [](void* iInput) -> void* { return new FakeReader("svg", iInput); });
        _parameters.SetCurrentForm(VUXPrintForm("A4 ISO", 210, 297));
        _parameters.GetCurrentForm().SetOrientation(kOrientationPortrait);
        // Discards what the setup has logged, so that a test sees just its own events.
        TakeEvents();
    }

    const VUXIDOMElement_var _source = ParseXml("<a><b/></a>");
    const VUXIDOMElement_var _target = ParseXml("<sheets/>");
};

TEST_F(XmlRoadTest, EachJobAppendsItsOwnTree) {
    VUXPrintXMLImage image(_source, "SVG");
    VUXListPtrVUXPrintImage pages = {&image, &image};
    VUXPrintXMLDevice device;
    EXPECT_EQ(device.Print(&image, _parameters), 1);

    // The job above had no element to write to. It still returns 1, and the text expected below
    // has no trace of it.
    device.SetXMLElement(_target);
    EXPECT_EQ(device.Print(&image, _parameters), 1);
    EXPECT_EQ(device.Print(&pages, _parameters), 1);
    EXPECT_EQ(device.GetGenerator(), nullptr);
    const std::string page = R"(<svg width="210" height="297"><g id="drawing"/></svg>)";
    // One image puts its svg directly under the target; a list of two gets an outer svg around
    // both pages.
    EXPECT_EQ(XmlText(_target), "<sheets>" + page + "<svg>" + page + page + "</svg></sheets>");
}

TEST_F(XmlRoadTest, CopiesAndASecondBeginShareTheGeneratorAndAnUnusedOneLeavesNothing) {
    VUXPrintXMLDevice device(_target, "anything");
    device.Begin(_parameters);
    VUXPrintXMLDevice copy(device);
    EXPECT_EQ(copy.Begin(_parameters), 1);
    EXPECT_EQ(copy.GetGenerator(), device.GetGenerator());

    device.End();
    EXPECT_EQ(copy.GetGenerator()->GetLanguage(), "QXML");
    EXPECT_EQ(XmlText(_target), "<sheets/>");
}

TEST_F(XmlRoadTest, AForeignGeneratorIsOnlyDropped) {
    struct OpenDevice : VUXPrintXMLDevice {
        using VUXPrintXMLDevice::SetGenerator;
        using VUXPrintXMLDevice::VUXPrintXMLDevice;
    } device(_target, "QXML");
    // The writer was not made by the device, so End lets go of it and adds nothing to the target.
    device.SetGenerator(_writer.Get());
    device.End();
    EXPECT_EQ(device.GetGenerator(), nullptr);
    EXPECT_EQ(XmlText(_target), "<sheets/>");
}

TEST_F(XmlRoadTest, EveryImageHasAReaderOfItsOwnAndAsksItsSizeOnce) {
    VUXPrintXMLImage image(_source, "QXML");
    float width = 0;
    float height = 0;
    image.GetSize(width, height);
    image.SetDescription("Renamed");
    VUXPrintXMLImage copy(image);
    VUXPrintXMLImage assigned(_target, "SVG");
    assigned = image;

    EXPECT_EQ(assigned.GetSize(width, height), 1);
    EXPECT_EQ(std::pair(width, height), std::pair(40.0f, 30.0f));
    EXPECT_EQ(assigned.GetDescription(), "Renamed");
    EXPECT_EQ(copy.GetDescription(), "ImageQXML");
    const char* const kReader = "qxml QXML <a><b/></a>";
    // In order: image made, its first size query, copy, assigned made, assignment. There is no
    // second "size", because the assignment carries the known 40 by 30 along.
    EXPECT_THAT(TakeEvents(), ElementsAre(kReader, "size", kReader, "svg SVG <sheets/>", kReader));
}

TEST_F(XmlRoadTest, TheFlagsBeginContinueAndEndTheJob) {
    VUXPrintXMLImage image(_source, "SVG");
    EXPECT_EQ(image.Decode(nullptr, _parameters), 0);
    ASSERT_TRUE(_device.Begin(_parameters));
    for (const unsigned short flags : {1, 2, 0, 6}) EXPECT_EQ(image.Decode(_writer.Get(), _parameters, flags), 1);
    _device.End();
    EXPECT_EQ(Output(), "[||]");
    EXPECT_EQ(_writer->GetTitle(), "Title");
}

TEST_F(XmlRoadTest, WithoutAReaderThereIsNoImage) {
    // No reader is registered for CGM, and the other image has no source. The loop variable is a
    // copy, so copies must cope as well.
    for (VUXPrintXMLImage image : {VUXPrintXMLImage(_source, "CGM"), VUXPrintXMLImage(nullptr, "SVG")}) {
        // Starts at 1, so that a GetSize that left its arguments alone would fail the check on the
        // sum.
        float width = 1;
        float height = 1;
        VUXUnicodeString title;
        EXPECT_EQ(image.GetSize(width, height), 0);
        EXPECT_EQ(width + height, 0);
        EXPECT_EQ(image.GetTitle(title), 0);
        EXPECT_EQ(image.Decode(_writer.Get(), _parameters), 0);
    }
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

}  // namespace
