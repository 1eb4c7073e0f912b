#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "host/kernel/VUXFiles.h"

namespace vuxhost {

/// A file that is either written whole or not at all: it is removed unless Commit succeeds.
class OutputFile {
public:
    /// Creates iPath, or writes over what stands there, as VUXOpenOutput lets. Null on failure.
    static std::unique_ptr<OutputFile> Create(const std::filesystem::path& iPath);

    /// Creates iPath, or when that is empty a new file of the spool directory with iExtension. Null on failure.
    static std::unique_ptr<OutputFile> CreateForJob(const std::filesystem::path& iPath, std::string_view iExtension);

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    const std::filesystem::path& Path() const { return _path; }
    bool Write(const void* iBytes, std::size_t iCount);

    /// Closes the file; true when every byte was written.
    bool Commit();

private:
    OutputFile(std::filesystem::path iPath, VUXOpenedOutput iOutput, std::FILE* iFile);

    std::filesystem::path _path;
    VUXOpenedOutput _output;  ///< Closed: what the file was, to remove it.
    std::FILE* _file;
    bool _committed = false;
};

}  // namespace vuxhost
