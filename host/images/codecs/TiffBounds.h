#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <tiffio.h>

#include "host/images/codecs/Codecs.h"

/// What a TIFF file may cost, judged from its directory before any pixel is allocated.
namespace vuxhost {

/// Whether libtiff may open the file: the tags of its first directory cost no more than the bytes that they name.
/// Judged from the bytes alone, since libtiff copies every tag as it opens a file.
bool HasAffordableTags(FileBytes iBytes);

/// Whether the tiles, if any, are small enough to be decoded one at a time, and no larger than their picture needs.
bool HasDecodableTiles(TIFF* iTiff);

/// Whether the strips or tiles of the file can hold the picture that they claim.
bool HoldsItsPicture(TIFF* iTiff, FileBytes iBytes);

/// How many bytes the spans, each from its first byte to past its last, cover together.
std::uint64_t DistinctBytes(std::vector<std::pair<std::uint64_t, std::uint64_t>> iSpans);

}  // namespace vuxhost
