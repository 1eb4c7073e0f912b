#include "host/windows/system/OutputFile.h"

#include <cerrno>
#include <string>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "host/windows/SpoolerControl.h"

namespace vuxhost {

namespace fs = std::filesystem;

OutputFile::OutputFile(fs::path iPath, std::FILE* iFile) : _path(std::move(iPath)), _file(iFile) {}

std::unique_ptr<OutputFile> OutputFile::Create(const fs::path& iPath) {
    std::FILE* const file = std::fopen(iPath.c_str(), "wbe");
    std::error_code ignored;
    return std::unique_ptr<OutputFile>(file ? new OutputFile(fs::absolute(iPath, ignored), file) : nullptr);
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
    // The output may be a device or a pipe, which is not ours to remove.
    std::error_code ignored;
    if (!_committed && fs::is_regular_file(_path, ignored)) fs::remove(_path, ignored);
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
