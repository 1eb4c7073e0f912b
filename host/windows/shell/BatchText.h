#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vuxhost {

class BatchVariables;

/// A character that the author of a script wrote, or the whole value of a variable. Only the first kind is ever
/// syntax, which is what keeps a document name from becoming a command.
struct BatchSymbol {
    std::string text;
    bool isValue = false;

    bool Is(char iCharacter) const { return !isValue && text.front() == iCharacter; }
    bool IsBlank() const { return Is(' ') || Is('\t'); }
};

/// Reads the statement that starts at line ioNext, with every line that a final caret joins to it, and moves ioNext
/// past them. Each line is expanded first: %NAME% gives the variable's value (nothing when it is not set), %0 to %9
/// the script's arguments (iArguments, the first being the script itself), %* all but the first, %% a percent sign,
/// and a percent sign that starts none of these goes. So a caret that a line ends in after that joins the next line,
/// whose first character is then plain text. Last, the carets outside quotes are taken away, each making the
/// character after it plain text.
std::vector<BatchSymbol> ReadBatchStatement(std::span<const std::string> iLines, std::size_t& ioNext,
                                            const BatchVariables& iVariables, std::span<const std::string> iArguments);

/// A view of a part of an expanded line, consumed from the left.
class BatchText {
public:
    BatchText() = default;
    explicit BatchText(std::span<const BatchSymbol> iSymbols) : _symbols(iSymbols) {}

    bool IsEmpty() const { return _symbols.empty(); }
    std::span<const BatchSymbol> Symbols() const { return _symbols; }

    /// The text with its quotes.
    std::string Verbatim() const;
    /// The text without the quotes that the author wrote.
    std::string Unquoted() const;
    /// Whether the author wrote exactly this word, in either case.
    bool IsKeyword(std::string_view iKeyword) const;

    void SkipBlanks();
    /// Consumes the first symbol when the author wrote it as iCharacter.
    bool Take(char iCharacter);
    /// Skips blanks, then consumes up to the next blank or character of iStops outside quotes.
    BatchText TakeWord(std::string_view iStops = {});
    /// Consumes the next word when it is the keyword.
    bool TakeKeyword(std::string_view iKeyword);
    /// Consumes up to the next character of iStops outside quotes, or everything.
    BatchText TakeUntil(std::string_view iStops);
    /// What stands between a leading quote and the last one; the text itself when it starts otherwise.
    BatchText InsideQuotes() const;
    /// Consumes through the first iCharacter, quoted or not, and answers what came before it.
    std::optional<BatchText> TakeThrough(char iCharacter);

private:
    BatchText TakeFirst(std::size_t iCount);

    std::span<const BatchSymbol> _symbols;
};

std::string LowerCased(std::string_view iText);

/// The lines of a text, without their LF or CR LF ends.
std::vector<std::string> SplitLines(std::string_view iText);

}  // namespace vuxhost
