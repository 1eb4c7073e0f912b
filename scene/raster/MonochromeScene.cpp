/*
 * Paints the bags of a support's viewpoints black on construction and puts their saved attributes
 * back on destruction. When the conditions for this are not met, nothing is saved and the
 * destructor has nothing to undo.
 */
#include "scene/raster/MonochromeScene.h"

#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "framework/parameters/VUXPrintParameters.h"
#include "host/scene/supports/VUXSupport.h"

namespace vuxprt {

MonochromeScene::MonochromeScene(const VUXSupport& iSupport, const VUXPrintParameters& iParameters) {
    const auto viewpoints = iSupport.GetListOfViewpoint();
    // Only the first viewpoint is asked for a viewer.
    const bool onScreen = !viewpoints.empty() && viewpoints.front()->GetViewer();
    if (iParameters.GetColorMode() != kColorModeMonochrome || onScreen ||
        VUXPrintPropertiesManager::GetCurrentPrintingApplication() == 0) {
        return;
    }
    for (const VUXRef<VUXViewpoint>& viewpoint : viewpoints) {
        Blacken(viewpoint->GetBag());
        Blacken(viewpoint->GetBagFurtive());
    }
}

MonochromeScene::~MonochromeScene() {
    // Backwards, because a bag that two viewpoints share was already black when it was saved the second time.
    for (auto saved = _saved.rbegin(); saved != _saved.rend(); ++saved) {
        saved->bag->SetGraphicAttributeSet(saved->attributes);
        saved->bag->SetInheritanceMode(saved->inheritanceMode);
    }
}

void MonochromeScene::Blacken(VUXRep* ioBag) {
    if (!ioBag) return;
    // Saving comes before painting, or black would be what is restored. The entry retains the bag,
    // so it is still there for the destructor even if the scene lets go of it.
    _saved.push_back({VUXRetain(ioBag), ioBag->GetGraphicAttributeSet(), ioBag->GetInheritanceMode()});
    ioBag->SetColorRGBA(0, 0, 0, 255);
    ioBag->SetInheritanceMode(VUXRep::kInheritColor | VUXRep::kInheritForced);
}

}  // namespace vuxprt
