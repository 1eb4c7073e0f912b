#include "examples/print-sample/StagedFile.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <utility>

#include "examples/print-sample/Options.h"
#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXString.h"

namespace fs = std::filesystem;

namespace sample {

StagedFile::StagedFile(std::string iDestination) : _name(std::move(iDestination)) {
    // A link stays, and the file that it names takes the output, even one that is not there yet.
    const std::optional<fs::path> destination = VUXFinalFile(_name);
    if (!destination) Fail(std::strerror(errno));
    _destination = *destination;
    std::error_code error;
    if (const fs::file_status existing = fs::status(_destination, error); fs::exists(existing)) {
        if (!fs::is_regular_file(existing)) Fail("Not a regular file");
        if (!VUXIsWritable(_destination.string())) Fail(std::strerror(errno));
    }
    // In a folder that others share, another user's file or pipe at the name neither takes the output nor hands it
    // over to them.
    if (const std::error_code refused = VUXCheckOutput(_destination.string())) Fail(refused.message());
    // Private until it is committed, whoever may read the destination. The job may remove the file and make it again
    // by its name, so a folder of its own keeps everyone else away from that name.
    const VUXDraft folder = VUXMakeDraftFolder(_destination.string());
    if (folder.failure) Fail(folder.failure.message());
    _folder = folder.path.Bytes();
    const VUXDraft draft = VUXMakeDraft((_folder / _destination.filename()).string());
    if (draft.failure) {
        fs::remove(_folder, error);
        Fail(draft.failure.message());
    }
    _staged = draft.path.Bytes();
}

StagedFile::~StagedFile() {
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

void StagedFile::Commit() const {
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
