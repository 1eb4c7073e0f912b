/*
 * Loads a whole source into memory when opened and hands it out in pieces from there. Subclasses
 * supply the bytes through ReadAll, and opening again reads them afresh.
 */
#include "host/canvas/streams/VUXPrintInputStream.h"

#include "host/kernel/VUXFiles.h"

VUXImplementClass(VUXPrintInputStream, VUXBaseUnknown);
VUXImplementClass(VUXPrintInputFileStream, VUXPrintInputStream);
VUXImplementClass(VUXPrintInputBufferStream, VUXPrintInputStream);

VUXPrintInputStream::VUXPrintInputStream(const VUXString& iLanguage) : _language(iLanguage) {}

HRESULT VUXPrintInputStream::Open(const char*, const VUXUnicodeString&) {
    _content = ReadAll();
    _position = 0;
    // Empty content still counts as open; it just has no data to read.
    return _content ? S_OK : E_FAIL;
}

void VUXPrintInputStream::Close() { _content.reset(); }

std::size_t VUXPrintInputStream::Read(char* oBytes, std::size_t iCount) {
    // This also keeps the position inside the content, past whose end copy would throw. Ten bytes
    // read by fours come as 4, 4, 2 and 0.
    if (!HasMoreData()) return 0;
    const std::size_t count = _content->copy(oBytes, iCount, _position);
    _position += count;
    return count;
}

VUXPrintInputFileStream::VUXPrintInputFileStream(const VUXUnicodeString& iPath, const VUXString& iLanguage)
    : VUXPrintInputStream(iLanguage), _path(iPath) {}

std::optional<std::string> VUXPrintInputFileStream::ReadAll() const { return VUXReadFile(_path); }

VUXPrintInputBufferStream::VUXPrintInputBufferStream(const char* iBuffer, int iSize, const VUXString& iLanguage)
    : VUXPrintInputStream(iLanguage) {
    // A negative size would turn into a huge unsigned count.
    if (iBuffer && iSize > 0) _bytes.assign(iBuffer, iSize);
}
