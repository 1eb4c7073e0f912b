#pragma once

#include <vector>

#include "host/scene/reps/VUXRep.h"

class VUXPrintParameters;
class VUXSupport;

namespace vuxprt {

/// For as long as it lives, turns the whole scene of a support black, so that light colours do not vanish from a
/// monochrome capture. It acts only for a printing application, and never on a scene that a viewer shows.
class MonochromeScene {
public:
    MonochromeScene(const VUXSupport& iSupport, const VUXPrintParameters& iParameters);
    MonochromeScene(const MonochromeScene&) = delete;
    MonochromeScene& operator=(const MonochromeScene&) = delete;
    ~MonochromeScene();

private:
    struct SavedBag {
        VUXRef<VUXRep> bag;
        VUXGraphicAttributeSet attributes;
        int inheritanceMode;
    };

    void Blacken(VUXRep* ioBag);

    std::vector<SavedBag> _saved;
};

}  // namespace vuxprt
