#include <csetjmp>
#include <cstdint>
#include <cstdio>

// The library's headers rely on those above and on each other, in this order.
#include <jpeglib.h>
//
#include <jerror.h>

#include "host/images/codecs/Codecs.h"
#include "host/images/codecs/JpegScans.h"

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

/// Stops a progressive file whose scans outnumber what its markers were judged by, should the decoder count them
/// otherwise.
struct ScanLimit : jpeg_progress_mgr {
    ScanLimit() : jpeg_progress_mgr{} {
        progress_monitor = [](j_common_ptr ioCodec) {
            if (reinterpret_cast<j_decompress_ptr>(ioCodec)->input_scan_number > kMostProgressiveScans)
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

/// A few bytes that claim a huge picture, or code it again and again, are refused before its pixels, or the
/// coefficients of a progressive file, are allocated. Only the coded data count: a comment holds no block.
bool HoldsItsBlocks(const jpeg_decompress_struct& iCodec, FileBytes iBytes) {
    const JpegScans scans = ReadJpegScans(iBytes);
    std::uint64_t blocks = 0;
    for (int component = 0; component < iCodec.num_components; ++component) {
        const jpeg_component_info& info = iCodec.comp_info[component];
        blocks += std::uint64_t{info.width_in_blocks} * info.height_in_blocks;
    }
    return scans.IsDecodable() && scans.HoldsBlocks(blocks);
}

VUXRef<VUXPixelImage> ReadImage(jpeg_decompress_struct& ioCodec, ErrorTrap& ioTrap, FileBytes iBytes) {
    if (!HoldsItsBlocks(ioCodec, iBytes)) return nullptr;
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
    VUXRef<VUXPixelImage> image = hasHeader ? ReadImage(codec, trap, iBytes) : nullptr;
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
