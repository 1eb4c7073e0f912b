#pragma once

#include <vector>

#include "host/kernel/VUXTypes.h"

class VUXPixelImage;
class VUXUnicodeString;

enum VUXMMediaImageFileType : int {
    kImageFileTIFF = 1,
    kImageFileJPEG = 9,
};

enum VUXMMediaImageFileCompression : int {
    kImageFileUncompressed = 0,
};

/// Each writer gives the bytes of a whole file and answers S_OK, or fails for a null or empty image. JPEG and BMP
/// drop alpha; the quality runs from 1 to 100.
HRESULT WriteToMemoryJPEGPixelImage(const VUXPixelImage* iImage, std::vector<unsigned char>& oBytes, int iQuality);
HRESULT WriteToMemoryPNGPixelImage(const VUXPixelImage* iImage, std::vector<unsigned char>& oBytes);
HRESULT WriteToMemoryBMPPixelImage(const VUXPixelImage* iImage, std::vector<unsigned char>& oBytes);

/// The picture type that a file name announces: its extension in lower case, with "jpg" and "jpe" spelled "jpeg" and
/// "tif" spelled "tiff".
VUXUnicodeString GetExtensionFromFile(const VUXUnicodeString& iPath);
