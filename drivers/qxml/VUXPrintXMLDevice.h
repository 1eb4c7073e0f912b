#pragma once

#include "framework/devices/VUXPrintDevice.h"
#include "host/kernel/VUXString.h"
#include "host/xml/VUXDom.h"

/// Prints into a document of the caller's: each job appends one `svg` tree, as `VUXPrintQXMLGenerator` describes it,
/// to an element. Without an element jobs run and leave nothing.
class VUXPRT_API VUXPrintXMLDevice : public VUXPrintDevice {
public:
    VUXPrintXMLDevice() = default;
    /// The device writes QXML whatever the language.
    VUXPrintXMLDevice(VUXIDOMElement_var iElement, const VUXString& iLanguage);

    void SetXMLElement(VUXIDOMElement_var iElement);

    /// Makes the job's generator unless there is one; always 1.
    int Begin(const VUXPrintParameters& iParameters) override;
    /// Copies the generator's tree into the caller's document and drops the generator.
    void End() override;

private:
    VUXString _language;
    VUXIDOMElement_var _targetElement;
};
