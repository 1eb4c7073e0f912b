#pragma once

#include <memory>

#include "framework/images/VUXPrintImage.h"
#include "framework/images/VUXPrintInterpreter.h"
#include "host/kernel/VUXString.h"
#include "host/xml/VUXDom.h"

/// An element of the caller's document as a printable image. Its language is "SVG", or "QXML" for an element that a
/// `VUXPrintXMLDevice` has printed into. With another language, or without an element or a reader, the image has no
/// size and every operation answers 0.
class VUXPRT_API VUXPrintXMLImage : public VUXPrintImage {
    VUXDeclareClass;

    VUXPrintXMLImage(VUXIDOMElement_var iElement, const VUXString& iLanguage);
    /// A new image of the same element: neither the title nor the cached size is taken over.
    VUXPrintXMLImage(const VUXPrintXMLImage& iOther);
    VUXPrintXMLImage& operator=(const VUXPrintXMLImage& iOther);

    const VUXString& GetLanguage() const { return _language; }

    /// The title that the reader finds in the element.
    int GetTitle(VUXUnicodeString& oTitle) override;
    int GetSize(float& oWidth, float& oHeight) override;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters, unsigned short iFlags) override;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) override;

private:
    /// A new reader of the element, or null.
    virtual std::unique_ptr<VUXPrintInterpreter> GetInterpreter(const VUXString& iLanguage);

    VUXString _language;
    VUXIDOMElement_var _element;
    std::unique_ptr<VUXPrintInterpreter> _interpreter;
};
