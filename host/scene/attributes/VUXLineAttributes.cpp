/*
 * Keeps line types in tables of slots and computes the standard line thicknesses. The free
 * functions work on one process-wide table, except that VUXGetLinetypeTable and VUXGetLinetype can
 * be pointed at a display context's own table. Bad slots are harmless throughout: reads fall back
 * to a free slot and writes do nothing.
 */
#include "host/scene/attributes/VUXLineAttributes.h"

#include <algorithm>

#include "host/scene/attributes/VUXVizDisplayContext.h"

namespace {

constexpr std::array kFirstThicknesses = {0.13f, 0.35f, 0.7f, 1.0f, 1.4f, 2.0f, 2.3f, 2.6f};  // mm
constexpr float kThicknessStep = 0.3f;                                                        // mm
constexpr int kMaxPixelThickness = 16;

bool IsSlot(int iSlot) { return iSlot >= 0 && iSlot < kLinetypeSlotCount; }

// Falling back to 1 keeps index - 1 inside the thickness array for callers that subtract.
int ValidThickness(int iIndex) { return iIndex >= 1 && iIndex <= kThicknessCount ? iIndex : 1; }

}  // namespace

VUXLinetypeTable::VUXLinetypeTable() {
    // Slots 0 and 1 stay at the solid default. Each entry describes its line twice, as a stipple
    // for pixels and as lengths in millimetres; slot 4, for example, has a period of 7 + 1 + 1 + 1
    // = 10 mm.
    _slots[2] = {0xCCCC, 1, kLinetypeKindSegments, {1.0f, -1.0f}};
    _slots[3] = {0xFFF0, 1, kLinetypeKindSegments, {4.0f, -1.5f}};
    _slots[4] = {0xFFE4, 2, kLinetypeKindSegments, {7.0f, -1.0f, 1.0f, -1.0f}};
    _slots[5] = {0xFF24, 2, kLinetypeKindSegments, {7.0f, -1.0f, 1.0f, -1.0f, 1.0f, -1.0f}};
    _slots[6] = {0xAAAA, 1, kLinetypeKindSegments, {0.5f, -0.5f}};
    _slots[7] = {0xFFF6, 3, kLinetypeKindSegments, {10.0f, -1.0f, 2.0f, -1.0f}};
}

const VUXLinetype& VUXLinetypeTable::Get(int iSlot) const {
    // Static, because the result is a reference that must outlive the call.
    static const VUXLinetype kFree;
    return IsSlot(iSlot) ? _slots[iSlot] : kFree;
}

void VUXLinetypeTable::SetStipple(int iSlot, unsigned short iPattern, unsigned short iFactor, unsigned short iKind) {
    if (!IsSlot(iSlot)) return;
    _slots[iSlot].pattern = iPattern;
    _slots[iSlot].factor = iFactor;
    _slots[iSlot].kind = iKind;
}

void VUXLinetypeTable::SetSegments(int iSlot, int iCount, const float* iSegments) {
    if (!IsSlot(iSlot)) return;
    // A null pointer or a count of zero or less gives an empty range, which clears the slot's
    // lengths. The stipple is left as it was, so a full change of line type needs SetStipple too.
    _slots[iSlot].segments.assign(iSegments, iSegments + (iSegments ? std::max(iCount, 0) : 0));
}

VUXLinetypeTable& VUXGetLinetypeTable(VUXVizDisplayContext* iContext) {
    static VUXLinetypeTable global;
    return iContext ? iContext->GetLineTypeTable() : global;
}

void VUXGetLinetype(int iSlot, unsigned short* oPattern, unsigned short* oFactor, unsigned short* oKind,
                    const VUXVizDisplayContext* iContext) {
    // The context is const here and VUXGetLinetypeTable takes a non-const one, so the choice of
    // table is made again.
    const VUXLinetype& slot = (iContext ? iContext->GetLineTypeTable() : VUXGetLinetypeTable()).Get(iSlot);
    if (oPattern) *oPattern = slot.pattern;
    if (oFactor) *oFactor = slot.factor;
    if (oKind) *oKind = slot.kind;
}

void VUXSetLinetype(int iSlot, unsigned short iPattern, unsigned short iFactor, unsigned short iKind) {
    VUXGetLinetypeTable().SetStipple(iSlot, iPattern, iFactor, iKind);
}

float* VUXGetLinetypeSegments(int iSlot, int* oCount) {
    const std::vector<float>& segments = VUXGetLinetypeTable().Get(iSlot).segments;
    if (oCount) *oCount = static_cast<int>(segments.size());
    if (segments.empty()) return nullptr;
    // The copy is detached from the table: later changes to the slot do not reach it, nor do the
    // caller's edits reach the slot.
    float* copy = new float[segments.size()];
    std::ranges::copy(segments, copy);
    return copy;
}

void VUXSetLinetypeSegments(int iSlot, int iCount, const float* iSegments) {
    VUXGetLinetypeTable().SetSegments(iSlot, iCount, iSegments);
}

float VUXGetMMThickness(int iIndex, int /*iForPrint*/) {
    const int index = ValidThickness(iIndex);
    // Counts the steps past the listed values. Index 8 gives 0 and reads the last entry, 2.6 mm;
    // index 10 gives 2, hence 2.6 + 2 * 0.3 = 3.2 mm.
    const int beyond = index - static_cast<int>(kFirstThicknesses.size());
    return beyond <= 0 ? kFirstThicknesses[index - 1]
                       : kFirstThicknesses.back() + kThicknessStep * static_cast<float>(beyond);
}

int VUXGetPixelThickness(int iIndex, int /*iForPrint*/) { return std::min(ValidThickness(iIndex), kMaxPixelThickness); }
