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

/// Where a glyph lies in the glyf table.
struct glyf_info {
    std::size_t offset = 0;
    std::size_t length = 0;
};

std::optional<glyf_info> LocateGlyph(const TrueTypeSource& iSource, int iGlyph) {
    BigEndianReader loca(iSource.loca, iGlyph * OffsetSize(iSource));
    const std::size_t start = OffsetUnit(iSource) * loca.ReadUnsigned(OffsetSize(iSource));
    const std::size_t end = OffsetUnit(iSource) * loca.ReadUnsigned(OffsetSize(iSource));
    if (end < start || end > iSource.glyf.size()) return std::nullopt;
    return glyf_info{start, end - start};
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

/// The glyphs that a subset keeps.
class GlyphList {
public:
    explicit GlyphList(const TrueTypeSource& iSource) : _source(iSource), _glyphs(iSource.glyphCount) {}

    /// Adds a glyph, its components and theirs; false when one is damaged. Ids that the font lacks are skipped.
    bool AddGlyphToList(int iGlyph) {
        for (_waiting = {iGlyph}; !_waiting.empty();) {
            const int id = _waiting.back();
            _waiting.pop_back();
            if (id < 0 || id >= _source.glyphCount || _glyphs[id].length > 0) continue;

            const std::optional<glyf_info> glyph = LocateGlyph(_source, id);
            if (!glyph) return false;
            _glyphs[id] = *glyph;
            // Only glyphs that overlap add up to more than their table.
            _totalLength += glyph->length;
            if (_totalLength > _source.glyf.size()) return false;
            if (!CheckCompositeForGlyph(GetGlyphFromList(id), _waiting)) return false;
        }
        return true;
    }

    /// Empty for a glyph that is not kept.
    std::string_view GetGlyphFromList(int iGlyph) const {
        return _source.glyf.substr(_glyphs[iGlyph].offset, _glyphs[iGlyph].length);
    }

private:
    const TrueTypeSource& _source;
    std::vector<glyf_info> _glyphs;  ///< By id.
    std::vector<int> _waiting;       ///< Not the call stack, which a long chain of composites would overflow.
    std::size_t _totalLength = 0;
};

}  // namespace

std::optional<TrueTypeOutlines> SubsetTrueTypeOutlines(const TrueTypeSource& iSource, std::span<const int> iGlyphs) {
    if (std::ssize(iSource.loca) < (iSource.glyphCount + 1) * OffsetSize(iSource)) return std::nullopt;
    GlyphList glyphs(iSource);
    for (const int id : iGlyphs) {
        if (!glyphs.AddGlyphToList(id)) return std::nullopt;
    }

    TrueTypeOutlines outlines;
    AppendBigEndian(outlines.loca, 0, OffsetSize(iSource));
    for (int id = 0; id < iSource.glyphCount; ++id) {
        outlines.glyf += glyphs.GetGlyphFromList(id);
        AppendBigEndian(outlines.loca, outlines.glyf.size() / OffsetUnit(iSource), OffsetSize(iSource));
    }
    outlines.loca.resize(iSource.loca.size());
    if (outlines.glyf.empty()) return std::nullopt;
    return outlines;
}

}  // namespace vuxprt
