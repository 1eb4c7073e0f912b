#include "framework/devices/VUXPrintStream.h"

#include "host/kernel/VUXFiles.h"

VUXPrintStream::VUXPrintStream() = default;

VUXPrintStream::VUXPrintStream(const VUXUnicodeString& iPath, const VUXUnicodeString& iLanguage)
    : _path(iPath), _language(iLanguage) {
    ResolvePath();
}

VUXPrintStream::~VUXPrintStream() = default;

int VUXPrintStream::OpenRead() { return Open(std::ios::in); }

int VUXPrintStream::OpenWrite() { return Open(std::ios::out | std::ios::trunc); }

void VUXPrintStream::Close() { close(); }

void VUXPrintStream::ResolvePath() { _path = VUXGetRealPath(_path).value_or(_path); }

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
