#pragma once

#include <array>
#include <cstddef>

#include "model/vector/VUXVectorImage.h"

namespace vuxprt {

/// The process-wide ring of the last vector files read, as images in memory. It is unguarded. The cache holds one
/// reference on each image and never changes one, so callers may keep what it gave them.
class VectorImageCache {
public:
    static VectorImageCache& Instance();

    /// Null when the path is not cached.
    VUXRef<VUXVectorImage> Find(const VUXUnicodeString& iPath);
    /// Takes the next place of the ring, whatever is there.
    void Add(const VUXUnicodeString& iPath, VUXRef<VUXVectorImage> iImage);
    /// Later entries move down one place; the ring position stays.
    void Remove(const VUXUnicodeString& iPath);
    /// Runs when the library is unloaded.
    void Clear();

private:
    static constexpr std::size_t kCapacity = 5;

    struct Entry {
        VUXUnicodeString path;
        VUXRef<VUXVectorImage> image;  ///< Null in a free entry.
    };
    using Entries = std::array<Entry, kCapacity>;

    Entries::iterator Locate(const VUXUnicodeString& iPath);

    Entries _entries;
    std::size_t _next = 0;
};

}  // namespace vuxprt
