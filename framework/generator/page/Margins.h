#pragma once

#include "framework/parameters/VUXPrintParameters.h"

namespace vuxprt {

/// Millimetres along the edges of the paper.
struct Margins {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    static Margins Of(const VUXPrintParameters& iParameters) {
        Margins margins;
        iParameters.GetMargins(margins.left, margins.right, margins.top, margins.bottom);
        return margins;
    }
};

}  // namespace vuxprt
