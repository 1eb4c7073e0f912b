/*
 * Gets a printable image out of a host object and tells the object when printing is over. The
 * constructor asks for the drafting interface, then for the one with several printables, then for
 * the plain one, and stops at the first it finds. The first two are kept as members because the
 * destructor has to call EndPrint on them. A drafting object also sets the stroke font ratio in
 * VUXPrintPropertiesManager, which is shared state and is put back to 0 at the end.
 */
#include "framework/images/PrintableObject.h"

#include <string>

#include "framework/diagnostics/PrintTraces.h"
#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "framework/diagnostics/VUXPrintTimerIndicator.h"
#include "framework/interfaces/VUXIPrintDraftingInformations.h"
#include "framework/interfaces/VUXIPrintable.h"
#include "framework/parameters/VUXPrintParameters.h"
#include "host/kernel/VUXEnvironment.h"
#include "host/kernel/VUXNumbers.h"

namespace vuxprt {
namespace {

// Clip modes as the drafting interface receives them.
constexpr int kClipToSheet = 1;
constexpr int kClipToSheetFormat = 2;

template <class Interface>
VUXRef<Interface> Query(VUXBaseUnknown& iObject, PrintableObject::Accept iAccept) {
    void* found = nullptr;
    const HRESULT status = iObject.QueryInterface(Interface::ClassId(), &found);
    if (FAILED(status)) return nullptr;
    // The pointer is adopted before the status is judged, so that an interface that came with a
    // refused success code is still released.
    const auto answer = VUXAdopt(static_cast<Interface*>(found));
    return status == S_OK || iAccept == PrintableObject::Accept::kAnySuccess ? answer : nullptr;
}

// Without the interface, or when it gives no ratio, the current setting stays.
void AdoptStrokeFontRatio(VUXBaseUnknown& iObject) {
    const auto informations = VUXQuery<VUXIPrintDraftingInformations>(&iObject);
    double ratio = -0.0;
    if (informations && SUCCEEDED(informations->GetStrokeFontPrintRatio(ratio))) {
        VUXPrintPropertiesManager::SetStrokeFontPrintRatio(ratio);
    }
}

// Printing the sheet format area overrides the visualisation parameters; without such parameters
// the mode is kClipToSheet.
int ClipMode(const VUXPrintParameters& iParameters) {
    if (iParameters.GetArea() == kAreaSheetFormat) return kClipToSheetFormat;
    const VUXPrintVisuParameters* visu = iParameters.GetVisuParameters();
    return visu ? visu->GetClipToSheet() : kClipToSheet;
}

/// Has the interface create the image, and traces how long that took.
template <class Interface>
VUXRef<VUXPrintImage> CreateTimed(const char* iCaller, Interface& iPrintable, auto... iArguments) {
    VUXPrintTimerIndicator timer;
    timer.StartInteraction("Print Image Perfo");
    // Adopting takes over the reference that the creator hands out, as
    // VUXPrintImage::CreatePrintableImage does with its AddRef.
    auto image = VUXAdopt(iPrintable.CreatePrintableImage(iArguments...));
    if (VUXDevelopmentStage() && kImagePerformanceTrace.IsActive()) {
        unsigned int processorTime = 0;
        unsigned int elapsedTime = 0;
        timer.StopInteraction(processorTime, elapsedTime);
        // The times are divided by 1000 to give seconds, so 1500 is reported as 1.5 s.
        kImagePerformanceTrace.TraPrint(std::string("\nVUXPrintImagePerfo : ") + iCaller +
                                        " : CPU CreatePrintableImage " + Interface::ClassName() + " = " +
                                        VUXFormatFixed(processorTime / 1000.0) + " s\n");
    }
    return image;
}

}  // namespace

PrintableObject::PrintableObject(VUXBaseUnknown& iObject, const VUXPrintParameters& iParameters, Accept iAccept,
                                 const char* iCaller) {
    _drafting = Query<VUXIPrintableDrafting>(iObject, iAccept);
    if (_drafting) {
        // The ratio is set before the image is created, so that it already holds while the object
        // builds it.
        AdoptStrokeFontRatio(iObject);
        _image = CreateTimed(iCaller, *_drafting, ClipMode(iParameters));
        // Finding the interface settles the choice: if it gives no image, the others are not
        // tried.
        return;
    }
    _printables = Query<VUXIPrintables>(iObject, iAccept);
    if (_printables) {
        // The index stays 1 when the object does not supply one, since the status of the call is
        // not looked at.
        int index = 1;
        _printables->GetCurrentIndex(index);
        _image = CreateTimed(iCaller, *_printables, index, iParameters.GetArea() == kAreaWholeDocument);
        return;
    }
    // This interface is held only for the call, as the destructor has nothing to tell it.
    if (const auto printable = Query<VUXIPrintable>(iObject, iAccept)) _image = CreateTimed(iCaller, *printable);
}

PrintableObject::~PrintableObject() {
    // The image goes first, so this reference to it is gone before the object hears that printing
    // has ended.
    _image.Reset();
    if (_printables) _printables->EndPrint();
    if (_drafting) {
        _drafting->EndPrint();
        VUXPrintPropertiesManager::SetStrokeFontPrintRatio(0);
    }
}

}  // namespace vuxprt
