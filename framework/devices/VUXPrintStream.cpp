#include "framework/devices/VUXPrintStream.h"

#include <utility>

#include "host/kernel/VUXFiles.h"

VUXPrintStream::VUXPrintStream() = default;

VUXPrintStream::VUXPrintStream(const VUXUnicodeString& iPath, const VUXUnicodeString& iLanguage)
    : _path(iPath), _language(iLanguage) {
    ResolvePath();
}

VUXPrintStream::~VUXPrintStream() = default;

int VUXPrintStream::OpenRead() { return Open(std::ios::in); }

int VUXPrintStream::OpenWrite() {
    if (is_open()) close();
    ResolvePath();
    const VUXOutputStart start = std::exchange(_isFreshName, false) ? VUXOutputStart::Fresh : VUXOutputStart::Replace;
    _output = VUXOpenOutput(_path, start);
    _openFailure = _output.Failure();
    if (!_output) {
        setstate(std::ios::failbit);
        return 0;
    }
    // The stream opens by name only: this name leads to the very file that the host judged, whatever stands at its
    // path by now.
    open(_output.OpenedName(), std::ios::out | std::ios::trunc | std::ios::binary);
    _output.Close();
    if (!is_open()) _openFailure = std::make_error_code(std::errc::io_error);
    return good();
}

void VUXPrintStream::Close() { close(); }

void VUXPrintStream::RemoveOutput() {
    if (is_open()) close();
    _output.Remove();
}

// A link that another user may have planted in a shared folder is not followed; the path stays as given, and opening
// it for writing is refused.
void VUXPrintStream::ResolvePath() {
    if (_path.IsEmpty()) return;
    const std::optional<std::filesystem::path> real = VUXTrustedRealPath(VUXNativePath(_path));
    if (real) _path = real->string();
}

int VUXPrintStream::Open(std::ios_base::openmode iMode) {
    // A job that was abandoned has left the file open.
    if (is_open()) close();
    ResolvePath();
    // A directory opens for reading too, and then reads as an empty file.
    if ((iMode & std::ios::in) && !VUXReadsAsFile(_path)) {
        setstate(std::ios::failbit);
        return 0;
    }
    open(VUXNativePath(_path), iMode | std::ios::binary);
    return good();
}
