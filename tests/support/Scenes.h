/*
 * Builds a representation around one primitive and shows it in a small one-viewpoint scene. The
 * rep builders hand a new primitive to RepOf, which puts it with its attributes in a fresh rep. A
 * test then passes the rep to FlatScene::Add to have it in the viewpoint, or to BoxOf to read its
 * bounds.
 */
#pragma once

#include <vector>

#include "host/scene/primitives/VUX2DPrimitives.h"
#include "host/scene/primitives/VUX3DPrimitives.h"
#include "host/scene/supports/VUXVizViewer.h"
#include "tests/support/Pixels.h"

/// Small scenes.
namespace vuxtest {

inline VUXGraphicAttributeSet Colored(const Pixel& iColor) {
    VUXGraphicAttributeSet attributes;
    attributes.SetColorRGBA(iColor[0], iColor[1], iColor[2], iColor[3]);
    return attributes;
}

/// Takes over the primitive.
inline VUXRef<VUX2DCustomRep> RepOf(VUXGraphicPrimitive* iPrimitive, const VUXGraphicAttributeSet& iAttributes = {}) {
    auto rep = VUXMakeRef<VUX2DCustomRep>();
    rep->AddGP(iPrimitive, iAttributes);
    return rep;
}

inline VUXRef<VUX2DCustomRep> LineRep(const std::vector<float>& iPoints,
                                      const VUXGraphicAttributeSet& iAttributes = {}) {
    // Two floats make a point: {0, 0, 10, 5} gives a count of 2, and an odd float at the end is
    // left out.
    return RepOf(new VUX2DLineGP(iPoints.data(), static_cast<int>(iPoints.size() / 2)), iAttributes);
}

inline VUXRef<VUX2DCustomRep> BlockRep(float iLeft, float iBottom, float iRight, float iTop,
                                       const VUXGraphicAttributeSet& iAttributes, int iFill = kFillSolid) {
    const float corners[] = {iLeft, iBottom, iRight, iTop};
    // The one array serves as both corners: corners is the lower left and corners + 2 the upper
    // right.
    return RepOf(new VUX2DRectangleGP(corners, corners + 2, iFill), iAttributes);
}

/// A square face around the z axis.
inline VUXRef<VUX2DCustomRep> SquareFaceRep(float iHalfSide, float iZ, const Pixel& iColor = kRedPixel) {
    const float h = iHalfSide;
    // The corners run counterclockwise as seen from +z, so the fan 0, 1, 2, 3 covers the square
    // with the triangles 0-1-2 and 0-2-3.
    return RepOf(new VUX3DFaceGP(VUXVertexBuffer({-h, -h, iZ, h, -h, iZ, h, h, iZ, -h, h, iZ}),
                                 VUXViz3DFace::OfOnePart(kPartFan, {0, 1, 2, 3})),
                 Colored(iColor));
}

inline VUXRef<VUX2DCustomRep> EdgeRep(const std::vector<float>& iPoints,
                                      const VUXGraphicAttributeSet& iAttributes = {}) {
    // Here a point takes three floats, not two as in LineRep.
    return RepOf(new VUX3DEdgeGP(iPoints.data(), static_cast<int>(iPoints.size() / 3)), iAttributes);
}

/// Left, right, bottom, top.
inline std::vector<float> BoxOf(const VUX2DRep& iRep) {
    std::vector<float> box(4);
    iRep.GetBoundingElement().GetParameter(box[0], box[1], box[2], box[3]);
    return box;
}

/// A support whose pixels are the units of its one 2D viewpoint, from (0, 0) at the lower left.
struct FlatScene {
    explicit FlatScene(float iWidth = 100, float iHeight = 50)
        : support(VUXMakeRef<VUXSupport>(iWidth, iHeight, nullptr)) {
        support->SetMMInSupportUnit(1);
        support->SetBackgroundColor(1, 1, 1);
        // The viewpoint exists by now, since its member initializer runs before the constructor
        // body.
        support->AddViewpoint(viewpoint.Get());
        // The origin is the middle of the view: 100 by 50 gives (50, 25), which leaves (0, 0) at
        // the lower left corner.
        viewpoint->SetOrigin({iWidth / 2, iHeight / 2});
    }

    void Add(const VUXRef<VUX2DRep>& iRep) { viewpoint->AddRep(iRep.Get()); }

    VUXRef<VUXSupport> support;
    VUXRef<VUX2DViewpoint> viewpoint = VUXMakeRef<VUX2DViewpoint>();
};

}  // namespace vuxtest
