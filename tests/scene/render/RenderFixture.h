#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "host/scene/reps/VUXBagRep.h"
#include "host/scene/supports/VUXSupport.h"
#include "scene/render/VUXPrintRender.h"
#include "tests/support/RecordingGenerator.h"

namespace vuxtest {

/// A render on a support of 256 by 256 pixels, each a millimetre. Both the flat view and the camera, which looks down
/// from z = 100, put the model point (x, y, 0) on the page point (x, y).
class RenderFixture : public testing::Test {
protected:
    using Floats = std::vector<float>;

    struct Generator : RecordingGenerator {
        using RecordingGenerator::RecordingGenerator;
        using RecordingGenerator::SetNurbsSupport;
    };

    RenderFixture() {
        support.SetMMInSupportUnit(1);
        flat.SetOrigin({128, 128});
        camera.LookAt({128, 128, 100}, {128, 128, 0}, {0, 1, 0});
        camera.SetZoom(1.0f / 128);
    }

    /// Makes a new render and begins to draw the viewpoint with it.
    void Begin(VUXViewpoint& ioViewpoint) {
        generator.BeginQuietly(parameters);
        render.emplace(&support, &flat, &generator, parameters, pageMin, pageMax);
        render->BeginDraw(ioViewpoint);
    }

    /// Flushes the queue and answers the calls since the last time that start with one of the prefixes.
    template <class... Prefixes>
    Calls Printed(Prefixes... iPrefixes) {
        render->EndDrawDL(kVizMainElements);
        Calls calls = generator.Take();
        std::erase_if(calls, [&](const std::string& iCall) { return !(iCall.starts_with(iPrefixes) || ...); });
        return calls;
    }
    Calls Drawn() { return Printed("Draw", "Fill"); }

    /// The points of the last shape drawn.
    std::vector<vuxprt::Point2f> LastShape() {
        generator.shapes.clear();
        Drawn();
        return generator.shapes.empty() ? std::vector<vuxprt::Point2f>() : generator.shapes.back().points;
    }

    static int Pairs(const Floats& iPoints) { return static_cast<int>(iPoints.size() / 2); }

    static void Line(VUXRender& ioRender, const Floats& iPoints, int iMode = kLineStrip) {
        ioRender.ImmediateDraw2DLine(iPoints.data(), Pairs(iPoints), iMode, kTessSegments);
    }
    void Line(const Floats& iPoints, int iMode = kLineStrip) { Line(*render, iPoints, iMode); }
    void Line3D(const Floats& iPoints, int iMode = kLineStrip, TessFlag iFlag = kTessSegments) {
        render->ImmediateDraw3DLine(iPoints.data(), static_cast<int>(iPoints.size() / 3), iMode, iFlag);
    }

    /// Keeps the side of the point that the normal points to.
    static void AddPlane(VUXRender& ioRender, const std::array<float, 3>& iPoint, const std::array<float, 3>& iNormal) {
        VUXClippingPlaneBlock block;
        block.AddPlane(iPoint, iNormal);
        ioRender.DrawClippingPlanes(block.GetValues());
    }
    void KeepLeftOf(float iX) { AddPlane(*render, {iX, 0, 0}, {-1, 0, 0}); }

    void Scissor(Floats iScissor) { render->DrawScissor(iScissor.data(), VUXGraphicAttributeSet()); }

    /// Runs iDraw with the child render of a matrix.
    template <class Matrix, class Draw>
    void Under(Matrix iMatrix, Draw iDraw) {
        VUXRender* child = render->PushMatrix(iMatrix);
        iDraw(static_cast<VUXPrintRender&>(*child));
        render->PopMatrix(child);
    }

    /// Placements that keep the neighbourhood of the origin on the page.
    const VUX3x3Matrix quarterTurn{{0, 1}, {-1, 0}, {100, 100}};
    const VUX3x3Matrix mirror{{1, 0}, {0, -1}, {100, 100}};

    VUXSupport support{256, 256, nullptr};
    VUX2DViewpoint flat;
    VUX3DViewpoint camera;
    VUXMathPoint2Df pageMin{0, 0};
    VUXMathPoint2Df pageMax{200, 200};
    VUXPrintParameters parameters = PlainA4();
    Generator generator{RecordingGenerator::kPublicOperations};
    std::optional<VUXPrintRender> render;
};

}  // namespace vuxtest
