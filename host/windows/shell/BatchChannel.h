#pragma once

#include <string>
#include <string_view>

namespace vuxhost {

/// An open file that a command reads or writes.
class BatchChannel {
public:
    static BatchChannel StandardInput();
    static BatchChannel StandardOutput();
    /// An unnamed file in memory, which carries the output of one command of a pipeline to the next.
    static BatchChannel Pipe();
    static BatchChannel ForReading(const std::string& iPath);
    static BatchChannel ForWriting(const std::string& iPath, bool iAppend);

    BatchChannel(BatchChannel&& ioOther) noexcept;
    BatchChannel& operator=(BatchChannel&& ioOther) noexcept;
    ~BatchChannel();

    bool IsOpen() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }

    std::string ReadAll() const;
    void Write(std::string_view iBytes) const;
    void Rewind() const;

private:
    explicit BatchChannel(int iDescriptor) : _descriptor(iDescriptor) {}

    int _descriptor;
};

/// The path that a script means: either separator, and "nul" for the device that swallows everything.
std::string BatchPath(std::string iPath);

}  // namespace vuxhost
