/*
 * Keeps the state that file readers share and measures a drawing by replaying it into a generator
 * that only gathers bounds. GetSize does this on demand and stores the bounds for later calls.
 * Derived readers supply Replay, which serves both this measuring and the drawing that Run starts.
 */
#include "framework/images/VUXPrintInterpreter.h"

#include "framework/generator/VUXPrintBoundsGenerator.h"

VUXPrintInterpreter::VUXPrintInterpreter(const VUXString& iLanguage) : _language(iLanguage) {}

VUXPrintInterpreter::~VUXPrintInterpreter() = default;

int VUXPrintInterpreter::GetSize(float& oWidth, float& oHeight) {
    int result = 1;
    // Both axes must be empty to count as unknown, so a flat line from x = 0 to 10 is not measured
    // again.
    if (_xMin == _xMax && _yMin == _yMax) {
        const auto measurer = VUXMakeRef<VUXPrintBoundsGenerator>();
        result = Replay(measurer.Get(), VUXPrintParameters());
        // After a failed replay the bounds stay unknown, and the next call tries again.
        if (result) measurer->GetBounds(_xMin, _xMax, _yMin, _yMax);
    }
    oWidth = _xMax - _xMin;
    oHeight = _yMax - _yMin;
    return result;
}

int VUXPrintInterpreter::GetPageCount(unsigned int& oCount) {
    oCount = 1;
    return 1;
}

void VUXPrintInterpreter::GetBounds(float& oXMin, float& oXMax, float& oYMin, float& oYMax) {
    oXMin = _xMin;
    oXMax = _xMax;
    oYMin = _yMin;
    oYMax = _yMax;
}

int VUXPrintInterpreter::SetCurrentPage(unsigned int iPage) {
    _currentPage = iPage;
    // Choosing a page ends the printing of all pages, so SetAllPages has to follow if it is
    // wanted.
    _allPages = 0;
    return 1;
}

int VUXPrintInterpreter::SetAllPages(unsigned char iAllPages) {
    _allPages = iAllPages;
    return 1;
}

int VUXPrintInterpreter::GetTitle(VUXUnicodeString&) { return 0; }

int VUXPrintInterpreter::GetInfos(VUXListValVUXUnicodeString&) { return 0; }

int VUXPrintInterpreter::GetVersion(unsigned int&) { return 0; }

HRESULT VUXPrintInterpreter::Interpret(VUXPrtModel** oModel) {
    if (!oModel) return E_POINTER;
    *oModel = nullptr;
    return S_OK;
}

HRESULT VUXPrintInterpreter::GetTransformations(VUXPrintTransformation** oTransformations) {
    if (!oTransformations) return E_POINTER;
    *oTransformations = _transformations;
    return S_OK;
}

HRESULT VUXPrintInterpreter::SetTransformations(VUXPrintTransformation* iTransformations) {
    _transformations = iTransformations;
    return S_OK;
}

int VUXPrintInterpreter::Run(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) {
    return iGenerator ? Replay(iGenerator, iParameters) : 0;
}
