#pragma once

#include <vector>

#include "host/kernel/VUXUnicodeString.h"

/// A message from a catalog, with "%1" to "%9" replaced by the parameters; iFallback, as it stands, when the catalog
/// or the key is missing or the message is empty.
///
/// A catalog is the file "<name>.messages" in one of the directories that VUXMsgCatalogPath lists. Its lines read
/// `key = message`; one that starts with "#" is a comment.
VUXUnicodeString VUXCatalogMessage(const char* iCatalog, const VUXUnicodeString& iKey,
                                   const VUXUnicodeString& iFallback = {},
                                   const std::vector<VUXUnicodeString>& iParameters = {});
