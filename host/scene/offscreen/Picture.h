#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "host/canvas/drawing/CanvasRaster.h"
#include "host/scene/offscreen/FaceBuffer.h"

namespace vuxhost {

/// Red, green, blue and alpha, from 0 to 1.
using Rgba = std::array<double, 4>;

/// One stroke or fill, in pixels from the lower left corner.
struct Mark {
    enum class Kind { Stroke, StrokeBehindFaces, FillEvenOdd, FillNonZero };

    Kind kind = Kind::Stroke;
    std::vector<Chain> chains;
    int priority = 0;
    Rgba color{0, 0, 0, 1};
    CanvasSource source;  ///< Replaces the colour when there is one.
    double width = 1;
    std::vector<double> dashes;
    std::shared_ptr<const std::vector<Chain>> scissor;
};

/// What an off-screen render has drawn so far. Faces and marks wait for `Flush`, which lays the faces down first and
/// then the marks by priority, as a print does.
class Picture {
public:
    Picture(int iWidth, int iHeight, const Rgba& iBackground);

    const PixelBox& Box() const { return _box; }

    void AddFace(const Chain& iRing, const Rgba& iColor);
    void AddMark(Mark iMark) { _marks.push_back(std::move(iMark)); }
    /// Only iArea is painted.
    void Flush(const PixelBox& iArea);

    /// Into an RGBA image of the picture's size. Transparent pixels keep the colour of the background.
    void Read(VUXPixelImage& oImage) const;

private:
    void Paint(cairo_t* iContext, const Mark& iMark) const;

    PixelBox _box;
    Rgba _background;
    CanvasRaster _raster;
    std::optional<FaceBuffer> _faces;
    std::vector<Mark> _marks;
};

}  // namespace vuxhost
