#pragma once

#include <vector>

#include "host/scene/render/VUXDisplayList.h"
#include "host/scene/render/VUXRender.h"

/// Walks a scene graph and writes what it shows into a display list.
class VUXRepRender : public VUXRender {
    VUXDeclareClass;

public:
    explicit VUXRepRender(const VUXSupport& iSupport) : VUXRender(&iSupport) {}

    /// Non-zero when a filter hides the rep. Asked once for each rep met, before it is drawn.
    virtual int FilterRepresentation(VUXRep& iRep);

    /// Appends both bags of a viewpoint to a list.
    void Collect(VUXViewpoint& ioViewpoint, VUXDisplayList& ioList);
    /// Null outside `Collect`.
    VUXDisplayList* GetDisplayList() const { return _displayList; }

    /// Hides reps in every viewpoint; the render holds a reference on the filter.
    void AddFilterForMainViewpoints(VUXVisRepTypeFilter* iFilter);

    // What reps call to draw themselves.
    void DrawRepresentation(VUXRep& ioRep);
    void AddPrimitive(VUXGraphicPrimitive& iPrimitive, const VUXGraphicAttributeSet& iAttributes,
                      VUXGraphicMaterial* iMaterial);

    /// Keeps a scope of the display list open for as long as it lives, provided the scope is needed at all.
    class Scope {
    public:
        Scope(VUXRepRender& ioRender, bool iNeeded, const VUXDisplayList::Entry& iOpening);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        VUXDisplayList* _list;
    };

private:
    /// The attributes that the reps being walked impose.
    struct Inherited {
        VUXGraphicAttributeSet attributes;
        int mode = 0;
        int forced = 0;
    };

    VUXDisplayList* _displayList = nullptr;
    std::vector<VUXRef<VUXVisRepTypeFilter>> _filters;
    Inherited _inherited;
};

/// The traversal that decides what is worth drawing. The stand-in drops nothing for its size or position.
class VUXCullingRender : public VUXRepRender {
    VUXDeclareClass;

public:
    explicit VUXCullingRender(const VUXSupport& iSupport);

    /// The support's culling precision at the time the render was built.
    float GetCullingPrecision() const { return _cullingPrecision; }

private:
    float _cullingPrecision;
};

class VUXOutlineCullingRender : public VUXCullingRender {
    VUXDeclareClass;

public:
    using VUXCullingRender::VUXCullingRender;

    /// Whether the render gathers drawing statistics for the screen.
    bool GetEnableVDrawInfo() const { return _drawInfo; }
    void SetEnableVDrawInfo(bool iEnable) { _drawInfo = iEnable; }

private:
    bool _drawInfo = true;
};
