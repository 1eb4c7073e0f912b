#include "host/kernel/VUXStreamer.h"

#include <bit>

namespace {

constexpr int kBitsPerByte = 8;

template <class Word>
void Append(std::string& ioBytes, Word iWord) {
    for (std::size_t i = 0; i < sizeof iWord; ++i) ioBytes.push_back(static_cast<char>(iWord >> (kBitsPerByte * i)));
}

template <class Word>
Word Take(VUXStreamer& ioStreamer) {
    const std::string_view bytes = ioStreamer.ReadBytes(sizeof(Word));
    Word word = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        word |= Word{static_cast<unsigned char>(bytes[i])} << (kBitsPerByte * i);
    }
    return word;
}

}  // namespace

void VUXStreamer::WriteInt(std::int32_t iValue) { Append(_bytes, std::bit_cast<std::uint32_t>(iValue)); }

void VUXStreamer::WriteFloat(float iValue) { Append(_bytes, std::bit_cast<std::uint32_t>(iValue)); }

void VUXStreamer::WriteDouble(double iValue) { Append(_bytes, std::bit_cast<std::uint64_t>(iValue)); }

std::int32_t VUXStreamer::ReadInt() { return std::bit_cast<std::int32_t>(Take<std::uint32_t>(*this)); }

float VUXStreamer::ReadFloat() { return std::bit_cast<float>(Take<std::uint32_t>(*this)); }

double VUXStreamer::ReadDouble() { return std::bit_cast<double>(Take<std::uint64_t>(*this)); }

std::string_view VUXStreamer::ReadBytes(std::size_t iCount) {
    if (iCount > GetBytesLeft()) Fail();
    if (_failed) return {};
    return std::string_view(_bytes).substr(std::exchange(_position, _position + iCount), iCount);
}
