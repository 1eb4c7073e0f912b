#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXLists.h"

class VUXPrintFileGenerator;

/// The table of output languages: the built-in rows, then those of "Drivers.cfg", which is read at the first query.
/// Its lines are `keyword:library:class:description`, optionally followed by `:library path`. Of several rows with one
/// keyword, the first counts.
class VUXPRT_API VUXPrintDriverManager {
public:
    VUXPrintDriverManager() = delete;

    /// The keyword of every row.
    static const VUXListValVUXString& GetAvailableLanguages();
    /// "Unknown" for a keyword that no row has.
    static const VUXUnicodeString& GetDescription(const VUXString& iKeyword);
    /// A new generator for the caller to release; null for an unknown keyword, an absent library or a class that is
    /// not a file generator.
    static VUXPrintFileGenerator* GetGenerator(const VUXString& iKeyword);
};
