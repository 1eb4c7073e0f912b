#include "host/windows/shell/BatchText.h"

#include <algorithm>

#include "host/windows/shell/BatchVariables.h"

namespace vuxhost {

namespace {

/// Outside quotes a caret makes the next character plain text, and goes itself. A final one, which would join the next
/// line, is dropped.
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

}  // namespace

std::vector<BatchSymbol> ExpandBatchLine(std::string_view iLine, const BatchVariables& iVariables) {
    std::vector<BatchSymbol> symbols;
    for (std::size_t at = 0; at < iLine.size(); ++at) {
        if (iLine[at] != '%') {
            symbols.push_back({std::string(1, iLine[at]), false});
        } else if (const std::size_t closing = iLine.find('%', at + 1); closing != std::string_view::npos) {
            const std::string_view name = iLine.substr(at + 1, closing - at - 1);
            symbols.push_back({name.empty() ? "%" : iVariables.Value(name), true});
            at = closing;
        }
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
