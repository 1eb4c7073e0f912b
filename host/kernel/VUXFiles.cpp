#include "host/kernel/VUXFiles.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/kernel/VUXEnvironment.h"
#include "host/kernel/VUXString.h"

namespace fs = std::filesystem;

namespace {

int OpenForWriting(const fs::path& iPath, VUXWriteMode iMode) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_CLOEXEC;
    if (iMode == VUXWriteMode::Exclusive) return open(iPath.c_str(), kFlags | O_EXCL, 0600);
    return open(iPath.c_str(), kFlags | (iMode == VUXWriteMode::Append ? O_APPEND : O_TRUNC), 0666);
}

std::error_code LastError() { return {errno, std::system_category()}; }

/// A write may take fewer bytes than it is given, and is then given the rest. One that takes none and names no reason
/// would be given the same bytes for ever, so it counts as the disk's failure.
std::error_code WriteAll(int iFile, std::string_view iBytes) {
    while (!iBytes.empty()) {
        const ssize_t written = write(iFile, iBytes.data(), iBytes.size());
        if (written == 0) return std::make_error_code(std::errc::io_error);
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) iBytes.remove_prefix(written);
    }
    return {};
}

std::error_code Flush(int iFile) {
    while (fsync(iFile) != 0) {
        if (errno != EINTR) return LastError();
    }
    return {};
}

/// Closes the file, and answers the earlier failure, else that of closing: some file systems report a lost write
/// only there.
std::error_code Close(int iFile, std::error_code iFailure) {
    if (close(iFile) != 0 && !iFailure) return LastError();
    return iFailure;
}

/// A rename reaches the disk through the folder that holds the new name.
std::error_code FlushFolderOf(const fs::path& iPath) {
    const fs::path folder = iPath.has_parent_path() ? iPath.parent_path() : fs::path(".");
    const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return LastError();
    return Close(file, Flush(file));
}

/// Links deeper than this are taken for a loop, as the system does.
constexpr int kMaxLinks = 40;
constexpr mode_t kPermissions = S_IRWXU | S_IRWXG | S_IRWXO;
constexpr mode_t kPlainCreate = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
/// Letters of a draft's name that chance picks: 71 bits, which no one guesses beforehand.
constexpr std::size_t kRandomLetters = 12;
/// A name that is taken again and again is someone's doing, not chance.
constexpr int kDraftAttempts = 16;

/// The mask that the process's files are made through. The kernel shows it; asking umask itself means changing it for
/// a moment, for every thread.
mode_t CreationMask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("Umask:")) continue;
        const std::size_t digits = line.find_first_of("01234567");
        unsigned mask = 0;
        if (digits != std::string::npos &&
            std::from_chars(line.data() + digits, line.data() + line.size(), mask, 8).ec == std::errc()) {
            return static_cast<mode_t>(mask);
        }
    }
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

std::string RandomLetters() {
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::array<unsigned char, kRandomLetters> bytes{};
    if (getrandom(bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
        std::random_device device;
        std::ranges::generate(bytes, [&] { return static_cast<unsigned char>(device()); });
    }
    std::string letters;
    for (const unsigned char byte : bytes) letters += kLetters[byte % kLetters.size()];
    return letters;
}

/// A name that begins with a dot is left out of a folder's listing, and one that ends in random letters has no
/// extension that a reader of the folder looks for. It shows the file's name, in characters that no shell, script or
/// message takes for anything else.
fs::path DraftPath(const fs::path& iFile) {
    constexpr std::size_t kLongestName = 255;
    std::string name = iFile.filename().string();
    name.resize(std::min(name.size(), kLongestName - kRandomLetters - 2));
    const auto isPlain = [](char iByte) {
        return (iByte >= 'a' && iByte <= 'z') || (iByte >= 'A' && iByte <= 'Z') || (iByte >= '0' && iByte <= '9') ||
               iByte == '.' || iByte == '-';
    };
    std::ranges::replace_if(name, std::not_fn(isPlain), '_');
    const std::string draft = "." + name + "." + RandomLetters();
    return iFile.has_parent_path() ? iFile.parent_path() / draft : fs::path(draft);
}

/// An open draft, for its owner alone; -1 with errno set when the folder makes none. Whatever stands at a name that
/// is taken, a link among them, is left as it is.
int OpenDraft(const fs::path& iFile, std::string& oDraft) {
    for (int attempt = 0; attempt < kDraftAttempts; ++attempt) {
        oDraft = DraftPath(iFile).string();
        const int file = open(oDraft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

/// Gives the draft the owner of the file that it replaces, and answers whether it has it now: only a user allowed to
/// give files away may.
bool TakeOwner(int iDraft, const struct stat& iReplaced) {
    return iReplaced.st_uid == geteuid() || fchown(iDraft, iReplaced.st_uid, static_cast<gid_t>(-1)) == 0;
}

/// Those who could read or write the replaced file can do so with the new one, and no one else. Only a member of the
/// group may give it a file; anyone else's keeps the group that the system gives it, and so none of the group's
/// rights, which were meant for another. A file system without modes keeps its own.
void TakeGroupAndMode(int iDraft, const struct stat& iReplaced) {
    mode_t mode = iReplaced.st_mode & kPermissions;
    struct stat draft {};
    if (fchown(iDraft, static_cast<uid_t>(-1), iReplaced.st_gid) != 0 &&
        (fstat(iDraft, &draft) != 0 || draft.st_gid != iReplaced.st_gid)) {
        mode &= ~S_IRWXG;
    }
    fchmod(iDraft, mode);
}

/// The new file is read by whoever could read the old one, or for a new file by whoever a plain create would let.
void TakeAccess(int iDraft, const struct stat* iReplaced) {
    if (!iReplaced) {
        fchmod(iDraft, kPlainCreate & ~CreationMask());
        return;
    }
    TakeOwner(iDraft, *iReplaced);
    TakeGroupAndMode(iDraft, *iReplaced);
}

VUXReplacement Discard(const fs::path& iDraft, std::error_code iFailure) {
    unlink(iDraft.c_str());
    return {iFailure, {}};
}

/// The draft's bytes must be on the disk before this.
VUXReplacement Rename(const fs::path& iDraft, const fs::path& iPath) {
    if (rename(iDraft.c_str(), iPath.c_str()) != 0) return Discard(iDraft, LastError());
    return {{}, FlushFolderOf(iPath)};
}

/// As Rename, for a name that was free when the draft was placed: whatever someone put there since then stays, and
/// the draft does not take its place. A file system that cannot rename so renames plainly.
VUXReplacement RenameToFreeName(const fs::path& iDraft, const fs::path& iPath) {
    if (renameat2(AT_FDCWD, iDraft.c_str(), AT_FDCWD, iPath.c_str(), RENAME_NOREPLACE) == 0) {
        return {{}, FlushFolderOf(iPath)};
    }
    if (errno != EINVAL && errno != ENOSYS) return Discard(iDraft, LastError());
    return Rename(iDraft, iPath);
}

/// Fills an open draft, flushes it and gives it the file's place. The draft stays its owner's alone while it is
/// written, and takes the access that the file is to have only once it holds all the new text.
VUXReplacement FillDraft(int iFile, const fs::path& iDraft, const fs::path& iPath, std::string_view iBytes,
                         const std::function<void(int)>& iTakeAccess = {}) {
    std::error_code failure = WriteAll(iFile, iBytes);
    if (!failure && iTakeAccess) iTakeAccess(iFile);
    if (!failure) failure = Flush(iFile);
    failure = Close(iFile, failure);
    return failure ? Discard(iDraft, failure) : Rename(iDraft, iPath);
}

std::error_code WriteAllAt(int iFile, std::string_view iBytes, off_t iOffset) {
    while (!iBytes.empty()) {
        const ssize_t written = pwrite(iFile, iBytes.data(), iBytes.size(), iOffset);
        if (written == 0) return std::make_error_code(std::errc::io_error);
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) {
            iBytes.remove_prefix(written);
            iOffset += written;
        }
    }
    return {};
}

/// How writing a file where it stands fared.
struct InPlace {
    std::error_code failure;
    bool isUntouched = true;  ///< The file holds its old bytes, all of them and nothing more.
};

/// The bytes past the old end go first, and reach the disk, before any old byte is written over: a full disk or a
/// size limit then stops the write while the old text is whole, and the file is cut back to it.
std::error_code MakeRoom(int iFile, off_t iOldSize, std::string_view iBytes) {
    if (std::cmp_less_equal(iBytes.size(), iOldSize)) return {};
    std::error_code failure = WriteAllAt(iFile, iBytes.substr(static_cast<std::size_t>(iOldSize)), iOldSize);
    if (!failure) failure = Flush(iFile);
    if (failure && ftruncate(iFile, iOldSize) != 0) errno = 0;
    return failure;
}

/// A file may have holes, which the disk gives blocks only once they are written: writing the new text over them could
/// run out of room half way through the old text. Their blocks are reserved first, where the file system can; the
/// bytes read the same.
std::error_code ReserveHoles(int iFile, off_t iLength) {
    if (iLength == 0) return {};
    while (fallocate(iFile, 0, 0, iLength) != 0) {
        if (errno == EOPNOTSUPP || errno == ENOSYS) return {};
        if (errno != EINTR) return LastError();
    }
    return {};
}

InPlace WriteOver(int iFile, std::string_view iBytes) {
    struct stat status {};
    if (fstat(iFile, &status) != 0) return {LastError()};
    // Only a regular file can have its room made; anything else in its place since is no file of the user's.
    if (!S_ISREG(status.st_mode)) return {std::make_error_code(std::errc::invalid_argument)};
    // The process may not write past its size limit, even over bytes that the file already has.
    if (rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && iBytes.size() > limit.rlim_cur) {
        return {std::make_error_code(std::errc::file_too_large)};
    }
    const off_t overlap = std::min(static_cast<off_t>(iBytes.size()), status.st_size);
    if (const std::error_code failure = ReserveHoles(iFile, overlap)) return {failure};
    if (const std::error_code failure = MakeRoom(iFile, status.st_size, iBytes)) return {failure};

    InPlace written{{}, false};
    written.failure = WriteAllAt(iFile, iBytes.substr(0, static_cast<std::size_t>(overlap)), 0);
    if (!written.failure && std::cmp_less(iBytes.size(), status.st_size) &&
        ftruncate(iFile, static_cast<off_t>(iBytes.size())) != 0) {
        written.failure = LastError();
    }
    if (!written.failure) written.failure = Flush(iFile);
    return written;
}

/// For a file that no draft can take the place of. A link put in its place since is not followed, and a pipe does not
/// keep the caller waiting.
InPlace WriteInPlace(const fs::path& iFile, std::string_view iBytes) {
    const int file = open(iFile.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return {LastError()};
    InPlace written = WriteOver(file, iBytes);
    written.failure = Close(file, written.failure);
    return written;
}

HRESULT ReportInPlace(const fs::path& iFile, const InPlace& iWritten) {
    if (!iWritten.failure) return S_OK;
    const std::string file = VUXEscapeControls(iFile.string());
    const std::string reason = iWritten.failure.message();
    if (iWritten.isUntouched) {
        std::fprintf(stderr, "The file %s keeps its earlier text: %s\n", file.c_str(), reason.c_str());
    } else {
        std::fprintf(stderr, "The file %s may not hold its new text whole: %s\n", file.c_str(), reason.c_str());
    }
    return E_FAIL;
}

/// In a sticky folder that others may write, anyone may have put a file at a name the user is to write, or a second
/// name of one of the user's own files. The system guards such folders so where it is asked to.
bool IsSharedSticky(const fs::path& iFile, struct stat& oFolder) {
    const fs::path folder = iFile.has_parent_path() ? iFile.parent_path() : fs::path(".");
    return stat(folder.c_str(), &oFolder) == 0 && (oFolder.st_mode & S_ISVTX) &&
           (oFolder.st_mode & (S_IWGRP | S_IWOTH));
}

bool IsFolderRefusal(int iError) { return iError == EACCES || iError == EPERM; }

}  // namespace

fs::path VUXNativePath(const VUXUnicodeString& iPath) {
    std::string path = iPath.Bytes();
    std::ranges::replace(path, '\\', '/');
    return path;
}

VUXUnicodeString VUXMakePath(const VUXUnicodeString& iDirectory, const VUXUnicodeString& iName) {
    const std::string& directory = iDirectory.Bytes();
    const bool needsSeparator = !directory.empty() && !directory.ends_with('/') && !directory.ends_with('\\');
    return iDirectory + (needsSeparator ? "/" : "") + iName;
}

VUXPathParts VUXSplitPath(const VUXUnicodeString& iPath) {
    const std::string& path = iPath.Bytes();
    const std::size_t separator = path.find_last_of("/\\");
    if (separator == std::string::npos) return {{}, iPath};
    return {path.substr(0, std::max<std::size_t>(separator, 1)), path.substr(separator + 1)};
}

std::optional<VUXUnicodeString> VUXGetRealPath(const VUXUnicodeString& iPath) {
    if (iPath.IsEmpty()) return std::nullopt;
    std::error_code error;
    const fs::path absolute = fs::absolute(VUXNativePath(iPath), error);
    const fs::path real = error ? absolute : fs::weakly_canonical(absolute, error);
    if (error) return std::nullopt;
    return real.string();
}

std::optional<fs::path> VUXFinalFile(fs::path iPath) {
    for (int link = 0; link <= kMaxLinks; ++link) {
        struct stat status {};
        if (lstat(iPath.c_str(), &status) != 0) return errno == ENOENT ? std::optional(iPath) : std::nullopt;
        if (!S_ISLNK(status.st_mode)) return iPath;
        if (!VUXIsTrustedName(iPath)) {
            errno = EACCES;
            return std::nullopt;
        }
        std::error_code error;
        const fs::path target = fs::read_symlink(iPath, error);
        if (error) {
            errno = error.value();
            return std::nullopt;
        }
        iPath = target.is_absolute() ? target : iPath.parent_path() / target;
    }
    errno = ELOOP;
    return std::nullopt;
}

std::optional<VUXUnicodeString> VUXFindPath(const VUXUnicodeString& iName, const VUXUnicodeString& iDirectories) {
    const std::string& list = iDirectories.Bytes();
    for (std::size_t first = 0, last = 0; first < list.size(); first = last + 1) {
        last = std::min(list.find_first_of(";:", first), list.size());
        const VUXUnicodeString path = VUXMakePath(list.substr(first, last - first), iName);
        if (last > first && VUXFileExists(path)) return VUXNativePath(path).string();
    }
    return std::nullopt;
}

namespace {

VUXUnicodeString TemporaryFolderName() {
    const char* variable = VUXGetEnv("TMPDIR");
    std::string shared = variable && *variable ? variable : "/tmp";
    while (shared.size() > 1 && shared.ends_with('/')) shared.pop_back();
    return VUXMakePath(shared, "vuxprt-" + std::to_string(geteuid()));
}

}  // namespace

VUXUnicodeString VUXMMCFile::GetTmpDirectory() {
    const VUXUnicodeString directory = TemporaryFolderName();
    // What stands there already, made by anyone, stays as it is; GetPrivateTmpDirectory judges it. Nor is it made at
    // the end of a link that another user put on the way, in a folder of their choosing.
    const fs::path path = VUXNativePath(directory);
    if (VUXTrustedRealPath(path.parent_path())) mkdir(path.c_str(), S_IRWXU);
    return directory;
}

std::optional<VUXUnicodeString> VUXMMCFile::GetPrivateTmpDirectory(std::string* oReason) {
    const VUXUnicodeString directory = GetTmpDirectory();
    const auto refuse = [&](std::string iReason) {
        if (oReason) *oReason = std::move(iReason);
        return std::nullopt;
    };
    // The folders that lead to it are followed as an output's are.
    if (!VUXTrustedRealPath(VUXNativePath(directory).parent_path())) return refuse(std::strerror(errno));
    struct stat status {};
    if (lstat(VUXNativePath(directory).c_str(), &status) != 0) return refuse(std::strerror(errno));
    if (S_ISLNK(status.st_mode)) return refuse("it is a link");
    if (!S_ISDIR(status.st_mode)) return refuse("it is not a folder");
    if (status.st_uid != geteuid()) return refuse("it is another user's");
    if (status.st_mode & (S_IRWXG | S_IRWXO)) return refuse("others may enter it");
    return directory;
}

bool VUXFileExists(const VUXUnicodeString& iPath) { return access(VUXNativePath(iPath).c_str(), F_OK) == 0; }

bool VUXIsDirectory(const VUXUnicodeString& iPath) {
    std::error_code ignored;
    return fs::is_directory(VUXNativePath(iPath), ignored);
}

bool VUXIsWritable(const VUXUnicodeString& iPath) { return access(VUXNativePath(iPath).c_str(), W_OK) == 0; }

bool VUXReadsAsFile(const VUXUnicodeString& iPath) {
    std::error_code ignored;
    const fs::file_status status = fs::status(VUXNativePath(iPath), ignored);
    return fs::is_regular_file(status) || fs::is_character_file(status) || fs::is_fifo(status);
}

VUXListValVUXUnicodeString VUXListFiles(const VUXUnicodeString& iDirectory) {
    VUXListValVUXUnicodeString names;
    std::error_code error;
    for (fs::directory_iterator entry(VUXNativePath(iDirectory), error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) names.Append(entry->path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> VUXReadFile(const VUXUnicodeString& iPath) {
    const fs::path path = VUXNativePath(iPath);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

HRESULT VUXWriteFile(const VUXUnicodeString& iPath, std::string_view iBytes, VUXWriteMode iMode) {
    const int file = OpenForWriting(VUXNativePath(iPath), iMode);
    if (file < 0) return E_FAIL;
    const bool written = !WriteAll(file, iBytes);
    if (close(file) == 0 && written) return S_OK;
    if (iMode == VUXWriteMode::Exclusive) VUXDeleteFile(iPath);
    return E_FAIL;
}

VUXDraft VUXMakeDraft(const VUXUnicodeString& iPath) {
    std::string draft;
    const int file = OpenDraft(VUXNativePath(iPath), draft);
    if (file < 0) return {{}, LastError()};
    close(file);
    return {draft, {}};
}

VUXDraft VUXMakeDraftFolder(const VUXUnicodeString& iPath) {
    const fs::path path = VUXNativePath(iPath);
    for (int attempt = 0; attempt < kDraftAttempts; ++attempt) {
        const fs::path folder = DraftPath(path);
        if (mkdir(folder.c_str(), S_IRWXU) == 0) {
            // The mask may have taken the owner's own rights away. A folder whose files take its group passes that on
            // to this one, so that a file made in it takes the group that a plain create beside iPath gives.
            struct stat made {};
            const mode_t group = stat(folder.c_str(), &made) == 0 ? made.st_mode & S_ISGID : 0;
            if (chmod(folder.c_str(), S_IRWXU | group) == 0) return {folder.string(), {}};
            const std::error_code failure = LastError();
            rmdir(folder.c_str());
            return {{}, failure};
        }
        if (errno != EEXIST) break;
    }
    return {{}, LastError()};
}

VUXReplacement VUXReplaceFile(const VUXUnicodeString& iPath, std::string_view iBytes) {
    const fs::path path = VUXNativePath(iPath);
    std::string draft;
    const int file = OpenDraft(path, draft);
    if (file < 0) return {LastError(), {}};
    return FillDraft(file, draft, path, iBytes);
}

HRESULT VUXStoreFile(const VUXUnicodeString& iPath, std::string_view iBytes) {
    const std::optional<fs::path> file = VUXFinalFile(VUXNativePath(iPath));
    if (!file) return E_FAIL;
    struct stat status {};
    const bool exists = stat(file->c_str(), &status) == 0;
    if (!exists && errno != ENOENT) return E_FAIL;

    struct stat folder {};
    const bool isShared = IsSharedSticky(*file, folder);
    if (exists && isShared && status.st_uid != geteuid() && status.st_uid != folder.st_uid) {
        std::fprintf(stderr, "The file %s is not written: it is another user's, in a folder that others may write\n",
                     VUXEscapeControls(file->string()).c_str());
        return E_FAIL;
    }
    if (exists && !S_ISREG(status.st_mode)) return VUXWriteFile(file->string(), iBytes);
    if (exists && !VUXIsWritable(file->string())) return E_FAIL;
    // Every name of the file is to keep the new text; in a shared folder, a second name may be anyone's doing.
    if (exists && status.st_nlink > 1 && !isShared) return ReportInPlace(*file, WriteInPlace(*file, iBytes));

    std::string draft;
    const int made = OpenDraft(*file, draft);
    if (made < 0) {
        if (!exists || !IsFolderRefusal(errno)) return E_FAIL;
        // There, only a draft could leave the user's file under its other names as it is.
        if (isShared && status.st_nlink > 1) {
            std::fprintf(stderr, "The file %s is not written: it has another name, in a folder that others may write\n",
                         VUXEscapeControls(file->string()).c_str());
            return E_FAIL;
        }
        return ReportInPlace(*file, WriteInPlace(*file, iBytes));
    }
    if (exists && !TakeOwner(made, status)) {
        close(made);
        unlink(draft.c_str());
        return ReportInPlace(*file, WriteInPlace(*file, iBytes));
    }
    const auto takeAccess = [&](int iDraft) {
        if (exists) {
            TakeGroupAndMode(iDraft, status);
        } else {
            TakeAccess(iDraft, nullptr);
        }
    };
    return FillDraft(made, draft, *file, iBytes, takeAccess).failure ? E_FAIL : S_OK;
}

VUXReplacement VUXPlaceDraft(const VUXUnicodeString& iDraft, const VUXUnicodeString& iPath) {
    const fs::path draft = VUXNativePath(iDraft);
    const fs::path path = VUXNativePath(iPath);
    // The system flushes a file's bytes through any descriptor of it, and a draft made read-only still opens so. A
    // pipe in the draft's place must not keep the caller waiting.
    const int file = open(draft.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) return {LastError(), {}};
    // Whatever else stands at the draft's name was put there by someone else, and stays.
    struct stat status {};
    if (fstat(file, &status) != 0) return {Close(file, LastError()), {}};
    if (!S_ISREG(status.st_mode) || status.st_uid != geteuid()) {
        return {Close(file, std::make_error_code(std::errc::operation_not_permitted)), {}};
    }
    // In a shared folder, what another user put at the name since the job began is not replaced, nor does the output
    // take its owner or its access.
    struct stat replaced {};
    const bool replaces = lstat(path.c_str(), &replaced) == 0;
    if (replaces && !VUXIsTrustedName(path)) {
        return Discard(draft, Close(file, std::make_error_code(std::errc::permission_denied)));
    }
    TakeAccess(file, replaces && S_ISREG(replaced.st_mode) ? &replaced : nullptr);
    const std::error_code failure = Close(file, Flush(file));
    if (failure) return Discard(draft, failure);
    return replaces ? Rename(draft, path) : RenameToFreeName(draft, path);
}

VUXFolderMaking VUXCreateFolders(const VUXUnicodeString& iFolder) {
    fs::path folder = VUXNativePath(iFolder);
    while (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
    // From the folder up to the first that is there; mkdir explains an odd one above.
    std::vector<fs::path> missing;
    struct stat status {};
    for (; !folder.empty() && stat(folder.c_str(), &status) != 0; folder = folder.parent_path()) {
        if (errno != ENOENT) return {LastError(), {}};
        missing.push_back(folder);
    }
    if (missing.empty() && !folder.empty() && !S_ISDIR(status.st_mode)) {
        return {std::make_error_code(std::errc::not_a_directory), {}};
    }

    VUXFolderMaking making;
    for (const fs::path& made : std::views::reverse(missing)) {
        // Another process may have just made it, and not yet flushed it.
        if (mkdir(made.c_str(), 0777) != 0) {
            const std::error_code failure = LastError();
            if (failure != std::errc::file_exists || !fs::is_directory(made)) return {failure, {}};
        }
        if (const std::error_code unflushed = FlushFolderOf(made); unflushed && !making.unflushedFolder) {
            making.unflushedFolder = unflushed;
        }
    }
    return making;
}

HRESULT VUXDeleteFile(const VUXUnicodeString& iPath) {
    const fs::path given = VUXNativePath(iPath);
    // The folders on the way are followed as an output's are: a link that another user put there would make the name
    // one in a folder of their choice, and this user's file there would go.
    const std::optional<fs::path> folder =
        given.has_filename() ? VUXTrustedRealPath(given.has_parent_path() ? given.parent_path() : fs::path("."))
                             : std::nullopt;
    if (!folder) return E_FAIL;
    const fs::path path = *folder / given.filename();
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::is_regular_file(status) && !fs::is_symlink(status)) return E_FAIL;
    // Another user's name in a shared folder is theirs, even where the system would let this user remove it.
    return VUXIsTrustedName(path) && fs::remove(path, error) ? S_OK : E_FAIL;
}

std::optional<VUXUnicodeString> VUXCreateTemporaryFile(std::string_view iPrefix, std::string_view iSuffix) {
    const std::optional<VUXUnicodeString> directory = VUXMMCFile::GetPrivateTmpDirectory();
    if (!directory) return std::nullopt;
    const std::string name = std::string(iPrefix).append("XXXXXX").append(iSuffix);
    std::string path = VUXNativePath(VUXMakePath(*directory, name));
    const int file = mkostemps(path.data(), static_cast<int>(iSuffix.size()), O_CLOEXEC);
    if (file < 0) return std::nullopt;
    close(file);
    return path;
}

// Outputs in folders that others share.

namespace {

fs::path FolderOf(const fs::path& iPath) { return iPath.has_parent_path() ? iPath.parent_path() : fs::path("."); }

/// A sticky folder that others than its owner may write, as /tmp: each may remove only their own names there, but may
/// make any name that is free.
bool IsShared(const struct stat& iFolder) {
    return S_ISDIR(iFolder.st_mode) && (iFolder.st_mode & S_ISVTX) && (iFolder.st_mode & (S_IWGRP | S_IWOTH));
}

bool IsTrusted(const struct stat& iName, const struct stat& iFolder) {
    return !IsShared(iFolder) || iName.st_uid == geteuid() || iName.st_uid == iFolder.st_uid;
}

std::error_code Refusal() { return std::make_error_code(std::errc::permission_denied); }

/// The path of a file in the temporary folder, taken either as it reads or after its links, is made only once that
/// folder is private.
bool IsInTemporaryFolder(const fs::path& iPath, const fs::path& iResolved) {
    std::error_code ignored;
    const fs::path folder = VUXNativePath(TemporaryFolderName());
    if (FolderOf(fs::absolute(iPath, ignored).lexically_normal()) == fs::absolute(folder, ignored).lexically_normal()) {
        return true;
    }
    const std::optional<fs::path> resolvedFolder = VUXTrustedRealPath(folder);
    return resolvedFolder && FolderOf(iResolved) == *resolvedFolder;
}

struct OutputPlace {
    fs::path path;  ///< Free of links.
    struct stat folder {};
    bool isTemporary = false;
    std::error_code failure;
};

OutputPlace FindOutputPlace(const VUXUnicodeString& iPath) {
    OutputPlace place;
    const fs::path path = VUXNativePath(iPath);
    const std::optional<fs::path> resolved = iPath.IsEmpty() ? std::nullopt : VUXTrustedRealPath(path);
    if (!resolved) {
        place.failure = iPath.IsEmpty() ? std::make_error_code(std::errc::no_such_file_or_directory) : LastError();
        return place;
    }
    place.path = *resolved;
    if (stat(FolderOf(place.path).c_str(), &place.folder) != 0) place.failure = LastError();
    place.isTemporary = IsInTemporaryFolder(path, place.path);
    if (!place.failure && place.isTemporary && !VUXMMCFile::GetPrivateTmpDirectory()) place.failure = Refusal();
    return place;
}

/// Why a name that stands at the output's place may not be written through.
std::error_code JudgeExisting(const struct stat& iName, const OutputPlace& iPlace) {
    // A link here appeared after the path was followed.
    if (S_ISLNK(iName.st_mode)) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    if (S_ISDIR(iName.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (!IsTrusted(iName, iPlace.folder)) return Refusal();
    // Nothing but the user's own files belongs in the user's own folder.
    if (iPlace.isTemporary && iName.st_uid != geteuid()) return Refusal();
    return {};
}

/// Where the system says that the open file is; nothing where it cannot say.
std::optional<fs::path> OpenedPath(int iFile) {
    std::error_code error;
    fs::path opened = fs::read_symlink("/proc/self/fd/" + std::to_string(iFile), error);
    return error ? std::nullopt : std::optional(std::move(opened));
}

/// Only the last part of the path was opened without following a link: a folder on the way that became a link since
/// the path was followed would have led elsewhere.
bool IsWhereFollowed(int iFile, const fs::path& iPath) {
    const std::optional<fs::path> opened = OpenedPath(iFile);
    return !opened || *opened == iPath;
}

/// One try at opening the output: its file, or why it is refused, or neither when the name is free or changed meanwhile
/// and another try is due.
struct OpenAttempt {
    int file = -1;
    std::error_code failure;
};

/// Takes a free name exclusively, which no link or file that appears at it meanwhile can take over.
OpenAttempt CreateFreeName(const OutputPlace& iPlace, int iWriting, mode_t iMode) {
    const int file = open(iPlace.path.c_str(), iWriting | O_CREAT | O_EXCL | O_NOFOLLOW, iMode);
    if (file < 0) return {-1, errno == EEXIST ? std::error_code() : LastError()};
    if (IsWhereFollowed(file, iPlace.path)) return {file, {}};
    // Made where another user led it: it goes again, with nothing in it.
    if (const std::optional<fs::path> made = OpenedPath(file)) unlink(made->c_str());
    close(file);
    return {-1, Refusal()};
}

/// Opens what stands at the name, once it is judged fit to be written through; a regular file is then emptied when
/// iEmpties says so.
OpenAttempt OpenStandingName(const OutputPlace& iPlace, int iWriting, bool iEmpties) {
    // Looked at without opening it as such, which a pipe would wait for.
    const int name = open(iPlace.path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (name < 0) return {-1, errno == ENOENT ? std::error_code() : LastError()};
    struct stat seen {};
    fstat(name, &seen);
    close(name);
    if (const std::error_code refusal = JudgeExisting(seen, iPlace)) return {-1, refusal};

    // Only the user's own pipe may keep the job waiting for a reader.
    const bool mustNotWait = S_ISFIFO(seen.st_mode) && seen.st_uid != geteuid();
    const int file = open(iPlace.path.c_str(), iWriting | O_NOFOLLOW | (mustNotWait ? O_NONBLOCK : 0));
    if (file < 0) return {-1, LastError()};
    struct stat status {};
    if (fstat(file, &status) != 0 || status.st_dev != seen.st_dev || status.st_ino != seen.st_ino) {
        close(file);
        return {};
    }
    if (!IsWhereFollowed(file, iPlace.path)) {
        close(file);
        return {-1, Refusal()};
    }
    if (mustNotWait) fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
    if (S_ISREG(status.st_mode) && iEmpties && ftruncate(file, 0) != 0) {
        const std::error_code failure = LastError();
        close(file);
        return {-1, failure};
    }
    return {file, {}};
}

}  // namespace

bool VUXIsTrustedName(const fs::path& iPath) {
    struct stat name {};
    struct stat folder {};
    if (lstat(iPath.c_str(), &name) != 0 || stat(FolderOf(iPath).c_str(), &folder) != 0) return true;
    return IsTrusted(name, folder);
}

std::optional<fs::path> VUXTrustedRealPath(const fs::path& iPath) {
    std::error_code error;
    const fs::path absolute = fs::absolute(iPath, error);
    if (error) {
        errno = error.value();
        return std::nullopt;
    }
    // The parts still to walk, the next one last.
    const fs::path relative = absolute.relative_path();
    std::vector<fs::path> parts(relative.begin(), relative.end());
    std::ranges::reverse(parts);
    fs::path walked = absolute.root_path();
    bool isMissing = false;
    int links = 0;
    while (!parts.empty()) {
        const fs::path part = std::move(parts.back());
        parts.pop_back();
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            walked = walked.parent_path();
            continue;
        }
        const fs::path next = walked / part;
        struct stat status {};
        if (isMissing || lstat(next.c_str(), &status) != 0) {
            if (!isMissing && errno != ENOENT) return std::nullopt;
            // The rest is read as it stands, since nothing there can be a link yet.
            isMissing = true;
            walked = next;
            continue;
        }
        if (!S_ISLNK(status.st_mode)) {
            walked = next;
            continue;
        }
        if (++links > kMaxLinks) {
            errno = ELOOP;
            return std::nullopt;
        }
        if (!VUXIsTrustedName(next)) {
            errno = EACCES;
            return std::nullopt;
        }
        const fs::path target = fs::read_symlink(next, error);
        if (error) {
            errno = error.value();
            return std::nullopt;
        }
        for (auto step = target.end(); step != target.begin();) parts.push_back(*--step);
        if (target.is_absolute()) walked = target.root_path();
    }
    return walked;
}

VUXOpenedOutput::VUXOpenedOutput(VUXOpenedOutput&& ioOther) noexcept { *this = std::move(ioOther); }

VUXOpenedOutput& VUXOpenedOutput::operator=(VUXOpenedOutput&& ioOther) noexcept {
    if (this == &ioOther) return *this;
    Close();
    _file = std::exchange(ioOther._file, -1);
    _path = std::move(ioOther._path);
    _failure = ioOther._failure;
    _device = ioOther._device;
    _node = ioOther._node;
    _isRegular = ioOther._isRegular;
    return *this;
}

VUXOpenedOutput::~VUXOpenedOutput() { Close(); }

void VUXOpenedOutput::Close() {
    if (_file >= 0) close(std::exchange(_file, -1));
}

fs::path VUXOpenedOutput::OpenedName() const {
    const fs::path opened = "/proc/self/fd/" + std::to_string(_file);
    std::error_code ignored;
    return _file >= 0 && fs::exists(fs::symlink_status(opened, ignored)) ? opened : _path;
}

std::error_code VUXOpenedOutput::Write(std::string_view iBytes) {
    return _file >= 0 ? WriteAll(_file, iBytes) : std::make_error_code(std::errc::bad_file_descriptor);
}

int VUXOpenedOutput::Release() { return std::exchange(_file, -1); }

void VUXOpenedOutput::Remove() {
    Close();
    struct stat status {};
    if (!_isRegular || lstat(_path.c_str(), &status) != 0) return;
    if (static_cast<std::uint64_t>(status.st_dev) == _device && static_cast<std::uint64_t>(status.st_ino) == _node) {
        unlink(_path.c_str());
    }
}

VUXOpenedOutput VUXOpenOutput(const VUXUnicodeString& iPath, VUXOutputStart iStart, VUXOutputAccess iAccess) {
    const OutputPlace place = FindOutputPlace(iPath);
    if (place.failure) return VUXOpenedOutput(place.failure);
    const mode_t mode = iAccess == VUXOutputAccess::Owner || place.isTemporary ? S_IRUSR | S_IWUSR : kPlainCreate;
    const int writing = O_WRONLY | O_NOCTTY | O_CLOEXEC | (iStart == VUXOutputStart::Append ? O_APPEND : 0);

    VUXOpenedOutput output;
    output._path = place.path;
    const auto opened = [&](int iFile) {
        struct stat status {};
        fstat(iFile, &status);
        output._file = iFile;
        output._device = status.st_dev;
        output._node = status.st_ino;
        output._isRegular = S_ISREG(status.st_mode);
        return std::move(output);
    };
    // A name that keeps changing between the look and the opening is someone's doing, not the system's.
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (iStart == VUXOutputStart::Fresh || attempt > 0) {
            const OpenAttempt made = CreateFreeName(place, writing, mode);
            if (made.file >= 0) return opened(made.file);
            if (made.failure) return VUXOpenedOutput(made.failure);
        }
        const OpenAttempt standing = OpenStandingName(place, writing, iStart != VUXOutputStart::Append);
        if (standing.file >= 0) return opened(standing.file);
        if (standing.failure) return VUXOpenedOutput(standing.failure);
    }
    return VUXOpenedOutput(std::make_error_code(std::errc::resource_unavailable_try_again));
}

std::error_code VUXCheckOutput(const VUXUnicodeString& iPath) {
    const OutputPlace place = FindOutputPlace(iPath);
    if (place.failure) return place.failure;
    struct stat status {};
    if (lstat(place.path.c_str(), &status) != 0) return errno == ENOENT ? std::error_code() : LastError();
    return JudgeExisting(status, place);
}
