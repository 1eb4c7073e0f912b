#include "host/kernel/settings/MarshallingCodec.h"

#include <charconv>

#include "host/kernel/marshalling/VUXMarshal.h"

namespace vuxhost {
namespace {

constexpr const char* kStreamField = "Stream";
constexpr std::string_view kDigits = "0123456789abcdef";

std::string ToHexadecimal(std::string_view iBytes) {
    std::string text;
    for (const unsigned char byte : iBytes) text += {kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]};
    return text;
}

/// Empty when the text is damaged.
std::string FromHexadecimal(std::string_view iText) {
    std::string bytes;
    for (; iText.size() >= 2; iText.remove_prefix(2)) {
        unsigned char byte = 0;
        if (std::from_chars(iText.data(), iText.data() + 2, byte, kDigits.size()).ptr != iText.data() + 2) return {};
        bytes += static_cast<char>(byte);
    }
    return iText.empty() ? bytes : std::string();
}

bool Write(const VUXBaseUnknown& iObject, VUXSettingRecord& oRecord) {
    const auto marshallable = VUXQuery<VUXMarshallableCorba>(&iObject);
    if (!marshallable) return false;
    const VUXMarshal marshal;
    marshallable->Marshal(marshal.GetStream(), 0);
    oRecord[kStreamField] = ToHexadecimal(marshal.GetData());
    return true;
}

/// Fills ioTarget, or a new object when there is none, provided that the stream is of a class that iModel is a kind of.
VUXBaseUnknown* Unmarshal(std::string_view iBytes, const VUXBaseUnknown& iModel, VUXBaseUnknown* ioTarget) {
    VUXMarshal marshal(iBytes);
    if (!marshal.ReadHeader()) return nullptr;
    const VUXString className = VUXUnmarshalGetClassName(marshal.GetStream()).value_or("");
    const auto reader = VUXQueryClass<VUXMarshallableCorba>(className.CStr());
    return reader && iModel.IsAKindOf(className.CStr()) ? reader->Unmarshal(marshal.GetStream(), ioTarget, 0) : nullptr;
}

bool Read(const VUXSettingRecord& iRecord, VUXBaseUnknown& ioObject) {
    const auto field = iRecord.find(kStreamField);
    const std::string* text = field == iRecord.end() ? nullptr : std::get_if<std::string>(&field->second);
    if (!text) return false;
    const std::string bytes = FromHexadecimal(*text);
    // Readers give up half-way through a damaged stream, so it is tried on a scratch object first.
    return VUXAdopt(Unmarshal(bytes, ioObject, nullptr)) && Unmarshal(bytes, ioObject, &ioObject);
}

}  // namespace

const VUXSettingCodec kMarshallingCodec = {Write, Read};

}  // namespace vuxhost
