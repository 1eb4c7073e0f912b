/*
 * Passes each query on to the internal table class, which builds the table when needed, so this
 * exported class holds no state of its own.
 */
#include "printers/driver_table/VUXPrintDriverManager.h"

#include "printers/driver_table/l_VUXPrintDriverManager.h"

const VUXListValVUXString& VUXPrintDriverManager::GetAvailableLanguages() {
    return l_VUXPrintDriverManager::GetAvailableLanguages();
}

const VUXUnicodeString& VUXPrintDriverManager::GetDescription(const VUXString& iKeyword) {
    return l_VUXPrintDriverManager::GetDescription(iKeyword);
}

VUXPrintFileGenerator* VUXPrintDriverManager::GetGenerator(const VUXString& iKeyword) {
    return l_VUXPrintDriverManager::GetGenerator(iKeyword);
}
