#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "host/kernel/VUXTypes.h"

/// Five characters from "!" to "u" for every four bytes, and one more than it has bytes for a short last group.
std::string ASCII85Digits(std::string_view iBytes);

/// Writes the digits on one line, followed by the end mark "~>".
void DumpASCII85(std::ostream& ioOutput, std::string_view iBytes);

/// Reads up to the end mark, which must be there. White space is skipped and "z" stands for four zero bytes. Answers
/// E_INVALIDARG for any other text, and leaves oBytes alone.
HRESULT ASCII85Decode(std::string_view iText, std::string& oBytes);
