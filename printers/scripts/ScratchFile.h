#pragma once

#include <string_view>

#include "host/kernel/VUXUnicodeString.h"

namespace vuxprt {

/// A new file in the temporary directory, for its owner alone, that is deleted with this object.
class ScratchFile {
public:
    /// An empty listing of the environment, for a script to fill.
    static ScratchFile Listing();
    static ScratchFile Batch(std::string_view iScript);

    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile();

    /// Whether the file could be created.
    explicit operator bool() const { return _exists; }
    const VUXUnicodeString& Path() const { return _path; }

private:
    ScratchFile(const char* iPrefix, const char* iSuffix, std::string_view iContent);

    VUXUnicodeString _path;
    bool _exists;
};

}  // namespace vuxprt
