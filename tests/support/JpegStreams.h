#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

/// JPEG streams written byte by byte: small files whose frames claim far more than their data can code. The tests of
/// the picture readers and the bench that measures their refusal share them, so that both judge the same bytes.
namespace vuxtest {

using JpegBytes = std::vector<unsigned char>;

// The markers of the frames used: each names how the picture is coded.
constexpr unsigned char kBaseline = 0xC0;
constexpr unsigned char kExtended = 0xC1;
constexpr unsigned char kProgressive = 0xC2;
constexpr unsigned char kArithmetic = 0xC9;

/// A JPEG stream of iSide a side: the tables, a frame of the whole picture and a scan of iDataBytes, each block flat
/// at the middle level. Grey, or colour with chroma at half the resolution; iFrame names its coding. A baseline block
/// takes two bits, a progressive one only the bit of its difference, since the scans of its other coefficients are
/// left out.
inline JpegBytes JpegStream(bool iIsColor, std::uint32_t iSide, unsigned char iFrame = kBaseline,
                            std::size_t iDataBytes = 64) {
    JpegBytes stream = {0xFF, 0xD8, 0xFF, 0xDB, 0, 67, 0};
    stream.insert(stream.end(), 64, 1);
    const int components = iIsColor ? 3 : 1;
    const unsigned char side[] = {static_cast<unsigned char>(iSide >> 8), static_cast<unsigned char>(iSide)};
    stream.insert(stream.end(), {0xFF, iFrame, 0, static_cast<unsigned char>(8 + 3 * components), 8, side[0], side[1],
                                 side[0], side[1], static_cast<unsigned char>(components)});
    for (int component = 0; component < components; ++component)
        stream.insert(stream.end(), {static_cast<unsigned char>(component + 1),
                                     static_cast<unsigned char>(component == 0 && iIsColor ? 0x22 : 0x11), 0});
    // One code of one bit in each table: a difference of 0, and the end of the block.
    for (const unsigned char table : {0x00, 0x10}) {
        stream.insert(stream.end(), {0xFF, 0xC4, 0, 20, table, 1});
        stream.insert(stream.end(), 15, 0);
        stream.push_back(0);
    }
    stream.insert(stream.end(), {0xFF, 0xDA, 0, static_cast<unsigned char>(6 + 2 * components),
                                 static_cast<unsigned char>(components)});
    for (int component = 0; component < components; ++component)
        stream.insert(stream.end(), {static_cast<unsigned char>(component + 1), 0});
    // A progressive file's first scan holds only the differences.
    stream.insert(stream.end(), {0, static_cast<unsigned char>(iFrame == kProgressive ? 0 : 63), 0});
    stream.insert(stream.end(), iDataBytes, 0);
    stream.insert(stream.end(), {0xFF, 0xD9});
    return stream;
}

/// A sequential scan of the components it names, whose data are so many zero bytes.
struct Scan {
    JpegBytes components;
    std::size_t dataBytes;
};

/// A stream as JpegStream writes it, its scan replaced by iScans.
inline JpegBytes Rescanned(JpegBytes iStream, const std::vector<Scan>& iScans) {
    const unsigned char startOfScan[] = {0xFF, 0xDA};
    iStream.erase(std::search(iStream.begin(), iStream.end(), std::begin(startOfScan), std::end(startOfScan)),
                  iStream.end());
    for (const auto& [components, dataBytes] : iScans) {
        iStream.insert(iStream.end(), {0xFF, 0xDA, 0, static_cast<unsigned char>(6 + 2 * components.size()),
                                       static_cast<unsigned char>(components.size())});
        for (const unsigned char component : components) iStream.insert(iStream.end(), {component, 0});
        iStream.insert(iStream.end(), {0, 63, 0});
        iStream.insert(iStream.end(), dataBytes, 0);
    }
    iStream.insert(iStream.end(), {0xFF, 0xD9});
    return iStream;
}

/// The same scan of the first component iScans times, each of iDataBytes.
inline JpegBytes CodedAgain(JpegBytes iStream, int iScans, std::size_t iDataBytes) {
    return Rescanned(std::move(iStream), std::vector<Scan>(iScans, {{1}, iDataBytes}));
}

/// iBytes of comments after the start of a stream, in segments as long as they go.
inline JpegBytes Commented(JpegBytes iStream, std::size_t iBytes) {
    constexpr std::size_t kLongestSegment = 65533;  // Its length field counts itself, in 16 bits.
    JpegBytes comments;
    for (std::size_t left = iBytes; left > 0;) {
        const std::size_t bytes = std::min(left, kLongestSegment);
        left -= bytes;
        comments.insert(comments.end(), {0xFF, 0xFE, static_cast<unsigned char>((bytes + 2) >> 8),
                                         static_cast<unsigned char>(bytes + 2)});
        comments.insert(comments.end(), bytes, 'c');
    }
    iStream.insert(iStream.begin() + 2, comments.begin(), comments.end());
    return iStream;
}

}  // namespace vuxtest
