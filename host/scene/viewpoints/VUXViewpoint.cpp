/*
 * Keeps the state that flat and 3D viewpoints share, above all the two maps between model and
 * scene coordinates, each recomputed whenever the other changes.
 */
#include "host/scene/viewpoints/VUXViewpoint.h"

VUXImplementClass(VUXViewpoint, VUXBaseUnknown);

void VUXViewpoint::Reframe(float, float, float, float) {}

void VUXViewpoint::EnterFrame(const vuxhost::Placement& iChildToParent) {
    // The new frame applies first and the earlier ones after it, so nested frames add up.
    _modelToScene = iChildToParent.Then(_modelToScene);
    _sceneToModel = _modelToScene.Inverse();
}

void VUXViewpoint::SetSceneToModel(const vuxhost::Placement& iSceneToModel) {
    _sceneToModel = iSceneToModel;
    // For a map without an inverse this becomes the identity.
    _modelToScene = iSceneToModel.Inverse();
}

void VUXViewpoint::GetGLViewport(int& oX, int& oY, int& oWidth, int& oHeight) const {
    oX = _viewport.x;
    oY = _viewport.y;
    oWidth = _viewport.width;
    oHeight = _viewport.height;
}

void VUXViewpoint::AddRepTypeFilter(VUXVisRepTypeFilter* iFilter) {
    if (iFilter) _filters.push_back(VUXRetain(iFilter));
}

void VUXViewpoint::RemoveRepTypeFilter(VUXVisRepTypeFilter* iFilter) {
    // Removes each entry of that filter, since adding it twice stores it twice.
    std::erase_if(_filters, [iFilter](const auto& iHeld) { return iHeld.Get() == iFilter; });
}
