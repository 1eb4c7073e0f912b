#pragma once

#include <fstream>
#include <system_error>

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXFiles.h"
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
    /// needs a file or a device that reads as one, never a directory. Writing truncates the file, once the host has
    /// found that the job may write there (VUXOpenOutput); GetOpenFailure then says why not.
    int OpenRead();
    int OpenWrite();
    /// Sets the fail state when the last bytes could not be written.
    void Close();

    /// The next OpenWrite makes the file anew, exclusively, at a name that was emptied for the job: a link that
    /// appears there meanwhile fails the job instead of receiving it, as another user's file or pipe in a shared folder
    /// does.
    void ExpectFreshName() { _isFreshName = true; }
    /// Why the last OpenWrite failed; none after a success.
    std::error_code GetOpenFailure() const { return _openFailure; }
    /// Closes the file, and removes it when the last OpenWrite made or emptied it and it still stands at its path, so
    /// that a failed job leaves nothing that looks like a finished output there. A pipe or a device stays.
    void RemoveOutput();

private:
    void ResolvePath();
    int Open(std::ios_base::openmode iMode);

    VUXUnicodeString _path;
    VUXUnicodeString _language;
    VUXOpenedOutput _output;
    std::error_code _openFailure;
    bool _isFreshName = false;
};
