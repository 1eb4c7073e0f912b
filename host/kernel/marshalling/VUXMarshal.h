#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/kernel/VUXString.h"
#include "host/kernel/marshalling/VUXMarshallableCorba.h"

namespace vuxhost {
class MarshalStream;
}

/// An open marshalling stream, which the functions below know by its number. Objects that pass through it must
/// outlive their part in it, because they are recognised by address.
///
/// Numbers are little-endian whatever the machine type. The layout:
///
///     stream:     "VUX", the machine type (1 byte), aggregates
///     aggregate:  tag, the length of the body (4 bytes), body
///     tag:        the length of the class name (2 bytes), the name; the length 0xFFFF alone is "VUXUnicodeString"
///     body:       of a text, its UTF-8 bytes; of an object, its identifier (4 bytes) and, the first time, its items
class VUXMarshal {
public:
    static constexpr char kPortableMachine = 'M';

    /// For writing; the header is written at once.
    explicit VUXMarshal(char iMachineType = kPortableMachine);
    /// For reading a copy of the bytes, starting with ReadHeader.
    explicit VUXMarshal(std::string_view iBytes, char iMachineType = kPortableMachine);
    ~VUXMarshal();

    int GetStream() const;
    /// Whether the bytes are a stream of this machine type.
    bool ReadHeader();
    const std::string& GetData() const;

private:
    std::string _header;
    std::unique_ptr<vuxhost::MarshalStream> _stream;
};

// Writing. The flags are ignored.

/// Begins an object. Answers 0 when neither its items nor its end are to be written: the stream holds it already.
int VUXMakeMarshalIdent(int iStream, int iFlag, const char* iClassName, const VUXBaseUnknown* iObject);
void VUXMakeMarshalEnd(const char* iClassName, const VUXBaseUnknown* iObject, int iStream);
void ExportMarshalBuffer(int iStream, const void* iBytes, int iLength);
void VUXMarshalAggregate(int iStream, const VUXUnicodeString* iText, void* iContext = nullptr);
void VUXMarshalAggregate(int iStream, const char* iClassName, VUXSerialize& iItems);

// Reading.

/// The tag of the next aggregate; nothing when it is cut short. An aggregate with an empty tag is skipped.
std::optional<VUXString> VUXUnmarshalGetClassName(int iStream);

/// Begins the object whose tag was just read, and gives its identifier. When the stream knows the object already, it
/// is answered and there is nothing to read or end. Otherwise ioObject, if any, is known from now on.
VUXBaseUnknown* VUXCreateBegin(int iStream, int iFlag, VUXBaseUnknown* ioObject, int& oIdentifier);
/// Makes known an object that the reader created after VUXCreateBegin.
void CreateUnmarshalIdent(int iStream, int iIdentifier, VUXBaseUnknown* iObject);
/// Skips the items that were not read.
void VUXMakeUnmarshalEnd(int iStream);
/// Never reads beyond the end of the current object: oReadLength then comes back short.
void ImportMarshalBuffer(int iStream, int iLength, void* oBytes, int& oReadLength);

// Each of these consumes the aggregate whose tag was just read, and answers whether the field was filled.
bool VUXUnmarshalCallAg(int iStream, VUXUnicodeString& oText);
/// Fails for a text, which is no object on this host.
bool VUXUnmarshalCallAg(int iStream, VUXMarshallableCorba& iClass, VUXMarshalField ioField);
bool VUXUnmarshalCallAg(int iStream, VUXSerialize& ioItems);

/// What reads the aggregate into the field; null when the class has nothing that can.
VUXRef<VUXSerialize> VUXUnmarshalCreateAg(int iStream, VUXCreateCorba& iClass, VUXMarshalField ioField, int iFlag);

/// Reports on standard error. The reason and the tag may be null.
void VUXSysMshLogUnmarshalError(const char* iItem, const char* iClassName, int iStream, const char* iReason,
                                const char* iTag);
