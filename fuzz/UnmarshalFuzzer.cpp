// Feeds the bytes to the unmarshaller of the class that they name, and to the ASCII85 decoder. Whatever is accepted
// must be written and read again without change.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "host/fonts/VUXFontTable.h"
#include "host/images/ASCII85.h"
#include "host/kernel/marshalling/VUXMarshal.h"
#include "printers/properties/VUXPrintEPSProperties.h"

namespace {

VUXBaseUnknown* Unmarshal(std::string_view iBytes, VUXBaseUnknown* ioObject) {
    VUXMarshal marshal(iBytes);
    if (!marshal.ReadHeader()) return nullptr;
    const VUXString className = VUXUnmarshalGetClassName(marshal.GetStream()).value_or("");
    const auto reader = VUXQueryClass<VUXMarshallableCorba>(className.CStr());
    return reader ? reader->Unmarshal(marshal.GetStream(), ioObject, 0) : nullptr;
}

std::string Marshalled(VUXBaseUnknown* iObject) {
    const VUXMarshal marshal;
    VUXQuery<VUXMarshallableCorba>(iObject)->Marshal(marshal.GetStream(), 0);
    return marshal.GetData();
}

void CheckAscii85(std::string_view iBytes) {
    std::string decoded;
    ASCII85Decode(iBytes, decoded);
    std::ostringstream text;
    DumpASCII85(text, iBytes);
    if (ASCII85Decode(text.view(), decoded) != S_OK || decoded != iBytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vuxhost::SetFontTable({{.name = vuxhost::kStrokeFontName}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    const std::string_view bytes(reinterpret_cast<const char*>(iData), iSize);
    CheckAscii85(bytes);

    // For nearly every stream this is an object of the wrong class.
    VUXPrintEPSProperties bystander;
    Unmarshal(bytes, &bystander);

    const auto object = VUXAdopt(Unmarshal(bytes, nullptr));
    if (!object) return 0;
    const std::string written = Marshalled(object.Get());
    if (!Unmarshal(written, object.Get()) || Marshalled(object.Get()) != written) std::abort();
    return 0;
}
