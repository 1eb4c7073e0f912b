#pragma once

#include <cstdint>
#include <span>

/// Reads numbers from the bytes of a file without ever leaving them. A read that does not fit gives zero and fails the
/// reader for good, so a parser asks Ok() once, before it relies on what it read.
namespace vuxhost {

class ByteReader {
public:
    explicit ByteReader(std::span<const unsigned char> iBytes, bool iIsBigEndian)
        : _bytes(iBytes), _isBigEndian(iIsBigEndian) {}

    bool Ok() const { return _ok; }
    std::uint64_t Position() const { return _position; }

    /// Moves to iPosition, which may be the end but not beyond it.
    void Seek(std::uint64_t iPosition) {
        if (iPosition > _bytes.size()) _ok = false;
        if (_ok) _position = iPosition;
    }

    /// A number of one to eight bytes, in the reader's byte order.
    std::uint64_t ReadUnsigned(int iSize) {
        if (!_ok || static_cast<std::uint64_t>(iSize) > _bytes.size() - _position) {
            _ok = false;
            return 0;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < iSize; ++i) {
            const std::uint64_t byte = _bytes[_position + (_isBigEndian ? i : iSize - 1 - i)];
            value = value << 8 | byte;
        }
        _position += iSize;
        return value;
    }

private:
    std::span<const unsigned char> _bytes;
    std::uint64_t _position = 0;
    bool _isBigEndian;
    bool _ok = true;
};

}  // namespace vuxhost
