#pragma once

#include <string_view>

/// A named diagnostic channel. One that is off by default is on while an environment variable of its name is set.
class VUXTrace {
public:
    /// The texts must outlive the trace. The only output is "STDERR"; nothing is buffered.
    constexpr VUXTrace(const char* iName, const char* /*iDescription*/ = nullptr, const char* /*iOutput*/ = "STDERR",
                       bool iOnByDefault = false, int /*iBufferSize*/ = 1024)
        : _name(iName), _onByDefault(iOnByDefault) {}

    const char* GetName() const { return _name; }
    bool IsActive() const;
    /// Writes the text as it stands, when the trace is active.
    void TraPrint(std::string_view iText) const;

private:
    const char* _name;
    bool _onByDefault;
};
