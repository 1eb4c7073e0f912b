/*
 * Prints pixel images anchored at a 2D or a 3D point. Both entry points drop an image whose anchor
 * is clipped, then turn pixel offsets into lengths and send a bitmap element through Clipping2D,
 * which leads back to ClippedDraw2DImagePixel if the element survives. There the colours are
 * prepared on a view or a copy, so that the caller's image keeps its pixels and sizes, and the
 * pixel sizes and orientation are worked out on the page before a bitmap primitive is sent. The 3D
 * path does this in a child render whose plane faces the viewer.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "framework/parameters/VUXPrintParameters.h"
#include "host/clipping/VUXPrt2DElements.h"
#include "host/kernel/VUXNumbers.h"
#include "host/scene/attributes/VUXCharacterFont.h"
#include "scene/primitives/VUXPrintBitmapPrimitive.h"
#include "scene/render/VUXPrintRender.h"

using vuxprt::Point2f;

namespace {

/// The image modes that the render tells apart from the other positive ones.
constexpr int kModePlain = 0;
constexpr int kModeBlended = 3;
constexpr int kModeOpaque = 4;

/// The dialog look whose small icons are drawn in white on nothing.
constexpr int kWhiteIconLook = 3;
constexpr int kIconSide = 15;

using Rgba = std::array<unsigned char, 4>;

void ReportImageTooLarge() {
    VUXPrintPropertiesManager::AddInfo(kPrintInfoError, "Print: Image is too large to print.");
}

/// Where the generator is to put an image, given the page images of its lower left and upper right corners.
struct Placement {
    Point2f corner;
    int quarterTurns;
};

// Tells the turn from the direction in which the image's diagonal runs on the page, and takes the
// corner with the smallest x and y whatever the turn. With the corners at (10, 5) and (4, 9) the
// diagonal runs towards smaller x and larger y, which gives one quarter turn and the corner (4,
// 5). A diagonal without width or height falls through to no turn.
Placement PlacementOf(Point2f iFirst, Point2f iOpposite) {
    if (iOpposite.x < iFirst.x && iOpposite.y > iFirst.y) return {{iOpposite.x, iFirst.y}, 1};
    if (iOpposite.x < iFirst.x && iOpposite.y < iFirst.y) return {iOpposite, 2};
    if (iOpposite.x > iFirst.x && iOpposite.y < iFirst.y) return {{iFirst.x, iOpposite.y}, 3};
    return {iFirst, 0};
}

/// A second image over the same pixels, whose pixel sizes can be changed freely.
VUXRef<VUXPixelImage> ViewOf(const VUXPixelImage& iImage) {
    // The view borrows the pixels, so the source image has to outlive it.
    auto view = VUXMakeRef<VUXPixelImage>(iImage.GetWidth(), iImage.GetHeight(), iImage.GetFormat(),
                                          iImage.GetPixelsToRead(), kCallerKeepsPixels);
    view->SetXPixelSize(iImage.GetXPixelSize());
    view->SetYPixelSize(iImage.GetYPixelSize());
    return view;
}

void LayOverPaper(VUXPixelImage& ioImage, const VUXPrintParameters& iParameters) {
    const auto byte = [](float iComponent) {
        // Rounds up, so that 0.5 gives 127.5 and then 128; the clamp keeps components outside 0 to
        // 1 within a byte.
        return static_cast<unsigned char>(std::clamp(VUXToInt(std::ceil(iComponent * 255)), 0, 255));
    };
    vuxprt::Rgb paper;
    iParameters.GetBackgroundColor(paper.red, paper.green, paper.blue);
    ioImage.ChangeTransparencyToColor(byte(paper.red), byte(paper.green), byte(paper.blue));
}

/// Clears the white of an icon that has no other visible colour.
void ClearWhiteIcon(VUXPixelImage& ioImage) {
    // Both size tests have to come before the cast below, which takes the buffer for exactly 225
    // pixels of four bytes.
    if (ioImage.GetWidth() != kIconSide || ioImage.GetHeight() != kIconSide) return;
    if (ioImage.GetbytesPerPixel() != static_cast<int>(sizeof(Rgba))) return;
    constexpr Rgba kWhite{255, 255, 255, 255};
    const std::span pixels(reinterpret_cast<Rgba*>(ioImage.GetPixelsToModify()), kIconSide * kIconSide);
    // Only opaque white counts as white. A single half transparent or coloured pixel leaves the
    // whole icon as it is.
    const auto isWhiteOrClear = [&](const Rgba& iPixel) { return iPixel == kWhite || iPixel.back() == 0; };
    if (std::ranges::all_of(pixels, isWhiteOrClear)) std::ranges::replace(pixels, kWhite, Rgba{});
}

/// Half a number of pixels, rounded up.
int Half(int iPixels) { return iPixels - iPixels / 2; }

}  // namespace

// The flag _tiffSizePrecise matters only while _qtrRun is set; otherwise the answer is yes.
int IsTIFFSizePrecise() { return !VUXPrintRender::_qtrRun || VUXPrintRender::_tiffSizePrecise; }

void VUXPrintRender::ImmediateDraw2DImagePixel(const float* iCorner, const VUXPixelImage* iImage, int iMode,
                                               int iXOffset, int iYOffset) {
    // Only the corner is tested against the clipping box, so the image is either dropped or passed
    // on as a whole.
    if (!iCorner || !iImage || ClippingPointsByBox(iCorner, 1, 2) != ClippingInside) return;
    const bool inSpace = Get3DViewpoint() != nullptr;
    // Offsets count only without a 3D viewpoint. The last argument asks for no cutting by the
    // region, but Clipping2D still drops the image when the region leaves nothing.
    ImmediateDrawImagePixel(iCorner, iImage, iMode, inSpace ? 0 : iXOffset, inSpace ? 0 : iYOffset, ComeFrom::Image2D,
                            0);
}

void VUXPrintRender::ImmediateDraw3DImagePixel(const float* iAnchor, const VUXPixelImage* iImage, int iXOffset,
                                               int iYOffset, int iMode) {
    if (!iAnchor || !iImage || !Get3DViewpoint() || ClippingPointsByBox(iAnchor, 1, 3) != ClippingInside) return;
    const VUX4x4Matrix frame = FacingFrameAt(VUXMathPointf(iAnchor));
    // The child has to be given back to PopMatrix after drawing, so nothing may return in between.
    VUXPrintRender* child = PushFacingFrame(frame);
    float centre[2] = {};
    child->ProjectOnMatrixPlaneAccordingToCurrent3DViewpoint(frame.GetInvertedMatrix(), iAnchor[0], iAnchor[1],
                                                             iAnchor[2], centre[0], centre[1]);
    // Moves the corner back by half the image so that the anchor falls at its centre. An image 15
    // pixels wide with no offset starts 8 pixels to the left.
    child->ImmediateDrawImagePixel(centre, iImage, iMode, iXOffset - Half(iImage->GetWidth()),
                                   iYOffset - Half(iImage->GetHeight()), ComeFrom::Image3D, 0);
    PopMatrix(child);
}

// Carries the point into the frame of the matrix and reads its position on the plane z = 0.
// Without a viewpoint the results keep the values the caller gave them.
void VUXPrintRender::ProjectOnMatrixPlaneAccordingToCurrent3DViewpoint(const VUX4x4Matrix& iMatrix, float iX, float iY,
                                                                       float iZ, float& oU, float& oV) const {
    const VUX3DViewpoint* viewpoint = Get3DViewpoint();
    if (!viewpoint) return;
    VUXMathPointf point = iMatrix.TransformPoint(VUXMathPointf(iX, iY, iZ));
    const VUXMathPointf eye = viewpoint->GetEye();
    // In perspective the point slides along the ray from the eye until z is 0: an eye at (0, 0,
    // 10) and a point at (2, 0, 5) give the factor 2 and the result (4, 0, 0). A point at the
    // depth of the eye has a ray parallel to the plane and would divide by zero, so its z is
    // simply dropped.
    if (viewpoint->GetProjectionType() == VUX3DViewpoint::kPerspective && eye.z != point.z) {
        point = eye + (point - eye) * (eye.z / (eye.z - point.z));
    }
    oU = point.x;
    oV = point.y;
}

void VUXPrintRender::ImmediateDrawImagePixel(const float* iCorner, const VUXPixelImage* iImage, int iMode, int iXOffset,
                                             int iYOffset, ComeFrom iFrom, int iApply2DClipping) {
    const float x = iCorner[0] + static_cast<float>(iXOffset) * iImage->GetXPixelSize();
    const float y = iCorner[1] + static_cast<float>(iYOffset) * iImage->GetYPixelSize();
    // The temporary reference keeps the element alive until Clipping2D returns. Neither pointer is
    // tested here; the callers do that.
    Clipping2D(iFrom, VUXMakeRef<VUXPrt2DBITMAP>(x, y, iImage).Get(), {.imageMode = iMode}, iApply2DClipping);
}

void VUXPrintRender::ClippedDraw2DImagePixel(Point2f iCorner, const VUXPixelImage* iImage, int iMode) {
    // The result comes with ownership, which VUXAdopt takes over. Null means that no copy could be
    // made, and is reported as an image that is too large.
    const VUXRef<VUXPixelImage> prepared = VUXAdopt(_ComputeColorFor2DImagePixel(*_parameters, iImage, iMode));
    if (!prepared) return ReportImageTooLarge();

    const Point2f pixels{static_cast<float>(iImage->GetWidth()), static_cast<float>(iImage->GetHeight())};
    const Point2f pixel{iImage->GetXPixelSize(), iImage->GetYPixelSize()};
    const auto pageSize = [this](float iPixel, float iCount) {
        // The precise way measures the whole side and divides by the pixel count, so that an error
        // in the measured length is shared among the pixels instead of being repeated for each.
        return IsTIFFSizePrecise() ? Get2DDistance(iCount * iPixel, nullptr) / iCount : Get2DDistance(iPixel, nullptr);
    };
    Point2f pagePixel{pageSize(pixel.x, pixels.x), pageSize(pixel.y, pixels.y)};
    const Point2f opposite = iCorner + Point2f{pixels.x * pixel.x, pixels.y * pixel.y};
    const auto [corner, quarterTurns] = PlacementOf(ToPage(iCorner), ToPage(opposite));
    // After one or three quarter turns the rows of the image run along the page's y axis, so
    // pixels of 2 by 3 become 3 by 2.
    if (quarterTurns % 2 == 1) std::swap(pagePixel.x, pagePixel.y);
    prepared->SetXPixelSize(pagePixel.x);
    prepared->SetYPixelSize(pagePixel.y);

    VUXPixelImageFormat format = prepared->GetFormat();
    _ComputeFormatFor2DImagePixel(format, *_parameters, iMode);
    auto bitmap = std::make_unique<VUXPrintBitmapPrimitive>(corner, quarterTurns, prepared.Get(), format, AreaStyle());
    if (!bitmap->GetImage()) ReportImageTooLarge();
    SendPrimitive(std::move(bitmap));
}

VUXPixelImage* VUXPrintRender::_ComputeColorFor2DImagePixel(const VUXPrintParameters& iParameters,
                                                            const VUXPixelImage* iImage, int iMode) {
    if (!iImage) return nullptr;
    const bool overPaper = iMode > kModePlain && iMode != kModeBlended;
    const bool whiteIcons = GetDialogLook() == kWhiteIconLook;
    // When no pixel is to change, a view avoids duplicating the buffer. Bilevel images are
    // duplicated in any case.
    if (!overPaper && !whiteIcons && iImage->GetFormat() != kPixelBilevel) return ViewOf(*iImage).Detach();

    VUXPixelImage* copy = iImage->Duplicate();
    if (copy && overPaper) LayOverPaper(*copy, iParameters);
    if (copy && whiteIcons) ClearWhiteIcon(*copy);
    return copy;
}

void VUXPrintRender::_ComputeFormatFor2DImagePixel(VUXPixelImageFormat& ioFormat, const VUXPrintParameters& iParameters,
                                                   int iMode) {
    const VUXPrintColorMode colorMode = iParameters.GetColorMode();
    if (colorMode != kColorModeGrey && colorMode != kColorModeMonochrome) return;
    const bool hasAlpha = ioFormat == kPixelRGBA || ioFormat == kPixelGreyAlpha;
    // Grey and monochrome printing keep alpha only in the remaining modes. An RGBA image in mode 1
    // becomes grey with alpha even in monochrome, while in mode 4 it becomes grey or bilevel.
    const bool keepsAlpha = iMode != kModePlain && iMode != kModeBlended && iMode != kModeOpaque;

    if (hasAlpha && keepsAlpha) {
        ioFormat = kPixelGreyAlpha;
    } else if (colorMode == kColorModeMonochrome) {
        // The range test relies on the order of the format enumerators, from grey up to RGBA.
        if (ioFormat >= kPixelGrey && ioFormat <= kPixelRGBA) ioFormat = kPixelBilevel;
    } else if (ioFormat == kPixelRGB || ioFormat == kPixelRGBA) {
        ioFormat = kPixelGrey;
    }
}
