#pragma once

#include <array>
#include <vector>

#include "host/images/VUXPixelImage.h"
#include "host/scene/offscreen/HalfSpaces.h"

namespace vuxhost {

/// The nearest face behind every pixel. Points are pixels from the lower left corner, with their nearness as z.
class FaceBuffer {
public:
    FaceBuffer(int iWidth, int iHeight);

    /// The ring must be convex. Its colour, from 0 to 1, is dimmed by the light of its points.
    void AddFace(const Chain& iRing, const std::array<double, 3>& iColor);

    /// The stretches of a polyline that no face hides. The polyline must not reach far beyond the buffer.
    std::vector<Chain> VisibleParts(const Chain& iLine) const;

    /// Transparent where there is no face.
    const VUXPixelImage& Colors() const { return _colors; }

private:
    void AddTriangle(const ShadedPoint& iA, const ShadedPoint& iB, const ShadedPoint& iC,
                     const std::array<double, 3>& iColor);
    bool IsVisible(const VUXMathPoint& iPoint) const;
    std::size_t IndexOf(int iX, int iY) const;

    VUXPixelImage _colors;
    std::vector<float> _nearness;
};

}  // namespace vuxhost
