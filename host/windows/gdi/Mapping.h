#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/windows/GdiTypes.h"

namespace vuxhost {

struct DevicePoint {
    double x = 0;
    double y = 0;
};

/// An upright rectangle of the device, in pixels. It starts empty.
struct DeviceBox {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    bool IsEmpty() const { return !(left <= right && top <= bottom); }
    void Add(DevicePoint iPoint) { Add(DeviceBox{iPoint.x, iPoint.y, iPoint.x, iPoint.y}); }
    void Add(const DeviceBox& iBox);
    DeviceBox Grown(double iMargin) const { return {left - iMargin, top - iMargin, right + iMargin, bottom + iMargin}; }
    DeviceBox Within(const DeviceBox& iOther) const;
    bool operator==(const DeviceBox&) const = default;
};

/// x' = xx x + xy y + x0, y' = yx x + yy y + y0.
struct Affine {
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

    DevicePoint Map(double iX, double iY) const { return {xx * iX + xy * iY + x0, yx * iX + yy * iY + y0}; }
    DevicePoint Map(POINT iPoint) const { return Map(iPoint.x, iPoint.y); }

    /// The box around a mapped rectangle.
    DeviceBox MapBox(double iLeft, double iTop, double iRight, double iBottom) const;

    /// This mapping followed by iNext.
    Affine Then(const Affine& iNext) const;

    double Determinant() const { return xx * yy - xy * yx; }
    double MeanScale() const { return std::sqrt(std::abs(Determinant())); }
    bool operator==(const Affine&) const = default;
};

Affine ToAffine(const XFORM& iTransform);
XFORM ToXform(const Affine& iTransform);

/// What a device is like, in its own pixels.
struct DeviceMetrics {
    int dotsPerInch = 0;
    SIZE page = {};
    RECT printable = {};  ///< Device coordinates count from its top left corner.
    int rasterCaps = RC_BITBLT | RC_STRETCHDIB;
    int blendCaps = SB_CONST_ALPHA | SB_PIXEL_ALPHA;

    SIZE Resolution() const { return {printable.right - printable.left, printable.bottom - printable.top}; }
    double Millimetres(double iPixels) const { return iPixels * 25.4 / dotsPerInch; }
};

inline constexpr DeviceMetrics kScreen = {96, {1920, 1440}, {0, 0, 1920, 1440}};

/// The road from logical to device coordinates: the world transform, then window to viewport.
struct Mapping {
    int mode = MM_TEXT;
    POINT windowOrigin = {0, 0};
    SIZE windowExtent = {1, 1};
    POINT viewportOrigin = {0, 0};
    SIZE viewportExtent = {1, 1};
    Affine world;

    /// False for an unknown mode.
    bool SetMode(int iMode, int iDotsPerInch);
    bool HasFreeExtents() const { return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC; }
    Affine PageToDevice() const;
};

/// The nearest 32-bit integer.
LONG RoundToLong(double iValue);

}  // namespace vuxhost
