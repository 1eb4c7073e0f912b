#pragma once

// What keeps the render's two stacks of transforms balanced on every way out of an element.

#include <optional>

#include "drivers/canvas/VUX2DGTextureGenerator.h"
#include "host/scene/math/VUX3x3Matrix.h"
#include "model/render/ModelGeometry.h"

namespace vuxprt {

/// Appends a transform to an accumulated one for as long as it lives.
class TransformScope {
public:
    TransformScope(VUXPrtTransformAttributes& ioAccumulated, const VUXPrtTransformAttributes& iInner)
        : _accumulated(ioAccumulated) {
        if (!HasEntries(iInner)) return;
        _saved = _accumulated;
        _accumulated.AddTransformAttributes(iInner);
    }
    ~TransformScope() {
        if (_saved) _accumulated = std::move(*_saved);
    }
    TransformScope(const TransformScope&) = delete;
    TransformScope& operator=(const TransformScope&) = delete;

private:
    VUXPrtTransformAttributes& _accumulated;
    std::optional<VUXPrtTransformAttributes> _saved;
};

/// Pops at its end whatever was pushed on a canvas through it.
class CanvasScope {
public:
    explicit CanvasScope(VUX2DGTextureGenerator* iCanvas) : _canvas(iCanvas) {}
    /// Starts with a transform. Does nothing without a canvas, or for a transform without entries.
    CanvasScope(VUX2DGTextureGenerator* iCanvas, const VUXPrtTransformAttributes& iTransform) : _canvas(iCanvas) {
        VUXMath3x3Matrix matrix;
        if (!_canvas || !iTransform.GetTransformationMatrix(matrix)) return;
        _canvas->PushTransform(ToFloat3x3Matrix(matrix));
        ++_levels;
    }
    ~CanvasScope() {
        constexpr int kLastLevel = -1;
        for (; _levels > 0; --_levels) _canvas->Pop(kLastLevel);
    }
    CanvasScope(const CanvasScope&) = delete;
    CanvasScope& operator=(const CanvasScope&) = delete;

    void PushState(int iFlags) {
        _canvas->PushState(iFlags);
        ++_levels;
    }
    void PushLayer() {
        _canvas->PushLayer();
        ++_levels;
    }

private:
    VUX2DGTextureGenerator* _canvas;
    int _levels = 0;
};

/// Both at once: the transform is accumulated, and pushed when there is a canvas.
class ElementScope {
public:
    ElementScope(VUXPrtTransformAttributes& ioAccumulated, VUX2DGTextureGenerator* iCanvas,
                 const VUXPrtTransformAttributes& iInner)
        : _accumulated(ioAccumulated, iInner), _pushed(iCanvas, iInner) {}

private:
    TransformScope _accumulated;
    CanvasScope _pushed;
};

}  // namespace vuxprt
