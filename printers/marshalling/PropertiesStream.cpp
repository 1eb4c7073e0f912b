/*
 * Writes and reads those items of a properties object that are more than plain numbers: font
 * lists, texts and nested objects. The reader takes a class name from the stream and chooses by it
 * how to fill the field: as a text, or through one of two marshalling interfaces. A skipped item
 * lets `Text` and `Nested` go on but makes a font list fail, while a failed item makes all of them
 * answer false.
 */
#include "printers/marshalling/PropertiesStream.h"

#include <iostream>
#include <vector>

#include "host/kernel/VUXString.h"

namespace vuxprt {
namespace {

constexpr const char* kAggregate = "aggregate";
/// Tells a creation interface that the field exists already.
constexpr int kIntoExistingField = -2;

bool IsTextClass(const VUXString& iTag) { return iTag == "VUXUnicodeString" || iTag == "VUXString"; }

}  // namespace

void PropertiesWriter::FontLists(int iCount, std::initializer_list<const VUXListValVUXUnicodeString*> iLists) {
    Numbers(iCount);
    for (const VUXListValVUXUnicodeString* list : iLists) {
        // With iCount 3 and a list of two, texts 1 and 2 are followed by one empty text; entries
        // beyond iCount are left out. The reader depends on this, as one count serves all the
        // lists.
        for (int i = 1; i <= iCount; ++i) Text(i <= list->Size() ? (*list)[i] : VUXUnicodeString());
    }
}

void PropertiesWriter::Nested(VUXBaseUnknown& iObject) {
    if (const auto marshallable = VUXQuery<VUXMarshallableCorba>(&iObject)) {
        marshallable->Marshal(_stream, 0);
    } else if (const auto items = VUXQuery<VUXSerialize>(&iObject)) {
        VUXMarshalAggregate(_stream, iObject.IsA(), *items);
    } else {
        std::cout << "MarshalAggregate Null Pointer"
                  << "Marshalling interface doesn't exist :" << iObject.IsA() << '\n';
        // `MarshalProperties` checks this flag and then leaves the enclosing object without its
        // end.
        _failed = true;
    }
}

bool PropertiesReader::FontLists(int& oCount, std::initializer_list<VUXListValVUXUnicodeString*> oLists) {
    int count = 0;
    if (!Numbers(count)) return false;
    // The lists grow text by text, so a damaged count costs no more than the stream is long.
    std::vector<VUXListValVUXUnicodeString> lists(oLists.size());
    for (VUXListValVUXUnicodeString& list : lists) {
        while (list.Size() < count) {
            VUXUnicodeString text;
            // A skipped text is refused too, since leaving it out would shift the later texts
            // against those of the other lists.
            if (Aggregate(&text) != Outcome::kRead) return false;
            list.Append(std::move(text));
        }
    }
    // With a count of 2 and two lists, the first list now has texts 1 and 2 of the stream and the
    // second has texts 3 and 4.
    oCount = count;
    auto read = lists.begin();
    for (VUXListValVUXUnicodeString* list : oLists) *list = std::move(*read++);
    return true;
}

PropertiesReader::Outcome PropertiesReader::Aggregate(VUXMarshalField ioField) {
    const VUXString tag = VUXUnmarshalGetClassName(_stream).value_or("");
    if (tag.IsEmpty()) return Skip();

    // Null when the field is an object, so a text class met there goes on to the interface
    // lookups.
    VUXUnicodeString* const* text = std::get_if<VUXUnicodeString*>(&ioField);
    bool filled = false;
    if (text && IsTextClass(tag)) {
        filled = VUXUnmarshalCallAg(_stream, **text);
    } else if (const auto marshallable = VUXQueryClass<VUXMarshallableCorba>(tag.CStr())) {
        filled = VUXUnmarshalCallAg(_stream, *marshallable, ioField);
    } else if (const auto creator = VUXQueryClass<VUXCreateCorba>(tag.CStr())) {
        const auto items = VUXUnmarshalCreateAg(_stream, *creator, ioField, kIntoExistingField);
        // This fails even for a text field, unlike contents that were found but could not be read.
        if (!items) return Outcome::kFailed;
        filled = VUXUnmarshalCallAg(_stream, *items);
    } else {
        return RejectClass(tag);
    }
    if (filled) return Outcome::kRead;
    return text ? Skip() : Outcome::kFailed;
}

PropertiesReader::Outcome PropertiesReader::Skip() const {
    VUXSysMshLogUnmarshalError(kAggregate, _className, _stream, nullptr, nullptr);
    return Outcome::kSkipped;
}

// Nothing here can take in the contents of an unknown class, so the items behind them cannot be
// located and reading has to end.
PropertiesReader::Outcome PropertiesReader::RejectClass(const VUXString& iTag) const {
    // Both names were read from the stream.
    std::cout << "UnmarshalAggregate DL_uuname_class:" << VUXEscapeControls(iTag.Bytes()) << '\n'
              << "UnmarshalAggregateNULL pointer"
              << "Unknown Unmarshalling Interface: " << VUXEscapeControls(VUXString(_className).Bytes()) << '\n';
    VUXSysMshLogUnmarshalError(kAggregate, _className, _stream, "Unmarshalling interface not found", iTag.CStr());
    return Outcome::kFailed;
}

}  // namespace vuxprt
