/*
 * Draws ink into a buffer that holds one row as plain bits, while the image keeps its rows as
 * CCITT runs. Points and horizontal lines end in the same routine, which loads the row it needs
 * and thereby encodes the changed row held before. Successive drawing on one row thus costs one
 * decoding and at most one encoding.
 */
#include "drivers/drawable/VUXDrawableBilevelImage.h"

#include <algorithm>

#include "host/images/CCITT.h"

namespace {

constexpr int kBitsPerByte = 8;
constexpr unsigned char kAllBlack = 0xFF;
constexpr unsigned char kFirstBit = 0x80;

}  // namespace

VUXDrawableBilevelImage::VUXDrawableBilevelImage(int iWidth, int iHeight)
    : VUXDrawablePixelImage(iWidth, iHeight, kPixelBilevel), _row((GetWidth() + kBitsPerByte - 1) / kBitsPerByte) {
    CCITT::build_decoding_states();
    // The buffer is still all zeros, which is white, so one encoding serves for every row.
    const std::vector<unsigned char> whiteRow = CCITT::encode(_row.data(), GetWidth());
    for (int y = 0; y < GetHeight(); ++y) GetRowRuns(y) = whiteRow;
}

VUXDrawableBilevelImage::~VUXDrawableBilevelImage() { CCITT::release_decoding_states(); }

void VUXDrawableBilevelImage::SetColor(unsigned char iRed, unsigned char iGreen, unsigned char iBlue) {
    _inkIsBlack = std::min({iRed, iGreen, iBlue}) < 255;
}

void VUXDrawableBilevelImage::DrawPoint(int iX, int iY) {
    if (Contains(iX, iY)) Ink(iY, {iX, iX + 1});
}

void VUXDrawableBilevelImage::DrawHLine(int iY, int iX0, int iX1) { Ink(iY, VisibleSpan(iY, iX0, iX1)); }

void VUXDrawableBilevelImage::Flush() {
    // A row that was loaded but not changed is not encoded again.
    if (_rowChanged && GetFormat() == kPixelBilevel) GetRowRuns(*_cachedRow) = CCITT::encode(_row.data(), GetWidth());
    // The coded row may now be changed from outside, so the copy is not used again.
    _cachedRow.reset();
    _rowChanged = false;
}

void VUXDrawableBilevelImage::Ink(int iY, Span iSpan) {
    if (iSpan.first == iSpan.end || GetFormat() != kPixelBilevel) return;
    if (_cachedRow != iY) LoadRow(iY);

    int x = iSpan.first;
    // A span from 3 up to 21 sets bits 3 to 7 singly, then byte 1 whole, then bits 16 to 20
    // singly.
    for (; x < iSpan.end && x % kBitsPerByte != 0; ++x) SetBitValue(x, _inkIsBlack);
    if (const int wholeBytes = (iSpan.end - x) / kBitsPerByte) {
        std::fill_n(_row.begin() + x / kBitsPerByte, wholeBytes, _inkIsBlack ? kAllBlack : 0);
        _rowChanged = true;
        x += wholeBytes * kBitsPerByte;
    }
    for (; x < iSpan.end; ++x) SetBitValue(x, _inkIsBlack);
}

void VUXDrawableBilevelImage::LoadRow(int iY) {
    // The buffer is about to be overwritten, so its changes must go out first.
    Flush();
    std::ranges::fill(_row, 0);
    CCITT::decode(GetRowRuns(iY), GetWidth(), _row.data());
    _cachedRow = iY;
}

void VUXDrawableBilevelImage::SetBitValue(int iBit, bool iBlack) {
    unsigned char& byte = _row[iBit / kBitsPerByte];
    // Bit 10 is in byte 1 under the mask 0x20.
    const unsigned char mask = kFirstBit >> iBit % kBitsPerByte;
    if (((byte & mask) != 0) == iBlack) return;
    byte ^= mask;
    _rowChanged = true;
}
