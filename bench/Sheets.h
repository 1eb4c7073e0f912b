#pragma once

#include <array>
#include <vector>

#include "framework/images/VUXPrintImage.h"
#include "host/kernel/VUXRef.h"

/// The drawings that are timed. They lie on A0, in millimetres, and are the same at every run.
namespace bench {

inline constexpr float kSheetWidth = 841;
inline constexpr float kSheetHeight = 1189;
inline constexpr float kPenWidth = 0.35f;

struct Stroke {
    static constexpr int kPointCount = 11;

    std::array<float, 2 * kPointCount> points;
    std::array<unsigned char, 3> color;
};

/// Short random walks, of which every hundred share a colour.
std::vector<Stroke> ScatteredStrokes(int iCount);

/// The strokes as a scene of 2D reps.
VUXRef<VUXPrintImage> SceneOf(const std::vector<Stroke>& iStrokes);

/// The strokes as an image that calls the generator itself; it refers to iStrokes.
VUXRef<VUXPrintImage> GeneratorCallsOf(const std::vector<Stroke>& iStrokes);

/// A scene of dashed segments in all directions, every tenth of which overlaps the one before it.
VUXRef<VUXPrintImage> OverlappingDashes(int iCount);

/// A0 without margins, at full size.
VUXPrintParameters SheetParameters();

}  // namespace bench
