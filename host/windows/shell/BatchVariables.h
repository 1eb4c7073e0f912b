#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vuxhost {

/// A script's own copy of the process environment. Names match in either case, the exact spelling first. TMPDIR, TEMP
/// and TMP name the host's temporary folder, the user's own (VUXMMCFile::GetTmpDirectory), where the printer's files
/// are, as the Windows ones do.
class BatchVariables {
public:
    BatchVariables();

    /// Empty for a variable that is not set.
    std::string Value(std::string_view iName) const;
    /// An empty value removes the variable.
    void Set(std::string_view iName, std::string iValue);

    /// NAME=value for every variable, as a program receives them.
    std::vector<std::string> Assignments() const;
    /// One line for each variable whose name starts with iPrefix. A line break in a value is listed as a blank, so
    /// that no reader of the listing takes the rest of the value for another variable.
    std::string Listing(std::string_view iPrefix) const;

private:
    std::string StoredName(std::string_view iName) const;

    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace vuxhost
