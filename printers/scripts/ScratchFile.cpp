#include "printers/scripts/ScratchFile.h"

#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXUuid.h"

namespace vuxprt {

ScratchFile ScratchFile::Listing() { return ScratchFile("env", "", {}); }

ScratchFile ScratchFile::Batch(std::string_view iScript) { return ScratchFile("prog", ".bat", iScript); }

ScratchFile::ScratchFile(const char* iPrefix, const char* iSuffix, std::string_view iContent)
    : _path(VUXMakePath(VUXMMCFile::GetTmpDirectory(), iPrefix + VUXNewIdentifier() + iSuffix)),
      // Scripts write listings of the whole environment into these, which no other user may read or replace.
      _exists(VUXMMCFile::GetPrivateTmpDirectory() &&
              SUCCEEDED(VUXWriteFile(_path, iContent, VUXWriteMode::Exclusive))) {}

ScratchFile::~ScratchFile() {
    if (_exists) VUXDeleteFile(_path);
}

}  // namespace vuxprt
