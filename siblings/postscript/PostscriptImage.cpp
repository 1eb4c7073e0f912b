/*
 * Turns an image into PostScript that carries its own samples as base-85 text. WriteImage emits
 * the colour space, a data filter and an image dictionary, and then the samples, which the running
 * program reads from its own file right after the image code. The dictionaries and the sample
 * bytes must agree on bits, channels and mask, so both derive them from the image's format.
 */
#include "siblings/postscript/PostscriptImage.h"

#include <string>
#include <vector>

#include "host/images/ASCII85.h"
#include "host/images/VUXPixelImage.h"

namespace vuxsibling {
namespace {

constexpr int kRgbaBytes = 4;
constexpr int kAlpha = 3;
constexpr int kFull = 255;
// A multiple of four, because base-85 turns 4 bytes into 5 digits and only the last group of the
// data may be short. A full line thus holds at most 75 digits.
constexpr std::size_t kLineBytes = 60;

bool IsColored(const VUXPixelImage& iImage) {
    return iImage.GetFormat() == kPixelRGB || iImage.GetFormat() == kPixelRGBA;
}

/// From the top row on. With a mask, each pixel starts with a byte that is 0 where it is painted.
std::vector<std::uint8_t> Samples(const VUXPixelImage& iImage) {
    // The dictionary declares one bit per sample for this format, so the bitmap goes out as it is,
    // without blending.
    if (iImage.GetFormat() == kPixelBilevel) return iImage.CreateUncompressedBitmap(0, 0);
    const int channels = IsColored(iImage) ? 3 : 1;
    const bool masked = NeedsMask(iImage);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(iImage.GetWidth()) * kRgbaBytes);
    std::vector<std::uint8_t> samples;
    for (int y = 0; y < iImage.GetHeight(); ++y) {
        iImage.ReadRGBARow(y, row.data());
        for (std::size_t pixel = 0; pixel < row.size(); pixel += kRgbaBytes) {
            const int alpha = row[pixel + kAlpha];
            if (masked) samples.push_back(alpha == 0 ? kFull : 0);
            for (int channel = 0; channel < channels; ++channel) {
                // Lays the channel over white: a value of 100 at alpha 128 gives 255 - 155 * 128 /
                // 255 = 178. Alpha 255 keeps the value and alpha 0 gives white.
                samples.push_back(static_cast<std::uint8_t>(kFull - (kFull - row[pixel + channel]) * alpha / kFull));
            }
        }
    }
    return samples;
}

// The matrix maps the unit square to samples with the top row at y = 1: for 4 by 2 pixels, (0, 1)
// goes to (0, 0) and (1, 0) to (4, 2).
std::string ImageDictionary(const VUXPixelImage& iImage, const std::string& iFurtherEntries) {
    const std::string width = std::to_string(iImage.GetWidth());
    const std::string height = std::to_string(iImage.GetHeight());
    return "<< /ImageType 1 /Width " + width + " /Height " + height + " /BitsPerComponent " +
           (iImage.GetFormat() == kPixelBilevel ? "1" : "8") + " /ImageMatrix [" + width + " 0 0 -" + height + " 0 " +
           height + "] " + iFurtherEntries + " >>\n";
}

void WriteAscii85(std::ostream& ioOutput, const std::vector<std::uint8_t>& iSamples) {
    const std::string_view bytes(reinterpret_cast<const char*>(iSamples.data()), iSamples.size());
    for (std::size_t at = 0; at < bytes.size(); at += kLineBytes) {
        // A spooler would take a line that starts with a percent sign for a comment.
        ioOutput << ' ' << ASCII85Digits(bytes.substr(at, kLineBytes)) << '\n';
    }
    ioOutput << "~>\n";
}

}  // namespace

// Goes by the format alone, so an RGBA image takes the masked form even when all its pixels are
// opaque.
bool NeedsMask(const VUXPixelImage& iImage) {
    return iImage.GetFormat() == kPixelGreyAlpha || iImage.GetFormat() == kPixelRGBA;
}

void WriteImage(std::ostream& ioOutput, const VUXPixelImage& iImage) {
    const std::string decode = IsColored(iImage) ? "/Decode [0 1 0 1 0 1]" : "/Decode [0 1]";
    const std::string data = ImageDictionary(iImage, decode + " /DataSource Data");
    // The braces matter: the interpreter scans the whole procedure before it runs it, so the
    // current file then stands right behind exec, where the samples begin.
    ioOutput << (IsColored(iImage) ? "/DeviceRGB" : "/DeviceGray") << " setcolorspace\n"
             << "{ /Data currentfile /ASCII85Decode filter def\n";
    if (NeedsMask(iImage)) {
        // Interleave type 1 expects the mask sample ahead of the colours of each pixel, the order
        // in which Samples stores them, and a mask of the same size and depth.
        ioOutput << "<< /ImageType 3 /InterleaveType 1\n/DataDict " << data << "/MaskDict "
                 << ImageDictionary(iImage, "/Decode [0 1]") << ">>\n";
    } else {
        ioOutput << data;
    }
    // The operator stops at the last sample, which may be before the end-of-data mark.
    ioOutput << "image Data flushfile } exec\n";
    WriteAscii85(ioOutput, Samples(iImage));
}

}  // namespace vuxsibling
