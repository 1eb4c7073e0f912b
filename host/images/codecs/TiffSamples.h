#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include <tiffio.h>

#include "host/images/VUXPixelImage.h"

/// The plain kinds of TIFF picture, read from their samples as stored and converted here to pixels of 8 bits a channel.
/// libtiff's own RGBA reader is left for the kinds that need its colour machinery (YCbCr, LogLuv, old-style JPEG): it
/// places the samples of some plain kinds wrongly and refuses others that everyday tools write.
namespace vuxhost {

/// How the samples of a plain kind are stored and what they mean.
struct SampleLayout {
    enum class Model { kGrey, kPalette, kRGB, kCMYK, kLab };
    Model model = Model::kGrey;
    bool isWhiteZero = false;  ///< Grey in which 0 is white.
    int bits = 8;              ///< Of each sample: 1, 2, 4, 8 or 16.
    int samples = 1;           ///< Stored for each pixel, extra ones included.
    bool isPlanar = false;     ///< Each sample in a plane of its own.
    int alpha = -1;            ///< Which of a pixel's samples is alpha, if any.
    bool isPremultiplied = false;
    /// Samples in two's complement, which run from their least value to their most as unsigned ones run up from 0.
    /// Lab's are as Lab defines them, whatever the file says.
    bool isSigned = false;
    /// The palette's red, green and blue entries, 1 << bits of each.
    std::array<const std::uint16_t*, 3> palette = {};
    /// From the file's white point, for Lab.
    std::shared_ptr<TIFFCIELabToRGB> lab;
};

/// What the file's first picture is, as far as the reader of pixels is concerned.
struct PlainKind {
    SampleLayout layout;
};
/// For libtiff's RGBA reader.
struct ColourKind {
    std::string refusal;  ///< What to say if that reader refuses it.
};
struct UnreadKind {
    std::string reason;  ///< Names the kind, as "TIFF with 32-bit float samples is not read".
};
struct DamagedKind {};  ///< Its tags contradict each other.
using TiffKind = std::variant<PlainKind, ColourKind, UnreadKind, DamagedKind>;

TiffKind KindOf(TIFF* iTiff);

/// Grey stays grey, as in PNG files; every other colour model becomes RGB.
VUXPixelImageFormat FormatOf(const SampleLayout& iLayout);

/// Bytes of a pixel in one of the formats above.
int ChannelsOf(VUXPixelImageFormat iFormat);

/// Decodes every strip or tile, one at a time, into oPixels: the picture's rows in the file's own order, each pixel in
/// the channels of `FormatOf`. False when the data is damaged, and as soon as iIsDamaged is set by what a decoder said.
bool ReadStoredPixels(TIFF* iTiff, const SampleLayout& iLayout, unsigned char* oPixels, const bool& iIsDamaged);

}  // namespace vuxhost
