/*
 * Lets a test follow a print job from page to file as short text. The fixture builds its device
 * over a BracketWriter, whose driver operations put marks for job, page breaks and bitmaps into
 * its stream, and a NamedPage decoded into that writer adds its description among them. NamedPage
 * also appends to the shared events list, which outlives a single test, so a test that compares
 * events takes them and leaves the list empty for the next one.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/devices/VUXPrintFileDevice.h"
#include "framework/images/PrintRoad.h"
#include "tests/support/Sandbox.h"

namespace vuxtest {

/// What the fakes of one test were asked to do, in order.
inline std::vector<std::string> events;

inline std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

/// Writes a job into its stream as "[", a "|" between pages, and "]".
class BracketWriter : public VUXPrintFileGenerator {
public:
    explicit BracketWriter(const char* iLanguage = "BRACKETS") : VUXPrintFileGenerator(iLanguage) {}

    using VUXPrintFileGenerator::ReportFailure;
    std::ostream& Out() { return _stream; }
    std::pair<float, float> GetDrawingSize() const { return {_drawingWidth, _drawingHeight}; }
    const VUXUnicodeString& GetTitle() const { return _title; }

protected:
    void DrvBegin(const VUXPrintParameters&) override { _stream << '['; }
    void DrvFormFeed() override { _stream << '|'; }
    void DrvEnd() override { _stream << ']'; }
    // The operations with empty bodies leave no trace, so the output shows the structure of the
    // job and its bitmaps, not lines, fills or colors.
    void DrvMoveTo(float, float) override {}
    void DrvLineTo(float, float) override {}
    void DrvFillArea(int, const int*, const float*) override {}
    void DrvDrawBitmap(float, float, const VUXPixelImage*) override { _stream << "bitmap"; }
    void DrvDefineColor(int, float, float, float) override {}
    void DrvSelectDrawColor(int) override {}
    void DrvSelectFillColor(int) override {}
    void DrvSetDrawWidth(float) override {}
};

/// A page that writes its description into a BracketWriter and remembers how it was decoded.
class NamedPage : public VUXPrintImage {
public:
    explicit NamedPage(const char* iDescription, int iResult = 1) : result(iResult) { SetDescription(iDescription); }

    int GetSize(float& oWidth, float& oHeight) override {
        oWidth = width;
        oHeight = height;
        return 1;
    }
    // The cast is unchecked, so iGenerator must be a BracketWriter. The event is recorded before
    // the page opens, and result is handed back only after it closes: a page built with result 0
    // still writes its description.
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters, unsigned short iFlags) override {
        events.push_back(GetDescription().Bytes() + ':' + std::to_string(iFlags));
        parameters = iParameters;
        vuxprt::OpenPage(*iGenerator, iParameters, "", iFlags);
        static_cast<BracketWriter*>(iGenerator)->Out() << GetDescription();
        vuxprt::ClosePage(*iGenerator, iFlags);
        return result;
    }
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) override {
        return Decode(iGenerator, iParameters, kFirstPage | kLastPage);
    }

    float width = 297;
    float height = 210;
    int result;
    VUXPrintParameters parameters;
};

/// A file device with a BracketWriter.
class RoadTest : public testing::Test {
protected:
    std::string Output() const { return ReadFile(_path); }

    // Declaration order matters here: _device is constructed from _path and _writer, so both must
    // stay above it.
    const std::string _path = SandboxPath("job.txt");
    const VUXRef<BracketWriter> _writer = VUXMakeRef<BracketWriter>();
    VUXPrintFileDevice _device{_path, _writer.Get()};
    VUXPrintParameters _parameters;
};

}  // namespace vuxtest
