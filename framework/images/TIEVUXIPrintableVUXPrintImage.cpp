/*
 * Lets a print image be used as a VUXIPrintable. Registration enters the factory in the dictionary
 * for that pair of class and interface, and the tie it makes forwards the call to the image.
 */
#include "framework/images/TIEVUXIPrintableVUXPrintImage.h"

#include "framework/images/VUXPrintImage.h"
#include "framework/interfaces/VUXIPrintable.h"
#include "framework/registration/VUXPrtModule.h"
#include "host/kernel/VUXTie.h"

namespace {

class TIEVUXIPrintableVUXPrintImage final : public VUXTie<VUXIPrintable, VUXPrintImage> {
public:
    using VUXTie::VUXTie;

    // The image answers with itself and an added reference, which passes to the caller.
    VUXPrintImage* CreatePrintableImage() override { return Target().CreatePrintableImage(); }
};

}  // namespace

VUXIUnknown* CreateTIEVUXIPrintableVUXPrintImage(VUXBaseUnknown* iImage, void*) {
    return new TIEVUXIPrintableVUXPrintImage(iImage);
}

VUXOMModule* RegisterTIEVUXIPrintableVUXPrintImage() {
    VUXFillDictionary::Register(VUXPrintImage::MetaObject(), VUXIPrintable::MetaObject(),
                                CreateTIEVUXIPrintableVUXPrintImage);
    return vuxprt::Module();
}
