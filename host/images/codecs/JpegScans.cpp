#include "host/images/codecs/JpegScans.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <numeric>

// The library's headers rely on those above and on each other, in this order.
#include <jpeglib.h>
//
#include <jerror.h>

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
        }
        if (code == kStartOfScan) {
            ++scans.scans;
            const std::size_t components = end - at > 2 ? iStream[at + 2] : 0;
            for (std::size_t component = 0; component < components && at + 3 + 2 * component < end; ++component)
                ++scansOfComponent[iStream[at + 3 + 2 * component]];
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

bool WarnsOfDamagedData(std::string_view iMessage) {
    jpeg_error_mgr errors{};
    jpeg_std_error(&errors);
    // Their texts, up to the numbers that some of them hold, as the decoder words them.
    for (const int code : {JWRN_JPEG_EOF, JWRN_HIT_MARKER, JWRN_EXTRANEOUS_DATA, JWRN_HUFF_BAD_CODE,
                           JWRN_ARITH_BAD_CODE, JWRN_MUST_RESYNC}) {
        const std::string_view text = errors.jpeg_message_table[code];
        const std::string_view fixed = text.substr(0, text.find('%'));
        if (!fixed.empty() && iMessage.starts_with(fixed)) return true;
    }
    return false;
}

}  // namespace vuxhost
