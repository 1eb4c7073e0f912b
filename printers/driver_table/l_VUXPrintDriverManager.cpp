/*
 * Maps output language keywords to the classes that generate their files. Two parallel lists hold
 * the keywords and the rows, and a keyword's position in the first selects the row in the second.
 * Each query runs Begin, which adds the built-in drivers and then the configured lines, once until
 * End empties the lists. Generators are made anew for each request from the class and library that
 * the row names.
 */
#include "printers/driver_table/l_VUXPrintDriverManager.h"

#include <algorithm>

#include "framework/devices/VUXPrintFileGenerator.h"
#include "host/kernel/VUXCatalog.h"
#include "host/kernel/VUXDictionary.h"
#include "host/kernel/VUXFiles.h"
#include "printers/common/TextPieces.h"
#include "printers/manager/VUXPrinterManager.h"

namespace {

struct BuiltInDriver {
    const char* keyword;
    const char* description;
    const char* library;
    const char* className;
};

constexpr BuiltInDriver kBuiltInDrivers[] = {
    {"CGMSOFT", "CGM Software", "CgmDriver", "VUXPrintCGMConvertor"},
    {"CGM", "CGM ISO", "CgmDriver", "VUXPrintCGMGenerator"},
    {"RASTER", "Raster", "RasterDriver", "VUXPrintRasterGenerator"},
    {"EMF", "EMF", "VUXPrt", "VUXPrintEMFGenerator"},
    {"EPS", "Generic PostScript", "PostscriptDriver", "VUXPrintEPSGenerator"},
    {"PDF", "PDF", "PdfDriver", "VUXPrintPDFGenerator"},
    {"HPGL2", "Generic HP-GL/2 RTL", "Hpgl2Driver", "VUXPrintHPGL2Generator"},
    {"HP1000GL2", "HP DesignJet 1000 Series", "Hpgl2Driver", "VUXPrintHP1055CGenerator"},
    {"HP4000GL2", "HP DesignJet 4000 Series", "Hpgl2Driver", "VUXPrintHP4000Generator"},
    {"HPGL", "Generic HP-GL", "Hpgl2Driver", "VUXPrintHPGLGenerator"},
    {"SVG", "SVG", "SvgDriver", "VUXPrintSVGGenerator"},
    {"PLUGIN", "L5 Print Plugin Driver", "PluginDriver", "VUXPDPluginGenerator"},
};

// The order of the fields in a configuration line, which differs from that of BuiltInDriver.
enum Field : std::size_t { kKeyword, kLibrary, kClassName, kDescription, kLibraryPath, kFieldCount };

// The configured path may name the file itself or its folder. A file that cannot be read counts as
// empty, which leaves just the built-in rows.
std::string ConfigurationText() {
    VUXUnicodeString path;
    VUXPrinterManager::GetDriverCfgPath(path);
    if (VUXIsDirectory(path)) path = VUXMakePath(path, "Drivers.cfg");
    return VUXReadFile(path).value_or("");
}

}  // namespace

bool l_VUXPrintDriverManager::_isOK = false;
VUXListValVUXString l_VUXPrintDriverManager::_language;
VUXListVal<l_VUXPrintDriverManager::Row> l_VUXPrintDriverManager::_rows;
// Must stay the last of these definitions: statics are destroyed in reverse order, so its
// destructor calls End while both lists still exist.
l_VUXPrintDriverManager::Cleaner l_VUXPrintDriverManager::_cleaner;

const VUXListValVUXString& l_VUXPrintDriverManager::GetAvailableLanguages() {
    Begin();
    return _language;
}

const VUXUnicodeString& l_VUXPrintDriverManager::GetDescription(const VUXString& iKeyword) {
    // Static, because the result is returned by reference.
    static const VUXUnicodeString unknown = "Unknown";
    const Row* row = FindRow(iKeyword);
    return row ? row->description : unknown;
}

VUXPrintFileGenerator* l_VUXPrintDriverManager::GetGenerator(const VUXString& iKeyword) {
    const Row* row = FindRow(iKeyword);
    if (!row) return nullptr;
    const char* path = row->libraryPath.IsEmpty() ? nullptr : row->libraryPath.CStr();
    void* created = row->className.IsEmpty()
                        ? VUXCreateExternalObject(row->library.CStr(), path)
                        : VUXCreateExternalObject(row->className.CStr(), path, row->library.CStr());
    // A configured row can name any class, and file generators have no metaclass to be recognised by.
    const auto object = VUXAdopt(static_cast<VUXBaseUnknown*>(created));
    // The local reference ends with this function, so a successful cast takes another one for the
    // caller. When the cast fails, the result is null and the object is let go.
    return VUXRetain(dynamic_cast<VUXPrintFileGenerator*>(object.Get())).Detach();
}

void l_VUXPrintDriverManager::Begin() {
    if (_isOK) return;
    // Set before any row is added, because AddGenerator calls Begin again and would otherwise
    // recurse without end.
    _isOK = true;
    for (const BuiltInDriver& driver : kBuiltInDrivers) {
        AddGenerator(driver.keyword, driver.description, driver.library, driver.className);
    }
    // Comes after the built-in rows, so a configured line with the keyword PDF adds a row but does
    // not replace the built-in one.
    ReadConfiguration();
}

// References and row pointers obtained earlier must not be used after this. The next query builds
// the table again.
void l_VUXPrintDriverManager::End() {
    _language.RemoveAll();
    _rows.RemoveAll();
    _isOK = false;
}

void l_VUXPrintDriverManager::AddGenerator(const VUXString& iKeyword, const VUXUnicodeString& iDescription,
                                           const VUXString& iLibrary, const VUXString& iClassName) {
    Begin();
    AddRow(iKeyword,
           {VUXCatalogMessage("VUXPrintDriverManager", iKeyword.Bytes(), iDescription), iClassName, iLibrary, {}});
}

void l_VUXPrintDriverManager::ReadConfiguration() {
    // Keeps the text alive for the loop, since the lines and fields are views into it.
    const std::string text = ConfigurationText();
    for (const std::string_view line : vuxprt::Lines(text)) {
        std::vector<std::string_view> fields = vuxprt::Split(line, ':');
        // Gives every line exactly five fields: "X:Lib:Cls:Text" gets an empty library path, and
        // pieces past the fifth are dropped.
        fields.resize(kFieldCount);
        // Checks the first four fields, so "X:Lib:Cls" is skipped for its empty description, while
        // a missing library path is allowed.
        if (std::ranges::count(fields.begin(), fields.begin() + kLibraryPath, std::string_view()) > 0) continue;
        AddRow(VUXString(fields[kKeyword]), {VUXUnicodeString(fields[kDescription]), VUXString(fields[kClassName]),
                                             VUXString(fields[kLibrary]), VUXString(fields[kLibraryPath])});
    }
}

// Both lists must grow together here, or positions found in one would select the wrong row in the
// other.
void l_VUXPrintDriverManager::AddRow(const VUXString& iKeyword, Row iRow) {
    _language.Append(iKeyword);
    _rows.Append(std::move(iRow));
}

const l_VUXPrintDriverManager::Row* l_VUXPrintDriverManager::FindRow(const VUXString& iKeyword) {
    // Asking for the languages also builds the table. Positions count from 1, so the first keyword
    // belongs to _rows[1].
    const int position = GetAvailableLanguages().Locate(iKeyword);
    return position > 0 ? &_rows[position] : nullptr;
}
