#pragma once

#include <optional>

#include "host/scene/math/VUX4x4Matrix.h"
#include "host/scene/reps/VUXBagRep.h"

// Every `CreateRep` hands the caller one reference.

/// A rep in space.
class VUX3DRep : public VUXRep {
    VUXDeclareClass;
};

/// Any primitives; 2D ones lie in the plane z = 0.
class VUX3DCustomRep : public vuxhost::CustomRep<VUX3DRep> {
    VUXDeclareClass;

public:
    static VUX3DCustomRep* CreateRep() { return new VUX3DCustomRep; }
};

/// Other reps, placed by a matrix. 2D children lie in the plane z = 0.
class VUX3DBagRep : public vuxhost::BagRep<VUX3DRep> {
    VUXDeclareClass;

public:
    static VUX3DBagRep* CreateRep() { return new VUX3DBagRep; }

    /// Maps the coordinates of the children to those of the parent; null until one is set.
    const VUX4x4Matrix* GetMatrix() const { return _matrix ? &*_matrix : nullptr; }
    void SetMatrix(const VUX4x4Matrix& iMatrix) { _matrix = iMatrix; }

    void Draw(VUXRepRender& ioRender) override;

private:
    std::optional<VUX4x4Matrix> _matrix;
};
