#pragma once

#include "drivers/qxml/SvgValues.h"
#include "host/xml/VUXDom.h"

namespace vuxprt::svg {

/// An element being written. One that could not be made is null and swallows whatever is put into it, so that
/// writers need not test each step.
class Element {
public:
    Element() = default;
    /// A new element without a parent; null when there is no document.
    Element(const VUXIDOMDocument_var& iDocument, const char* iTag) {
        if (iDocument && FAILED(iDocument->CreateElement(iTag, _element))) _element = nullptr;
    }

    explicit operator bool() const { return static_cast<bool>(_element); }
    const VUXIDOMElement_var& Get() const { return _element; }

    const Element& Set(const char* iName, const VUXUnicodeString& iValue) const {
        if (_element) _element->SetAttribute(iName, iValue);
        return *this;
    }
    const Element& Set(const char* iName, float iValue) const { return Set(iName, Number(iValue)); }

    void Append(const Element& iChild) const {
        if (_element && iChild) _element->AppendChild(iChild._element);
    }
    /// Appends a new element and answers it.
    Element Add(const char* iTag) const {
        if (!_element) return {};
        const Element child(_element->GetOwnerDocument(), iTag);
        Append(child);
        return child;
    }

private:
    VUXIDOMElement_var _element;
};

}  // namespace vuxprt::svg
