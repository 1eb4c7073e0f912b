#include "examples/print-sample/StagedFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <utility>

#include "examples/print-sample/Options.h"

namespace fs = std::filesystem;

namespace sample {

StagedFile::StagedFile(std::string iDestination) : _name(std::move(iDestination)), _destination(_name) {
    std::error_code error;
    if (const fs::file_status existing = fs::status(_destination, error); fs::exists(existing)) {
        if (!fs::is_regular_file(existing)) Fail("Not a regular file");
        if (!std::ofstream(_destination, std::ios::app)) Fail(std::strerror(errno));
        if (fs::is_symlink(_destination)) _destination = fs::canonical(_destination);
    }
    _staged = _destination.parent_path() / (".print-sample-" + std::to_string(std::random_device()()));
    if (!std::ofstream(_staged)) Fail(std::strerror(errno));
}

StagedFile::~StagedFile() {
    std::error_code ignored;
    fs::remove(_staged, ignored);
}

void StagedFile::Commit() const {
    std::error_code error;
    if (const fs::file_status existing = fs::status(_destination, error); fs::exists(existing)) {
        fs::permissions(_staged, existing.permissions(), error);
    }
    fs::rename(_staged, _destination, error);
    if (error) Fail(error.message());
}

void StagedFile::Fail(const std::string& iReason) const {
    throw PrintError("cannot write '" + _name + "': " + iReason);
}

}  // namespace sample
