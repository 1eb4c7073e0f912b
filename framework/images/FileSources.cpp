/*
 * Pairs the bytes of an image file with a description, and finds the interpreter that reads them.
 * The SourceOf functions give a stream on a path or on a buffer, and CreateInterpreter then picks
 * a class by language and creates it from its library by name.
 */
#include "framework/images/FileSources.h"

#include "host/kernel/VUXDictionary.h"

namespace vuxprt {
namespace {

struct InterpreterRow {
    const char* language;
    const char* className;
    const char* libraryName;
};

// Languages are compared with these keywords in order, and two keywords may share one reader, as
// HP-GL and HPGL2 do.
constexpr InterpreterRow kVectorInterpreters[] = {
    {"CGM", "VUXPrintCGMInterpreter", "CgmInterpreter"},
    {"PS", "VUXPrintEPSInterpreter", "PostscriptInterpreter"},
    {"HP-GL", "VUXPrintHPGL2Interpreter", "Hpgl2Interpreter"},
    {"HPGL2", "VUXPrintHPGL2Interpreter", "Hpgl2Interpreter"},
    {"SVG", "VUXPrintSVGInterpreter", "SvgInterpreter"},
};

}  // namespace

FileSource SourceOfPath(const VUXUnicodeString& iPath, const VUXString& iLanguage) {
    return {VUXMakeRef<VUXPrintInputFileStream>(iPath, iLanguage), iPath};
}

// The description is filled even without bytes, such as "Incore CGM" for the language CGM.
FileSource SourceOfBuffer(const char* iBuffer, int iSize, const VUXString& iLanguage) {
    FileSource source{nullptr, "Incore " + iLanguage.Bytes()};
    if (iBuffer && iSize > 0) source.stream = VUXMakeRef<VUXPrintInputBufferStream>(iBuffer, iSize, iLanguage);
    return source;
}

// A real path is opened anew. For an empty or in-memory path the bytes come from the other image's
// buffer stream; a null stream or one of another kind leaves the source without a stream.
FileSource SourceOfCopy(const VUXUnicodeString& iPath, VUXPrintInputStream* iStream, const VUXString& iLanguage) {
    if (!iPath.IsEmpty() && iPath != kInMemoryPath) return SourceOfPath(iPath, iLanguage);
    const auto* buffer = VUXDynamicCast<VUXPrintInputBufferStream>(iStream);
    return SourceOfBuffer(buffer ? buffer->GetBuffer() : nullptr, buffer ? buffer->GetSize() : 0, iLanguage);
}

std::unique_ptr<VUXPrintInterpreter> CreateInterpreter(const char* iClassName, const char* iLibraryName,
                                                       void* iArgument) {
    // The cast is not checked at run time, so iClassName has to name a class derived from
    // VUXPrintInterpreter. The caller owns the result.
    return std::unique_ptr<VUXPrintInterpreter>(
        static_cast<VUXPrintInterpreter*>(VUXCreateExternalObject(iClassName, nullptr, iLibraryName, iArgument)));
}

std::unique_ptr<VUXPrintInterpreter> CreateInterpreter(const VUXString& iLanguage, VUXPrintInputStream* iStream) {
    if (!iStream || iLanguage == kNullLanguage) return nullptr;
    for (const InterpreterRow& row : kVectorInterpreters) {
        if (iLanguage == row.language) return CreateInterpreter(row.className, row.libraryName, iStream);
    }
    // Reached by a keyword that matches no row, for instance "TIFF". Only this reader gets page
    // settings; the vector readers are returned as created.
    auto interpreter = CreateInterpreter("VUXPrintPixelInterpreter", "RasterInterpreter", iStream);
    if (interpreter) {
        interpreter->SetAllPages(0);
        interpreter->SetCurrentPage(1);
    }
    return interpreter;
}

}  // namespace vuxprt
