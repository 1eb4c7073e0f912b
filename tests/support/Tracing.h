#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

/// strace shows what a process asks of the system, which is how a test sees what reaches the disk; it can also make
/// the system refuse a call, as a full or failing disk would.
namespace vuxtest {

/// True when strace can trace a process here and tamper with its calls.
bool CanTrace();

/// The words that start strace with what every traced test program needs: the leak checker of a sanitized build
/// cannot run under a tracer, so it is switched off, and a library may be loaded before the sanitizer's.
std::vector<std::string> Tracer();
/// The same, as the start of a shell command.
std::string TracerCommand();

/// Tracer options that make the traced program draw only zeros for its random bytes, so that the names of its drafts
/// are known beforehand and the tracer can make calls on them fail.
std::vector<std::string> PinnedDraftNames();
/// The name that a draft for iFile takes then.
std::string PinnedDraft(const std::filesystem::path& iFile);

/// Whether a trace written by `strace -f -y -e trace=write,fsync,fdatasync,/^rename` shows iFile replaced so that a
/// crash at any moment leaves the old file or the new one whole: a draft written, flushed after its last write, renamed
/// over iFile (as the process names it, from the test's own folder), and then the folder flushed (its real path).
testing::AssertionResult IsReplacedDurably(const std::filesystem::path& iTrace, const std::string& iFile,
                                           const std::filesystem::path& iFolder);

/// Whether a trace written by `strace -f -y -e trace=mkdir,fsync,fdatasync` shows iFolder made (as the process names
/// it) and then iHolder, the real path of the folder that holds it, flushed, so that a crash keeps iFolder.
testing::AssertionResult IsMadeDurably(const std::filesystem::path& iTrace, const std::string& iFolder,
                                       const std::filesystem::path& iHolder);

}  // namespace vuxtest
