/*
 * Lets a test act as a print image by supplying just a size and a drawing function, which runs
 * between the opening and the closing of the page.
 */
#pragma once

#include <functional>
#include <utility>

#include "framework/generator/VUXPrintGenerator.h"
#include "framework/images/PrintRoad.h"
#include "framework/images/VUXPrintImage.h"

namespace vuxtest {

/// A print image of a given size, in millimetres, whose page is drawn by a function.
class DrawnImage : public VUXPrintImage {
public:
    using Drawing = std::function<void(VUXPrintGenerator&)>;

    // An empty function would throw when the image is decoded, and whatever it captures by
    // reference has to outlive the image.
    DrawnImage(float iWidth, float iHeight, Drawing iDraw)
        : _naturalWidth(iWidth), _naturalHeight(iHeight), _draw(std::move(iDraw)) {}

    int GetSize(float& oWidth, float& oHeight) override {
        oWidth = _naturalWidth;
        oHeight = _naturalHeight;
        return 1;
    }

    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters, unsigned short iFlags) override {
        vuxprt::OpenPage(*iGenerator, iParameters, "", iFlags);
        _draw(*iGenerator);
        vuxprt::ClosePage(*iGenerator, iFlags);
        return 1;
    }

    // Without flags the page is both first and last, a whole job by itself.
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) override {
        return Decode(iGenerator, iParameters, kFirstPage | kLastPage);
    }

private:
    float _naturalWidth;
    float _naturalHeight;
    Drawing _draw;
};

}  // namespace vuxtest
