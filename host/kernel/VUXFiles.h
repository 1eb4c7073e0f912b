#pragma once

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
/// exist yet. Nothing, with errno set, when the chain loops or cannot be followed.
std::optional<std::filesystem::path> VUXFinalFile(std::filesystem::path iPath);

/// The first existing file of that name in a list of directories separated by ";" or ":".
std::optional<VUXUnicodeString> VUXFindPath(const VUXUnicodeString& iName, const VUXUnicodeString& iDirectories);

class VUXMMCFile {
public:
    /// TMPDIR, else "/tmp"; without a final separator.
    static VUXUnicodeString GetTmpDirectory();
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

/// Who may read and write the file that a draft becomes.
enum class VUXDraftAccess {
    Owner,     ///< Its owner alone.
    Replaced,  ///< Whoever could the file that it replaces, or for a new file whoever a plain create lets.
};

/// Writes the bytes into iDraft, a new file in iPath's folder, and gives it iPath's place. Fails when the draft
/// exists.
VUXReplacement VUXReplaceFile(const VUXUnicodeString& iPath, const VUXUnicodeString& iDraft, std::string_view iBytes,
                              VUXDraftAccess iAccess = VUXDraftAccess::Owner);

/// Stores a document that the user keeps in a file of its own, such as a description, through a draft beside the file
/// at the end of iPath's links: the links stay, the file keeps who may read it, and a failure or a crash leaves the old
/// bytes or the new ones, whole. A file that the user may not write is refused; a device or a pipe, which nothing can
/// take the place of, is written through, and so is a file whose folder refuses the draft or its rename, as a shared
/// folder may. E_FAIL when the bytes are not stored.
HRESULT VUXStoreFile(const VUXUnicodeString& iPath, std::string_view iBytes);

/// Gives iPath's place to a draft in its folder that others wrote and closed, as VUXReplaceFile does. Fails when the
/// draft is a link.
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

/// Removes a regular file or a link; never a directory or a device.
HRESULT VUXDeleteFile(const VUXUnicodeString& iPath);

/// Creates an empty file of a new name in the temporary directory, for its owner alone, and answers its path.
std::optional<VUXUnicodeString> VUXCreateTemporaryFile(std::string_view iPrefix, std::string_view iSuffix);
