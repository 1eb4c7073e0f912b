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

/// Why this thread's last picture file, read with `VUXPixelImage::CreateFromFileEx` or `CreateFromMemory`, gave null
/// when it is of a kind that is known and not read, as "TIFF with 32-bit float samples is not read". Empty when that
/// read succeeded, or when the file is damaged or of no format that is read at all. A host application puts it in the
/// message by which it says that it cannot read the file.
VUXUnicodeString GetRefusedPictureKind();
