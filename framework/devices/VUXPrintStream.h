#pragma once

#include <fstream>

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXUnicodeString.h"

/// The file that a generator writes to, in binary, together with its path and its format keyword.
class VUXPRT_API VUXPrintStream : public std::fstream {
public:
    VUXPrintStream();
    /// Opens nothing yet.
    VUXPrintStream(const VUXUnicodeString& iPath, const VUXUnicodeString& iLanguage);
    ~VUXPrintStream() override;

    /// The real path, when the host can resolve it.
    const VUXUnicodeString& GetPath() const { return _path; }
    const VUXUnicodeString& GetLanguage() const { return _language; }

    /// Both answer 1 when the file is open and the stream good, else 0 with the stream in the fail state. Reading
    /// needs a file or a device that reads as one, never a directory. Writing truncates the file.
    int OpenRead();
    int OpenWrite();
    /// Sets the fail state when the last bytes could not be written.
    void Close();

private:
    void ResolvePath();
    int Open(std::ios_base::openmode iMode);

    VUXUnicodeString _path;
    VUXUnicodeString _language;
};
