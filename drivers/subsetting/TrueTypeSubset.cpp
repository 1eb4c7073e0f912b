#include "drivers/subsetting/TrueTypeSubset.h"

#include <vector>

#include "framework/common/BigEndian.h"

namespace vuxprt {
namespace {

constexpr int kCompositeContourCount = -1;
constexpr int kBoundingBoxSize = 8;

enum ComponentFlag : unsigned {
    kArgumentsAreWords = 0x0001,
    kHasScale = 0x0008,
    kMoreComponents = 0x0020,
    kHasXAndYScale = 0x0040,
    kHasTwoByTwo = 0x0080,
};

/// A short offset counts words.
int OffsetSize(const TrueTypeSource& iSource) { return iSource.hasLongOffsets ? 4 : 2; }
int OffsetUnit(const TrueTypeSource& iSource) { return iSource.hasLongOffsets ? 1 : 2; }

std::optional<std::string_view> ReadGlyph(const TrueTypeSource& iSource, int iGlyph) {
    BigEndianReader loca(iSource.loca, iGlyph * OffsetSize(iSource));
    const std::size_t start = OffsetUnit(iSource) * loca.ReadUnsigned(OffsetSize(iSource));
    const std::size_t end = OffsetUnit(iSource) * loca.ReadUnsigned(OffsetSize(iSource));
    if (end < start || end > iSource.glyf.size()) return std::nullopt;
    return iSource.glyf.substr(start, end - start);
}

/// Appends the ids that a composite glyph is made of; false when its data ends too early.
bool CheckCompositeForGlyph(std::string_view iGlyph, std::vector<int>& ioComponents) {
    if (iGlyph.empty()) return true;
    BigEndianReader glyph(iGlyph);
    if (glyph.ReadSHORT() != kCompositeContourCount) return glyph.Ok();

    glyph.Skip(kBoundingBoxSize);
    for (unsigned flags = kMoreComponents; flags & kMoreComponents;) {
        flags = glyph.ReadUSHORT();
        ioComponents.push_back(glyph.ReadUSHORT());
        glyph.Skip(flags & kArgumentsAreWords ? 4 : 2);
        glyph.Skip(flags & kHasScale ? 2 : flags & kHasXAndYScale ? 4 : flags & kHasTwoByTwo ? 8 : 0);
    }
    return glyph.Ok();
}

/// The data of every glyph by its id, empty for those that are not kept.
std::optional<std::vector<std::string_view>> CollectGlyphs(const TrueTypeSource& iSource,
                                                           std::span<const int> iGlyphs) {
    std::vector<std::string_view> kept(iSource.glyphCount);
    std::size_t keptSize = 0;
    for (std::vector<int> waiting(iGlyphs.begin(), iGlyphs.end()); !waiting.empty();) {
        const int id = waiting.back();
        waiting.pop_back();
        if (id < 0 || id >= iSource.glyphCount || !kept[id].empty()) continue;

        const std::optional<std::string_view> glyph = ReadGlyph(iSource, id);
        if (!glyph || !CheckCompositeForGlyph(*glyph, waiting)) return std::nullopt;
        kept[id] = *glyph;
        // Only glyphs that overlap add up to more than their table.
        keptSize += glyph->size();
        if (keptSize > iSource.glyf.size()) return std::nullopt;
    }
    return kept;
}

}  // namespace

std::optional<TrueTypeOutlines> SubsetTrueTypeOutlines(const TrueTypeSource& iSource, std::span<const int> iGlyphs) {
    if (std::ssize(iSource.loca) < (iSource.glyphCount + 1) * OffsetSize(iSource)) return std::nullopt;
    const auto glyphs = CollectGlyphs(iSource, iGlyphs);
    if (!glyphs) return std::nullopt;

    TrueTypeOutlines outlines;
    AppendBigEndian(outlines.loca, 0, OffsetSize(iSource));
    for (const std::string_view glyph : *glyphs) {
        outlines.glyf += glyph;
        AppendBigEndian(outlines.loca, outlines.glyf.size() / OffsetUnit(iSource), OffsetSize(iSource));
    }
    outlines.loca.resize(iSource.loca.size());
    if (outlines.glyf.empty()) return std::nullopt;
    return outlines;
}

}  // namespace vuxprt
