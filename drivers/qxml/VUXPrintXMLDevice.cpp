/*
 * Begin gives the device a QXML generator, and End copies the tree that it built into the target
 * element before letting the generator go. The element is read only in End, so SetXMLElement can
 * still change it during a job.
 */
#include "drivers/qxml/VUXPrintXMLDevice.h"

#include <utility>

#include "drivers/qxml/VUXPrintQXMLGenerator.h"

namespace {

void AppendCopy(const VUXIDOMElement_var& iParent, const VUXIDOMElement_var& iTree) {
    if (!iParent || !iTree) return;
    const VUXIDOMDocument_var document = iParent->GetOwnerDocument();
    VUXIDOMNode_var copy;
    // A node belongs to one document, so the tree has to be imported before it can be appended.
    if (document && SUCCEEDED(document->ImportNode(iTree, false, copy)) && copy) iParent->AppendChild(copy);
}

}  // namespace

VUXPrintXMLDevice::VUXPrintXMLDevice(VUXIDOMElement_var iElement, const VUXString& iLanguage)
    : _language(iLanguage), _targetElement(std::move(iElement)) {}

void VUXPrintXMLDevice::SetXMLElement(VUXIDOMElement_var iElement) { _targetElement = std::move(iElement); }

int VUXPrintXMLDevice::Begin(const VUXPrintParameters&) {
    // A generator already in place is kept, with its own text option.
    if (GetGenerator()) return 1;
    const auto generator = VUXMakeRef<VUXPrintQXMLGenerator>();
    if (auto* properties = VUXDynamicCast<VUXPrintQXMLProperties>(generator->GetProperties())) {
        properties->SetTextAsGeometry(1);
    }
    SetGenerator(generator.Get());
    return 1;
}

void VUXPrintXMLDevice::End() {
    if (auto* generator = VUXDynamicCast<VUXPrintQXMLGenerator>(GetGenerator())) {
        AppendCopy(_targetElement, generator->GetXMLElement());
    }
    SetGenerator(nullptr);
}
