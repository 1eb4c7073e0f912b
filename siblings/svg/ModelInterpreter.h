#pragma once

#include "framework/images/VUXPrintInterpreter.h"
#include "host/canvas/model/VUXPrtModel.h"
#include "host/canvas/streams/VUXPrintInputStream.h"
#include "host/kernel/VUXRef.h"

namespace vuxsvg {

/// What the readers of "SvgInterpreter" share: the document becomes a model in millimetres as the reader is made, and
/// the model render replays its pages. Without a page every operation fails.
class ModelInterpreter : public VUXPrintInterpreter {
public:
    // Size, bounds and title are those of the current page, or of the first while none was chosen.
    int GetSize(float& oWidth, float& oHeight) override;
    void GetBounds(float& oXMin, float& oXMax, float& oYMin, float& oYMax) override;
    int GetTitle(VUXUnicodeString& oTitle) override;

    int GetPageCount(unsigned int& oCount) override;
    /// The caller gets a reference on the model.
    HRESULT Interpret(VUXPrtModel** oModel) override;
    int Replay(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) override;

protected:
    ModelInterpreter(const VUXString& iLanguage, VUXRef<VUXPrtModel> iModel);

private:
    unsigned int PageCount() const;
    const VUXPrtImageElt* CurrentPage() const;

    VUXRef<VUXPrtModel> _model;  ///< Null for a document that could not be read.
};

/// The factory of a reader that is made on an input stream.
template <class Reader>
void* CreateReader(void* iStream) {
    VUXPrintInterpreter* reader = iStream ? new Reader(*static_cast<VUXPrintInputStream*>(iStream)) : nullptr;
    return reader;
}

}  // namespace vuxsvg
