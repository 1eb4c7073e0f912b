/*
 * Cuts text into views that point into the caller's buffer, which must therefore outlive them.
 */
#include "printers/common/TextPieces.h"

#include <algorithm>

namespace vuxprt {

std::vector<std::string_view> Split(std::string_view iText, char iSeparator) {
    std::vector<std::string_view> pieces;
    while (!iText.empty()) {
        pieces.push_back(iText.substr(0, iText.find(iSeparator)));
        // Skips the piece and its separator; the last piece may have none, hence the limit. "a;;b"
        // gives "a", "" and "b".
        iText.remove_prefix(std::min(pieces.back().size() + 1, iText.size()));
    }
    return pieces;
}

std::vector<std::string_view> Lines(std::string_view iText) {
    std::vector<std::string_view> lines = Split(iText, '\n');
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

VUXUnicodeString OnOneLine(VUXUnicodeString iText) {
    iText.ReplaceAll("\r", " ");
    iText.ReplaceAll("\n", " ");
    return iText;
}

}  // namespace vuxprt
