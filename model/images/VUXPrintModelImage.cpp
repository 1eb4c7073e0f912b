/*
 * Draws and prints a model whose image elements are its pages. Decode runs a renderer between
 * OpenPage and ClosePage, and _currentPage decides whether that run draws every page or a single
 * one. Print passes PrintPages to PrintPagesOf as a callback; PrintPages sets _currentPage before
 * each Decode, and the value stays set after the job.
 */
#include "model/images/VUXPrintModelImage.h"

#include <algorithm>

#include "framework/devices/VUXPrintDevice.h"
#include "framework/images/PrintRoad.h"
#include "model/render/ModelGeometry.h"
#include "model/render/VUXPrintModelRender.h"

using namespace vuxprt;

namespace {

/// In millimetres.
VUXMathVector2Df PaperSizeOf(const VUXPrtImageElt& iPage) {
    VUXMathVector2D size;
    iPage.GetSize(size.x, size.y);
    // The element's size is in its own units, and the scale of its matrix brings it to
    // millimetres: 100 by 50 at a scale of 2 gives 200 by 100.
    return VUXMathVector2Df(size * ScaleOf(iPage.GetMatrix()));
}

int PageCount(const VUXPrtModel* iModel) { return iModel && iModel->GetImages() ? iModel->GetImages()->Size() : 0; }

}  // namespace

// With no model or no first page, the width and height keep the values the base class gave them.
VUXPrintModelImage::VUXPrintModelImage(VUXPrtModel* iModel) : _pModel(VUXRetain(iModel)) {
    if (const VUXPrtImageElt* first = Page(1)) {
        const VUXMathVector2Df size = PaperSizeOf(*first);
        _width = size.x;
        _height = size.y;
    }
}

VUXPrintModelImage::~VUXPrintModelImage() = default;

// iPosition must be at least 1, as only the upper bound is tested. A null model counts 0 pages, so
// it is never dereferenced for such positions.
const VUXPrtImageElt* VUXPrintModelImage::Page(int iPosition) const {
    return iPosition <= PageCount(_pModel.Get()) ? (*_pModel->GetImages())[iPosition] : nullptr;
}

int VUXPrintModelImage::GetSize(float& oWidth, float& oHeight) {
    oWidth = _width;
    oHeight = _height;
    return 1;
}

int VUXPrintModelImage::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) {
    // The qualified call stays with this class even if a derived class overrides the other Decode.
    // Any nonzero answer becomes 1.
    return VUXPrintModelImage::Decode(iGenerator, iParameters, kFirstPage | kLastPage) != 0;
}

int VUXPrintModelImage::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters,
                               unsigned short iFlags) {
    if (!iGenerator || !_pModel) return 0;
    // When all pages are drawn, the position is 0 and the first page lends its title.
    const VUXPrtImageElt* page = Page(std::max(_currentPage, 1));
    OpenPage(*iGenerator, iParameters, page ? page->GetTitle() : VUXUnicodeString(), iFlags);
    VUXPrintModelRender render(_pModel.Get(), iGenerator, iParameters);
    const int result = _currentPage == 0 ? render.Draw() : render.Draw(static_cast<unsigned int>(_currentPage));
    ClosePage(*iGenerator, iFlags);
    return result;
}

int VUXPrintModelImage::Print(VUXPrintDevice* iDevice, const VUXPrintParameters& iParameters,
                              unsigned char iAllowsExternalPrinter) {
    return PrintPagesOf(*this, iDevice, iParameters, iAllowsExternalPrinter != 0,
                        [&](VUXPrintGenerator&) { return PrintPages(*iDevice, iParameters); });
}

int VUXPrintModelImage::PrintPages(VUXPrintDevice& iDevice, const VUXPrintParameters& iParameters) {
    // Empty positions at the end are cut off, so the last page that exists gets the closing flag:
    // with pages at 1 and 2 and nothing at 3, last is 2.
    int last = PageCount(_pModel.Get());
    while (last > 0 && !Page(last)) --last;

    bool isBegun = false;
    for (int position = 1; position <= last; ++position) {
        _currentPage = position;
        if (!Page(position)) continue;
        const VUXMathVector2Df size = PaperSizeOf(*Page(position));
        const VUXPrintParameters parameters = PreparePage(iDevice, iParameters, size.x, size.y, GetDescription());
        // The first-page flag depends on isBegun, not on position 1, because position 1 may be
        // empty and skipped.
        const int result = Decode(iDevice.GetGenerator(), parameters, PageFlags(!isBegun, position == last));
        if (result != 1) return result;
        isBegun = true;
    }
    // Gives 0 when there was no page to print.
    return isBegun;
}
