#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/kernel/VUXBaseUnknown.h"

class VUXRep;

/// Something that hides a part of a scene.
class VUXVisFilter : public VUXBaseUnknown {};

/// Hides the reps of one class.
class VUXVisRepTypeFilter : public VUXVisFilter {
public:
    /// Null without a name; otherwise the caller owns the filter.
    static VUXVisRepTypeFilter* Create(const char* iClassName);

    bool Hides(const VUXRep& iRep) const;

private:
    explicit VUXVisRepTypeFilter(const char* iClassName) : _className(iClassName) {}

    std::string _className;
};

/// A closed triangulated volume.
class VUXVisClippingVolume {
public:
    /// A triangle record; its vertex indices, counted from 0, start at `kFirstIndex`.
    using Triangle = std::array<std::uint32_t, 10>;
    static constexpr int kFirstIndex = 6;

    /// Three doubles a vertex and three indices a triangle.
    VUXVisClippingVolume(std::vector<double> iVertices, std::span<const std::uint32_t> iIndices);

    std::span<const Triangle> GetTriangles() const { return _triangles; }
    unsigned GetNbVertices() const { return static_cast<unsigned>(_vertices.size() / 3); }
    std::span<const double> GetVertices() const { return _vertices; }

private:
    std::vector<double> _vertices;
    std::vector<Triangle> _triangles;
};

/// Cuts 3D lines by volumes.
class l_VUXVisClippingVolumesFilter : public VUXVisFilter {
public:
    enum DirectionMode : int { kKeepOutside = 0, kKeepInside = 1 };

    l_VUXVisClippingVolumesFilter(std::vector<VUXVisClippingVolume> iVolumes, int iDirectionMode)
        : _volumes(std::move(iVolumes)), _directionMode(iDirectionMode) {}

    std::span<const VUXVisClippingVolume> GetVolumes() const { return _volumes; }
    int GetClippingDirectionMode() const { return _directionMode; }

private:
    std::vector<VUXVisClippingVolume> _volumes;
    int _directionMode;
};

/// Crops lines to the inside of closed curves.
class l_VUXVisCurveClippingFilter : public VUXVisFilter {
public:
    struct Data {
        std::vector<unsigned> counts;  ///< Points of each curve.
        std::vector<float> points;     ///< The curves one after the other, three floats a point.
        std::vector<float> tangents;   ///< Carried for the screen; may be empty.
        bool projected = true;         ///< Lines are projected before they are compared with the curves.
    };

    /// Null when there are fewer points than the counts announce; otherwise the caller owns the filter.
    static l_VUXVisCurveClippingFilter* Create(Data iData);

    const Data& GetData() const { return _data; }

private:
    explicit l_VUXVisCurveClippingFilter(Data iData) : _data(std::move(iData)) {}

    Data _data;
};
