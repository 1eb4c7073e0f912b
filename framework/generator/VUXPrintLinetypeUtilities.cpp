/*
 * Turns a line type into dashes and keeps user dash lists in the host's line-type table. Cutting
 * goes through Split, which picks a built-in pattern or the lengths stored in a slot and leaves
 * the geometry to the DashPatterns functions. Defining first looks for a slot with equal lengths,
 * then fills a free one and adds a 16-bit stipple for the screen. Both work on the table of the
 * current display context, so that has to be set beforehand, and a slot number belongs to the
 * table it came from.
 */
#include "framework/generator/VUXPrintLinetypeUtilities.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <numeric>
#include <optional>

#include "framework/common/EnvironmentSwitch.h"
#include "framework/generator/VUXPrintGeneratorTypes.h"
#include "framework/generator/lines/DashPatterns.h"
#include "host/kernel/VUXRef.h"
#include "host/scene/attributes/VUXLineAttributes.h"
#include "host/scene/attributes/VUXVizDisplayContext.h"

using namespace vuxprt;

namespace {

constexpr int kFirstUserSlot = 9;
constexpr int kFirstUserSlotOfContext = 19;
constexpr int kStippleBits = 16;

VUXRef<VUXVizDisplayContext> displayContext;

// The switch is read on the first call and kept, so a later change has no effect in this process.
bool UsesL4Lengths() {
    static const bool isSet = IsSwitchSet("L4LineFontType");
    return isSet;
}

/// Nothing for a line type that has no built-in pattern.
std::optional<Dashes> SplitPerSegment(std::span<const Point2f> iLine, int iLineType, double iFactor, bool iStandard) {
    const bool l4 = UsesL4Lengths();
    switch (iLineType) {
        case kLineTypeDotted:
            return SplitSegmentsDashed(iLine, l4 ? 2 : 1, 1, iFactor);
        case kLineTypeDashed:
            return l4 ? SplitSegmentsDashed(iLine, 8, 2, iFactor)
                      : SplitSegmentsDashed(iLine, iStandard ? 3 : 4, 1.5, iFactor);
        case kLineTypeDotDashed:
            return l4 ? SplitSegmentsDashDot(iLine, 10, 2, iFactor)
                      : SplitSegmentsDashDot(iLine, iStandard ? 9 : 7, 1, iFactor);
        case kLineTypePhantom:
            return l4 ? SplitSegmentsDashDotDot(iLine, 35, 2, iFactor)
                      : SplitSegmentsDashDotDot(iLine, iStandard ? 15 : 7, 1, iFactor);
        case kLineTypeSmallDotted:
            return SplitSegmentsDashed(iLine, 0.5, 0.5, iFactor);
        case kLineTypeAxis:
            return SplitSegmentsDashDot(iLine, 10, 2, iFactor);
        default:
            return std::nullopt;
    }
}

// Lengths are used from a slot of the segment kind that has at least two. Other slots give a solid
// line, or no dashes when the pattern is 0, the factor 1 and the list empty.
Dashes SplitByHostSlot(std::span<const Point2f> iLine, int iSlot, double iFactor, bool iEndsOnDashes) {
    const VUXLinetype& slot = VUXGetLinetypeTable(displayContext.Get()).Get(iSlot);
    if (slot.kind == kLinetypeKindSegments && slot.segments.size() >= 2) {
        // A factor of 0 counts as 1 here. The built-in patterns get it unchanged, and their zero
        // period then yields a solid line.
        const double factor = iFactor == 0 ? 1 : iFactor;
        return iEndsOnDashes ? SplitPolylineBySegments(iLine, slot.segments, factor)
                             : SplitPolylineBySignedLengths(iLine, slot.segments, factor);
    }
    const bool isInvisible = slot.pattern == 0 && slot.factor == 1 && slot.segments.empty();
    return isInvisible ? Dashes() : SplitSolid(iLine);
}

Dashes Split(std::span<const Point2f> iLine, int iLineType, int iMode, double iFactor, bool iStandard) {
    if (iMode == kLineTypeModePerSegment) {
        std::optional<Dashes> dashes = SplitPerSegment(iLine, iLineType, iFactor, iStandard);
        return dashes ? std::move(*dashes) : SplitByHostSlot(iLine, iLineType, iFactor, false);
    }
    // The line type indexes the rows below, so they must keep the order dotted, dashed,
    // dot-dashed, phantom. Their lengths are all positive because SplitPolylineBySegments tells
    // dashes from gaps by position.
    if (UsesL4Lengths() && iLineType >= kLineTypeDotted && iLineType <= kLineTypePhantom) {
        static const std::vector<float> kL4Lengths[] = {{2, 1}, {8, 2}, {10, 1, 2, 1}, {35, 1, 2, 1, 2, 1}};
        return SplitPolylineBySegments(iLine, kL4Lengths[iLineType - kLineTypeDotted], iFactor);
    }
    // Slots up to the axis type are made to end on a dash; higher ones follow the signs of their
    // lengths.
    return SplitByHostSlot(iLine, iLineType, iFactor, iLineType <= kLineTypeAxis);
}

/// The first slot from iFirst on that is accepted, or 0.
template <class Predicate>
int FindSlot(const VUXLinetypeTable& iTable, int iFirst, Predicate iAccepts) {
    for (int slot = iFirst; slot < kLinetypeSlotCount; ++slot) {
        if (iTable.Get(slot).kind == kLinetypeKindSegments && iAccepts(iTable.Get(slot))) return slot;
    }
    return 0;
}

bool IsFree(const VUXLinetype& iSlot) {
    return iSlot.pattern == kLinetypeSolidPattern && iSlot.factor == 1 && iSlot.segments.empty();
}

/// Shares the bits of a stipple among the lengths.
std::vector<int> StippleShares(std::span<const float> iLengths, double iPeriod) {
    std::vector<int> shares;
    for (float length : iLengths) {
        shares.push_back(static_cast<int>(std::floor(kStippleBits * double{std::abs(length)} / iPeriod + 0.5)));
    }
    // Rounding can miss the total of 16, so single bits are dealt out in turn until it fits.
    // Lengths 1, -1, 1 give 5, 5, 5, one bit short, and end as 6, 5, 5. A share of 0 is not
    // lowered; the loop still ends, since a positive excess means that some share is above 0.
    int excess = std::reduce(shares.begin(), shares.end()) - kStippleBits;
    for (std::size_t i = 0; excess != 0; i = (i + 1) % shares.size()) {
        const int change = excess < 0 ? 1 : shares[i] > 0 ? -1 : 0;
        shares[i] += change;
        excess += change;
    }
    return shares;
}

/// The nearest that the screen can come to a dash list.
unsigned short StipplePattern(std::span<const float> iLengths, double iPeriod) {
    unsigned pattern = 0;
    bool isOn = iLengths.front() >= 0;
    for (int bits : StippleShares(iLengths, iPeriod)) {
        // The first length takes the highest bits: shares of 6, 5, 5 become 111111 00000 11111.
        // The sign of the first length decides how it starts, and on and off alternate from there.
        pattern = (pattern << bits) | (isOn ? (1u << bits) - 1 : 0u);
        isOn = !isOn;
    }
    return static_cast<unsigned short>(pattern);
}

unsigned short StippleFactor(double iPeriod) {
    constexpr double kLargest = std::numeric_limits<unsigned short>::max();
    // The cap keeps the conversion to unsigned short in range. A period of 40 gives 40 / 16 + 0.5
    // = 3, hence a factor of 12.
    return static_cast<unsigned short>(std::min(4 * std::floor(iPeriod / kStippleBits + 0.5), kLargest));
}

}  // namespace

void SetLinetypeDisplayContext(VUXVizDisplayContext* iContext) { displayContext = VUXRetain(iContext); }

VUXVizDisplayContext* GetLinetypeDisplayContext() { return displayContext.Get(); }

void SplitPolylineByLinetype(const float* iPoints, int iCount, int iLineType, int iLineTypeMode, float** oPoints,
                             int* oCount, float iLengthFactor, int iStandardFlag) {
    if (!iPoints || iCount < 2 || !oPoints || !oCount) return;
    const Dashes dashes = Split(AsPoints(iPoints, iCount), iLineType, iLineTypeMode, iLengthFactor, iStandardFlag != 0);
    if (dashes.empty()) return;
    auto* copy = static_cast<float*>(std::malloc(dashes.size() * sizeof(Point2f)));
    if (!copy) throw std::bad_alloc();
    std::copy_n(AsFloats(dashes), 2 * dashes.size(), copy);
    *oPoints = copy;
    *oCount = PointCount(dashes);
}

void FindOrDefineLinetype(const float* iDashes, int iCount, int* oSlot) {
    if (!oSlot) return;
    *oSlot = 0;
    if (!iDashes || iCount < 1) return;
    const std::span<const float> lengths(iDashes, static_cast<std::size_t>(iCount));
    const double period = PatternPeriod(lengths);
    // A list of zeros would make StippleShares divide by zero, and an infinite or NaN length has
    // no usable share.
    if (period == 0 || !std::isfinite(period)) return;

    VUXLinetypeTable& table = VUXGetLinetypeTable(displayContext.Get());
    *oSlot = FindSlot(table, 0, [&](const VUXLinetype& iSlot) { return std::ranges::equal(iSlot.segments, lengths); });
    if (*oSlot != 0) return;
    *oSlot = FindSlot(table, displayContext ? kFirstUserSlotOfContext : kFirstUserSlot, IsFree);
    if (*oSlot == 0) return;
    table.SetSegments(*oSlot, iCount, iDashes);
    // The segment kind is what lets FindSlot match this slot later and SplitByHostSlot use its
    // lengths.
    table.SetStipple(*oSlot, StipplePattern(lengths, period), StippleFactor(period), kLinetypeKindSegments);
}
