#include "host/kernel/marshalling/VUXMarshal.h"

#include <iostream>
#include <sstream>

#include "host/kernel/VUXString.h"
#include "host/kernel/marshalling/MarshalStream.h"

using vuxhost::MarshalStream;

namespace {

using TagLength = std::uint16_t;

constexpr const char* kSignature = "VUX";
/// Streams are mostly texts, and some must fit a fixed buffer, so that tag is not spelt out.
constexpr TagLength kTextTag = 0xFFFF;

void BeginAggregate(MarshalStream& ioStream, std::string_view iClassName) {
    ioStream.WriteValue(static_cast<TagLength>(iClassName.size()));
    ioStream.Write(iClassName);
    ioStream.BeginFrame();
}

/// Runs iRead inside the next frame, when that is whole, and moves on behind it.
template <class Read>
bool ReadFrame(int iStream, Read iRead) {
    MarshalStream* stream = MarshalStream::Find(iStream);
    if (!stream) return false;
    const bool filled = stream->EnterFrame() && iRead(*stream);
    stream->LeaveFrame();
    return filled;
}

void SkipFrame(int iStream) {
    ReadFrame(iStream, [](MarshalStream&) { return false; });
}

}  // namespace

VUXMarshal::VUXMarshal(char iMachineType) : VUXMarshal({}, iMachineType) { _stream->Write(_header); }

VUXMarshal::VUXMarshal(std::string_view iBytes, char iMachineType)
    : _header(std::string(kSignature) + iMachineType), _stream(std::make_unique<MarshalStream>(iBytes)) {}

VUXMarshal::~VUXMarshal() = default;

int VUXMarshal::GetStream() const { return _stream->Number(); }

bool VUXMarshal::ReadHeader() { return _stream->Read(_header.size()) == _header; }

const std::string& VUXMarshal::GetData() const { return _stream->Bytes(); }

int VUXMakeMarshalIdent(int iStream, int, const char* iClassName, const VUXBaseUnknown* iObject) {
    MarshalStream* stream = MarshalStream::Find(iStream);
    if (!stream || !iClassName || !iObject) return 0;
    const auto [entry, isNew] = stream->written.try_emplace(iObject, stream->written.size() + 1);
    BeginAggregate(*stream, iClassName);
    stream->WriteValue(entry->second);
    if (!isNew) stream->EndFrame();
    return isNew ? entry->second : 0;
}

void VUXMakeMarshalEnd(const char*, const VUXBaseUnknown*, int iStream) {
    if (MarshalStream* stream = MarshalStream::Find(iStream)) stream->EndFrame();
}

void ExportMarshalBuffer(int iStream, const void* iBytes, int iLength) {
    MarshalStream* stream = MarshalStream::Find(iStream);
    if (stream && iLength > 0) stream->Write({static_cast<const char*>(iBytes), static_cast<std::size_t>(iLength)});
}

void VUXMarshalAggregate(int iStream, const VUXUnicodeString* iText, void*) {
    MarshalStream* stream = MarshalStream::Find(iStream);
    if (!stream) return;
    stream->WriteValue(iText ? kTextTag : TagLength{0});
    stream->BeginFrame();
    if (iText) stream->Write(iText->Bytes());
    stream->EndFrame();
}

void VUXMarshalAggregate(int iStream, const char* iClassName, VUXSerialize& iItems) {
    MarshalStream* stream = MarshalStream::Find(iStream);
    if (!stream) return;
    BeginAggregate(*stream, iClassName);
    iItems.Write(iStream);
    stream->EndFrame();
}

std::optional<VUXString> VUXUnmarshalGetClassName(int iStream) {
    MarshalStream* stream = MarshalStream::Find(iStream);
    const std::optional<TagLength> length = stream ? stream->ReadValue<TagLength>() : std::nullopt;
    if (!length) return std::nullopt;
    if (*length == kTextTag) return "VUXUnicodeString";
    const std::string_view name = stream->Read(*length);
    if (name.size() < *length) return std::nullopt;
    if (name.empty()) SkipFrame(iStream);
    return VUXString(name);
}

VUXBaseUnknown* VUXCreateBegin(int iStream, int, VUXBaseUnknown* ioObject, int& oIdentifier) {
    oIdentifier = 0;
    MarshalStream* stream = MarshalStream::Find(iStream);
    if (!stream) return nullptr;
    stream->EnterFrame();
    oIdentifier = stream->ReadValue<std::int32_t>().value_or(0);
    if (oIdentifier == 0) return nullptr;
    if (const auto known = stream->read.find(oIdentifier); known != stream->read.end()) {
        stream->LeaveFrame();
        return known->second;
    }
    if (ioObject) stream->read[oIdentifier] = ioObject;
    return nullptr;
}

void CreateUnmarshalIdent(int iStream, int iIdentifier, VUXBaseUnknown* iObject) {
    MarshalStream* stream = MarshalStream::Find(iStream);
    if (!stream || !iObject) return;
    stream->read[iIdentifier] = iObject;
    stream->created.push_back(VUXRetain(iObject));
}

void VUXMakeUnmarshalEnd(int iStream) {
    if (MarshalStream* stream = MarshalStream::Find(iStream)) stream->LeaveFrame();
}

void ImportMarshalBuffer(int iStream, int iLength, void* oBytes, int& oReadLength) {
    MarshalStream* stream = MarshalStream::Find(iStream);
    const std::string_view bytes = stream && iLength > 0 ? stream->Read(iLength) : std::string_view();
    oReadLength = static_cast<int>(bytes.copy(static_cast<char*>(oBytes), bytes.size()));
}

bool VUXUnmarshalCallAg(int iStream, VUXUnicodeString& oText) {
    return ReadFrame(iStream, [&](MarshalStream& ioStream) {
        oText = VUXUnicodeString(ioStream.ReadRest());
        return true;
    });
}

bool VUXUnmarshalCallAg(int iStream, VUXMarshallableCorba& iClass, VUXMarshalField ioField) {
    VUXBaseUnknown* const* object = std::get_if<VUXBaseUnknown*>(&ioField);
    if (object && *object) return iClass.Unmarshal(iStream, *object, 0) != nullptr;
    SkipFrame(iStream);
    return false;
}

bool VUXUnmarshalCallAg(int iStream, VUXSerialize& ioItems) {
    return ReadFrame(iStream, [&](MarshalStream&) { return ioItems.Read(iStream); });
}

VUXRef<VUXSerialize> VUXUnmarshalCreateAg(int, VUXCreateCorba& iClass, VUXMarshalField ioField, int iFlag) {
    return VUXAdopt(iClass.Create(ioField, iFlag));
}

void VUXSysMshLogUnmarshalError(const char* iItem, const char* iClassName, int iStream, const char* iReason,
                                const char* iTag) {
    // The class name and the tag come from the stream, which anyone may have written.
    std::ostringstream line;
    line << "Cannot unmarshal " << iItem << " of " << iClassName << " from stream " << iStream;
    if (iReason) line << ": " << iReason;
    if (iTag) line << " (" << iTag << ')';
    std::cerr << VUXEscapeControls(line.str()) << '\n';
}
