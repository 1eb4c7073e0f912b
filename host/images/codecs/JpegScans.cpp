#include "host/images/codecs/JpegScans.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace vuxhost {
namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kStuffedZero = 0x00;
constexpr unsigned char kTemporary = 0x01;

bool IsRestart(unsigned char iCode) { return iCode >= 0xD0 && iCode <= 0xD7; }

/// The start of a frame of every coding, the codes from C0 to CF but for tables (C4, CC) and a reserved one (C8).
bool IsFrame(unsigned char iCode) {
    return iCode >= 0xC0 && iCode <= 0xCF && iCode != 0xC4 && iCode != 0xC8 && iCode != 0xCC;
}

std::uint32_t BigEndian16(FileBytes iBytes, std::size_t iAt) {
    return std::uint32_t{iBytes[iAt]} << 8 | iBytes[iAt + 1];
}

/// Where the marker that begins at or after iFrom stands, past the fill bytes before its code: as the decoder looks
/// for one between segments, stray bytes and stuffed zeros are passed over. The end when there is none.
std::size_t NextMarkerCode(FileBytes iBytes, std::size_t iFrom) {
    for (std::size_t at = iFrom; at < iBytes.size();) {
        const void* found = std::memchr(iBytes.data() + at, kMarker, iBytes.size() - at);
        if (!found) break;
        at = static_cast<const unsigned char*>(found) - iBytes.data();
        while (at < iBytes.size() && iBytes[at] == kMarker) ++at;
        if (at < iBytes.size() && iBytes[at] != kStuffedZero) return at;
    }
    return iBytes.size();
}

/// Where the coded data that begins at iFrom ends: at the first marker but a restart, which a scan holds within it.
std::size_t EndOfData(FileBytes iBytes, std::size_t iFrom) {
    for (std::size_t at = iFrom; at < iBytes.size();) {
        const void* found = std::memchr(iBytes.data() + at, kMarker, iBytes.size() - at);
        if (!found) break;
        const std::size_t marker = static_cast<const unsigned char*>(found) - iBytes.data();
        std::size_t code = marker + 1;
        while (code < iBytes.size() && iBytes[code] == kMarker) ++code;
        if (code < iBytes.size() && iBytes[code] != kStuffedZero && !IsRestart(iBytes[code])) return marker;
        at = code + 1;
    }
    return iBytes.size();
}

/// The ids of the frame's components, and the blocks that they hold: each is sampled at its share of the most
/// samples that any component has across and down.
void ReadComponents(FileBytes iFrame, JpegScans& ioScans, std::vector<unsigned char>& oIds) {
    constexpr std::uint64_t kBlockSide = 8;
    const std::size_t components = iFrame.empty() ? 0 : std::min<std::size_t>(iFrame[0], (iFrame.size() - 1) / 3);
    // A factor of 0 is refused by the decoder.
    const auto across = [&](std::size_t iComponent) {
        return std::max(1U, unsigned{iFrame[2 + 3 * iComponent]} >> 4U);
    };
    const auto down = [&](std::size_t iComponent) { return std::max(1U, unsigned{iFrame[2 + 3 * iComponent]} & 0xFU); };
    oIds.clear();
    unsigned mostAcross = 1;
    unsigned mostDown = 1;
    for (std::size_t component = 0; component < components; ++component) {
        oIds.push_back(iFrame[1 + 3 * component]);
        mostAcross = std::max(mostAcross, across(component));
        mostDown = std::max(mostDown, down(component));
    }
    const auto blocksOf = [](std::uint64_t iSamples, unsigned iShare, unsigned iMost) {
        return ((iSamples * iShare + iMost - 1) / iMost + kBlockSide - 1) / kBlockSide;
    };
    ioScans.frameBlocks = 0;
    for (std::size_t component = 0; component < components; ++component) {
        ioScans.frameBlocks += blocksOf(ioScans.width, across(component), mostAcross) *
                               blocksOf(ioScans.height, down(component), mostDown);
    }
}

}  // namespace

std::uint64_t JpegScans::DataBytes() const {
    return std::accumulate(data.begin(), data.end(), std::uint64_t{0},
                           [](std::uint64_t iSum, const auto& iSpan) { return iSum + iSpan.second - iSpan.first; });
}

/// Huffman coding spends a bit at least on each code. A sequential scan codes a difference and an end for every block;
/// the first scan of a progressive frame a difference, while its later scans may end thousands of blocks with one
/// code. Arithmetic coding spends far less than a bit on a decision that keeps repeating, so a blank block may take
/// almost nothing and there is no floor that honest data keep: a bit a block is asked of it too, and data packed
/// tighter is refused.
int JpegScans::BitsPerBlock() const { return isProgressive || isArithmetic ? 1 : 2; }

/// A progressive frame may hold any number of scans: a megabyte of them took a minute. Encoders spend a scan or two on
/// each band of coefficients and on each bit that refines them.
bool JpegScans::IsDecodable() const {
    return hasFrame && !codesAComponentAgain && (!isProgressive || scans <= kMostProgressiveScans);
}

bool JpegScans::HoldsBlocks(std::uint64_t iBlocks) const {
    // Neither side can wrap: a stream in memory has far fewer than 2^60 bytes, and a picture fewer blocks.
    return iBlocks * BitsPerBlock() <= 8 * DataBytes();
}

JpegScans ReadJpegScans(FileBytes iStream) {
    JpegScans scans;
    if (iStream.size() < 2 || iStream[0] != kMarker || iStream[1] != kStartOfImage) return scans;
    std::vector<unsigned char> ids;
    std::array<int, 256> scansOfComponent = {};
    for (std::size_t at = NextMarkerCode(iStream, 2); at < iStream.size(); at = NextMarkerCode(iStream, at)) {
        const unsigned char code = iStream[at++];
        if (code == kEndOfImage || code == kStartOfImage) break;
        if (code == kTemporary || IsRestart(code)) continue;
        if (iStream.size() - at < 2) break;
        const std::size_t end = std::min<std::size_t>(at + BigEndian16(iStream, at), iStream.size());
        if (IsFrame(code) && end - at >= 8) {
            scans.hasFrame = true;
            scans.isProgressive = code % 4 == 2;
            scans.isArithmetic = code >= 0xC9;
            scans.height = BigEndian16(iStream, at + 3);
            scans.width = BigEndian16(iStream, at + 5);
            ReadComponents(iStream.subspan(at + 7, end - at - 7), scans, ids);
        }
        if (code == kStartOfScan) {
            ++scans.scans;
            const std::size_t components = end - at > 2 ? iStream[at + 2] : 0;
            // A frame may give several components one id: each mention in a scan takes the next of them.
            std::vector<bool> isInScan(ids.size());
            for (std::size_t component = 0; component < components && at + 3 + 2 * component < end; ++component) {
                for (std::size_t index = 0; index < ids.size(); ++index) {
                    if (ids[index] != iStream[at + 3 + 2 * component] || isInScan[index]) continue;
                    isInScan[index] = true;
                    ++scansOfComponent[index];
                    break;
                }
            }
            scans.data.emplace_back(end, EndOfData(iStream, end));
            at = scans.data.back().second;
            continue;
        }
        at = end;
    }
    scans.codesAComponentAgain =
        !scans.isProgressive && std::ranges::any_of(scansOfComponent, [](int iScans) { return iScans > 1; });
    return scans;
}

}  // namespace vuxhost
