/*
 * Holds one picture, either a file image or a rep, with a layout that starts out at the picture's
 * own size. ShowFileImage and ShowRep install a picture, reset that layout and empty the
 * remembered format, which GetFormat fills in again when it is asked. A file opened with caching
 * on leaves a twin in VectorImageCache, built from the file's bytes, which later requests for the
 * same path receive. The destructor takes that entry out again by path.
 */
#include "model/vector/VUXVectorImage.h"

#include <utility>

#include "framework/images/FileSources.h"
#include "host/kernel/VUXFiles.h"
#include "host/scene/reps/VUX2DReps.h"
#include "model/vector/VectorFormats.h"
#include "model/vector/VectorImageCache.h"
#include "scene/images/VUXPrint2DRepImageBase.h"

using namespace vuxprt;

VUXImplementClass(VUXVectorImage, VUXBaseUnknown);

namespace {

/// Millimetres that a rep's picture is wider and higher than the rep.
constexpr float kRepAllowance = 4;

VUXRef<VUXPrintFileImage> CopyOf(const VUXPrintFileImage* iImage) {
    return iImage ? VUXMakeRef<VUXPrintFileImage>(*iImage) : nullptr;
}

}  // namespace

VUXVectorImage::VUXVectorImage(VUXPrintFileImage& iImage) {
    ShowFileImage(VUXRetain(&iImage));
    // Fills _format now, so a CGM file is opened for its version here and not at the first query.
    // The qualified name shows that no override runs during construction.
    VUXVectorImage::GetFormat();
}

VUXVectorImage::VUXVectorImage(VUXPrintFileImage* iImage) {
    // A null image keeps the default layout with a size of 0, and the format stays empty.
    if (iImage) ShowFileImage(CopyOf(iImage));
    VUXVectorImage::GetFormat();
}

VUXVectorImage::VUXVectorImage(VUXRep* iRep) : _rep(iRep) { ShowRep(); }

VUXVectorImage::VUXVectorImage(const VUXVectorImage& iOther) : VUXBaseUnknown() { *this = iOther; }

VUXVectorImage& VUXVectorImage::operator=(const VUXVectorImage& iOther) {
    if (this == &iOther) return *this;
    _fileImage = CopyOf(iOther._fileImage.Get());
    _rep = iOther._rep;
    // Shares ownership of a rep read from a document, so that the _rep copied above stays valid
    // after the other image is gone.
    _storedRep = iOther._storedRep;
    _layout = iOther._layout;
    _format = iOther._format;
    return *this;
}

VUXVectorImage::~VUXVectorImage() {
    if (_fileImage) VectorImageCache::Instance().Remove(_fileImage->GetPathUnicode());
}

void VUXVectorImage::ResetLayout(float iWidth, float iHeight) {
    // Scale and rotation are left out and so fall back to 1 and 0. A picture of 210 by 297 gets
    // the viewport 0, 0, 210, 297.
    _layout = {.width = iWidth,
               .height = iHeight,
               .initialWidth = iWidth,
               .initialHeight = iHeight,
               .viewport = {0, 0, iWidth, iHeight}};
}

void VUXVectorImage::ShowFileImage(VUXRef<VUXPrintFileImage> iImage) {
    float width = 0, height = 0;
    // Must come before the move below, which empties iImage. The image may not be null.
    iImage->GetSize(width, height);
    ResetLayout(width, height);
    _fileImage = std::move(iImage);
    // An image shows a file or a rep, not both. The plain pointer goes first because _storedRep
    // may be the last owner of what it points to.
    _rep = nullptr;
    _storedRep.Reset();
    _format = {};
}

void VUXVectorImage::ShowRep() {
    const auto* flat = VUXDynamicCast<VUX2DRep>(_rep);
    // A rep of another kind leaves the layout alone, so after the constructor its size is 0.
    if (!flat) return;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    flat->GetBoundingElement().GetParameter(xMin, xMax, yMin, yMax);
    // A box from -10 to 90 and from 0 to 50 gives a size of 104 by 54.
    ResetLayout(xMax - xMin + kRepAllowance, yMax - yMin + kRepAllowance);
    _fileImage.Reset();
    _format = {};
}

// Files

VUXVectorImage* VUXVectorImage::CreateFromFile(const VUXString& iPath, int iUseCache) {
    return CreateFromFileEx(iPath.Bytes(), iUseCache);
}

VUXVectorImage* VUXVectorImage::CreateFromFileEx(const VUXUnicodeString& iPath, int iUseCache) {
    if (iUseCache == 1) {
        // Detach passes the reference made by Find on to the caller; the cache keeps its own.
        if (VUXRef<VUXVectorImage> cached = VectorImageCache::Instance().Find(iPath)) return cached.Detach();
    }
    const std::optional<int> format = FindFormatOfPath(iPath);
    if (!format) return nullptr;
    auto image = VUXMakeRef<VUXVectorImage>(*VUXMakeRef<VUXPrintFileImage>(iPath, kVectorFormats[*format].language));
    // This caller gets the image that reads from the path, and the cache gets a separate one.
    // Later callers share that one, so a size set by one of them is seen by the others.
    if (iUseCache == 1) image->CacheFile(iPath);
    return image.Detach();
}

void VUXVectorImage::CacheFile(const VUXUnicodeString& iPath) const {
    const std::optional<std::string> bytes = VUXReadFile(iPath);
    // The buffer constructor takes an int count, so a larger file is not cached, and neither is
    // one that cannot be read.
    if (!bytes || !std::in_range<int>(bytes->size())) return;
    auto cached = VUXMakeRef<VUXVectorImage>();
    cached->_fileImage =
        VUXMakeRef<VUXPrintFileImage>(bytes->data(), static_cast<int>(bytes->size()), _fileImage->GetLanguage());
    // Taking over layout and format spares measuring the picture and running the CGM interpreter a
    // second time.
    cached->_layout = _layout;
    cached->_format = _format;
    VectorImageCache::Instance().Add(iPath, std::move(cached));
}

int VUXVectorImage::IsValidVectorFile(const VUXString& iPath) { return IsValidVectorFileEx(iPath.Bytes()); }

int VUXVectorImage::IsValidVectorFileEx(const VUXUnicodeString& iPath) {
    const std::optional<int> format = FindFormatOfPath(iPath);
    // The shift by one keeps 0 free for a refusal: ".svg" has index 4 and answers 5.
    return format ? *format + 1 : 0;
}

VUXString VUXVectorImage::GetFormat() {
    if (!_format.IsEmpty()) return _format;
    if (!_fileImage) {
        if (_rep) _format = "NRF";
    } else if (_fileImage->GetLanguage() == "CGM" && _fileImage->GetDescription() != "Incore CGM") {
        // The description serves as the name of the file to open, so an "Incore CGM" image takes
        // the other branch and answers plain "CGM". The temporary stream lives until the call has
        // returned.
        _format = ReadCgmFormat(VUXMakeRef<VUXPrintInputFileStream>(_fileImage->GetDescription(), "CGM").Get());
    } else {
        _format = _fileImage->GetLanguage();
    }
    return _format;
}

VUXString VUXVectorImage::ReadCgmFormat(VUXPrintInputStream* iStream) {
    const std::unique_ptr<VUXPrintInterpreter> interpreter = CreateInterpreter("CGM", iStream);
    unsigned int version = 0;
    // Version 3 gives "CGM 3"; without an interpreter or a version the answer is "CGM " with its
    // blank.
    return interpreter && interpreter->GetVersion(version) == 1 ? "CGM " + std::to_string(version) : "CGM ";
}

// Size and placement

int VUXVectorImage::GetSize(float& oWidth, float& oHeight) {
    if (!_fileImage && (_layout.width == 0 || _layout.height == 0)) return 0;
    const bool isUnknown = _layout.width == 0 && _layout.height == 0;
    // The check above guarantees a file image here. The measured size lands in _layout, so setting
    // both sides to 0 makes the next call bring back the size of the file image, while a single 0
    // is answered as it is.
    const int result = isUnknown ? _fileImage->GetSize(_layout.width, _layout.height) : 1;
    oWidth = _layout.width;
    oHeight = _layout.height;
    return result;
}

void VUXVectorImage::SetWidthAndHeight(float iWidth, float iHeight) {
    _layout.width = iWidth;
    _layout.height = iHeight;
}

void VUXVectorImage::GetWidthAndHeight(float& oWidth, float& oHeight) const {
    oWidth = _layout.width;
    oHeight = _layout.height;
}

void VUXVectorImage::GetInitialWidthAndHeight(float& oWidth, float& oHeight) const {
    oWidth = _layout.initialWidth;
    oHeight = _layout.initialHeight;
}

void VUXVectorImage::SetScale(float iScale) { _layout.scale = iScale; }

float VUXVectorImage::GetScale() const { return _layout.scale; }

void VUXVectorImage::SetRotation(float iDegrees) { _layout.rotation = iDegrees; }

float VUXVectorImage::GetRotation() const { return _layout.rotation; }

void VUXVectorImage::GetViewport(float* oX1, float* oY1, float* oX2, float* oY2) const {
    *oX1 = _layout.viewport.x1;
    *oY1 = _layout.viewport.y1;
    *oX2 = _layout.viewport.x2;
    *oY2 = _layout.viewport.y2;
}

void VUXVectorImage::SetViewport(float iX1, float iY1, float iX2, float iY2) {
    _layout.viewport = {iX1, iY1, iX2, iY2};
}

VUXVectorImage* VUXVectorImage::CreateSubImage(float iX1, float iY1, float iX2, float iY2) const {
    const auto isWithin = [](float iLow, float iHigh, float iSide) {
        // With a side of 100, 20 to 80 passes and 80 to 20 does not. Equal edges pass, and a NaN
        // fails.
        return 0 <= iLow && iLow <= iHigh && iHigh <= iSide;
    };
    if (!_fileImage || !isWithin(iX1, iX2, _layout.width) || !isWithin(iY1, iY2, _layout.height)) return nullptr;
    auto part = VUXMakeRef<VUXVectorImage>(_fileImage.Get());
    // Has to follow the constructor, which sets the viewport to the whole picture.
    part->SetViewport(iX1, iY1, iX2, iY2);
    part->_fileImage->SetDescription(_fileImage->GetDescription());
    return part.Detach();
}

VUXRef<VUXPrintImage> VUXVectorImage::GetPrintImage() const {
    if (_fileImage) return _fileImage;
    return VUXMakeRef<VUXPrint2DRepImageBase>(VUXDynamicCast<VUX2DRep>(_rep));
}
