#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"

class VUXIDOMElement_var;

/// Lets an XML printer description load and save a generator's options.
class VUXPRT_API VUXIPrtGeneratorProperties : public VUXBaseUnknown {
    VUXDeclareInterface;

    /// The element is null when the description has none.
    virtual HRESULT RetrievePropertiesFromXMLElement(VUXIDOMElement_var& iElement) = 0;
    /// Fills an element that the caller has created.
    virtual HRESULT SavePropertiesWithXMLElement(VUXIDOMElement_var& ioElement) = 0;
};
