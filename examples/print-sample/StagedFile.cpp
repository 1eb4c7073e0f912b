#include "examples/print-sample/StagedFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <utility>

#include "examples/print-sample/Options.h"
#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXString.h"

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
    const VUXReplacement replacement = VUXPlaceDraft(_staged.string(), _destination.string());
    if (replacement.failure) Fail(replacement.failure.message());
    // The output is there to be read; only a crash could still take it back.
    if (replacement.unflushedFolder) {
        std::cerr << "print-sample: '" << VUXEscapeControls(_name)
                  << "' is written, but a crash may yet undo it: " << replacement.unflushedFolder.message() << '\n';
    }
}

void StagedFile::Fail(const std::string& iReason) const {
    throw PrintError("cannot write '" + _name + "': " + iReason);
}

}  // namespace sample
