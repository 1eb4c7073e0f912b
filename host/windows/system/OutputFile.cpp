#include "host/windows/system/OutputFile.h"

#include <cerrno>
#include <string>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "host/windows/SpoolerControl.h"

namespace vuxhost {

namespace fs = std::filesystem;

OutputFile::OutputFile(fs::path iPath, VUXOpenedOutput iOutput, std::FILE* iFile)
    : _path(std::move(iPath)), _output(std::move(iOutput)), _file(iFile) {}

std::unique_ptr<OutputFile> OutputFile::Create(const fs::path& iPath) {
    VUXOpenedOutput output = VUXOpenOutput(iPath.string(), VUXOutputStart::Replace);
    if (!output) return nullptr;
    const int descriptor = output.Release();
    std::FILE* const file = fdopen(descriptor, "wb");
    if (!file) close(descriptor);
    std::error_code ignored;
    return std::unique_ptr<OutputFile>(file ? new OutputFile(fs::absolute(iPath, ignored), std::move(output), file)
                                            : nullptr);
}

std::unique_ptr<OutputFile> OutputFile::CreateForJob(const fs::path& iPath, std::string_view iExtension) {
    if (!iPath.empty()) return Create(iPath);

    const fs::path directory = SpoolDirectory();
    std::error_code ignored;
    fs::create_directories(directory, ignored);
    for (int number = 1;; ++number) {
        const fs::path path = directory / ("job-" + std::to_string(number)).append(iExtension);
        const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor >= 0) {
            close(descriptor);
            return Create(path);
        }
        if (errno != EEXIST) return nullptr;
    }
}

OutputFile::~OutputFile() {
    if (_file) std::fclose(_file);
    // Only the file that was written, never what has taken its name since; a device or a pipe stays.
    if (!_committed) _output.Remove();
}

bool OutputFile::Write(const void* iBytes, std::size_t iCount) {
    return _file && (iCount == 0 || std::fwrite(iBytes, 1, iCount, _file) == iCount);
}

bool OutputFile::Commit() {
    if (!_file) return _committed;
    const bool intact = !std::ferror(_file);
    _committed = std::fclose(std::exchange(_file, nullptr)) == 0 && intact;
    return _committed;
}

}  // namespace vuxhost
