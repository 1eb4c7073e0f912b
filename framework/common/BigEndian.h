#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vuxprt {

/// Reads big-endian data without ever leaving it. A read that does not fit gives zero or nothing and fails the reader
/// for good, so a parser asks Ok() once, before it relies on what it read.
class BigEndianReader {
public:
    explicit BigEndianReader(std::string_view iData, std::uint64_t iPosition = 0) : _data(iData) { Skip(iPosition); }

    bool Ok() const { return _ok; }
    void Fail() { _ok = false; }
    bool AtEnd() const { return !_ok || _position == _data.size(); }
    std::size_t Position() const { return _position; }

    std::string_view ReadBytes(std::uint64_t iCount) {
        if (iCount > _data.size() - _position) Fail();
        if (!_ok) return {};
        _position += iCount;
        return _data.substr(_position - iCount, iCount);
    }
    void Skip(std::uint64_t iCount) { ReadBytes(iCount); }
    /// What was read from iStart, an earlier position, up to here.
    std::string_view Since(std::size_t iStart) const { return _data.substr(iStart, _position - iStart); }

    /// A number of one to four bytes.
    std::uint32_t ReadUnsigned(int iSize) {
        std::uint32_t value = 0;
        for (const unsigned char byte : ReadBytes(iSize)) value = value << 8 | byte;
        return value;
    }
    std::uint8_t ReadUCHAR() { return static_cast<std::uint8_t>(ReadUnsigned(1)); }
    std::uint16_t ReadUSHORT() { return static_cast<std::uint16_t>(ReadUnsigned(2)); }
    std::int16_t ReadSHORT() { return static_cast<std::int16_t>(ReadUnsigned(2)); }
    std::uint32_t ReadULONG() { return ReadUnsigned(4); }

private:
    std::string_view _data;
    std::size_t _position = 0;
    bool _ok = true;
};

/// Appends the low iSize bytes of a number, the most significant first.
inline void AppendBigEndian(std::string& ioBytes, std::uint64_t iValue, int iSize) {
    for (int shift = 8 * (iSize - 1); shift >= 0; shift -= 8) ioBytes.push_back(static_cast<char>(iValue >> shift));
}

}  // namespace vuxprt
