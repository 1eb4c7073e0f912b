/*
 * Answers questions about pages from a finished model and replays it into a generator. All page
 * queries go through CurrentPage, which yields null when the model is missing or the page is out
 * of range, so each method has just that one case to handle.
 */
#include "siblings/svg/ModelInterpreter.h"

#include <algorithm>
#include <utility>

#include "model/render/VUXPrintModelRender.h"

namespace vuxsvg {

ModelInterpreter::ModelInterpreter(const VUXString& iLanguage, VUXRef<VUXPrtModel> iModel)
    : VUXPrintInterpreter(iLanguage), _model(std::move(iModel)) {}

unsigned int ModelInterpreter::PageCount() const { return _model ? _model->GetImages()->Size() : 0; }

const VUXPrtImageElt* ModelInterpreter::CurrentPage() const {
    // Pages count from 1, and a current page of 0 means that none was chosen. With a null model
    // PageCount is 0, so the model is never dereferenced.
    const unsigned int position = std::max(_currentPage, 1U);
    return position <= PageCount() ? (*_model->GetImages())[static_cast<int>(position)] : nullptr;
}

int ModelInterpreter::GetSize(float& oWidth, float& oHeight) {
    const VUXPrtImageElt* page = CurrentPage();
    double width = 0, height = 0;
    if (page) page->GetSize(width, height);
    // Without a page both sizes are still written, as 0, which GetBounds relies on.
    oWidth = static_cast<float>(width);
    oHeight = static_cast<float>(height);
    return page != nullptr;
}

void ModelInterpreter::GetBounds(float& oXMin, float& oXMax, float& oYMin, float& oYMax) {
    oXMin = oYMin = 0;
    GetSize(oXMax, oYMax);
}

int ModelInterpreter::GetTitle(VUXUnicodeString& oTitle) {
    const VUXPrtImageElt* page = CurrentPage();
    // The caller's title stays untouched when there is none to give.
    if (!page || page->GetTitle().IsEmpty()) return 0;
    oTitle = page->GetTitle();
    return 1;
}

int ModelInterpreter::GetPageCount(unsigned int& oCount) {
    oCount = PageCount();
    return oCount > 0;
}

HRESULT ModelInterpreter::Interpret(VUXPrtModel** oModel) {
    if (!oModel) return E_POINTER;
    *oModel = VUXRetain(_model.Get()).Detach();
    // On failure the caller's pointer has been set to null.
    return _model ? S_OK : E_FAIL;
}

int ModelInterpreter::Replay(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) {
    if (!_model) return 0;
    VUXPrintModelRender render(_model.Get(), iGenerator, iParameters);
    // Any result of the render other than 1 counts as failure.
    return (_allPages ? render.Draw() : render.Draw(std::max(_currentPage, 1U))) == 1;
}

}  // namespace vuxsvg
