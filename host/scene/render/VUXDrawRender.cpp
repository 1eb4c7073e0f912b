/*
 * Replays a recorded display list into a render. Entries are consumed front to back from one span
 * that nested players share by reference, so a scope's handler plays up to the matching end and
 * the outer loop carries on right after it. Matrix and scissor scopes run in a copied player,
 * which leaves the outer render, scissor and frame untouched for when the scope closes.
 */
#include "host/scene/render/VUXDrawRender.h"

#include "host/scene/render/VUXDisplayList.h"

VUXImplementClass(VUXDrawRender, VUXRender);

namespace vuxhost {
namespace {

/// Plays the entries of one scope, and through further players those of the scopes inside it.
class Player {
public:
    using Entries = std::span<const VUXDisplayList::Entry>;

    Player(Entries& ioRemaining, VUXRender& ioRender) : _remaining(ioRemaining), _render(&ioRender) {}

    // Returns at the end of its scope or when the list runs out, so scopes still open at the end
    // of the list are closed too. An entry is removed before it is run, because running it may
    // call this method again on the same span.
    void Play() {
        while (!_remaining.empty()) {
            const VUXDisplayList::Entry& entry = _remaining.front();
            _remaining = _remaining.subspan(1);
            if (std::holds_alternative<VUXDisplayList::End>(entry)) return;
            std::visit([this](const auto& iEntry) { Run(iEntry); }, entry);
        }
    }

private:
    void Run(VUXDisplayList::End) {}

    void Run(const VUXDisplayList::Primitive& iEntry) {
        _render->SetCurrentAttribute(iEntry.attributes);
        _render->SetCurrentMaterial(iEntry.material);
        iEntry.primitive->Draw(*_render);
    }

    void Run(const VUXDisplayList::State& iState) {
        if (iState.code == VUXDisplayList::kLayerState) _render->SetRepLayerNumber(static_cast<int>(iState.value));
    }

    void Run(VUXVizElementType iType) {
        _render->BeginDrawDL(iType);
        Play();
        _render->EndDrawDL(iType);
    }

    void Run(const VUX3x3Matrix* iMatrix) { RunInFrame(*iMatrix); }
    void Run(const VUX4x4Matrix* iMatrix) { RunInFrame(*iMatrix); }

    // The matrix is taken by value because `PushMatrix` wants a mutable reference and the list
    // holds const ones.
    template <class Matrix>
    void RunInFrame(Matrix iMatrix) {
        Player inner(*this);
        inner._render = _render->PushMatrix(iMatrix);
        inner._toScissorFrame = Placement::FromMatrix(iMatrix.GetMatrix()).Then(_toScissorFrame);
        inner.Play();
        _render->PopMatrix(inner._render);
    }

    void Run(const VUXDisplayList::Scissor& iScissor) {
        Player inner(*this);
        inner._scissor = iScissor.polygons;
        // The polygons are given in the frame that is current here, so the mapping starts over and
        // gathers only the matrices pushed inside this scope.
        inner._toScissorFrame = {};
        inner.AnnounceScissor();
        inner.Play();
        _render->EndDrawScissor();
        // A render knows one scissor at a time, so the outer one has to be given again.
        AnnounceScissor();
    }

    // When a scissor nested under a matrix closes, the outer polygons are still in the frame they
    // were opened in, so they are mapped back into the present one. This works on a copy, since
    // the list is read-only.
    void AnnounceScissor() const {
        if (_scissor.empty()) return;
        std::vector<float> scissor(_scissor.begin(), _scissor.end());
        const Placement toModel = _toScissorFrame.Inverse();
        // Points start after the polygon count and one point count for each polygon: with 2
        // polygons, index 0 holds the 2, indices 1 and 2 the counts, and the first x is at 3.
        for (auto i = static_cast<std::size_t>(scissor.front()) + 1; i + 1 < scissor.size(); i += 2) {
            const VUXMathPointf point(toModel.MapPoint({scissor[i], scissor[i + 1], 0}));
            scissor[i] = point.x;
            scissor[i + 1] = point.y;
        }
        _render->DrawScissor(scissor.data(), _render->GetCurrentAttribute());
    }

    void Run(VUXClippingPlaneBlock* iPlanes) {
        _render->DrawClippingPlanes(iPlanes->GetValues());
        Play();
        _render->EndDrawClippingPlanes(iPlanes->GetValues());
    }

    void Run(l_VUXVisClippingVolumesFilter* iFilter) {
        _render->DrawClippingVolumes(iFilter);
        Play();
        _render->EndDrawClippingVolumes(iFilter);
    }

    void Run(l_VUXVisCurveClippingFilter* iFilter) {
        _render->DrawCurveClipping(iFilter);
        Play();
        _render->EndDrawCurveClipping();
    }

    Entries& _remaining;
    VUXRender* _render;
    std::span<const float> _scissor;
    Placement _toScissorFrame;
};

}  // namespace

void Replay(const VUXDisplayList& iList, VUXRender& ioRender) {
    Player::Entries remaining = iList.GetEntries();
    Player(remaining, ioRender).Play();
}

}  // namespace vuxhost
