#pragma once

#include <array>

#include "host/scene/attributes/VUXLineAttributes.h"

namespace vuxprt {

/// Finds the host's thickness index for a width, and remembers which width each index stood for.
class ThicknessTable {
public:
    /// The context is not counted. Without one the host's standard thicknesses apply.
    explicit ThicknessTable(VUXVizDisplayContext* iContext);

    /// The index whose thickness is nearest to iWidth millimetres; the lower of two that are as near.
    int Select(float iWidth);

    /// Redefines all editable thicknesses of the context. Those never selected become one pixel and one millimetre.
    void SendToContext() const;

private:
    VUXVizDisplayContext* _context;
    std::array<short, kEditableThicknessCount> _pixels;
    std::array<float, kEditableThicknessCount> _millimetres;
};

}  // namespace vuxprt
