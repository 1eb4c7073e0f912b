#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "host/kernel/VUXString.h"
#include "host/kernel/VUXUnicodeString.h"

namespace vuxprt {

struct VectorFormat {
    std::string_view suffix;
    const char* language;
};

/// The formats of vector images. Documents store a format under its index here.
inline constexpr std::array<VectorFormat, 5> kVectorFormats{
    {{".cgm", "CGM"}, {".gl", "HP-GL"}, {".gl2", "HPGL2"}, {".ps", "PS"}, {".svg", "SVG"}}};

/// The suffix must be in lower case and follow at least one character.
inline std::optional<int> FindFormatOfPath(const VUXUnicodeString& iPath) {
    const std::string& path = iPath.Bytes();
    for (int index = 0; const VectorFormat& format : kVectorFormats) {
        if (path.size() > format.suffix.size() && path.ends_with(format.suffix)) return index;
        ++index;
    }
    return std::nullopt;
}

inline std::optional<int> FindFormatOfLanguage(const VUXString& iLanguage) {
    for (int index = 0; const VectorFormat& format : kVectorFormats) {
        if (iLanguage == format.language) return index;
        ++index;
    }
    return std::nullopt;
}

}  // namespace vuxprt
