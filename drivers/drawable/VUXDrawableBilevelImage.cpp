#include "drivers/drawable/VUXDrawableBilevelImage.h"

#include <algorithm>

#include "host/images/CCITT.h"

VUXDrawableBilevelImage::VUXDrawableBilevelImage(int iWidth, int iHeight)
    : VUXDrawablePixelImage(iWidth, iHeight, kPixelBilevel), _row((GetWidth() + 7) / 8) {
    CCITT::build_decoding_states();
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
    if (_rowChanged && GetFormat() == kPixelBilevel) GetRowRuns(*_cachedRow) = CCITT::encode(_row.data(), GetWidth());
    // The coded row may now be changed from outside, so the copy is not used again.
    _cachedRow.reset();
    _rowChanged = false;
}

void VUXDrawableBilevelImage::Ink(int iY, Span iSpan) {
    if (iSpan.first == iSpan.end || GetFormat() != kPixelBilevel) return;
    if (_cachedRow != iY) LoadRow(iY);
    for (int x = iSpan.first; x < iSpan.end; ++x) SetBitValue(x, _inkIsBlack);
}

void VUXDrawableBilevelImage::LoadRow(int iY) {
    Flush();
    std::ranges::fill(_row, 0);
    CCITT::decode(GetRowRuns(iY), GetWidth(), _row.data());
    _cachedRow = iY;
}

void VUXDrawableBilevelImage::SetBitValue(int iBit, bool iBlack) {
    unsigned char& byte = _row[iBit / 8];
    const unsigned char mask = 0x80 >> iBit % 8;
    if (((byte & mask) != 0) == iBlack) return;
    byte ^= mask;
    _rowChanged = true;
}
