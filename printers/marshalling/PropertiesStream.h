#pragma once

#include <initializer_list>
#include <type_traits>

#include "host/kernel/VUXLists.h"
#include "host/kernel/marshalling/VUXMarshal.h"

/// What the streams of all driver properties have in common.
namespace vuxprt {

/// A 32-bit integer, enumeration or float, or one byte.
template <class T>
concept StreamNumber = std::is_scalar_v<T> && !std::is_pointer_v<T> && (sizeof(T) == 4 || sizeof(T) == 1);

class PropertiesWriter {
public:
    explicit PropertiesWriter(int iStream) : _stream(iStream) {}

    void Numbers(const StreamNumber auto&... iNumbers) {
        (ExportMarshalBuffer(_stream, &iNumbers, sizeof iNumbers), ...);
    }
    void Text(const VUXUnicodeString& iText) { VUXMarshalAggregate(_stream, &iText); }
    /// The count, then exactly that many texts of each list: a short one is filled up with empty texts.
    void FontLists(int iCount, std::initializer_list<const VUXListValVUXUnicodeString*> iLists);
    void Nested(VUXBaseUnknown& iObject);

    /// Whether a nested object could not be written.
    bool HasFailed() const { return _failed; }

private:
    int _stream;
    bool _failed = false;
};

/// Each operation answers false when the rest of the object cannot be trusted.
class PropertiesReader {
public:
    /// Diagnostics name iClassName.
    PropertiesReader(int iStream, const char* iClassName) : _stream(iStream), _className(iClassName) {}

    bool Numbers(StreamNumber auto&... oNumbers) { return (Number(oNumbers) && ...); }
    /// An unreadable text is logged and skipped.
    bool Text(VUXUnicodeString& ioText) { return Aggregate(&ioText) != Outcome::kFailed; }
    /// Changes neither the count nor a list unless every text was read.
    bool FontLists(int& oCount, std::initializer_list<VUXListValVUXUnicodeString*> oLists);
    bool Nested(VUXBaseUnknown& ioObject) { return Aggregate(&ioObject) != Outcome::kFailed; }

private:
    enum class Outcome { kRead, kSkipped, kFailed };

    template <class T>
    bool Number(T& oNumber) {
        T number{};
        int length = 0;
        ImportMarshalBuffer(_stream, sizeof number, &number, length);
        if (length != sizeof number) return false;
        oNumber = number;
        return true;
    }

    Outcome Aggregate(VUXMarshalField ioField);
    Outcome Skip() const;
    Outcome RejectClass(const VUXString& iTag) const;

    int _stream;
    const char* _className;
};

/// Writes an object between its begin and its end, with `iWrite(PropertiesWriter&, const Properties&)`. Answers 0.
template <class Properties, class Write>
int MarshalProperties(int iStream, const VUXBaseUnknown* iObject, int iFlag, Write iWrite) {
    const auto* properties = VUXDynamicCast<const Properties>(iObject);
    if (!properties || !VUXMakeMarshalIdent(iStream, iFlag, Properties::ClassName(), properties)) return 0;
    PropertiesWriter writer(iStream);
    iWrite(writer, *properties);
    if (!writer.HasFailed()) VUXMakeMarshalEnd(Properties::ClassName(), properties, iStream);
    return 0;
}

/// Does what `VUXMarshallableCorba::Unmarshal` promises, with `bool iRead(PropertiesReader&, Properties&)`. An object
/// of another class is never touched, whether the caller gives it or the stream refers to it.
template <class Properties, class Read>
VUXBaseUnknown* UnmarshalProperties(int iStream, VUXBaseUnknown* ioObject, int iFlag, Read iRead) {
    int identifier = 0;
    VUXRef<Properties> properties;
    if (VUXBaseUnknown* known = VUXCreateBegin(iStream, iFlag, ioObject, identifier)) {
        properties = VUXRetain(VUXDynamicCast<Properties>(known));
    } else {
        properties = ioObject ? VUXRetain(VUXDynamicCast<Properties>(ioObject)) : VUXMakeRef<Properties>();
        if (!ioObject) CreateUnmarshalIdent(iStream, identifier, properties.Get());
        PropertiesReader reader(iStream, Properties::ClassName());
        if (properties && !iRead(reader, *properties)) properties.Reset();
        VUXMakeUnmarshalEnd(iStream);
    }
    return ioObject ? properties.Get() : properties.Detach();
}

struct RecordAccess {
    /// Null when the object has no record.
    static auto* RecordOf(const auto& iProperties) { return iProperties._record.Pointer(); }
};

// The same two for properties that keep their values in a record. Without one, an object has no items.

template <class Properties, class Record>
int MarshalRecord(int iStream, const VUXBaseUnknown* iObject, int iFlag,
                  void (*iWrite)(PropertiesWriter&, const Record&)) {
    const auto write = [iWrite](PropertiesWriter& ioWriter, const Properties& iProperties) {
        if (const Record* record = RecordAccess::RecordOf(iProperties)) iWrite(ioWriter, *record);
    };
    return MarshalProperties<Properties>(iStream, iObject, iFlag, write);
}

template <class Properties, class Record>
VUXBaseUnknown* UnmarshalRecord(int iStream, VUXBaseUnknown* ioObject, int iFlag,
                                bool (*iRead)(PropertiesReader&, Record&)) {
    const auto read = [iRead](PropertiesReader& ioReader, Properties& ioProperties) {
        Record* record = RecordAccess::RecordOf(ioProperties);
        return !record || iRead(ioReader, *record);
    };
    return UnmarshalProperties<Properties>(iStream, ioObject, iFlag, read);
}

}  // namespace vuxprt
