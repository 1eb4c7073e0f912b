/*
 * Lays out marshalled streams byte by byte, so that tests can set them against what the host's
 * marshaller takes and gives. Items become the body of an object, the object is wrapped as a
 * tagged aggregate, and StreamOf puts the stream's mark in front.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "host/kernel/marshalling/VUXMarshal.h"
#include "tests/printers/PrinterFixtures.h"

namespace vuxtest {

/// Bytes that go into a stream as they are.
struct Raw {
    std::string bytes;
};

using Item = std::variant<int, float, const char*, Raw>;
using Items = std::vector<Item>;

template <class Number>
std::string BytesOf(Number iNumber) {
    // Copies the number as it lies in memory, in the machine's own byte order.
    return {reinterpret_cast<const char*>(&iNumber), sizeof iNumber};
}

/// An aggregate laid out by hand, without the host's writer.
inline Raw Aggregate(const std::string& iTag, const std::string& iBody) {
    // Both lengths come before what they measure: a tag of 2 bytes and a body of 3 give 2 + 2 + 4
    // + 3 = 11 bytes.
    return {BytesOf<std::uint16_t>(iTag.size()) + iTag + BytesOf<std::uint32_t>(iBody.size()) + iBody};
}

/// An object of the class "VUXPrint<iFormat>Properties".
inline Raw ObjectOf(const std::string& iFormat, int iIdentifier, const Items& iItems) {
    struct Encoder {
        std::string operator()(int iNumber) const { return BytesOf(iNumber); }
        std::string operator()(float iNumber) const { return BytesOf(iNumber); }
        // A const char* item lands here by conversion to a string. "hi" becomes 2 marker bytes, 4
        // of length and 2 of text.
        std::string operator()(const std::string& iText) const {
            return "\xFF\xFF" + BytesOf<std::uint32_t>(iText.size()) + iText;
        }
        std::string operator()(const Raw& iRaw) const { return iRaw.bytes; }
    };
    std::string body = BytesOf(iIdentifier);
    for (const Item& item : iItems) body += std::visit(Encoder(), item);
    return Aggregate("VUXPrint" + iFormat + "Properties", body);
}

inline std::string StreamOf(const std::string& iFormat, const Items& iItems) {
    return "VUXM" + ObjectOf(iFormat, 1, iItems).bytes;
}

inline std::string Marshalled(const VUXBaseUnknown& iObject) {
    const VUXMarshal marshal;
    VUXQuery<VUXMarshallableCorba>(&iObject)->Marshal(marshal.GetStream(), 0);
    return marshal.GetData();
}

/// What a list getter appends to an empty list.
template <class Properties>
Texts ListOf(const Properties& iProperties, void (Properties::*iGetter)(VUXListValVUXUnicodeString*) const) {
    VUXListValVUXUnicodeString list;
    (iProperties.*iGetter)(&list);
    return LinesOf(list);
}

}  // namespace vuxtest
