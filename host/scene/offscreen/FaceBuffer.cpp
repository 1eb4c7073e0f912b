/*
 * Paints shaded triangles into an RGBA picture, keeping for each pixel how near its face is, and
 * then cuts lines down to the parts those faces do not hide. The faces have to be added before
 * VisibleParts is asked, since it compares against the nearness they leave behind. Positions are
 * in pixels with y upwards, and a greater z is nearer.
 */
#include "host/scene/offscreen/FaceBuffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/images/PixelMath.h"
#include "host/kernel/VUXNumbers.h"

namespace vuxhost {
namespace {

/// How far, in pixels, an edge may lie behind the face it borders and still show.
constexpr double kEdgeBias = 1.5;

// Positive when the point lies to the left of the way from iA to iB, negative to the right. For
// (0, 0), (4, 0) and the point (0, 3) it is 4 * 3 = 12.
double TwiceArea(const VUXMathPoint& iA, const VUXMathPoint& iB, double iX, double iY) {
    return (iB.x - iA.x) * (iY - iA.y) - (iB.y - iA.y) * (iX - iA.x);
}

int Pixel(double iPosition) { return VUXToInt(std::floor(iPosition)); }

}  // namespace

// Starting at minus infinity lets the first face with a finite z win its pixel, and keeps empty
// pixels from hiding a line.
FaceBuffer::FaceBuffer(int iWidth, int iHeight)
    : _colors(iWidth, iHeight, kPixelRGBA),
      _nearness(static_cast<std::size_t>(_colors.GetWidth()) * _colors.GetHeight(),
                -std::numeric_limits<float>::infinity()) {}

std::size_t FaceBuffer::IndexOf(int iX, int iY) const {
    // Row 0 of the picture is the top, so y is flipped: with a height of 10, y = 0 lands in row 9.
    return static_cast<std::size_t>(_colors.GetHeight() - 1 - iY) * _colors.GetWidth() + iX;
}

void FaceBuffer::AddFace(const Chain& iRing, const std::array<double, 3>& iColor) {
    // The ring is split into a fan around its first point: five points give three triangles, fewer
    // than three give none.
    for (std::size_t i = 2; i < iRing.size(); ++i) AddTriangle(iRing[0], iRing[i - 1], iRing[i], iColor);
}

void FaceBuffer::AddTriangle(const ShadedPoint& iA, const ShadedPoint& iB, const ShadedPoint& iC,
                             const std::array<double, 3>& iColor) {
    const VUXMathPoint &a = iA.point, &b = iB.point, &c = iC.point;
    const double area = TwiceArea(a, b, c.x, c.y);
    // The area is a divisor below, so zero, subnormal, infinite and NaN values are all turned
    // away.
    if (!std::isnormal(area)) return;
    const int left = std::max(Pixel(std::min({a.x, b.x, c.x})), 0);
    const int right = std::min(Pixel(std::max({a.x, b.x, c.x})), _colors.GetWidth() - 1);
    const int bottom = std::max(Pixel(std::min({a.y, b.y, c.y})), 0);
    const int top = std::min(Pixel(std::max({a.y, b.y, c.y})), _colors.GetHeight() - 1);

    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) {
            // Each share is the weight of one corner at the pixel's centre. Dividing by the signed
            // area makes the shares positive inside for either winding, and they add up to 1.
            const double shareA = TwiceArea(b, c, x + 0.5, y + 0.5) / area;
            const double shareB = TwiceArea(c, a, x + 0.5, y + 0.5) / area;
            const double shareC = TwiceArea(a, b, x + 0.5, y + 0.5) / area;
            // A pixel on an edge that two triangles share must not fall between them.
            if (std::min({shareA, shareB, shareC}) < -1e-9) continue;
            const auto nearness = static_cast<float>(shareA * a.z + shareB * b.z + shareC * c.z);
            const std::size_t index = IndexOf(x, y);
            // Written as a negation so that a NaN nearness is skipped too. On a tie the later face
            // wins.
            if (!(nearness >= _nearness[index])) continue;

            _nearness[index] = nearness;
            const double light = shareA * iA.light + shareB * iB.light + shareC * iC.light;
            unsigned char* pixel = _colors.GetPixelsToModify() + 4 * index;
            for (const double channel : iColor) {
                *pixel++ = ToByte(channel * light);
            }
            *pixel = 255;
        }
    }
}

bool FaceBuffer::IsVisible(const VUXMathPoint& iPoint) const {
    // A steep face changes depth a lot within a pixel, so the neighbours count too.
    for (const int dy : {0, -1, 1}) {
        // Zero comes first in both lists, so the pixel itself is tried before its neighbours.
        // Neighbours outside the picture are passed over, and a point with none inside counts as
        // hidden.
        for (const int dx : {0, -1, 1}) {
            const int x = Pixel(iPoint.x + dx);
            const int y = Pixel(iPoint.y + dy);
            if (x < 0 || y < 0 || x >= _colors.GetWidth() || y >= _colors.GetHeight()) continue;
            if (iPoint.z + kEdgeBias >= _nearness[IndexOf(x, y)]) return true;
        }
    }
    return false;
}

std::vector<Chain> FaceBuffer::VisibleParts(const Chain& iLine) const {
    std::vector<Chain> parts;
    bool open = false;
    for (std::size_t i = 1; i < iLine.size(); ++i) {
        const VUXMathPoint& start = iLine[i - 1].point;
        const VUXMathVector course = iLine[i].point - start;
        // Steps are at most about a pixel long. The minimum of 1 keeps a segment that runs
        // straight along z from being skipped.
        const int steps = std::max(VUXToInt(std::ceil(std::hypot(course.x, course.y))), 1);
        for (int step = 0; step < steps; ++step) {
            // Each step is judged once, at its middle, and is then kept or dropped whole.
            const bool visible = IsVisible(start + course * ((step + 0.5) / steps));
            if (visible) {
                const ShadedPoint end{start + course * ((step + 1.0) / steps)};
                if (!open) parts.push_back({{start + course * (1.0 * step / steps)}});
                // Drops the previous step's end, so a straight run keeps just its two ends: three
                // visible steps leave the start and the last end. At step 0 that end is a corner
                // of the line and must stay.
                if (open && step > 0) parts.back().pop_back();
                parts.back().push_back(end);
            }
            // This carries over to the next segment, so one part can run around corners until a
            // hidden step closes it.
            open = visible;
        }
    }
    return parts;
}

}  // namespace vuxhost
