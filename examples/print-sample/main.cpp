// The shortest honest host application: it opens something printable, chooses the paper and prints it into a file.

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "examples/print-sample/Inputs.h"
#include "examples/print-sample/Options.h"
#include "examples/print-sample/Outputs.h"
#include "examples/print-sample/StagedFile.h"
#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "host/images/VUXImageFiles.h"
#include "host/kernel/VUXString.h"

namespace sample {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitBadUsage = 2;
constexpr float kMargin = 10.0f;  // Millimetres.

constexpr const char* kOptionsHelp = R"(
OPTIONS
  --paper NAME   A4 by default; also A3, Letter, "D ANSI", "A0 ROLL" and others
  --landscape    turns the paper
  --banner TEXT  a line at the foot of the page, in which $PAGE and $USER are filled in
  --dpi N        the resolution of a .png output, which has no paper and no banner
)";

void ShowUsage(std::ostream& ioStream) {
    const auto list = [&ioStream](const char* iTitle, const auto& iChoices) {
        ioStream << '\n' << iTitle << '\n';
        for (const auto& choice : iChoices) {
            const std::string name = (choice.name.starts_with('.') ? "FILE" : "") + std::string(choice.name);
            ioStream << "  " << std::left << std::setw(12) << name << choice.description << '\n';
        }
    };
    ioStream << "usage: print-sample INPUT OUTPUT [--paper NAME] [--landscape] [--dpi N] [--banner TEXT]\n";
    list("INPUT", Inputs());
    list("OUTPUT", Outputs());
    ioStream << kOptionsHelp;
}

/// A file is printed as large as the margins allow. So is a drawing, unless it fits the paper at full size. Nothing is
/// enlarged on a roll, of which the generator takes only the length that full size needs.
VUXPrintParameters ChooseParameters(const Options& iOptions, const Input& iInput, float iWidth, float iHeight) {
    VUXPrintParameters parameters;
    parameters.SetCurrentForm(iOptions.paper);
    parameters.SetMargins(kMargin, kMargin, kMargin, kMargin);
    if (iOptions.dpi) {
        parameters.SetDPI(*iOptions.dpi);
        parameters.SetUseCustomQuality(1);
    }
    if (iOptions.banner) {
        parameters.SetBanner(*iOptions.banner);
        parameters.SetBannerPosition(kBannerBottom);
    }

    if (iInput.IsFile()) {
        // A file is made for white paper: its white stays white, and its strokes and dashes grow with it.
        parameters.SetWhitePixel(0);
        parameters.SetLineWidthSpecificationMode(kLineSpecificationScaled);
        parameters.SetLineTypeSpecificationMode(kLineSpecificationScaled);
    }

    const VUXPrintForm& paper = iOptions.paper;
    const bool landscape = paper.GetOrientation() == kOrientationLandscape;
    const float x = ((landscape ? paper.GetHeight() : paper.GetWidth()) - iWidth) / 2;
    const float y = ((landscape ? paper.GetWidth() : paper.GetHeight()) - iHeight) / 2;
    if (x >= kMargin && y >= kMargin && !paper.IsARoll() && !iInput.IsFile())
        parameters.SetPosition(x, y);
    else
        parameters.SetMapToPaper(kMapFitToPaper);
    return parameters;
}

/// Some messages of the library come in several lines on purpose, which stay lines; anything else that would move the
/// terminal's cursor or change its state is shown escaped.
void ShowMessages() {
    for (int i = 0; i < VUXPrintPropertiesManager::GetNbInfo(); ++i) {
        const std::string message = VUXPrintPropertiesManager::GetInfoMsg(i).Bytes();
        std::cerr << "print-sample: ";
        for (std::size_t start = 0; start <= message.size();) {
            const std::size_t end = std::min(message.find('\n', start), message.size());
            std::cerr << VUXEscapeControls(std::string_view(message).substr(start, end - start)) << '\n';
            start = end + 1;
        }
    }
}

/// What went wrong is one line, though it may quote a path or a name as the user gave it.
void ShowFailure(const std::exception& iError) {
    std::cerr << "print-sample: " << VUXEscapeControls(iError.what()) << '\n';
}

/// A picture file may be of a kind that the host knows and does not read, which it names. A drawing may have read
/// pictures of its own, so what the host said of the last of them is not said of it.
std::string WhyUnreadable(const std::string& iPath, const Input& iInput) {
    if (!std::ifstream(iPath)) return std::strerror(errno);
    const VUXUnicodeString refusal = iInput.name != ".svg" ? GetRefusedPictureKind() : VUXUnicodeString();
    return refusal.IsEmpty() ? "Damaged, or not of that format" : refusal.Bytes();
}

void Print(const Options& iOptions) {
    const Input& input = FindInput(iOptions.input);
    const Output& output = FindOutput(iOptions.output);

    const VUXRef<VUXPrintImage> image = input.open(iOptions.input);
    float width = 0.0f, height = 0.0f;
    if (!image || image->GetSize(width, height) != 1)
        throw PrintError("cannot read '" + iOptions.input + "': " + WhyUnreadable(iOptions.input, input));

    const StagedFile file(iOptions.output);
    const bool written =
        output.write({iOptions, *image, ChooseParameters(iOptions, input, width, height), file.Path()});
    ShowMessages();
    if (!written) file.Fail("The job failed, or the disk is full");
    file.Commit();
}

}  // namespace
}  // namespace sample

int main(int iCount, char** iArguments) {
    using namespace sample;
    using namespace std::string_view_literals;
    if (iCount == 2 && (iArguments[1] == "--help"sv || iArguments[1] == "-h"sv)) {
        ShowUsage(std::cout);
        return 0;
    }
    try {
        Print(ParseOptions({iArguments + 1, iArguments + iCount}));
        return 0;
    } catch (const UsageError& error) {
        ShowFailure(error);
        ShowUsage(std::cerr);
        return kExitBadUsage;
    } catch (const std::exception& error) {
        ShowFailure(error);
        return kExitFailure;
    }
}
