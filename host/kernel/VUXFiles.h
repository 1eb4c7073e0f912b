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
/// the file's place itself, naming whatever its maker chose. Fails too, and removes the draft, when iPath is another
/// user's file in a sticky folder that others may write: they would be given the new one.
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
