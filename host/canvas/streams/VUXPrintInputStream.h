#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXString.h"
#include "host/kernel/VUXTypes.h"
#include "host/kernel/VUXUnicodeString.h"

/// The counted source of a document that a reader is made on, with the keyword of its format.
class VUXPrintInputStream : public VUXBaseUnknown {
    VUXDeclareClass;

    const VUXString& GetLanguage() const { return _language; }

    /// The whole content, whether the stream is open or not; nothing when it cannot be read.
    virtual std::optional<std::string> ReadAll() const = 0;

    /// Starts reading at the first byte. Streams are binary whatever iMode says; iName only labels the reader.
    HRESULT Open(const char* iMode = "rb", const VUXUnicodeString& iName = VUXUnicodeString());
    void Close();
    int IsOpen() const { return _content.has_value(); }
    /// 1 while the stream is open and a byte is left.
    int HasMoreData() const { return _content && _position < _content->size(); }
    /// Answers how many of the iCount bytes there were.
    std::size_t Read(char* oBytes, std::size_t iCount);
    void Rewind() { _position = 0; }

protected:
    explicit VUXPrintInputStream(const VUXString& iLanguage);

private:
    VUXString _language;
    std::optional<std::string> _content;
    std::size_t _position = 0;
};

/// A file, which is not touched before it is read.
class VUXPrintInputFileStream : public VUXPrintInputStream {
    VUXDeclareClass;

    VUXPrintInputFileStream(const VUXUnicodeString& iPath, const VUXString& iLanguage);

    const VUXUnicodeString& GetPath() const { return _path; }
    std::optional<std::string> ReadAll() const override;

private:
    VUXUnicodeString _path;
};

/// Bytes in memory. The stream copies them, so the caller may free its own at once.
class VUXPrintInputBufferStream : public VUXPrintInputStream {
    VUXDeclareClass;

    VUXPrintInputBufferStream(const char* iBuffer, int iSize, const VUXString& iLanguage);

    const char* GetBuffer() const { return _bytes.data(); }
    int GetSize() const { return static_cast<int>(_bytes.size()); }
    std::optional<std::string> ReadAll() const override { return _bytes; }

private:
    std::string _bytes;
};
