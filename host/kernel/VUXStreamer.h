#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

/// The bytes of a host document: writes append to them and reads go through them from the start. Numbers are
/// little-endian, floating-point ones in IEEE form.
///
/// A read that does not fit gives zero or nothing and fails the streamer for good, as do all reads after it.
class VUXStreamer {
public:
    VUXStreamer() = default;
    explicit VUXStreamer(std::string iBytes) : _bytes(std::move(iBytes)) {}

    const std::string& GetBytes() const { return _bytes; }
    std::size_t GetBytesLeft() const { return _failed ? 0 : _bytes.size() - _position; }
    bool HasFailed() const { return _failed; }
    /// For a reader that finds nonsense in what it read.
    void Fail() { _failed = true; }

    void WriteInt(std::int32_t iValue);
    void WriteFloat(float iValue);
    void WriteDouble(double iValue);
    void WriteBytes(std::string_view iBytes) { _bytes += iBytes; }

    std::int32_t ReadInt();
    float ReadFloat();
    double ReadDouble();
    /// The view holds until the next write.
    std::string_view ReadBytes(std::size_t iCount);

private:
    std::string _bytes;
    std::size_t _position = 0;
    bool _failed = false;
};
