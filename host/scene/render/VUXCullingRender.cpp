/*
 * Walks the reps of a viewpoint and appends their primitives to a display list. `Collect` sets the
 * list, then each rep passes through `DrawRepresentation`, whose call to the rep's `Draw` leads
 * back here for children and primitives. Inherited attributes travel down in `_inherited` and are
 * applied when a primitive is added.
 */
#include "host/scene/render/VUXCullingRender.h"

#include <algorithm>

#include "host/scene/supports/VUXSupport.h"

VUXImplementClass(VUXRepRender, VUXRender);
VUXImplementClass(VUXCullingRender, VUXRepRender);
VUXImplementClass(VUXOutlineCullingRender, VUXCullingRender);

namespace {

void Impose(const VUXGraphicAttributeSet& iSource, int iMode, VUXGraphicAttributeSet& ioTarget) {
    if (iMode & VUXRep::kInheritThickness) ioTarget.SetThickness(iSource.GetThickness());
    if (iMode & VUXRep::kInheritLineType) ioTarget.SetLineType(iSource.GetLineType());
    if (iMode & VUXRep::kInheritColor) ioTarget.SetColorFrom(iSource);
}

bool AnyHides(std::span<const VUXRef<VUXVisRepTypeFilter>> iFilters, const VUXRep& iRep) {
    return std::ranges::any_of(iFilters, [&iRep](const auto& iFilter) { return iFilter->Hides(iRep); });
}

}  // namespace

// A null list marks a scope that is not needed or lies outside `Collect`; the destructor then adds
// no `End`, so openings and ends stay paired.
VUXRepRender::Scope::Scope(VUXRepRender& ioRender, bool iNeeded, const VUXDisplayList::Entry& iOpening)
    : _list(iNeeded ? ioRender.GetDisplayList() : nullptr) {
    if (_list) _list->Add(iOpening);
}

VUXRepRender::Scope::~Scope() {
    if (_list) _list->Add(VUXDisplayList::End{});
}

// The render's own filters apply in every viewpoint, those of the viewpoint only while its apply
// flag is set. One filter that hides the rep is enough.
int VUXRepRender::FilterRepresentation(VUXRep& iRep) {
    const VUXViewpoint* viewpoint = GetViewpoint();
    return AnyHides(_filters, iRep) ||
           (viewpoint && viewpoint->GetVisFiltersApplyFlag() && AnyHides(viewpoint->GetRepTypeFilters(), iRep));
}

void VUXRepRender::Collect(VUXViewpoint& ioViewpoint, VUXDisplayList& ioList) {
    _displayList = &ioList;
    BeginDraw(ioViewpoint);
    for (const auto& [type, bag] : {std::pair(kVizMainElements, ioViewpoint.GetBag()),
                                    std::pair(kVizFurtiveElements, ioViewpoint.GetBagFurtive())}) {
        // Lives for one pass of the loop, so the main section is closed before the furtive one
        // opens.
        const Scope section(*this, true, type);
        DrawRepresentation(*bag);
    }
    EndDraw(ioViewpoint);
    _displayList = nullptr;
}

void VUXRepRender::AddFilterForMainViewpoints(VUXVisRepTypeFilter* iFilter) {
    if (iFilter) _filters.push_back(VUXRetain(iFilter));
}

void VUXRepRender::DrawRepresentation(VUXRep& ioRep) {
    // A hidden rep is never asked to draw, so whatever its `Draw` would have added is left out
    // too.
    if (FilterRepresentation(ioRep)) return;
    const Inherited outer = _inherited;
    // Bits forced further up are removed, so an inner rep cannot replace them. If colour is forced
    // above and this rep imposes colour and thickness, only thickness is taken; unforced values
    // are overridden by the inner rep.
    const int imposed = ioRep.GetInheritanceMode() & ~outer.forced;
    Impose(ioRep.GetGraphicAttributeSet(), imposed, _inherited.attributes);
    _inherited.mode |= imposed;
    if (ioRep.GetInheritanceMode() & VUXRep::kInheritForced) _inherited.forced |= imposed;
    ioRep.Draw(*this);
    // Restores the state of the parent, so that siblings do not inherit from this rep.
    _inherited = outer;
}

void VUXRepRender::AddPrimitive(VUXGraphicPrimitive& iPrimitive, const VUXGraphicAttributeSet& iAttributes,
                                VUXGraphicMaterial* iMaterial) {
    if (!_displayList || !iPrimitive.IsShownIn(GetSupport()->GetViewMode())) return;
    // Works on a copy: imposed values replace the primitive's own in the list entry, while the
    // caller's set stays unchanged.
    VUXGraphicAttributeSet attributes = iAttributes;
    Impose(_inherited.attributes, _inherited.mode, attributes);
    _displayList->Add(VUXDisplayList::Primitive{&iPrimitive, attributes, iMaterial});
}

VUXCullingRender::VUXCullingRender(const VUXSupport& iSupport)
    : VUXRepRender(iSupport), _cullingPrecision(iSupport.GetCullingPrecision()) {}
