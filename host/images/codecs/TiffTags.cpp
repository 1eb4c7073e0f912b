#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "host/images/codecs/ByteReader.h"
#include "host/images/codecs/TiffBounds.h"

// libtiff reads every tag of a file's first directory into memory as it opens it, one copy of each tag's values. A
// tag's bytes lie in the file, so what libtiff holds is in step with the file, unless several tags name the same bytes
// or a table is kept wider than it is stored.
namespace vuxhost {
namespace {

constexpr std::uint16_t kClassicVersion = 42;
constexpr std::uint16_t kBigVersion = 43;
constexpr std::uint64_t kClassicWord = 4;  ///< The bytes of a count or an offset, and of the values held in place.
constexpr std::uint64_t kBigWord = 8;
constexpr std::uint64_t kClassicEntryCount = 2;
constexpr std::uint64_t kMostEntries = 4096;  // libtiff refuses a directory of more.
constexpr int kTagBytes = 2;
constexpr int kTypeBytes = 2;

/// What the tags may cost beyond the bytes that they name: small values that writers share, such as a resolution,
/// and the widening of tables of small numbers.
constexpr std::uint64_t kMostUnheldBytes = 16 << 20;

/// libtiff keeps these tables in 8 bytes an entry, so one stored in fewer costs more than its bytes. An entry of 4
/// bytes, as honest writers give a table of positions, is taken as the file's own cost.
constexpr std::uint16_t kWidenedTables[] = {TIFFTAG_STRIPOFFSETS, TIFFTAG_STRIPBYTECOUNTS, TIFFTAG_TILEOFFSETS,
                                            TIFFTAG_TILEBYTECOUNTS, TIFFTAG_SUBIFD};
constexpr std::uint64_t kHonestTableEntry = 4;

/// The bytes of a value of each type; 0 for a type that libtiff does not know, whose tag it ignores.
std::uint64_t WidthOf(std::uint16_t iType) {
    switch (iType) {
        case TIFF_BYTE:
        case TIFF_ASCII:
        case TIFF_SBYTE:
        case TIFF_UNDEFINED:
            return 1;
        case TIFF_SHORT:
        case TIFF_SSHORT:
            return 2;
        case TIFF_LONG:
        case TIFF_SLONG:
        case TIFF_FLOAT:
        case TIFF_IFD:
            return 4;
        case TIFF_RATIONAL:
        case TIFF_SRATIONAL:
        case TIFF_DOUBLE:
        case TIFF_LONG8:
        case TIFF_SLONG8:
        case TIFF_IFD8:
            return 8;
        default:
            return 0;
    }
}

/// One entry of a directory, as stored.
struct Entry {
    std::uint16_t tag;
    std::uint16_t type;
    std::uint64_t count;
    std::uint64_t value;  ///< The values themselves when they fit in a word, or else their offset.
};

/// What the tags of a directory name, and what they cost beyond it.
class TagCost {
public:
    TagCost(std::uint64_t iFileBytes, std::uint64_t iWord) : _fileBytes(iFileBytes), _word(iWord) {}

    /// libtiff takes the first of several entries of one tag and ignores the rest, and values held in the entry cost
    /// nothing of note. A span that runs past the file is counted as far as the file goes: libtiff drops such a tag
    /// once it has read what there is.
    void Add(const Entry& iEntry) {
        if (_seen[iEntry.tag]) return;
        _seen[iEntry.tag] = true;
        const std::uint64_t width = WidthOf(iEntry.type);
        if (width == 0 || iEntry.count <= _word / width) return;
        const std::uint64_t begin = std::min(iEntry.value, _fileBytes);
        const std::uint64_t end = begin + std::min(iEntry.count, (_fileBytes - begin) / width) * width;
        _spans.emplace_back(begin, end);
        _named += end - begin;
        if (width < kHonestTableEntry && std::ranges::find(kWidenedTables, iEntry.tag) != std::end(kWidenedTables))
            _unheld += (end - begin) / width * (kHonestTableEntry - width);
    }

    /// What libtiff would hold that the file's bytes do not: each tag's copy of bytes that another tag names too,
    /// and the widening of narrow tables.
    std::uint64_t Unheld() const { return _named - DistinctBytes(_spans) + _unheld; }

private:
    std::uint64_t _fileBytes;
    std::uint64_t _word;
    std::vector<bool> _seen = std::vector<bool>(1 << 16);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> _spans;
    std::uint64_t _named = 0;
    std::uint64_t _unheld = 0;
};

}  // namespace

/// A header or directory that cannot be read is refused here, as libtiff would refuse it.
bool HasAffordableTags(FileBytes iBytes) {
    ByteReader reader(iBytes, !iBytes.empty() && iBytes[0] == 'M');
    reader.Seek(2);
    const std::uint64_t version = reader.ReadUnsigned(2);
    if (version != kClassicVersion && version != kBigVersion) return false;
    const bool isBig = version == kBigVersion;
    const std::uint64_t word = isBig ? kBigWord : kClassicWord;
    // The big form gives the size of its offsets, always 8, and a reserved 0, which libtiff checks.
    if (isBig) reader.ReadUnsigned(4);
    reader.Seek(reader.ReadUnsigned(word));
    const std::uint64_t entries = reader.ReadUnsigned(isBig ? kBigWord : kClassicEntryCount);
    if (!reader.Ok() || entries == 0 || entries > kMostEntries) return false;

    TagCost cost(iBytes.size(), word);
    for (std::uint64_t left = entries; left > 0; --left) {
        Entry entry;
        entry.tag = static_cast<std::uint16_t>(reader.ReadUnsigned(kTagBytes));
        entry.type = static_cast<std::uint16_t>(reader.ReadUnsigned(kTypeBytes));
        entry.count = reader.ReadUnsigned(word);
        entry.value = reader.ReadUnsigned(word);
        if (!reader.Ok()) return false;
        cost.Add(entry);
    }
    return cost.Unheld() <= kMostUnheldBytes;
}

}  // namespace vuxhost
