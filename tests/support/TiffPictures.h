#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include <tiffio.h>

/// What the tests of picture files share: the shape of a TIFF picture that they write, and the memory that reading
/// one costs.
namespace vuxtest {

/// The tags that say how large a picture is and how its samples are made.
inline void WriteShape(TIFF* ioTiff, std::uint32_t iWidth, std::uint32_t iHeight, std::uint16_t iPhotometric,
                       std::uint16_t iSamples, std::uint16_t iBits, std::uint16_t iCompression) {
    TIFFSetField(ioTiff, TIFFTAG_IMAGEWIDTH, iWidth);
    TIFFSetField(ioTiff, TIFFTAG_IMAGELENGTH, iHeight);
    TIFFSetField(ioTiff, TIFFTAG_PHOTOMETRIC, iPhotometric);
    TIFFSetField(ioTiff, TIFFTAG_SAMPLESPERPIXEL, iSamples);
    TIFFSetField(ioTiff, TIFFTAG_BITSPERSAMPLE, iBits);
    TIFFSetField(ioTiff, TIFFTAG_COMPRESSION, iCompression);
}

/// A line of this process's status, in bytes.
inline double StatusBytes(const std::string& iField) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == iField) status >> kilobytes;
    }
    return 1024 * kilobytes;
}

/// How far the memory that this process holds grows while iWork runs.
inline double PeakGrowth(const std::function<void()>& iWork) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = StatusBytes("VmRSS:");
    iWork();
    return StatusBytes("VmHWM:") - before;
}

}  // namespace vuxtest
