#include <csetjmp>
#include <cstdint>
#include <cstdio>

// The library's headers rely on those above and on each other, in this order.
#include <jpeglib.h>
//
#include <jerror.h>

#include "host/images/codecs/Codecs.h"

// libjpeg reports errors with longjmp, so the functions that call setjmp hold nothing that needs destroying.
namespace vuxhost {
namespace {

constexpr int kDotsPerInch = 1;
constexpr int kDotsPerCentimetre = 2;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kMillimetresPerCentimetre = 10;
constexpr int kHighestDensity = 0xFFFF;

struct ErrorTrap : jpeg_error_mgr {
    ErrorTrap() {
        jpeg_std_error(this);
        error_exit = [](j_common_ptr ioCodec) { std::longjmp(static_cast<ErrorTrap*>(ioCodec->err)->target, 1); };
        // The library would fill what is missing from a truncated file with grey and go on.
        emit_message = [](j_common_ptr ioCodec, int) {
            const int code = ioCodec->err->msg_code;
            if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) ioCodec->err->error_exit(ioCodec);
        };
    }

    std::jmp_buf target;
};

/// A progressive file may hold any number of scans, and each costs a pass over the blocks of its components, however
/// few its bytes: a megabyte of them took a minute. Encoders spend a scan or two on each band of coefficients and on
/// each bit that refines them, a few dozen in all, so a file of far more is refused as damaged.
struct ScanLimit : jpeg_progress_mgr {
    ScanLimit() : jpeg_progress_mgr{} {
        progress_monitor = [](j_common_ptr ioCodec) {
            constexpr int kMostScans = 500;
            if (reinterpret_cast<j_decompress_ptr>(ioCodec)->input_scan_number > kMostScans)
                ioCodec->err->error_exit(ioCodec);
        };
    }
};

bool ReadHeader(jpeg_decompress_struct& ioCodec, ErrorTrap& ioTrap, FileBytes iBytes) {
    if (setjmp(ioTrap.target)) return false;
    jpeg_create_decompress(&ioCodec);
    jpeg_mem_src(&ioCodec, iBytes.data(), iBytes.size());
    jpeg_read_header(&ioCodec, TRUE);
    jpeg_calc_output_dimensions(&ioCodec);
    return ioCodec.out_color_space != JCS_UNKNOWN;
}

bool ReadRows(jpeg_decompress_struct& ioCodec, ErrorTrap& ioTrap, unsigned char* oPixels) {
    if (setjmp(ioTrap.target)) return false;
    jpeg_start_decompress(&ioCodec);
    while (ioCodec.output_scanline < ioCodec.output_height) {
        JSAMPROW row =
            oPixels + std::size_t{ioCodec.output_scanline} * ioCodec.output_width * ioCodec.output_components;
        jpeg_read_scanlines(&ioCodec, &row, 1);
    }
    return true;
}

/// The four channels hold inks, which such files store inverted.
HRESULT ConvertInksToRgb(VUXPixelImage& ioImage) {
    unsigned char* pixel = ioImage.GetPixelsToModify();
    for (int left = ioImage.GetWidth() * ioImage.GetHeight(); left > 0; --left, pixel += 4) {
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * pixel[3] / 255;
    }
    return ioImage.ChangeFormat(kPixelRGB);
}

/// Huffman coding spends a bit at least on every block of 8 by 8 samples, and a sequential file a second one on the
/// end of the block, so a few bytes that claim a huge picture are refused before its pixels, or the coefficients of a
/// progressive file, are allocated. The decoder asks as much of the data: it refuses a file that ends before its last
/// block. Arithmetic coding may pack tighter than a bit a block, and data so packed is refused.
bool HoldsItsBlocks(const jpeg_decompress_struct& iCodec, std::size_t iFileBytes) {
    constexpr std::uint64_t kMostSequentialBlocksPerByte = 4;
    constexpr std::uint64_t kMostBlocksPerByte = 8;
    std::uint64_t blocks = 0;
    for (int component = 0; component < iCodec.num_components; ++component) {
        const jpeg_component_info& info = iCodec.comp_info[component];
        blocks += std::uint64_t{info.width_in_blocks} * info.height_in_blocks;
    }
    const bool isSequentialHuffman = !iCodec.progressive_mode && !iCodec.arith_code;
    return blocks <= (isSequentialHuffman ? kMostSequentialBlocksPerByte : kMostBlocksPerByte) * iFileBytes;
}

VUXRef<VUXPixelImage> ReadImage(jpeg_decompress_struct& ioCodec, ErrorTrap& ioTrap, std::size_t iFileBytes) {
    if (!HoldsItsBlocks(ioCodec, iFileBytes)) return nullptr;
    const auto format = static_cast<VUXPixelImageFormat>(ioCodec.output_components - 1);
    auto image = CreateDecodingTarget(ioCodec.output_width, ioCodec.output_height, format);
    if (!image || !ReadRows(ioCodec, ioTrap, image->GetPixelsToModify())) return nullptr;
    if (ioCodec.out_color_space == JCS_CMYK && FAILED(ConvertInksToRgb(*image))) return nullptr;

    if (ioCodec.density_unit == kDotsPerInch || ioCodec.density_unit == kDotsPerCentimetre) {
        SetResolution(*image, ioCodec.X_density, ioCodec.Y_density,
                      ioCodec.density_unit == kDotsPerInch ? kMillimetresPerInch : kMillimetresPerCentimetre);
    }
    return image;
}

void SetDensity(jpeg_compress_struct& ioCodec, const VUXPixelImage& iImage) {
    const int columns = PixelsPerUnit(iImage.GetXPixelSize(), kMillimetresPerInch);
    const int rows = PixelsPerUnit(iImage.GetYPixelSize(), kMillimetresPerInch);
    if (columns == 0 || rows == 0 || columns > kHighestDensity || rows > kHighestDensity) return;
    ioCodec.density_unit = kDotsPerInch;
    ioCodec.X_density = columns;
    ioCodec.Y_density = rows;
}

/// Appends to a vector through a buffer of its own.
struct VectorDestination : jpeg_destination_mgr {
    explicit VectorDestination(std::vector<unsigned char>& oBytes) : jpeg_destination_mgr{}, bytes(oBytes) {
        init_destination = [](j_compress_ptr ioCodec) { Drain(ioCodec, 0); };
        empty_output_buffer = [](j_compress_ptr ioCodec) -> boolean {
            Drain(ioCodec, sizeof buffer);
            return TRUE;
        };
        term_destination = [](j_compress_ptr ioCodec) {
            Drain(ioCodec, sizeof buffer - ioCodec->dest->free_in_buffer);
        };
    }

    static void Drain(j_compress_ptr ioCodec, std::size_t iCount) {
        auto& self = *static_cast<VectorDestination*>(ioCodec->dest);
        self.bytes.insert(self.bytes.end(), self.buffer, self.buffer + iCount);
        self.next_output_byte = self.buffer;
        self.free_in_buffer = sizeof buffer;
    }

    std::vector<unsigned char>& bytes;
    unsigned char buffer[16384];
};

/// The image is grey or RGB.
bool WriteImage(jpeg_compress_struct& ioCodec, ErrorTrap& ioTrap, VectorDestination& ioDestination,
                const VUXPixelImage& iImage, int iQuality) {
    if (setjmp(ioTrap.target)) return false;
    jpeg_create_compress(&ioCodec);
    ioCodec.dest = &ioDestination;
    ioCodec.image_width = iImage.GetWidth();
    ioCodec.image_height = iImage.GetHeight();
    ioCodec.input_components = iImage.GetbytesPerPixel();
    ioCodec.in_color_space = iImage.GetFormat() == kPixelGrey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&ioCodec);
    jpeg_set_quality(&ioCodec, iQuality, TRUE);
    SetDensity(ioCodec, iImage);

    jpeg_start_compress(&ioCodec, TRUE);
    const std::size_t stride = std::size_t{ioCodec.image_width} * ioCodec.input_components;
    while (ioCodec.next_scanline < ioCodec.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(iImage.GetPixelsToRead()) + ioCodec.next_scanline * stride;
        jpeg_write_scanlines(&ioCodec, &row, 1);
    }
    jpeg_finish_compress(&ioCodec);
    return true;
}

}  // namespace

VUXRef<VUXPixelImage> DecodeJpeg(FileBytes iBytes) {
    ErrorTrap trap;
    ScanLimit limit;
    jpeg_decompress_struct codec{};
    codec.err = &trap;
    const bool hasHeader = ReadHeader(codec, trap, iBytes);
    // Creating the codec clears what it does not own but its error handler.
    codec.progress = &limit;
    VUXRef<VUXPixelImage> image = hasHeader ? ReadImage(codec, trap, iBytes.size()) : nullptr;
    jpeg_destroy_decompress(&codec);
    return image;
}

bool EncodeJpeg(const VUXPixelImage& iImage, int iQuality, std::vector<unsigned char>& oBytes) {
    const bool hasColor = iImage.GetFormat() == kPixelRGB || iImage.GetFormat() == kPixelRGBA;
    const VUXPixelImageFormat format = hasColor ? kPixelRGB : kPixelGrey;
    if (iImage.GetFormat() != format) {
        const auto converted = VUXAdopt(iImage.Duplicate(format));
        return converted && EncodeJpeg(*converted, iQuality, oBytes);
    }

    ErrorTrap trap;
    VectorDestination destination(oBytes);
    jpeg_compress_struct codec{};
    codec.err = &trap;
    const bool isWritten = WriteImage(codec, trap, destination, iImage, iQuality);
    jpeg_destroy_compress(&codec);
    return isWritten;
}

}  // namespace vuxhost
