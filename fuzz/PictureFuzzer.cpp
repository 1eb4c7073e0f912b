// Reads arbitrary bytes as the host reads a picture file from memory, whatever its format. Run with a memory limit,
// so that a small file that costs far more than its bytes can hold is a finding.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXRef.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iBytes, std::size_t iSize) {
    const auto image = VUXAdopt(VUXPixelImage::CreateFromMemory(std::span(iBytes, iSize)));
    if (image && (image->GetWidth() <= 0 || image->GetHeight() <= 0)) std::abort();
    return 0;
}
