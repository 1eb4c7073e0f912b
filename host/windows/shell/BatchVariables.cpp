#include "host/windows/shell/BatchVariables.h"

#include <algorithm>

#include <unistd.h>

#include "host/kernel/VUXFiles.h"
#include "host/windows/shell/BatchText.h"

namespace vuxhost {

BatchVariables::BatchVariables() {
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view assignment = *entry;
        const std::size_t sign = assignment.find('=');
        if (sign == std::string_view::npos) continue;
        // A name given in several spellings is one variable, the first of them, as the host reads it too.
        const std::string_view name = assignment.substr(0, sign);
        if (!_values.contains(StoredName(name))) _values.emplace(name, assignment.substr(sign + 1));
    }
    // The process's own TMPDIR names only the folder that holds the user's, which every user shares.
    const std::string temporary = VUXMMCFile::GetTmpDirectory().Bytes();
    for (const char* name : {"TMPDIR", "TEMP", "TMP"}) Set(name, temporary);
}

std::string BatchVariables::Value(std::string_view iName) const {
    const auto found = _values.find(StoredName(iName));
    return found == _values.end() ? std::string() : found->second;
}

void BatchVariables::Set(std::string_view iName, std::string iValue) {
    if (iValue.empty()) {
        _values.erase(StoredName(iName));
    } else {
        _values[StoredName(iName)] = std::move(iValue);
    }
}

std::vector<std::string> BatchVariables::Assignments() const {
    std::vector<std::string> assignments;
    for (const auto& [name, value] : _values) assignments.push_back(name + '=' + value);
    return assignments;
}

std::string BatchVariables::Listing(std::string_view iPrefix) const {
    const std::string prefix = LowerCased(iPrefix);
    std::string listing;
    for (std::string& line : Assignments()) {
        if (!LowerCased(line).starts_with(prefix)) continue;
        std::ranges::replace(line, '\n', ' ');
        std::ranges::replace(line, '\r', ' ');
        listing += line + '\n';
    }
    return listing;
}

std::string BatchVariables::StoredName(std::string_view iName) const {
    if (_values.contains(iName)) return std::string(iName);
    const std::string wanted = LowerCased(iName);
    for (const auto& [name, value] : _values) {
        if (LowerCased(name) == wanted) return name;
    }
    return std::string(iName);
}

}  // namespace vuxhost
