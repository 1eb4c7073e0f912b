#pragma once

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "host/scene/reps/VUXBagRep.h"

class VUX3x3Matrix;
class VUX4x4Matrix;

/// What a traversal found to draw, in order. It points into the scene, which must not change until it is drawn.
class VUXDisplayList {
public:
    /// The state that holds the layer of the reps that follow.
    static constexpr int kLayerState = 115;

    struct Primitive {
        VUXGraphicPrimitive* primitive;
        VUXGraphicAttributeSet attributes;
        VUXGraphicMaterial* material;
    };
    struct State {
        std::intptr_t value;
        int code;
    };
    struct Scissor {
        std::span<const float> polygons;
    };
    /// Ends the innermost scope.
    struct End {};

    /// Every entry but a primitive, a state and an end opens a scope.
    using Entry =
        std::variant<Primitive, State, End, VUXVizElementType, const VUX3x3Matrix*, const VUX4x4Matrix*, Scissor,
                     VUXClippingPlaneBlock*, l_VUXVisClippingVolumesFilter*, l_VUXVisCurveClippingFilter*>;

    void Add(const Entry& iEntry) { _entries.push_back(iEntry); }
    void AddState(std::intptr_t iValue, int iCode) { Add(State{iValue, iCode}); }

    std::span<const Entry> GetEntries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};
