#pragma once

#include <array>
#include <vector>

class VUXVizDisplayContext;

inline constexpr int kLinetypeSlotCount = 63;
inline constexpr unsigned short kLinetypeSolidPattern = 0xFFFF;
/// The kind of a slot that is defined by a list of lengths.
inline constexpr unsigned short kLinetypeKindSegments = 1;

/// Thickness indices run from 1 to this.
inline constexpr int kThicknessCount = 63;
/// Only the first thicknesses can be redefined.
inline constexpr int kEditableThicknessCount = 55;

/// One slot of a line-type table. A default one is free, and draws solid.
struct VUXLinetype {
    unsigned short pattern = kLinetypeSolidPattern;  ///< The screen's stipple, one bit a pixel.
    unsigned short factor = 1;                       ///< How often each bit repeats.
    unsigned short kind = kLinetypeKindSegments;
    std::vector<float> segments;  ///< Millimetres: dashes positive, gaps negative.
};

/// A new table has the standard drafting line types in slots 2 to 7; the others are free.
class VUXLinetypeTable {
public:
    VUXLinetypeTable();

    /// A slot outside the table reads as a free one.
    const VUXLinetype& Get(int iSlot) const;
    /// A slot outside the table is ignored.
    void SetStipple(int iSlot, unsigned short iPattern, unsigned short iFactor, unsigned short iKind);
    void SetSegments(int iSlot, int iCount, const float* iSegments);

private:
    std::array<VUXLinetype, kLinetypeSlotCount> _slots;
};

/// The table of a display context, or the process-wide one for null.
VUXLinetypeTable& VUXGetLinetypeTable(VUXVizDisplayContext* iContext = nullptr);

/// Any of the outputs may be null.
void VUXGetLinetype(int iSlot, unsigned short* oPattern, unsigned short* oFactor, unsigned short* oKind,
                    const VUXVizDisplayContext* iContext = nullptr);
void VUXSetLinetype(int iSlot, unsigned short iPattern, unsigned short iFactor, unsigned short iKind);
/// A copy of the slot's lengths, for the caller to `delete[]`; null, with a count of 0, when it has none.
float* VUXGetLinetypeSegments(int iSlot, int* oCount);
void VUXSetLinetypeSegments(int iSlot, int iCount, const float* iSegments);

/// The standard thicknesses: 0.13, 0.35, 0.7, 1, 1.4, 2, 2.3 and 2.6 mm, then 0.3 mm more for every index. Index n is
/// n pixels wide, up to 16. An index outside the table reads as 1. iForPrint makes no difference on this host.
float VUXGetMMThickness(int iIndex, int iForPrint);
int VUXGetPixelThickness(int iIndex, int iForPrint);
