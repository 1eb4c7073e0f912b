#pragma once

#include <ostream>

class VUXPixelImage;

namespace vuxsibling {

/// Writes the code that paints an image into the unit square. The language has no partial transparency: clear pixels
/// are masked out, which takes level 3, and all others are laid over white.
void WriteImage(std::ostream& ioOutput, const VUXPixelImage& iImage);

/// Whether that code needs language level 3.
bool NeedsMask(const VUXPixelImage& iImage);

}  // namespace vuxsibling
