// Reads arbitrary bytes as the record of a vector image, and checks that what was read can be stored and read again.

#include <cstdint>
#include <cstdlib>

#include "host/kernel/VUXStreamer.h"
#include "model/vector/VUXVectorImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iBytes, std::size_t iSize) {
    VUXStreamer document(std::string(iBytes, iBytes + iSize));
    VUXVectorImage image;
    image.UnStream(document);
    float width = 0, height = 0;
    image.GetSize(width, height);
    image.GetFormat();

    VUXStreamer stored;
    VUXVectorImage(image).Stream(stored, 0);
    image.UnStream(stored);
    if (stored.HasFailed() || stored.GetBytesLeft() != 0) std::abort();
    return 0;
}
