/*
 * Sends failed checks to one shared handler, or to stderr while none is set. The three entry
 * points differ only in the problem they name, and return to their caller once the report is made.
 */
#include "host/kernel/VUXChecks.h"

#include <cstdio>

#include "host/kernel/VUXImmortal.h"
#include "host/kernel/VUXString.h"

namespace {

struct Checks {
    std::function<void(const VUXCheckReport&)> handler;
};

// A null pointer check on "p" at a.cpp:12 without a message prints "a.cpp:12: null pointer: p".
// The handler is not given iProblem.
void Report(const char* iProblem, const char* iExpression, const char* iFile, int iLine, const char* iMessage) {
    const auto text = [](const char* iText) { return iText ? iText : ""; };
    if (const auto& handler = VUXImmortal<Checks>().handler) {
        return handler({text(iExpression), text(iFile), iLine, text(iMessage)});
    }
    std::fprintf(stderr, "%s:%d: %s: %s%s%s\n", text(iFile), iLine, iProblem, text(iExpression), iMessage ? ": " : "",
                 VUXEscapeControls(text(iMessage)).c_str());
}

}  // namespace

void Check_Pointer_Failed__(const char* iExpression, const char* iFile, int iLine, const char* iMessage) {
    Report("null pointer", iExpression, iFile, iLine, iMessage);
}

void Check_TRUE_Failed__(const char* iExpression, const char* iFile, int iLine, const char* iMessage) {
    Report("check failed", iExpression, iFile, iLine, iMessage);
}

void CheckFailure__(const char* iExpression, const char* iFile, int iLine, const char* iMessage) {
    Report("failure", iExpression, iFile, iLine, iMessage);
}

// Replaces the handler for all later reports; an empty function brings back the output to stderr.
void VUXSetCheckHandler(std::function<void(const VUXCheckReport&)> iHandler) {
    VUXImmortal<Checks>().handler = std::move(iHandler);
}
