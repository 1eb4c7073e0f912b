#include "host/kernel/marshalling/MarshalStream.h"

#include <algorithm>
#include <cstring>

#include "host/kernel/VUXImmortal.h"

namespace vuxhost {
namespace {

std::map<int, MarshalStream*>& OpenStreams() { return VUXImmortal<std::map<int, MarshalStream*>>(); }

}  // namespace

MarshalStream::MarshalStream(std::string_view iBytes)
    : _number(OpenStreams().empty() ? 1 : OpenStreams().rbegin()->first + 1), _bytes(iBytes) {
    OpenStreams()[_number] = this;
}

MarshalStream::~MarshalStream() { OpenStreams().erase(_number); }

MarshalStream* MarshalStream::Find(int iNumber) {
    const auto found = OpenStreams().find(iNumber);
    return found == OpenStreams().end() ? nullptr : found->second;
}

void MarshalStream::BeginFrame() {
    WriteValue(FrameLength{0});
    _frameStarts.push_back(_bytes.size());
}

void MarshalStream::EndFrame() {
    if (_frameStarts.empty()) return;
    const auto length = static_cast<FrameLength>(_bytes.size() - _frameStarts.back());
    std::memcpy(&_bytes[_frameStarts.back() - sizeof length], &length, sizeof length);
    _frameStarts.pop_back();
}

std::string_view MarshalStream::Read(std::size_t iCount) {
    const std::string_view bytes = std::string_view(_bytes).substr(_position, std::min(iCount, Left()));
    _position += bytes.size();
    return bytes;
}

bool MarshalStream::EnterFrame() {
    const std::optional<FrameLength> length = ReadValue<FrameLength>();
    const bool whole = length && *length <= Left();
    _frameEnds.push_back(_position + (whole ? *length : Left()));
    return whole;
}

void MarshalStream::LeaveFrame() {
    if (_frameEnds.empty()) return;
    _position = _frameEnds.back();
    _frameEnds.pop_back();
}

}  // namespace vuxhost
