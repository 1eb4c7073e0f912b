#pragma once

#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXRef.h"

// Private to this folder.

namespace vuxhost {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

/// Bytes in nested frames, each of which starts with its length. No read leaves the innermost open frame.
class MarshalStream {
public:
    explicit MarshalStream(std::string_view iBytes = {});
    MarshalStream(const MarshalStream&) = delete;
    MarshalStream& operator=(const MarshalStream&) = delete;
    ~MarshalStream();

    /// Null when no stream of that number is open.
    static MarshalStream* Find(int iNumber);
    int Number() const { return _number; }
    const std::string& Bytes() const { return _bytes; }

    void Write(std::string_view iBytes) { _bytes += iBytes; }
    template <class Value>
    void WriteValue(Value iValue) {
        Write({reinterpret_cast<const char*>(&iValue), sizeof iValue});
    }
    void BeginFrame();
    void EndFrame();

    /// Fewer bytes when the frame has no more.
    std::string_view Read(std::size_t iCount);
    template <class Value>
    std::optional<Value> ReadValue() {
        Value value{};
        if (Read(sizeof value).copy(reinterpret_cast<char*>(&value), sizeof value) < sizeof value) return std::nullopt;
        return value;
    }
    std::string_view ReadRest() { return Read(_bytes.size()); }
    /// False when the frame is cut short; what there is of it is entered all the same.
    bool EnterFrame();
    /// Skips what was not read of the frame.
    void LeaveFrame();

    /// The objects met so far, with their identifiers.
    std::map<const VUXBaseUnknown*, std::int32_t> written;
    std::map<std::int32_t, VUXBaseUnknown*> read;
    /// Keeps alive those that readers made, since a later item may name them again.
    std::vector<VUXRef<VUXBaseUnknown>> created;

private:
    using FrameLength = std::uint32_t;

    std::size_t Left() const { return (_frameEnds.empty() ? _bytes.size() : _frameEnds.back()) - _position; }

    int _number;
    std::string _bytes;
    std::size_t _position = 0;
    std::vector<std::size_t> _frameStarts;  ///< Of the frames being written.
    std::vector<std::size_t> _frameEnds;    ///< Of the frames being read.
};

}  // namespace vuxhost
