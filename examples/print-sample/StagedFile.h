#pragma once

#include <filesystem>
#include <string>

namespace sample {

/// A file that is written under another name beside its destination, so that a job which fails half way neither leaves
/// half a file nor destroys an earlier one.
class StagedFile {
public:
    /// Throws PrintError when the destination cannot be written.
    explicit StagedFile(std::string iDestination);
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    /// Removes what was not committed.
    ~StagedFile();

    /// Where to write.
    std::string Path() const { return _staged.string(); }
    /// Gives the file its real name, once its bytes are on the disk. Throws PrintError.
    void Commit() const;
    /// Throws the PrintError that names the destination.
    [[noreturn]] void Fail(const std::string& iReason) const;

private:
    std::string _name;
    std::filesystem::path _destination;  ///< The file at the end of the name's links.
    std::filesystem::path _folder;       ///< Its own, beside the destination.
    std::filesystem::path _staged;
};

}  // namespace sample
