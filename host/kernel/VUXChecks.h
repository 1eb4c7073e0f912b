#pragma once

#include <functional>
#include <string>

// A failed precondition is reported on standard error, and the process goes on.

void Check_Pointer_Failed__(const char* iExpression, const char* iFile, int iLine, const char* iMessage = nullptr);
void Check_TRUE_Failed__(const char* iExpression, const char* iFile, int iLine, const char* iMessage = nullptr);
void CheckFailure__(const char* iExpression, const char* iFile, int iLine, const char* iMessage = nullptr);

/// Whether the pointer or handle is set; reports its name when not: `if (!VUX_CHECK_POINTER(_pDrawing)) return;`
#define VUX_CHECK_POINTER(pointer) VUX_CHECK_POINTER_NAMED(pointer, #pointer)

/// The same, under a name other than the expression's.
#define VUX_CHECK_POINTER_NAMED(pointer, name) \
    (static_cast<bool>(pointer) || (Check_Pointer_Failed__(name, __FILE__, __LINE__), false))

/// Whether the condition holds; reports it, with an optional message, when not.
#define VUX_CHECK_TRUE(condition, ...) \
    ((condition) || (Check_TRUE_Failed__(#condition, __FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__), false))

struct VUXCheckReport {
    std::string expression;
    std::string file;
    int line = 0;
    std::string message;
};

/// Sends reports to iHandler instead of standard error; an empty handler undoes that.
void VUXSetCheckHandler(std::function<void(const VUXCheckReport&)> iHandler);
