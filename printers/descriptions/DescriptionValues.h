#pragma once

#include <optional>
#include <string_view>

#include "printers/manager/VUXPrinter.h"

// What the two formats of a description have in common.

namespace vuxprt {

/// Reads millimetres off the front of a text; nothing for what is not a finite number that a float holds.
std::optional<float> ReadLength(std::string_view& ioText);

bool IsUserForm(const VUXPrintForm& iForm);
void MakeUserForm(VUXPrintForm& ioForm, float iWidth, float iHeight);

PrinterMargins DefaultMarginsOf(const VUXPrinter& iPrinter);

/// Gives a description file these bytes, so that a failure or a crash at any moment leaves the earlier description
/// or the new one, whole. A linked description stays linked: the file at the end of the links is replaced, and keeps
/// who may read it. A read-only description is refused. A device or a pipe is written through. False when the bytes
/// are not stored.
bool StoreDescriptionFile(const VUXUnicodeString& iPath, std::string_view iBytes);

/// How to reach one of a printer's four scripts.
struct ScriptAccess {
    const VUXPrinter::Script& (VUXPrinter::*get)() const;
    void (VUXPrinter::*set)(const VUXPrinter::Script&);
    void (VUXPrinter::*setDefault)(const VUXUnicodeString&);  ///< Null for a Unix script.

    /// Keeps what a "rem Default:" line of this script names; ignores other lines.
    void NoteDefault(VUXPrinter& ioPrinter, const VUXUnicodeString& iLine) const;
};

inline constexpr ScriptAccess kUnixExecution = {&VUXPrinter::GetUnixExecutionScript,
                                                &VUXPrinter::SetUnixExecutionScript, nullptr};
inline constexpr ScriptAccess kUnixRuntime = {&VUXPrinter::GetUnixRuntimeScript, &VUXPrinter::SetUnixRuntimeScript,
                                              nullptr};
inline constexpr ScriptAccess kWindowsExecution = {&VUXPrinter::GetWindowsExecutionScript,
                                                   &VUXPrinter::SetWindowsExecutionScript, &VUXPrinter::SetExecDefault};
inline constexpr ScriptAccess kWindowsRuntime = {&VUXPrinter::GetWindowsRuntimeScript,
                                                 &VUXPrinter::SetWindowsRuntimeScript, &VUXPrinter::SetRunTimeDefault};

}  // namespace vuxprt
