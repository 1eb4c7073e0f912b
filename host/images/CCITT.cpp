/*
 * Codes a bilevel row as alternating run lengths and paints such runs back into a row. The colour
 * is not stored: both directions start with white and switch after each run, so they stay in step
 * only if empty runs are written too. A row that begins with black therefore starts with a run of
 * 0.
 */
#include "host/images/CCITT.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace CCITT {
namespace {

constexpr unsigned kDigitBits = 7;
constexpr unsigned kMoreDigits = 1u << kDigitBits;
constexpr unsigned kLargestShift = 28;

/// The column at which the run of that colour that starts at iStart ends.
int EndOfRun(const unsigned char* iRow, int iStart, int iWidth, bool iBlack) {
    const unsigned char wholeByte = iBlack ? 0xFF : 0x00;
    int x = iStart;
    while (x < iWidth) {
        // Whole bytes of one colour are skipped at once, but not a last partial byte, whose spare
        // bits may differ.
        if (x % 8 == 0 && iWidth - x >= 8 && iRow[x / 8] == wholeByte) {
            x += 8;
        } else if (((iRow[x / 8] & (0x80 >> x % 8)) != 0) == iBlack) {
            ++x;
        } else {
            break;
        }
    }
    return x;
}

void SetBits(unsigned char* ioRow, int iStart, int iEnd) {
    int x = iStart;
    for (; x < iEnd && x % 8 != 0; ++x) ioRow[x / 8] |= 0x80 >> x % 8;
    const int wholeBytes = (iEnd - x) / 8;
    std::memset(ioRow + x / 8, 0xFF, wholeBytes);
    for (x += wholeBytes * 8; x < iEnd; ++x) ioRow[x / 8] |= 0x80 >> x % 8;
}

}  // namespace

std::vector<unsigned char> encode(const unsigned char* iRow, int iWidth) {
    std::vector<unsigned char> runs;
    bool black = false;
    for (int x = 0; x < iWidth; black = !black) {
        const int end = EndOfRun(iRow, x, iWidth, black);
        unsigned length = end - x;
        // The lowest seven bits go first: a run of 300 becomes 172 (44 with the top bit set), then
        // 2.
        for (; length >= kMoreDigits; length >>= kDigitBits) runs.push_back(length % kMoreDigits | kMoreDigits);
        runs.push_back(length);
        x = end;
    }
    return runs;
}

void decode(std::span<const unsigned char> iRuns, int iWidth, unsigned char* ioRow) {
    int x = 0;
    bool black = false;
    std::int64_t length = 0;
    unsigned shift = 0;
    for (const unsigned char digit : iRuns) {
        // Digits beyond a full row are ignored, and so is a run of more than five digits, which
        // keeps the shift within 64 bits.
        if (x >= iWidth || shift > kLargestShift) return;
        length |= static_cast<std::int64_t>(digit % kMoreDigits) << shift;
        shift += kDigitBits;
        if (digit & kMoreDigits) continue;

        // Cutting the run at the width keeps SetBits inside the row.
        const int end = static_cast<int>(std::min<std::int64_t>(x + length, iWidth));
        if (black) SetBits(ioRow, x, end);
        x = end;
        black = !black;
        length = 0;
        shift = 0;
    }
}

}  // namespace CCITT
