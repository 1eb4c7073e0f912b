#include "model/vector/VectorImageCache.h"

#include <algorithm>
#include <utility>

#include "host/kernel/VUXImmortal.h"

// An image that dies calls Remove, so an entry is dropped only once the ring is in order again.

namespace vuxprt {
namespace {

/// Only the images go with the library: the ring stays, for a static image of the host may die later and look into it.
const struct CacheCleaner {
    ~CacheCleaner() { VectorImageCache::Instance().Clear(); }
} kCleaner;

}  // namespace

VectorImageCache& VectorImageCache::Instance() { return VUXImmortal<VectorImageCache>(); }

VectorImageCache::Entries::iterator VectorImageCache::Locate(const VUXUnicodeString& iPath) {
    return std::ranges::find_if(_entries, [&](const Entry& iEntry) { return iEntry.image && iEntry.path == iPath; });
}

VUXRef<VUXVectorImage> VectorImageCache::Find(const VUXUnicodeString& iPath) {
    const auto entry = Locate(iPath);
    return entry == _entries.end() ? nullptr : entry->image;
}

void VectorImageCache::Add(const VUXUnicodeString& iPath, VUXRef<VUXVectorImage> iImage) {
    const Entry dropped = std::exchange(_entries[_next], {iPath, std::move(iImage)});
    _next = (_next + 1) % kCapacity;
}

void VectorImageCache::Remove(const VUXUnicodeString& iPath) {
    const auto entry = Locate(iPath);
    if (entry == _entries.end()) return;
    const Entry dropped = std::exchange(*entry, {});
    std::rotate(entry, entry + 1, _entries.end());
}

void VectorImageCache::Clear() {
    const Entries dropped = std::exchange(_entries, {});
    _next = 0;
}

}  // namespace vuxprt
