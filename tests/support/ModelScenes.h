/*
 * Builds whole models out of nested calls: shapes go into groups, groups and shapes into pages,
 * and pages into a model. The helpers hand back a reference to the element they made or changed,
 * so one call can be the argument of the next.
 */
#pragma once

// Short ways to write a graphic-primitive model and to look at the picture that it makes.

#include <initializer_list>
#include <vector>

#include "host/canvas/model/VUXPrtModel.h"
#include "host/canvas/model/VUXPrtShapeElts.h"
#include "host/canvas/model/VUXPrtStructureElts.h"
#include "tests/support/Pixels.h"

namespace vuxtest {

using ModelElement = VUXRef<VUXPrtGraphicPrimitiveElt>;
using ModelPoints = std::vector<VUXMathPoint2D>;

/// The colours of the pages below.
enum ModelColor : unsigned { kModelBlack, kModelRed, kModelBlue, kModelWhite };

/// A transform, written from the outermost step to the innermost.
struct Steps : VUXPrtTransformAttributes {
    // Each step changes the object it is called on and returns a copy, so in Steps().Move(5,
    // 0).Turn(90) only the value at the end of the chain holds both steps.
    Steps Move(double iX, double iY) { return AddTranslation({iX, iY}), *this; }
    Steps Turn(double iAngle) { return AddRotation(static_cast<float>(iAngle)), *this; }
    Steps Scale(double iX, double iY) { return AddScaleX(iX), AddScaleY(iY), *this; }
    Steps Skew(double iAngle) { return AddSkewX(iAngle), *this; }
    Steps Matrix(double iA11, double iA12, double iA21, double iA22) {
        return AddMatrix(VUXMath2x2Matrix(iA11, iA12, iA21, iA22)), *this;
    }
};

// Returns the element it was given, not a copy, so a shape placed twice keeps one set of
// attributes.
template <class Element>
VUXRef<Element> Placed(const Steps& iTransform, VUXRef<Element> iElement) {
    iElement->SetTransformAttributes(iTransform);
    return iElement;
}

template <class Shape>
VUXRef<Shape> Filled(VUXRef<Shape> iShape, unsigned iColor = kModelRed, int iStyle = VUXPrtDrawStyle::kFill) {
    VUXPrtFillAttributes fill;
    fill.SetFillColorIndex(iColor);
    iShape->SetFillAttributes(fill);
    iShape->SetDrawStyle(iStyle);
    return iShape;
}

template <class Parent = VUXPrtGroupElt>
VUXRef<Parent> Holding(std::initializer_list<ModelElement> iChildren) {
    auto parent = VUXMakeRef<Parent>();
    for (const ModelElement& child : iChildren) parent->AddChild(child);
    return parent;
}

inline VUXRef<VUXPrtRectangleElt> ModelBox(double iLeft, double iBottom, double iRight, double iTop,
                                           unsigned iColor = kModelRed) {
    // The arguments run left, bottom, right, top, but the rectangle takes its upper left and lower
    // right corners: ModelBox(10, 20, 30, 40) passes (10, 40) and (30, 20).
    return Filled(VUXMakeRef<VUXPrtRectangleElt>(VUXMathPoint2D(iLeft, iTop), VUXMathPoint2D(iRight, iBottom)), iColor);
}

inline VUXRef<VUXPrtImageElt> ModelPage(std::initializer_list<ModelElement> iChildren, double iWidth = 100,
                                        double iHeight = 100) {
    // The colours must be added in the order of ModelColor, whose values are used as indices:
    // kModelBlue is 2, the third entry.
    VUXPrtColourTable colors;
    colors.AddColour(0, 0, 0);
    colors.AddColour(255, 0, 0);
    colors.AddColour(0, 0, 255);
    colors.AddColour(255, 255, 255);
    auto page = VUXMakeRef<VUXPrtImageElt>(iWidth, iHeight);
    page->SetColorTable(colors);
    for (const ModelElement& child : iChildren) page->AddChild(child);
    return page;
}

inline VUXRef<VUXPrtModel> ModelOf(std::initializer_list<VUXRef<VUXPrtImageElt>> iPages) {
    auto model = VUXMakeRef<VUXPrtModel>();
    for (const auto& page : iPages) model->AddImage(page);
    return model;
}

}  // namespace vuxtest
