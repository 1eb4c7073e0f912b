#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"

class VUXIDOMElement_var;

/// Offered by a generator whose properties can be kept in an XML printer description.
class VUXPRT_API VUXIPrtGeneratorProperties : public VUXBaseUnknown {
    VUXDeclareInterface;

    /// The element is null when the description has none.
    virtual HRESULT RetrievePropertiesFromXMLElement(VUXIDOMElement_var& iElement) = 0;
    /// Fills an element that the caller has created.
    virtual HRESULT SavePropertiesWithXMLElement(VUXIDOMElement_var& ioElement) = 0;
};
