#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "host/images/codecs/Codecs.h"

/// What the markers of a JPEG stream say of its coded data, read without decoding any of it, so that what decoding
/// would cost is known before anything is allocated. JPEG files and the JPEG strips of TIFF files are judged alike.
namespace vuxhost {

/// Of a progressive frame: each scan costs a pass over the blocks of its components however few its bytes, and
/// encoders write a few dozen.
inline constexpr int kMostProgressiveScans = 500;

struct JpegScans {
    bool hasFrame = false;
    bool isProgressive = false;
    bool isArithmetic = false;
    std::uint32_t width = 0;  ///< Of the frame.
    std::uint32_t height = 0;
    /// The blocks of 8 by 8 samples of every component of the frame, which the decoder may hold all at once.
    std::uint64_t frameBlocks = 0;
    int scans = 0;
    /// A sequential frame codes each component in one scan. Each scan costs a pass over the blocks of its components,
    /// so one that codes them again costs the picture again, and no encoder writes such a file.
    bool codesAComponentAgain = false;
    /// The coded data of each scan, from its first byte to past its last, as offsets into the stream. Tables,
    /// comments and application data are not among them.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> data;

    std::uint64_t DataBytes() const;

    /// The fewest bits of data that honest coding spends on a block of 8 by 8 samples of this kind.
    int BitsPerBlock() const;

    /// Whether data of this kind may be decoded at all: a frame, coded in scans as encoders write them.
    bool IsDecodable() const;

    /// Whether the data can code iBlocks blocks, however many scans they take.
    bool HoldsBlocks(std::uint64_t iBlocks) const;
};

/// Reads the markers from the start of the stream to its end of image, as the decoder meets them.
JpegScans ReadJpegScans(FileBytes iStream);

}  // namespace vuxhost
