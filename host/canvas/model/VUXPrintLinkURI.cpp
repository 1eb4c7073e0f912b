/*
 * Stores the three parts of a link exactly as given, without checking or combining them.
 */
#include "host/canvas/model/VUXPrintLinkURI.h"

VUXImplementClass(VUXPrintLinkURI, VUXBaseUnknown);

VUXPrintLinkURI::VUXPrintLinkURI(const VUXUnicodeString& iBaseURL, const VUXUnicodeString& iElementId,
                                 const VUXUnicodeString& iImageId)
    : _baseURL(iBaseURL), _elementId(iElementId), _imageId(iImageId) {}
