#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "host/kernel/VUXLists.h"
#include "host/kernel/VUXUnicodeString.h"

// Every path given to these services may use either separator.

/// The path as the standard library's streams need it.
std::filesystem::path VUXNativePath(const VUXUnicodeString& iPath);

/// Joins the two with exactly one separator.
VUXUnicodeString VUXMakePath(const VUXUnicodeString& iDirectory, const VUXUnicodeString& iName);

struct VUXPathParts {
    VUXUnicodeString directory;  ///< Without a final separator, unless it is the root; empty when the path has none.
    VUXUnicodeString name;
};

/// Cuts a path at its last separator.
VUXPathParts VUXSplitPath(const VUXUnicodeString& iPath);

/// The absolute path without links and dots. The file need not exist yet; nothing when the path cannot be followed.
std::optional<VUXUnicodeString> VUXGetRealPath(const VUXUnicodeString& iPath);

/// The file that a path names in the end: the path itself, or the far end of its chain of links, which need not
/// exist yet. Nothing, with errno set, when the chain loops or cannot be followed, or holds a link that another user
/// may have planted (see VUXIsTrustedName): EACCES then, and the link and what it names are left as they are.
std::optional<std::filesystem::path> VUXFinalFile(std::filesystem::path iPath);

/// The first existing file of that name in a list of directories separated by ";" or ":".
std::optional<VUXUnicodeString> VUXFindPath(const VUXUnicodeString& iName, const VUXUnicodeString& iDirectories);

class VUXMMCFile {
public:
    /// The temporary folder of this user alone, "vuxprt-UID" (UID the effective user's number) in TMPDIR, else in
    /// "/tmp"; without a final separator. It is made, 0700, when missing. The name is given even when the folder may
    /// not be used: whatever makes a file there asks GetPrivateTmpDirectory first.
    static VUXUnicodeString GetTmpDirectory();
    /// The same folder, made when missing, once it is known to be a folder, not a link, that the user owns and that no
    /// one else may enter, on a path whose links VUXTrustedRealPath follows: no other user can then read, take away or
    /// replace what is made in it. Otherwise nothing, with the reason in oReason; a folder that another user made is
    /// never changed.
    static std::optional<VUXUnicodeString> GetPrivateTmpDirectory(std::string* oReason = nullptr);
};

/// True for a file and for a directory.
bool VUXFileExists(const VUXUnicodeString& iPath);
bool VUXIsDirectory(const VUXUnicodeString& iPath);
/// True when the file or directory exists and the user may write to it.
bool VUXIsWritable(const VUXUnicodeString& iPath);
/// True when the path, after its links, reads as a stream of bytes: a regular file, a character device such as
/// /dev/null or a terminal, or a pipe. Not for a directory, a socket, a block device or a missing path.
bool VUXReadsAsFile(const VUXUnicodeString& iPath);

/// The names of the files in a directory, sorted; empty when it cannot be read.
VUXListValVUXUnicodeString VUXListFiles(const VUXUnicodeString& iDirectory);

/// The bytes of a regular file; nothing when it cannot be read to its end.
std::optional<std::string> VUXReadFile(const VUXUnicodeString& iPath);

enum class VUXWriteMode {
    Replace,
    Append,
    Exclusive,  ///< Fails when the path exists, and makes the file for its owner alone.
};

/// Writes and closes a file; E_FAIL when any of that fails. An exclusive file that could not be filled is removed.
HRESULT VUXWriteFile(const VUXUnicodeString& iPath, std::string_view iBytes,
                     VUXWriteMode iMode = VUXWriteMode::Replace);

/// How a draft fared in taking the place of a file that is kept for the user. The draft's bytes reach the disk before
/// it is renamed, and the rename reaches the disk after, so that a crash at any moment leaves either the old file or
/// the new one, whole; a rename alone may leave the new name on no data, or on part of it.
struct VUXReplacement {
    /// Why the file is as it was before. The draft is then removed. None once the new file holds the place.
    std::error_code failure;
    /// Why the new file, in place and whole, may yet give way to the old one after a crash: its folder could not be
    /// flushed. Readers see the new file all the same.
    std::error_code unflushedFolder;
};

/// A new, empty file for its owner alone, in the folder of the file that it is to replace, under a hidden name that no
/// file had: nothing that stands in that folder is opened, followed or removed to make it.
struct VUXDraft {
    VUXUnicodeString path;  ///< Empty when there is none.
    std::error_code failure;
};

/// Makes a draft for iPath, which is taken as it is: the caller follows its links first.
VUXDraft VUXMakeDraft(const VUXUnicodeString& iPath);

/// A new folder for its owner alone, beside iPath under a hidden name that no file had, for a draft that others write
/// by its name and may remove and make again meanwhile: no other user can reach it there, whatever its mode, nor put
/// anything in its place. A file made in it takes the group that one made beside iPath would.
VUXDraft VUXMakeDraftFolder(const VUXUnicodeString& iPath);

/// Writes the bytes into a draft for iPath and gives it iPath's place. The new file is for its owner alone, whoever
/// could read the old one.
VUXReplacement VUXReplaceFile(const VUXUnicodeString& iPath, std::string_view iBytes);

/// Stores a document that the user keeps in a file of its own, such as a description, at the end of iPath's links:
/// the links stay, and a failure or a crash leaves the old bytes or the new ones, whole. The new text goes through a
/// draft that takes the file's owner, group and permissions. Where no draft can, the file is written where it stands,
/// and keeps its old bytes until the room for the new ones is made: for a file of several names, which all keep the
/// new text; a file of another user that the draft cannot be given to; and a folder that lets its users write their
/// files but make no new name. A file that the user may not write is refused, and so is another user's in a sticky
/// folder that others may write, which anyone may have put there, and a second name there that no draft can take the
/// place of, which may lead to any file of the user's; a device or a pipe, which nothing can take the place of, is
/// written through. E_FAIL when the bytes are not stored; a failure of the file written where it stands is told
/// in a line on standard error.
HRESULT VUXStoreFile(const VUXUnicodeString& iPath, std::string_view iBytes);

/// Gives iPath's place to a draft that VUXMakeDraft made for it, once others wrote and closed it, as VUXReplaceFile
/// does. The new file takes the owner, group and permissions of the one it replaces where it can, or for a new file
/// those that a plain create gives. Fails when the draft is not a regular file of this user: a link there would take
/// the file's place itself, naming whatever its maker chose. In a shared folder (see VUXIsTrustedName), fails with
/// EACCES, and removes the draft, where another user's name stands at iPath, and never replaces one that appears there
/// while it places.
VUXReplacement VUXPlaceDraft(const VUXUnicodeString& iDraft, const VUXUnicodeString& iPath);

/// How making a folder fared.
struct VUXFolderMaking {
    /// Why the folder is not there.
    std::error_code failure;
    /// Why a folder that is there, made now, may yet be lost in a crash with what is put in it: the folder that holds
    /// it could not be flushed.
    std::error_code unflushedFolder;
};

/// Makes the folder and every missing one above it. Each folder made is flushed into the one that holds it, so that a
/// file that is flushed into it afterwards keeps its whole path through a crash.
VUXFolderMaking VUXCreateFolders(const VUXUnicodeString& iFolder);

/// Removes a regular file or a link, never what the link names, a directory or a device; nor, in a shared folder, a
/// name that another user made (see VUXIsTrustedName). The folders on the way are followed as VUXTrustedRealPath
/// follows them: nothing goes where one of them cannot be.
HRESULT VUXDeleteFile(const VUXUnicodeString& iPath);

/// Creates an empty file of a new name in the temporary directory, for its owner alone, and answers its path. Nothing
/// when the directory may not be used (VUXMMCFile::GetPrivateTmpDirectory).
std::optional<VUXUnicodeString> VUXCreateTemporaryFile(std::string_view iPrefix, std::string_view iSuffix);

// What a job writes for its user, anywhere: in a sticky folder that others may write as well, such as /tmp, anyone
// may have put a link, a file or a pipe at the name before the job, or between two of its steps. These follow the
// system's own guards for such folders, whether or not the system has them on.

/// Whether a name that stands in iPath's folder may be followed or written through: anywhere but in a sticky folder
/// that others than its owner may write, always; in one, only when the user or the folder's owner made it.
bool VUXIsTrustedName(const std::filesystem::path& iPath);

/// The absolute path without dots and links, which need not exist yet, following only the links that VUXFinalFile
/// follows, in any part of the path. Nothing, with errno set, when it cannot be followed; EACCES for a distrusted link.
std::optional<std::filesystem::path> VUXTrustedRealPath(const std::filesystem::path& iPath);

/// How a job takes the name of its output.
enum class VUXOutputStart {
    Replace,  ///< What stands at the name is written over, and a missing file is made.
    Append,   ///< The same, writing after what the file holds.
    /// The name was emptied for this job: it is made anew, exclusively and without following a link, so that a link
    /// that appears there meanwhile fails the job. Whatever else stands there then, a pipe or a device that emptying
    /// leaves or a file that could not be removed, is judged as for Replace.
    Fresh,
};

/// Who may read a file that an output makes. In the temporary folder every file is its owner's alone.
enum class VUXOutputAccess {
    Plain,  ///< Whoever a plain create lets, through the umask.
    Owner,
};

/// The file that a job writes, open for writing from VUXOpenOutput until this object goes.
class VUXOpenedOutput {
public:
    VUXOpenedOutput() = default;
    explicit VUXOpenedOutput(std::error_code iFailure) : _failure(iFailure) {}
    VUXOpenedOutput(VUXOpenedOutput&& ioOther) noexcept;
    VUXOpenedOutput& operator=(VUXOpenedOutput&& ioOther) noexcept;
    ~VUXOpenedOutput();

    explicit operator bool() const { return _file >= 0; }
    /// Why the job may not write there.
    std::error_code Failure() const { return _failure; }
    /// The file's path, with no link left in it.
    const std::filesystem::path& Path() const { return _path; }
    /// A name that opens this very file again, whatever has become of its path since, for writers that open files only
    /// by name.
    std::filesystem::path OpenedName() const;
    /// Writes every byte.
    std::error_code Write(std::string_view iBytes);
    /// The descriptor, which the caller then closes.
    int Release();
    /// Closes the file, and removes it when it is a regular file that still stands at its path, as a job that failed
    /// must leave nothing that looks like a finished output. A pipe or a device stays.
    void Remove();

    /// Closes the file; Remove still knows it.
    void Close();

private:
    friend VUXOpenedOutput VUXOpenOutput(const VUXUnicodeString&, VUXOutputStart, VUXOutputAccess);

    int _file = -1;
    std::filesystem::path _path;
    std::error_code _failure;
    std::uint64_t _device = 0;
    std::uint64_t _node = 0;
    bool _isRegular = false;
};

/// Opens the output at iPath for a job. Links are followed as by VUXTrustedRealPath. In a shared folder (see
/// VUXIsTrustedName) a file or a pipe that another user made there is neither written through nor truncated (EACCES).
/// A pipe that another user made is never waited on: without a reader it fails the job (ENXIO). A file in the
/// temporary folder needs that folder to be private (VUXMMCFile::GetPrivateTmpDirectory), and is made for its owner
/// alone. A regular file is emptied, unless appended to, only once all of this holds.
VUXOpenedOutput VUXOpenOutput(const VUXUnicodeString& iPath, VUXOutputStart iStart,
                              VUXOutputAccess iAccess = VUXOutputAccess::Plain);

/// Why VUXOpenOutput would refuse iPath, without making, opening or changing anything; none when it may do. For a
/// writer that opens the output later, through VUXOpenOutput itself, to say why a job cannot begin.
std::error_code VUXCheckOutput(const VUXUnicodeString& iPath);
