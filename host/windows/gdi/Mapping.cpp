/*
 * Builds the maps that carry logical coordinates to device pixels, and the boxes that bound the
 * results. SetMode chooses the window and viewport extents, PageToDevice turns them and the two
 * origins into an affine map, and Then chains one map after another.
 */
#include "host/windows/gdi/Mapping.h"

namespace vuxhost {

void DeviceBox::Add(const DeviceBox& iBox) {
    // An empty box may still have finite edges, such as the crossed ones Within leaves when
    // nothing overlaps, and these would widen the result.
    if (iBox.IsEmpty()) return;
    *this = {std::min(left, iBox.left), std::min(top, iBox.top), std::max(right, iBox.right),
             std::max(bottom, iBox.bottom)};
}

DeviceBox DeviceBox::Within(const DeviceBox& iOther) const {
    return {std::max(left, iOther.left), std::max(top, iOther.top), std::min(right, iOther.right),
            std::min(bottom, iOther.bottom)};
}

DeviceBox Affine::MapBox(double iLeft, double iTop, double iRight, double iBottom) const {
    // A rotation or a mirror can make any corner the outermost, so all four are added.
    DeviceBox box;
    for (const double x : {iLeft, iRight})
        for (const double y : {iTop, iBottom}) box.Add(Map(x, y));
    return box;
}

Affine Affine::Then(const Affine& iNext) const {
    const DevicePoint origin = iNext.Map(x0, y0);
    return {iNext.xx * xx + iNext.xy * yx,
            iNext.yx * xx + iNext.yy * yx,
            iNext.xx * xy + iNext.xy * yy,
            iNext.yx * xy + iNext.yy * yy,
            origin.x,
            origin.y};
}

Affine ToAffine(const XFORM& iTransform) {
    return {iTransform.eM11, iTransform.eM12, iTransform.eM21, iTransform.eM22, iTransform.eDx, iTransform.eDy};
}

XFORM ToXform(const Affine& iTransform) {
    const auto narrow = [](double iValue) { return static_cast<FLOAT>(iValue); };
    return {narrow(iTransform.xx), narrow(iTransform.yx), narrow(iTransform.xy),
            narrow(iTransform.yy), narrow(iTransform.x0), narrow(iTransform.y0)};
}

bool Mapping::SetMode(int iMode, int iDotsPerInch) {
    const auto useUnitsPerInch = [&](LONG iUnits) {
        windowExtent = {iUnits, iUnits};
        // The metric and English modes count y upwards, pixels downwards. At 96 dots per inch, 254
        // units of MM_LOMETRIC become 96 pixels.
        viewportExtent = {iDotsPerInch, -iDotsPerInch};
    };
    switch (iMode) {
        case MM_TEXT:
            windowExtent = viewportExtent = {1, 1};
            break;
        case MM_ISOTROPIC:
            // Selecting the mode again must keep the extents set since.
            if (mode != MM_ISOTROPIC) useUnitsPerInch(254);
            break;
        case MM_LOMETRIC:
            useUnitsPerInch(254);
            break;
        case MM_HIMETRIC:
            useUnitsPerInch(2540);
            break;
        case MM_LOENGLISH:
            useUnitsPerInch(100);
            break;
        case MM_HIENGLISH:
            useUnitsPerInch(1000);
            break;
        case MM_TWIPS:
            useUnitsPerInch(1440);
            break;
        case MM_ANISOTROPIC:
            break;
        default:
            return false;
    }
    mode = iMode;
    return true;
}

Affine Mapping::PageToDevice() const {
    double x = static_cast<double>(viewportExtent.cx) / windowExtent.cx;
    double y = static_cast<double>(viewportExtent.cy) / windowExtent.cy;
    if (mode == MM_ISOTROPIC) {
        // Both axes take the smaller scale but keep their own direction: 2 and -0.5 become 0.5 and
        // -0.5.
        const double smaller = std::min(std::abs(x), std::abs(y));
        x = std::copysign(smaller, x);
        y = std::copysign(smaller, y);
    }
    return {x, 0, 0, y, viewportOrigin.x - x * windowOrigin.x, viewportOrigin.y - y * windowOrigin.y};
}

LONG RoundToLong(double iValue) {
    // Converting NaN or an out-of-range double to an integer is undefined, hence the test and the
    // clamp before the cast.
    constexpr double kLimit = std::numeric_limits<LONG>::max();
    return std::isnan(iValue) ? 0 : static_cast<LONG>(std::clamp(std::round(iValue), -kLimit, kLimit));
}

}  // namespace vuxhost
