#pragma once

#include <span>
#include <vector>

#include "host/windows/gdi/Dib.h"
#include "host/windows/gdi/Mapping.h"
#include "host/windows/system/WideText.h"

/// What a device context hands to its back end, in logical coordinates.
namespace vuxhost {

/// Figures of lines and cubic curves.
class Path {
public:
    enum class Verb { kMove, kLines, kCurves, kClose };

    struct Run {
        Verb verb;
        std::size_t count;
    };

    void Append(Verb iVerb, std::span<const POINT> iPoints = {}) {
        _runs.push_back({iVerb, iPoints.size()});
        _points.insert(_points.end(), iPoints.begin(), iPoints.end());
    }

    void Clear() {
        _runs.clear();
        _points.clear();
    }

    bool IsEmpty() const { return _runs.empty(); }
    bool EndsWithCurves() const { return !IsEmpty() && _runs.back().verb == Verb::kCurves; }
    std::span<const POINT> Points() const { return _points; }

    /// Calls iVisit(verb, points) for each run.
    template <class Visit>
    void ForEachRun(Visit iVisit) const {
        std::size_t first = 0;
        for (const Run& run : _runs) {
            iVisit(run.verb, Points().subspan(first, run.count));
            first += run.count;
        }
    }

private:
    std::vector<Run> _runs;
    std::vector<POINT> _points;
};

struct Polygons {
    std::span<const POINT> points;
    std::span<const INT> counts;
};

struct EllipticArc {
    RECT box;
    POINT from;
    POINT to;
    bool clockwise;  ///< In logical space seen with y downwards, that is towards greater angles.
    bool chord;

    bool IsWhole() const;

    /// The control points of cubic curves that follow the arc, mapped by iMapping.
    std::vector<DevicePoint> Curves(const Affine& iMapping) const;
};

struct Blit {
    enum class Kind { kStretch, kKeyed, kBlend };

    Kind kind = Kind::kStretch;
    POINT origin = {};
    SIZE size = {};
    DibView picture;
    COLORREF key = 0;
    BLENDFUNCTION blend = {};

    /// From pixels of the picture, counted from its top left corner, to the device.
    Affine Placement(const Affine& iToDevice) const;
};

struct TextRun {
    POINT reference;
    WideView text;
    std::vector<INT> advances;

    /// From the text's own frame (origin at the start of the baseline, y downwards, logical units) to the device.
    Affine placement;
    double width;
    double ascent;
    double descent;
};

}  // namespace vuxhost
