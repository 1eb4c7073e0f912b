#pragma once

#include "host/kernel/VUXLists.h"

class VUXPrintFileGenerator;

/// The table behind `VUXPrintDriverManager`. Every query builds it first; it is freed at exit.
class l_VUXPrintDriverManager {
private:
    friend class VUXPrintDriverManager;

    struct Row {
        VUXUnicodeString description;
        VUXString className;
        VUXString library;
        VUXString libraryPath;
    };

    struct Cleaner {
        ~Cleaner() { End(); }
    };

    static const VUXListValVUXString& GetAvailableLanguages();
    static const VUXUnicodeString& GetDescription(const VUXString& iKeyword);
    static VUXPrintFileGenerator* GetGenerator(const VUXString& iKeyword);

    static void Begin();
    static void End();
    /// Adds a built-in row, whose description the message catalog may replace.
    static void AddGenerator(const VUXString& iKeyword, const VUXUnicodeString& iDescription, const VUXString& iLibrary,
                             const VUXString& iClassName);
    static void ReadConfiguration();
    static void AddRow(const VUXString& iKeyword, Row iRow);
    static const Row* FindRow(const VUXString& iKeyword);

    static bool _isOK;
    static VUXListValVUXString _language;  ///< The keyword of each row.
    static VUXListVal<Row> _rows;
    static Cleaner _cleaner;
};
