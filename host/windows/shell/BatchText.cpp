#include "host/windows/shell/BatchText.h"

#include <algorithm>

#include "host/windows/shell/BatchVariables.h"

namespace vuxhost {

namespace {

/// Outside quotes a caret makes the next character plain text, and goes itself. A final one, which has no next line to
/// join, is dropped.
std::vector<BatchSymbol> WithoutEscapes(const std::vector<BatchSymbol>& iSymbols) {
    std::vector<BatchSymbol> symbols;
    bool quoted = false;
    for (std::size_t at = 0; at < iSymbols.size(); ++at) {
        if (iSymbols[at].Is('"')) quoted = !quoted;
        if (quoted || !iSymbols[at].Is('^')) {
            symbols.push_back(iSymbols[at]);
        } else if (++at < iSymbols.size()) {
            symbols.push_back({iSymbols[at].text, true});
        }
    }
    return symbols;
}

std::string AllArguments(std::span<const std::string> iArguments) {
    std::string all;
    for (std::size_t at = 1; at < iArguments.size(); ++at) all += (at > 1 ? " " : "") + iArguments[at];
    return all;
}

std::vector<BatchSymbol> ExpandPercents(std::string_view iLine, const BatchVariables& iVariables,
                                        std::span<const std::string> iArguments) {
    std::vector<BatchSymbol> symbols;
    for (std::size_t at = 0; at < iLine.size(); ++at) {
        const char next = at + 1 < iLine.size() ? iLine[at + 1] : '\0';
        if (iLine[at] != '%') {
            symbols.push_back({std::string(1, iLine[at]), false});
        } else if (next >= '0' && next <= '9') {
            const auto number = static_cast<std::size_t>(next - '0');
            symbols.push_back({number < iArguments.size() ? iArguments[number] : std::string(), true});
            ++at;
        } else if (next == '*') {
            symbols.push_back({AllArguments(iArguments), true});
            ++at;
        } else if (const std::size_t closing = iLine.find('%', at + 1); closing != std::string_view::npos) {
            const std::string_view name = iLine.substr(at + 1, closing - at - 1);
            symbols.push_back({name.empty() ? "%" : iVariables.Value(name), true});
            at = closing;
        }
    }
    return symbols;
}

/// Whether the last character that the author wrote outside quotes is a caret that no caret before it makes plain.
/// A value is never syntax, and an empty one is no character.
bool EndsInJoiningCaret(const std::vector<BatchSymbol>& iSymbols) {
    bool quoted = false;
    bool escaping = false;
    for (const BatchSymbol& symbol : iSymbols) {
        if (symbol.text.empty()) continue;
        if (escaping) {
            escaping = false;
        } else if (symbol.Is('"')) {
            quoted = !quoted;
        } else if (!quoted && symbol.Is('^')) {
            escaping = true;
        }
    }
    return escaping;
}

}  // namespace

std::vector<BatchSymbol> ReadBatchStatement(std::span<const std::string> iLines, std::size_t& ioNext,
                                            const BatchVariables& iVariables, std::span<const std::string> iArguments) {
    std::vector<BatchSymbol> symbols = ExpandPercents(iLines[ioNext++], iVariables, iArguments);
    while (EndsInJoiningCaret(symbols) && ioNext < iLines.size()) {
        while (symbols.back().text.empty()) symbols.pop_back();
        symbols.pop_back();
        std::vector<BatchSymbol> joined = ExpandPercents(iLines[ioNext++], iVariables, iArguments);
        if (!joined.empty()) joined.front().isValue = true;
        symbols.insert(symbols.end(), joined.begin(), joined.end());
    }
    return WithoutEscapes(symbols);
}

std::string BatchText::Verbatim() const {
    std::string text;
    for (const BatchSymbol& symbol : _symbols) text += symbol.text;
    return text;
}

std::string BatchText::Unquoted() const {
    std::string text;
    for (const BatchSymbol& symbol : _symbols) {
        if (!symbol.Is('"')) text += symbol.text;
    }
    return text;
}

bool BatchText::IsKeyword(std::string_view iKeyword) const {
    return std::ranges::none_of(_symbols, &BatchSymbol::isValue) && LowerCased(Verbatim()) == iKeyword;
}

void BatchText::SkipBlanks() {
    while (!IsEmpty() && _symbols.front().IsBlank()) TakeFirst(1);
}

bool BatchText::Take(char iCharacter) {
    if (IsEmpty() || !_symbols.front().Is(iCharacter)) return false;
    TakeFirst(1);
    return true;
}

BatchText BatchText::TakeWord(std::string_view iStops) {
    SkipBlanks();
    return TakeUntil(std::string(iStops) + " \t");
}

bool BatchText::TakeKeyword(std::string_view iKeyword) {
    BatchText rest = *this;
    if (!rest.TakeWord().IsKeyword(iKeyword)) return false;
    *this = rest;
    return true;
}

BatchText BatchText::TakeUntil(std::string_view iStops) {
    bool quoted = false;
    std::size_t count = 0;
    for (const BatchSymbol& symbol : _symbols) {
        if (symbol.Is('"')) quoted = !quoted;
        if (!quoted && std::ranges::any_of(iStops, [&](char iStop) { return symbol.Is(iStop); })) break;
        ++count;
    }
    return TakeFirst(count);
}

BatchText BatchText::InsideQuotes() const {
    BatchText inside = *this;
    if (!inside.Take('"')) return inside;
    for (std::size_t count = inside._symbols.size(); count > 0; --count) {
        if (inside._symbols[count - 1].Is('"')) return inside.TakeFirst(count - 1);
    }
    return inside;
}

std::optional<BatchText> BatchText::TakeThrough(char iCharacter) {
    const auto found = std::ranges::find_if(_symbols, [=](const BatchSymbol& iEach) { return iEach.Is(iCharacter); });
    if (found == _symbols.end()) return std::nullopt;
    const BatchText before = TakeFirst(static_cast<std::size_t>(found - _symbols.begin()));
    TakeFirst(1);
    return before;
}

BatchText BatchText::TakeFirst(std::size_t iCount) {
    const BatchText first(_symbols.first(iCount));
    _symbols = _symbols.subspan(iCount);
    return first;
}

std::string LowerCased(std::string_view iText) {
    std::string lower(iText);
    for (char& character : lower) {
        if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
    }
    return lower;
}

std::vector<std::string> SplitLines(std::string_view iText) {
    std::vector<std::string> lines;
    while (!iText.empty()) {
        std::string_view line = iText.substr(0, iText.find('\n'));
        iText.remove_prefix(std::min(line.size() + 1, iText.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

}  // namespace vuxhost
