#pragma once

#include "host/scene/render/VUXRender.h"

class VUXDisplayList;

/// A render that produces output.
class VUXDrawRender : public VUXRender {
    VUXDeclareClass;

public:
    explicit VUXDrawRender(const VUXSupport* iSupport) : VUXRender(iSupport) {}
};

namespace vuxhost {

/// Plays a display list into a render that is between `BeginDraw` and `EndDraw`.
void Replay(const VUXDisplayList& iList, VUXRender& ioRender);

}  // namespace vuxhost
