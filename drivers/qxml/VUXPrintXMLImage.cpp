/*
 * Presents an XML element as an image by handing it to an interpreter chosen by language. The
 * constructors and the assignment make that interpreter, and the title, size and decoding calls
 * all go through it, answering 0 when it is null.
 */
#include "drivers/qxml/VUXPrintXMLImage.h"

#include <utility>

#include "framework/images/FileSources.h"
#include "framework/images/PrintRoad.h"
#include "host/canvas/streams/VUXPrintInputXMLElement.h"

using namespace vuxprt;

VUXImplementClass(VUXPrintXMLImage, VUXPrintImage);

VUXPrintXMLImage::VUXPrintXMLImage(VUXIDOMElement_var iElement, const VUXString& iLanguage)
    : _language(iLanguage), _element(std::move(iElement)), _interpreter(VUXPrintXMLImage::GetInterpreter(iLanguage)) {
    VUXPrintImage::SetDescription("Image" + iLanguage.Bytes());
}

VUXPrintXMLImage::VUXPrintXMLImage(const VUXPrintXMLImage& iOther)
    : VUXPrintXMLImage(iOther._element, iOther._language) {}

VUXPrintXMLImage& VUXPrintXMLImage::operator=(const VUXPrintXMLImage& iOther) {
    if (this == &iOther) return *this;
    VUXPrintImage::operator=(iOther);
    _language = iOther._language;
    _element = iOther._element;
    // The interpreter is made anew, after _element has been replaced, because it reads one
    // particular element.
    _interpreter = GetInterpreter(_language);
    return *this;
}

std::unique_ptr<VUXPrintInterpreter> VUXPrintXMLImage::GetInterpreter(const VUXString& iLanguage) {
    const bool isQxml = iLanguage == "QXML";
    if (!_element || (!isQxml && iLanguage != "SVG")) return nullptr;
    const VUXRef<VUXPrintInputStream> input = VUXMakeRef<VUXPrintInputXMLElement>(_element, iLanguage);
    return CreateInterpreter(isQxml ? "VUXPrintQXMLInterpreter" : "VUXPrintSVGInterpreter", "SvgInterpreter",
                             input.Get());
}

int VUXPrintXMLImage::GetTitle(VUXUnicodeString& oTitle) { return _interpreter ? _interpreter->GetTitle(oTitle) : 0; }

int VUXPrintXMLImage::GetSize(float& oWidth, float& oHeight) {
    oWidth = oHeight = 0;
    if (!_interpreter) return 0;
    // A size of 0 by 0 means not yet read; once either value is set, the interpreter is not asked
    // again.
    const int result = _width == 0 && _height == 0 ? _interpreter->GetSize(_width, _height) : 1;
    oWidth = _width;
    oHeight = _height;
    return result;
}

int VUXPrintXMLImage::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters,
                             unsigned short iFlags) {
    if (!iGenerator || !_interpreter) return 0;
    VUXUnicodeString title;
    GetTitle(title);
    OpenPage(*iGenerator, iParameters, title, iFlags);
    // The result is held back so that the page is closed even when the run fails.
    const int result = _interpreter->Run(iGenerator, iParameters);
    ClosePage(*iGenerator, iFlags);
    return result;
}

int VUXPrintXMLImage::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) {
    // Both flags together make the image a complete job of one page.
    return VUXPrintXMLImage::Decode(iGenerator, iParameters, kFirstPage | kLastPage);
}
