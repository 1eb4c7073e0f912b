#pragma once

#include <cstdint>

#include <tiffio.h>

/// What a TIFF file may cost, judged from its directory before any pixel is allocated.
namespace vuxhost {

/// Whether the tiles, if any, are small enough to be decoded one at a time.
bool HasDecodableTiles(TIFF* iTiff);

/// Whether the strips or tiles of a file of iFileBytes can hold the picture that they claim.
bool HoldsItsPicture(TIFF* iTiff, std::uint64_t iFileBytes);

}  // namespace vuxhost
