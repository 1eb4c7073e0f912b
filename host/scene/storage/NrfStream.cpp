/*
 * Turns ints, floats, texts, lists and images into bytes and back, on top of the streamer's basic
 * reads and writes. The two halves must keep the same field order, since nothing in the bytes
 * names a field. Lengths pass through NextLength and conditions through Check, so bad input marks
 * the reader as failed and yields zeros or empty values.
 */
#include "host/scene/storage/NrfStream.h"

#include <cmath>

namespace vuxhost::nrf {
namespace {

constexpr std::size_t kRgbaBytes = 4;

}  // namespace

void Writer::Put(std::string_view iText) {
    Put(static_cast<int>(iText.size()));
    WriteBytes(iText);
}

void Writer::Put(std::span<const int> iList) {
    Put(static_cast<int>(iList.size()));
    for (const int value : iList) Put(value);
}

void Writer::Put(std::span<const float> iList) {
    Put(static_cast<int>(iList.size()));
    for (const float value : iList) Put(value);
}

void Writer::Put(const VUXPixelImage* iImage) {
    // A lone zero stands for no image; the reader takes it as the width and stops there.
    if (!iImage || iImage->GetFormat() == kPixelUnknown || iImage->GetWidth() == 0) return Put(0);
    // The height comes last, right before the rows, so that the reader can measure it against the
    // bytes left.
    Write(iImage->GetWidth(), iImage->GetFormat(), iImage->GetXPixelSize(), iImage->GetYPixelSize(),
          iImage->GetHeight());
    std::string row(kRgbaBytes * iImage->GetWidth(), '\0');
    for (int y = 0; y < iImage->GetHeight(); ++y) {
        iImage->ReadRGBARow(y, reinterpret_cast<unsigned char*>(row.data()));
        WriteBytes(row);
    }
}

bool Reader::Check(bool iCondition) {
    if (!iCondition) Fail();
    return !HasFailed();
}

int Reader::NextLength(std::size_t iItemBytes) {
    const int length = ReadInt();
    // Dividing avoids the overflow a product could have: with 10 bytes left and 4 per item, 10 / 4
    // = 2, so 3 items fail. iItemBytes must not be zero.
    return Check(length >= 0 && static_cast<std::size_t>(length) <= GetBytesLeft() / iItemBytes) ? length : 0;
}

void Reader::Get(float& oValue) {
    oValue = ReadFloat();
    if (!Check(std::isfinite(oValue))) oValue = 0;
}

void Reader::Get(double& oValue) {
    oValue = ReadDouble();
    if (!Check(std::isfinite(oValue))) oValue = 0;
}

void Reader::Get(VUXRef<VUXPixelImage>& oImage) {
    const int width = NextLength(kRgbaBytes);
    // Returning here also keeps the row size, by which NextLength divides below, above zero.
    if (width == 0) return;
    const VUXPixelImageFormat format = NextUpTo(kPixelBilevel);
    const auto [xPixelSize, yPixelSize] = Next<std::array<float, 2>>();
    const int height = NextLength(kRgbaBytes * width);
    oImage = VUXAdopt(VUXPixelImage::Create(width, height, format));
    if (!Check(oImage != nullptr)) return;

    oImage->SetXPixelSize(xPixelSize);
    oImage->SetYPixelSize(yPixelSize);
    for (int y = 0; y < height; ++y) {
        oImage->WriteRGBARow(y, reinterpret_cast<const unsigned char*>(ReadBytes(kRgbaBytes * width).data()));
    }
}

}  // namespace vuxhost::nrf
