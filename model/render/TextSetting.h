#pragma once

#include "host/canvas/model/VUXPrtTextElt.h"

namespace vuxprt {

/// What a transform changes of a text. Angles are radians.
struct TextSetting {
    VUXMathPoint2Df position;
    float direction;
    float slant;
    double height;
    double expansion;
    double extraSpacing;

    TextSetting(const VUXMathPoint2D& iPosition, const VUXPrtTextAttributes& iAttributes);

    /// Comes as near to the transformed text as a generator's text attributes can.
    void Transform(const VUXPrtTransformAttributes& iTransform);

private:
    void ScaleSizes(const VUXPrtTransformAttributes& iTransform);
};

}  // namespace vuxprt
