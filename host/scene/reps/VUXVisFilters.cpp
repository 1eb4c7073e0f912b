/*
 * Builds filters and clipping volumes, turning unusable input into null where a Create function is
 * used.
 */
#include "host/scene/reps/VUXVisFilters.h"

#include <algorithm>
#include <numeric>

#include "host/scene/reps/VUXRep.h"

VUXVisRepTypeFilter* VUXVisRepTypeFilter::Create(const char* iClassName) {
    return iClassName ? new VUXVisRepTypeFilter(iClassName) : nullptr;
}

bool VUXVisRepTypeFilter::Hides(const VUXRep& iRep) const { return iRep.IsAKindOf(_className.c_str()) != 0; }

VUXVisClippingVolume::VUXVisClippingVolume(std::vector<double> iVertices, std::span<const std::uint32_t> iIndices)
    : _vertices(std::move(iVertices)), _triangles(iIndices.size() / 3) {
    // Seven indices make two triangles and the seventh is dropped. Slots 6 to 8 are filled; the
    // others stay zero.
    for (std::size_t i = 0; i < _triangles.size(); ++i) {
        std::ranges::copy(iIndices.subspan(3 * i, 3), _triangles[i].begin() + kFirstIndex);
    }
}

l_VUXVisCurveClippingFilter* l_VUXVisCurveClippingFilter::Create(Data iData) {
    // Summing in size_t avoids wrapping at unsigned. Counts of 2 and 3 need 15 floats.
    const std::size_t nbPoints = std::accumulate(iData.counts.begin(), iData.counts.end(), std::size_t{0});
    return 3 * nbPoints <= iData.points.size() ? new l_VUXVisCurveClippingFilter(std::move(iData)) : nullptr;
}
