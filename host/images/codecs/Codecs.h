#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXRef.h"

/// Decoders give null for a damaged or truncated file; encoders take an image that is not empty.
namespace vuxhost {

using FileBytes = std::span<const unsigned char>;

VUXRef<VUXPixelImage> DecodePng(FileBytes iBytes);
VUXRef<VUXPixelImage> DecodeJpeg(FileBytes iBytes);
VUXRef<VUXPixelImage> DecodeBmp(FileBytes iBytes);
VUXRef<VUXPixelImage> DecodeTiff(FileBytes iBytes);

bool EncodePng(const VUXPixelImage& iImage, std::vector<unsigned char>& oBytes);
bool EncodeJpeg(const VUXPixelImage& iImage, int iQuality, std::vector<unsigned char>& oBytes);
bool EncodeBmp(const VUXPixelImage& iImage, std::vector<unsigned char>& oBytes);

/// Whether a picture of that size may be decoded at all: no honest file of a few bytes' header should get memory
/// for more.
bool IsDecodableSize(std::int64_t iWidth, std::int64_t iHeight);

/// The image to decode into; null for a size that is not decodable.
VUXRef<VUXPixelImage> CreateDecodingTarget(std::int64_t iWidth, std::int64_t iHeight, VUXPixelImageFormat iFormat);

/// Sets the pixel sizes from the pixels that a file says there are in iUnit millimetres, when it says so.
void SetResolution(VUXPixelImage& ioImage, double iColumns, double iRows, double iUnit);

/// The pixels in iUnit millimetres, rounded; 0 for a pixel size that has no such count.
int PixelsPerUnit(float iPixelSize, double iUnit);

inline constexpr double kMillimetresPerMetre = 1000;

/// What a decoder says of a file that it refuses for being of a kind that is known and not read, in words that name the
/// kind. It holds for this thread until the next file is read: see `GetRefusedPictureKind`.
void RefuseKind(std::string iReason);
void ForgetRefusedKind();
const std::string& RefusedKind();

}  // namespace vuxhost
