/*
 * Wraps a file descriptor that is closed with its channel, whether it came from a standard stream,
 * a file or memory. Reading and writing go straight to the descriptor and retry when a signal
 * interrupts them.
 */
#include "host/windows/shell/BatchChannel.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "host/windows/shell/BatchText.h"

namespace vuxhost {
namespace {

constexpr mode_t kNewFileMode = 0666;
constexpr std::size_t kReadBlockBytes = 16384;

// The copy can be closed without closing the process's own stream. It is numbered 3 or higher,
// clear of the standard descriptors.
int Duplicate(int iDescriptor) { return fcntl(iDescriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1); }

}  // namespace

BatchChannel BatchChannel::StandardInput() { return BatchChannel(Duplicate(STDIN_FILENO)); }

BatchChannel BatchChannel::StandardOutput() { return BatchChannel(Duplicate(STDOUT_FILENO)); }

BatchChannel BatchChannel::Pipe() { return BatchChannel(memfd_create("pipe", MFD_CLOEXEC)); }

BatchChannel BatchChannel::ForReading(const std::string& iPath) {
    return BatchChannel(open(BatchPath(iPath).c_str(), O_RDONLY | O_CLOEXEC));
}

BatchChannel BatchChannel::ForWriting(const std::string& iPath, bool iAppend) {
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (iAppend ? O_APPEND : O_TRUNC);
    return BatchChannel(open(BatchPath(iPath).c_str(), flags, kNewFileMode));
}

BatchChannel::BatchChannel(BatchChannel&& ioOther) noexcept : _descriptor(std::exchange(ioOther._descriptor, -1)) {}

BatchChannel& BatchChannel::operator=(BatchChannel&& ioOther) noexcept {
    // The former descriptor passes to ioOther, whose destructor closes it.
    std::swap(_descriptor, ioOther._descriptor);
    return *this;
}

BatchChannel::~BatchChannel() {
    if (IsOpen()) close(_descriptor);
}

std::string BatchChannel::ReadAll() const {
    std::string bytes;
    std::array<char, kReadBlockBytes> block;
    // A count of zero is the end of the file. An error other than an interruption ends the loop
    // with what was read so far, which is nothing for a channel that is not open.
    while (const ssize_t count = read(_descriptor, block.data(), block.size())) {
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
        if (count < 0 && errno != EINTR) break;
    }
    return bytes;
}

void BatchChannel::Write(std::string_view iBytes) const {
    while (!iBytes.empty()) {
        const ssize_t count = write(_descriptor, iBytes.data(), iBytes.size());
        // The system may accept only part of the bytes, so the loop goes on with the rest.
        if (count > 0) iBytes.remove_prefix(static_cast<std::size_t>(count));
        if (count < 0 && errno != EINTR) break;
    }
}

void BatchChannel::Rewind() const { lseek(_descriptor, 0, SEEK_SET); }

std::string BatchPath(std::string iPath) {
    if (LowerCased(iPath) == "nul") return "/dev/null";
    std::ranges::replace(iPath, '\\', '/');
    return iPath;
}

}  // namespace vuxhost
