// Descriptions in keyword text (".plot_cfg").

#include <algorithm>
#include <array>
#include <iostream>
#include <span>

#include "framework/devices/VUXPrintFileGenerator.h"
#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXNumbers.h"
#include "host/kernel/VUXString.h"
#include "printers/common/PrinterSettings.h"
#include "printers/common/TextPieces.h"
#include "printers/descriptions/DescriptionValues.h"
#include "printers/descriptions/VUXPrinterUtility.h"
#include "printers/driver_table/VUXPrintDriverManager.h"
#include "printers/manager/VUXPrinterManager.h"

using namespace vuxprt;

namespace {

// Keeps a description as plain lines: keyword lines that begin with a star, and script blocks
// between a begin and an end marker. Retrieval reads the whole file and cuts it into lines;
// KeywordReader gathers the values and changes the printer once IsAcceptable agrees, while
// ReadBlocks clears and refills the scripts. Saving builds the full text in memory, stores it, and
// then has the generator's properties written. Reading and writing share the keywords and block
// tables, so changing an entry also affects files already stored.
constexpr const char* kNameKeyword = "*COM";
constexpr const char* kLanguageKeyword = "*EXPORT";
// No keyword is the beginning of another, so the prefix tests in KeywordReader::Read may come in
// any order. A new keyword has to keep this true.
constexpr const char* kDefaultFormKeyword = "*DEFAULTFORMAT";
constexpr const char* kMaxFormKeyword = "*MAXFORMAT";
constexpr const char* kOrientationKeyword = "*DEFAULTORIENTATION";
constexpr const char* kMarginsKeyword = "*DEFAULTMARGINS";
constexpr const char* kPortrait = "PORTRAIT";
constexpr const char* kLandscape = "LANDSCAPE";

// Both markers are matched at the very start of a line, by prefix, and are not part of the script.
struct Block {
    const char* begin;
    const char* end;
    ScriptAccess script;
};

/// The three blocks of one kind of script, in the order of reading. The first is the old spelling of the second and
/// is no longer written.
using BlockFamily = std::array<Block, 3>;

constexpr BlockFamily kExecutionBlocks = {{
    {"*BEGIN_EXEC", "*END_EXEC", kUnixExecution},
    {"*BEGIN_UNIX_EXEC", "*END_UNIX_EXEC", kUnixExecution},
    {"*BEGIN_WINDOWS_EXEC", "*END_WINDOWS_EXEC", kWindowsExecution},
}};

constexpr BlockFamily kRuntimeBlocks = {{
    {"*BEGIN_RTIME", "*END_RTIME", kUnixRuntime},
    {"*BEGIN_UNIX_RTIME", "*END_UNIX_RTIME", kUnixRuntime},
    {"*BEGIN_WINDOWS_RTIME", "*END_WINDOWS_RTIME", kWindowsRuntime},
}};

// Reading

/// Keywords match by prefix: no blank need follow.
bool TakeKeyword(std::string_view& ioLine, std::string_view iKeyword) {
    // The line is changed on a match alone, so that the next keyword can be tried on it intact.
    if (!ioLine.starts_with(iKeyword)) return false;
    ioLine.remove_prefix(iKeyword.size());
    return true;
}

/// Empty at the end of the line.
std::string TakeWord(std::string_view& ioText) {
    constexpr std::string_view kWhiteSpace = " \t\r\v\f";
    // On a text of blanks the search gives npos; the minimum turns that into the full size, since
    // removing more than the view holds is undefined.
    ioText.remove_prefix(std::min(ioText.find_first_not_of(kWhiteSpace), ioText.size()));
    const std::string word(ioText.substr(0, ioText.find_first_of(kWhiteSpace)));
    ioText.remove_prefix(word.size());
    return word;
}

// All the lengths or nothing; text after the last one is ignored. The view is taken by value, so a
// caller can read the same text again in another way.
template <std::size_t Count>
std::optional<std::array<float, Count>> ReadLengths(std::string_view iText) {
    std::array<float, Count> lengths;
    for (float& length : lengths) {
        const std::optional<float> read = ReadLength(iText);
        if (!read) return std::nullopt;
        length = *read;
    }
    return lengths;
}

/// Collects the keyword lines of one file, and warns of the malformed ones on standard output.
class KeywordReader {
public:
    explicit KeywordReader(VUXUnicodeString iPath) : _path(std::move(iPath)) {}

    void Read(std::string_view iLine) {
        if (TakeKeyword(iLine, kNameKeyword)) {
            // Drops the one separator that KeywordLine writes and keeps the rest as it is: "*COM
            // Big plotter" gives "Big plotter". A bare "*COM" gives an empty name, which still
            // counts as one; the test avoids the exception that substr(1) throws on an empty view.
            _names.emplace_back(iLine.substr(iLine.empty() ? 0 : 1));
        } else if (TakeKeyword(iLine, kLanguageKeyword)) {
            // A keyword without a word is not counted, so it cannot satisfy IsAcceptable.
            if (const std::string word = TakeWord(iLine); !word.empty()) _languages.push_back(word);
        } else if (TakeKeyword(iLine, kDefaultFormKeyword)) {
            ReadForm(iLine, _defaultForm, "wrong default format definition in ");
        } else if (TakeKeyword(iLine, kMaxFormKeyword)) {
            ReadForm(iLine, _maxForm, "wrong max format definition in ");
        } else if (TakeKeyword(iLine, kOrientationKeyword)) {
            ReadOrientation(TakeWord(iLine));
        } else if (TakeKeyword(iLine, kMarginsKeyword)) {
            ReadMargins(iLine);
        }
    }

    // Exactly one name and one language are required; missing or repeated ones reject the file.
    // The sizes are tested first because front() needs an element. Forms, orientation and margins
    // may be absent.
    bool IsAcceptable() const {
        return _names.size() == 1 && _languages.size() == 1 &&
               VUXPrintDriverManager::GetDescription(_languages.front()) != "Unknown";
    }

    // Call this after IsAcceptable has answered true: front() on an empty vector is undefined.
    void ApplyTo(VUXPrinter& ioPrinter) const {
        ioPrinter.SetDescription(_names.front());
        ioPrinter.SetLanguage(_languages.front());
        ioPrinter.SetDefaultForm(_defaultForm);
        ioPrinter.SetMaxForm(_maxForm);
        ioPrinter.SetDefaultMargins(_margins.left, _margins.right, _margins.top, _margins.bottom);
    }

private:
    void ReadForm(std::string_view iText, VUXPrintForm& ioForm, const char* iWarning) const {
        // Two numbers are a size, width first: "594 841" makes a user form of 594 by 841. Anything
        // else is taken as a name of one or two words, read again from the start.
        if (const auto size = ReadLengths<2>(iText)) return MakeUserForm(ioForm, (*size)[0], (*size)[1]);
        const std::string first = TakeWord(iText);
        const std::string second = TakeWord(iText);
        // The form keeps what it had before this line.
        if (first.empty()) return Warn(iWarning);
        ioForm.SetName(second.empty() ? first : first + ' ' + second);
    }

    void ReadOrientation(const std::string& iWord) {
        if (iWord == kPortrait) {
            _defaultForm.SetOrientation(kOrientationPortrait);
        } else if (iWord == kLandscape) {
            // Upper case is required. An unknown word gives a warning, a missing one does not, and
            // both leave the orientation unchanged.
            _defaultForm.SetOrientation(kOrientationLandscape);
        } else if (!iWord.empty()) {
            Warn("unknown orientation (" + iWord + ") in ");
        }
    }

    void ReadMargins(std::string_view iText) {
        const auto lengths = ReadLengths<4>(iText);
        // Fewer than four numbers change none of the margins.
        if (!lengths) return Warn("wrong default margins definition in  ");
        const auto [left, right, top, bottom] = *lengths;
        _margins = {left, right, top, bottom};
    }

    void Warn(const std::string& iLeadingToPath) const {
        // The words quoted come from the file, and the path from whoever named it.
        std::cout << "Warning : " << VUXEscapeControls(iLeadingToPath + _path.Bytes()) << ".\n";
    }

    VUXUnicodeString _path;
    // Lists rather than single values, so that a repeated keyword shows: two "*COM" lines make a
    // size of 2.
    std::vector<std::string> _names;
    std::vector<std::string> _languages;
    VUXPrintForm _defaultForm;
    VUXPrintForm _maxForm;
    PrinterMargins _margins;
};

/// Appends the first such block to its script. False when the file ends inside it.
bool ReadBlock(std::span<const std::string_view> iLines, const Block& iBlock, VUXPrinter& ioPrinter) {
    auto line = std::ranges::find_if(iLines, [&](std::string_view iLine) { return iLine.starts_with(iBlock.begin); });
    // An absent block is no error, and the next one is still tried.
    if (line == iLines.end()) return true;
    // Starts from what the script already holds. With two lines under "*BEGIN_EXEC" and three
    // under "*BEGIN_UNIX_EXEC", the Unix script ends up with five.
    VUXPrinter::Script script = (ioPrinter.*iBlock.script.get)();
    for (++line; line != iLines.end() && !line->starts_with(iBlock.end); ++line) {
        const VUXUnicodeString text(*line);
        iBlock.script.NoteDefault(ioPrinter, text);
        script.Append(text);
    }
    (ioPrinter.*iBlock.script.set)(script);
    // The lines read before a missing end marker have been kept in the script all the same.
    return line != iLines.end();
}

void ReadBlocks(std::span<const std::string_view> iLines, const BlockFamily& iBlocks, VUXPrinter& ioPrinter) {
    // Cleared in a loop of its own because the first two blocks share one script: clearing just
    // before each reading would wipe out the lines of the first.
    for (const Block& block : iBlocks) (ioPrinter.*block.script.set)({});
    for (const Block& block : iBlocks) {
        // An unclosed block ends the reading of its family, whose later blocks stay empty. The
        // other family is read by a separate call.
        if (!ReadBlock(iLines, block, ioPrinter)) return;
    }
}

// Writing

std::string KeywordLine(const char* iKeyword, const VUXUnicodeString& iValue) {
    // A line break left in the value would be read back as a further line of the file.
    return std::string(iKeyword) + ' ' + OnOneLine(iValue).Bytes() + '\n';
}

std::string LengthsText(std::initializer_list<float> iLengths) {
    std::string text;
    for (const float length : iLengths) text += (text.empty() ? "" : " ") + VUXFormatGeneral(length);
    return text;
}

// The counterpart of KeywordReader::ReadForm: a user form is known by its size, any other by its
// name.
std::string FormText(const VUXPrintForm& iForm) {
    return IsUserForm(iForm) ? LengthsText({iForm.GetWidth(), iForm.GetHeight()}) : iForm.GetName().Bytes();
}

// The order of the lines does not matter to the reader, but that of the numbers within a line
// does. An orientation other than portrait is written as landscape.
std::string KeywordsText(const VUXPrinter& iPrinter) {
    const VUXPrintForm& form = iPrinter.GetDefaultForm();
    const PrinterMargins margins = DefaultMarginsOf(iPrinter);
    return KeywordLine(kNameKeyword, iPrinter.GetDescription()) +
           KeywordLine(kLanguageKeyword, iPrinter.GetLanguage()) +
           KeywordLine(kMaxFormKeyword, FormText(iPrinter.GetMaxForm())) +
           KeywordLine(kDefaultFormKeyword, FormText(form)) +
           KeywordLine(kOrientationKeyword, form.GetOrientation() == kOrientationPortrait ? kPortrait : kLandscape) +
           KeywordLine(kMarginsKeyword, LengthsText({margins.left, margins.right, margins.top, margins.bottom}));
}

std::string BlocksText(const VUXPrinter& iPrinter, const BlockFamily& iBlocks) {
    std::string text;
    // Skips the old spelling. Writing it too would store the Unix script twice, and as the reader
    // appends, five lines would come back as ten.
    for (const Block& block : std::span(iBlocks).subspan(1)) {
        text += std::string(block.begin) + '\n';
        for (const VUXUnicodeString& line : (iPrinter.*block.script.get)()) text += line.Bytes() + '\n';
        text += std::string(block.end) + '\n';
    }
    return text;
}

}  // namespace

int VUXPrinterUtility::RetrievePrinterDescriptionOnTXT(VUXPrinter& ioPrinter) {
    const std::optional<std::string> text = VUXReadFile(ioPrinter.GetDeviceName());
    // A file that cannot be read leaves the device name alone, unlike one that is rejected.
    if (!text) return 0;
    KeywordReader reader(ioPrinter.GetDeviceName());
    for (const std::string_view line : Lines(*text)) reader.Read(line);
    if (!reader.IsAcceptable()) {
        ioPrinter.SetDeviceName(kRejectedDeviceName);
        return 0;
    }
    reader.ApplyTo(ioPrinter);
    return 1;
}

int VUXPrinterUtility::RetrievePrinterGeneratorOnTXT(VUXPrinter& ioPrinter) {
    VUXPrintFileGenerator* generator = EnsureGenerator(ioPrinter);
    if (!generator) return 0;
    VUXPrinterManager::ReadPrinterProperties(&ioPrinter, generator->GetProperties());
    return 1;
}

int VUXPrinterUtility::RetrievePrinterScriptsOnTXT(VUXPrinter& ioPrinter) {
    const std::optional<std::string> text = VUXReadFile(ioPrinter.GetDeviceName());
    if (!text) return 0;
    // The lines are views into the text, which has to outlive them.
    const std::vector<std::string_view> lines = Lines(*text);
    // Cleared first because NoteDefault acts on matching lines alone; a default from an earlier
    // reading would otherwise survive. An unreadable file has returned before this point and
    // changes nothing.
    ioPrinter.SetExecDefault({});
    ioPrinter.SetRunTimeDefault({});
    ReadBlocks(lines, kExecutionBlocks, ioPrinter);
    ReadBlocks(lines, kRuntimeBlocks, ioPrinter);
    return 1;
}

int VUXPrinterUtility::SavePrinterOnTXT(const VUXPrinter& iPrinter) {
    const std::string text =
        KeywordsText(iPrinter) + BlocksText(iPrinter, kRuntimeBlocks) + BlocksText(iPrinter, kExecutionBlocks);
    if (!StoreDescriptionFile(iPrinter.GetDeviceName(), text)) return 0;
    // The properties follow once the file is stored. A printer without a generator is saved
    // without them.
    if (VUXPrintFileGenerator* generator = iPrinter.GetGenerator()) {
        VUXPrinterManager::WritePrinterProperties(&iPrinter, generator->GetProperties());
    }
    return 1;
}
