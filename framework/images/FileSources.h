#pragma once

#include <memory>

#include "framework/images/VUXPrintInterpreter.h"
#include "host/canvas/streams/VUXPrintInputStream.h"
#include "host/kernel/VUXRef.h"

/// What the images of files share: where their bytes come from, and who reads them.
namespace vuxprt {

/// The path of an image whose bytes are in memory.
inline constexpr const char* kInMemoryPath = " ";
/// The language of an image that is not to be read.
inline constexpr const char* kNullLanguage = "NULL";

/// A stream that may be null, and the description of the image that is made on it.
struct FileSource {
    VUXRef<VUXPrintInputStream> stream;
    VUXUnicodeString description;
};

FileSource SourceOfPath(const VUXUnicodeString& iPath, const VUXString& iLanguage);
/// Without bytes there is no stream.
FileSource SourceOfBuffer(const char* iBuffer, int iSize, const VUXString& iLanguage);
/// A source of its own for the copy of an image that has this path and this stream.
FileSource SourceOfCopy(const VUXUnicodeString& iPath, VUXPrintInputStream* iStream, const VUXString& iLanguage);

/// Creates the reader of a class in a sibling library; null when there is none.
std::unique_ptr<VUXPrintInterpreter> CreateInterpreter(const char* iClassName, const char* iLibraryName,
                                                       void* iArgument);
/// The reader of a language, on a stream. A language that names no vector format gets the reader of rasters.
std::unique_ptr<VUXPrintInterpreter> CreateInterpreter(const VUXString& iLanguage, VUXPrintInputStream* iStream);

}  // namespace vuxprt
