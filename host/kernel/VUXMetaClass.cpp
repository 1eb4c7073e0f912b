#include "host/kernel/VUXMetaClass.h"

#include <array>
#include <bit>
#include <cstring>
#include <string_view>

namespace {

/// Two FNV-1a hashes of the name: stable from run to run, which is all a class identifier needs here.
GUID IdentifierOf(std::string_view iName) {
    constexpr std::uint64_t kPrime = 0x100000001B3;
    std::array<std::uint64_t, 2> halves = {0xCBF29CE484222325, 0x84222325CBF29CE4};
    for (std::uint64_t& half : halves) {
        for (const unsigned char byte : iName) half = (half ^ byte) * kPrime;
    }
    return std::bit_cast<GUID>(halves);
}

}  // namespace

VUXMetaClass::VUXMetaClass(const char* iName, VUXClassKind iKind, const VUXMetaClass* iBase, const char* iExtended)
    : VUXMetaClass(IdentifierOf(iName), iName, iKind, iBase, iExtended) {}

VUXMetaClass::VUXMetaClass(const GUID& iId, const char* iName, VUXClassKind iKind, const VUXMetaClass* iBase,
                           const char* iExtended)
    : _id(iId), _name(iName), _kind(iKind), _base(iBase), _extended(iExtended) {}

int VUXMetaClass::IsAKindOf(const char* iName) const {
    if (!iName) return 0;
    for (const VUXMetaClass* meta = this; meta; meta = meta->_base) {
        if (meta->_name == iName || std::strcmp(meta->_name, iName) == 0) return 1;
    }
    return 0;
}
