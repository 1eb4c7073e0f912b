#pragma once

#include <span>
#include <vector>

#include "host/scene/reps/VUXRep.h"

/// Holds unrelated reps together, as a file does. Unlike a bag it lies in no space and has no extent.
class VUXRepContainer : public VUXRep {
    VUXDeclareClass;

    /// Takes a reference on the child.
    void AddChild(VUXRep& ioChild) { _children.push_back(VUXRetain(&ioChild)); }
    std::span<const VUXRef<VUXRep>> GetChildren() const override { return _children; }

    /// Draws nothing.
    void Draw(VUXRepRender& ioRender) override;

private:
    std::vector<VUXRef<VUXRep>> _children;
};
