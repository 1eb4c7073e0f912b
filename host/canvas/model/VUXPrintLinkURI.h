#pragma once

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXUnicodeString.h"

/// The target of a hyperlink: a document, an element or an image. All three parts may be empty.
/// It may live on the stack, and a copy is a new object with its own reference count.
class VUXPrintLinkURI : public VUXBaseUnknown {
    VUXDeclareClass;

public:
    VUXPrintLinkURI() = default;
    VUXPrintLinkURI(const VUXUnicodeString& iBaseURL, const VUXUnicodeString& iElementId,
                    const VUXUnicodeString& iImageId);

    const VUXUnicodeString& GetBaseURL() const { return _baseURL; }
    const VUXUnicodeString& GetElementId() const { return _elementId; }
    const VUXUnicodeString& GetImageId() const { return _imageId; }

private:
    VUXUnicodeString _baseURL;
    VUXUnicodeString _elementId;
    VUXUnicodeString _imageId;
};
