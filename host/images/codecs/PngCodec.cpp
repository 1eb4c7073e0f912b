#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <iterator>

#include <png.h>

#include "host/images/codecs/ByteReader.h"
#include "host/images/codecs/Codecs.h"

// libpng reports errors with longjmp, so the functions that call setjmp hold nothing that needs destroying.
namespace vuxhost {
namespace {

/// The numbers of the chunks that say what a picture costs.
constexpr std::uint64_t kHeaderChunk = 0x49484452, kDataChunk = 0x49444154, kEndChunk = 0x49454E44;

/// The samples of a pixel in each colour type, from 0 to 6; 0 for a type that libpng refuses.
constexpr std::uint64_t kSamplesOfType[] = {1, 0, 3, 1, 2, 0, 4};

/// Whether the file's image data can inflate to the rows that its header claims. Deflate gives 1032 bytes a byte at
/// most, so a few bytes that claim a huge picture are refused before its pixels are allocated. The rows of an
/// interlaced picture take more bytes than these, never fewer.
bool HoldsItsRows(FileBytes iBytes) {
    constexpr std::uint64_t kSignatureBytes = 8;
    constexpr std::uint64_t kCrcBytes = 4;
    constexpr std::uint64_t kMostInflatedPerByte = 1032;
    ByteReader reader(iBytes, true);
    reader.Seek(kSignatureBytes);
    std::uint64_t width = 0, height = 0, bitsPerPixel = 0, data = 0;
    while (reader.Ok() && reader.Position() < iBytes.size()) {
        const std::uint64_t length = reader.ReadUnsigned(4);
        const std::uint64_t type = reader.ReadUnsigned(4);
        const std::uint64_t start = reader.Position();
        if (type == kEndChunk) break;
        if (type == kDataChunk) data += std::min<std::uint64_t>(length, iBytes.size() - start);
        if (type == kHeaderChunk) {
            width = reader.ReadUnsigned(4);
            height = reader.ReadUnsigned(4);
            const std::uint64_t depth = reader.ReadUnsigned(1);
            const std::uint64_t colorType = reader.ReadUnsigned(1);
            bitsPerPixel = depth * (colorType < std::size(kSamplesOfType) ? kSamplesOfType[colorType] : 0);
        }
        reader.Seek(start + length + kCrcBytes);
    }
    // Each row starts with the byte that names its filter.
    const std::uint64_t rowBytes = 1 + (width * bitsPerPixel + 7) / 8;
    return height <= data * kMostInflatedPerByte / rowBytes;
}

[[noreturn]] void Fail(png_structp ioPng, png_const_charp) { png_longjmp(ioPng, 1); }

void IgnoreWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp ioPng, png_bytep oBytes, std::size_t iCount) {
    FileBytes& left = *static_cast<FileBytes*>(png_get_io_ptr(ioPng));
    if (left.size() < iCount) png_error(ioPng, "truncated");
    std::memcpy(oBytes, left.data(), iCount);
    left = left.subspan(iCount);
}

void WriteBytes(png_structp ioPng, png_bytep iBytes, std::size_t iCount) {
    auto& bytes = *static_cast<std::vector<unsigned char>*>(png_get_io_ptr(ioPng));
    bytes.insert(bytes.end(), iBytes, iBytes + iCount);
}

/// Only the chunks that make the pixels and their size are read. Text, profiles and suggested palettes are not shown,
/// and libpng would keep every one of them inflated, so that a small file of them could cost gigabytes.
void SkipWhatIsNotShown(png_structp ioPng) {
    static constexpr png_byte kResolution[] = "pHYs";
    png_set_keep_unknown_chunks(ioPng, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_keep_unknown_chunks(ioPng, PNG_HANDLE_CHUNK_AS_DEFAULT, kResolution, 1);
}

bool ReadHeader(png_structp ioPng, png_infop ioInfo, int& oPasses) {
    if (setjmp(png_jmpbuf(ioPng))) return false;
    SkipWhatIsNotShown(ioPng);
    png_read_info(ioPng, ioInfo);
    png_set_expand(ioPng);
    png_set_scale_16(ioPng);
    oPasses = png_set_interlace_handling(ioPng);
    png_read_update_info(ioPng, ioInfo);
    return true;
}

bool ReadRows(png_structp ioPng, png_infop iInfo, int iPasses, VUXPixelImage& oImage) {
    if (setjmp(png_jmpbuf(ioPng))) return false;
    const std::size_t stride = png_get_rowbytes(ioPng, iInfo);
    for (int pass = 0; pass < iPasses; ++pass) {
        for (int y = 0; y < oImage.GetHeight(); ++y)
            png_read_row(ioPng, oImage.GetPixelsToModify() + y * stride, nullptr);
    }
    return true;
}

VUXRef<VUXPixelImage> ReadImage(png_structp ioPng, png_infop ioInfo) {
    int passes = 0;
    if (!ReadHeader(ioPng, ioInfo, passes)) return nullptr;
    const auto format = static_cast<VUXPixelImageFormat>(png_get_channels(ioPng, ioInfo) - 1);
    auto image = CreateDecodingTarget(png_get_image_width(ioPng, ioInfo), png_get_image_height(ioPng, ioInfo), format);
    if (!image || !ReadRows(ioPng, ioInfo, passes, *image)) return nullptr;
    SetResolution(*image, png_get_x_pixels_per_meter(ioPng, ioInfo), png_get_y_pixels_per_meter(ioPng, ioInfo),
                  kMillimetresPerMetre);
    return image;
}

bool WriteImage(png_structp ioPng, png_infop ioInfo, const VUXPixelImage& iImage, const unsigned char* iRows) {
    static constexpr int kColorTypes[] = {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB,
                                          PNG_COLOR_TYPE_RGB_ALPHA, PNG_COLOR_TYPE_GRAY};
    if (setjmp(png_jmpbuf(ioPng))) return false;
    png_set_IHDR(ioPng, ioInfo, iImage.GetWidth(), iImage.GetHeight(), iImage.GetFormat() == kPixelBilevel ? 1 : 8,
                 kColorTypes[iImage.GetFormat()], PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(ioPng, ioInfo, PixelsPerUnit(iImage.GetXPixelSize(), kMillimetresPerMetre),
                 PixelsPerUnit(iImage.GetYPixelSize(), kMillimetresPerMetre), PNG_RESOLUTION_METER);
    png_write_info(ioPng, ioInfo);
    const std::size_t stride = png_get_rowbytes(ioPng, ioInfo);
    for (int y = 0; y < iImage.GetHeight(); ++y) png_write_row(ioPng, iRows + y * stride);
    png_write_end(ioPng, nullptr);
    return true;
}

}  // namespace

VUXRef<VUXPixelImage> DecodePng(FileBytes iBytes) {
    if (!HoldsItsRows(iBytes)) return nullptr;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
    png_infop info = png_create_info_struct(png);
    png_set_read_fn(png, &iBytes, ReadBytes);
    VUXRef<VUXPixelImage> image = info ? ReadImage(png, info) : nullptr;
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

bool EncodePng(const VUXPixelImage& iImage, std::vector<unsigned char>& oBytes) {
    const std::vector<unsigned char> bits = iImage.CreateUncompressedBitmap(0, 0);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &oBytes, WriteBytes, [](png_structp) {});
    const bool isWritten = info && WriteImage(png, info, iImage, bits.empty() ? iImage.GetPixelsToRead() : bits.data());
    png_destroy_write_struct(&png, &info);
    return isWritten;
}

}  // namespace vuxhost
