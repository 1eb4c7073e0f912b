#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/windows/Gdi.h"

namespace vuxtest {

/// Record types, spelled out here so that the writer is not its own witness.
enum EmfType : std::uint32_t {
    kEmfHeader = 1,
    kEmfPolylineTo = 6,
    kEmfWindowExt = 9,
    kEmfWindowOrg = 10,
    kEmfViewportExt = 11,
    kEmfBrushOrg = 13,
    kEmfEnd = 14,
    kEmfMapMode = 17,
    kEmfFillMode = 19,
    kEmfTextAlign = 22,
    kEmfTextColor = 24,
    kEmfMoveTo = 27,
    kEmfIntersectClip = 30,
    kEmfWorldTransform = 35,
    kEmfCreatePen = 38,
    kEmfCreateBrush = 39,
    kEmfArc = 45,
    kEmfChord = 46,
    kEmfLineTo = 54,
    kEmfStrokePath = 64,
    kEmfStretchDIBits = 81,
    kEmfCreateFont = 82,
    kEmfText = 84,
    kEmfPolyBezier16 = 85,
    kEmfPolylineTo16 = 89,
    kEmfPolyPolygon16 = 91,
    kEmfPatternBrush = 94,
    kEmfExtCreatePen = 95,
    kEmfAlphaBlend = 114,
    kEmfTransparentBlt = 116,
};

/// The bytes of one record. Offsets count from its start, so its first field is at 8.
struct EmfEntry {
    std::string bytes;

    template <class T = std::int32_t>
    T At(std::size_t iOffset) const {
        T value = {};
        bytes.copy(reinterpret_cast<char*>(&value), sizeof value, iOffset);
        return value;
    }

    std::vector<int> Ints(std::size_t iOffset, std::size_t iCount) const;
    std::u16string Text(std::size_t iOffset, std::size_t iLength) const;
};

/// An enhanced metafile cut into its records. One whose sizes and counts do not add up fails the test.
class EmfFile {
public:
    explicit EmfFile(const std::string& iBytes);

    /// Both delete the metafile.
    static EmfFile Take(HENHMETAFILE iMetafile);
    static EmfFile Take(HMETAFILE iMetafile);

    std::vector<EmfEntry> All(EmfType iType) const;
    std::size_t Count(EmfType iType) const { return All(iType).size(); }

    /// The one record of that type; none or several fail the test.
    EmfEntry Only(EmfType iType) const;

    /// iCount integers at iOffset of every record of that type, one after the other.
    std::vector<int> Fields(EmfType iType, std::size_t iOffset, std::size_t iCount = 1) const;

private:
    std::vector<EmfEntry> _records;
};

}  // namespace vuxtest
