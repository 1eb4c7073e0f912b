#pragma once

#include "framework/images/VUXPrintImage.h"
#include "framework/interfaces/VUXIPrintableDrafting.h"
#include "framework/interfaces/VUXIPrintables.h"
#include "host/kernel/VUXRef.h"

namespace vuxprt {

/// A host object while it is being printed. Construction has the object create its image, through the first that it
/// offers of the three printable interfaces; destruction releases the image and tells the object that printing is over.
class PrintableObject {
public:
    /// The roads differ in which answers to an interface query they take for a yes.
    enum class Accept { kOnlyOk, kAnySuccess };

    /// iCaller names the road in the timing trace.
    PrintableObject(VUXBaseUnknown& iObject, const VUXPrintParameters& iParameters, Accept iAccept,
                    const char* iCaller);
    PrintableObject(const PrintableObject&) = delete;
    PrintableObject& operator=(const PrintableObject&) = delete;
    ~PrintableObject();

    /// Null when the object is not printable or gave no image.
    VUXPrintImage* GetImage() const { return _image.Get(); }

private:
    VUXRef<VUXIPrintableDrafting> _drafting;
    VUXRef<VUXIPrintables> _printables;
    VUXRef<VUXPrintImage> _image;
};

}  // namespace vuxprt
