/*
 * Replays a file or a block of memory through an interpreter chosen by language. Every constructor
 * and the assignment set path and language first and then go through Open, which takes the stream
 * and has GetInterpreter create the reader and test it by asking for the size. Decode works only
 * if that reader was kept.
 */
#include "framework/images/VUXPrintFileImage.h"

#include "framework/images/FileSources.h"
#include "framework/images/PrintRoad.h"

using namespace vuxprt;

VUXImplementClass(VUXPrintFileImage, VUXPrintImage);

VUXPrintFileImage::VUXPrintFileImage(const VUXUnicodeString& iPath, const VUXString& iLanguage)
    : _path(iPath), _language(iLanguage) {
    // Open reads the members, so they have to be set by now.
    Open(SourceOfPath(_path, _language));
}

VUXPrintFileImage::VUXPrintFileImage(const VUXString& iPath, const VUXString& iLanguage)
    : VUXPrintFileImage(VUXUnicodeString(iPath.Bytes()), iLanguage) {}

VUXPrintFileImage::VUXPrintFileImage(const char* iPath, const VUXString& iLanguage)
    : VUXPrintFileImage(VUXUnicodeString(iPath), iLanguage) {}

VUXPrintFileImage::VUXPrintFileImage(const char* iBuffer, int iSize, const VUXString& iLanguage)
    : _path(kInMemoryPath), _language(iLanguage) {
    Open(SourceOfBuffer(iBuffer, iSize, _language));
}

VUXPrintFileImage::VUXPrintFileImage(const VUXPrintFileImage& iOther)
    : VUXPrintImage(iOther), _path(iOther._path), _language(iOther._language) {
    Open(SourceOfCopy(_path, iOther._stream.Get(), _language));
}

VUXPrintFileImage& VUXPrintFileImage::operator=(const VUXPrintFileImage& iOther) {
    // Without this test, self-assignment would drop the stream below before its bytes could be
    // copied.
    if (this == &iOther) return *this;
    VUXPrintImage::operator=(iOther);
    // The interpreter was created on the stream, so it is dropped before the stream.
    _interpreter.reset();
    _stream.Reset();
    _path = iOther._path;
    _language = iOther._language;
    _transformations = nullptr;
    Open(SourceOfCopy(_path, iOther._stream.Get(), _language));
    return *this;
}

VUXPrintFileImage::~VUXPrintFileImage() = default;

void VUXPrintFileImage::Open(const FileSource& iSource) {
    // An image of the language "NULL" gets no stream, description or interpreter from here.
    if (_language == kNullLanguage) return;
    _stream = iSource.stream;
    SetDescription(iSource.description);
    // When a constructor is running, this virtual call reaches the version of this class even if a
    // derived class overrides it.
    GetInterpreter(_language);
}

// KSVG gets the address of _path as its argument, and only if there is a stream; other languages
// get the stream itself.
void VUXPrintFileImage::GetInterpreter(const VUXString& iLanguage) {
    _interpreter.reset();
    // Both must be 0 here, or GetSize would answer from the old size without asking the new
    // interpreter.
    _width = _height = 0;
    // The reader of drafting SVG opens the file itself.
    _interpreter = _stream && iLanguage == "KSVG"
                       ? CreateInterpreter("VUXPrintKSVGInterpreter", "KsvgInterpreter", &_path)
                       : CreateInterpreter(iLanguage, _stream.Get());
    // The members themselves receive the size. A reader that answers 0 is discarded, after which
    // GetSize and Decode give 0.
    if (GetSize(_width, _height)) return;
    _interpreter.reset();
    _width = _height = 0;
}

VUXString VUXPrintFileImage::GetPath() const { return _path.Bytes(); }

int VUXPrintFileImage::GetTitle(VUXUnicodeString& oTitle) { return _interpreter ? _interpreter->GetTitle(oTitle) : 0; }

int VUXPrintFileImage::GetSize(float& oWidth, float& oHeight) {
    int result = _interpreter ? 1 : 0;
    // The interpreter is asked only while both sides are 0; later calls answer 1 with the stored
    // size.
    if (_interpreter && _width == 0 && _height == 0) result = _interpreter->GetSize(_width, _height);
    oWidth = _width;
    oHeight = _height;
    return result;
}

int VUXPrintFileImage::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters,
                              unsigned short iFlags) {
    if (!iGenerator || !_interpreter) return 0;
    VUXUnicodeString title;
    GetTitle(title);
    OpenPage(*iGenerator, iParameters, title, iFlags);
    // Set before each run, so a change made between two replays takes effect.
    _interpreter->SetTransformations(_transformations);
    const int result = _interpreter->Run(iGenerator, iParameters);
    // The page is closed even when Run gives 0, so a generator begun above is also ended.
    ClosePage(*iGenerator, iFlags);
    return result;
}

int VUXPrintFileImage::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) {
    // Naming the class bypasses overrides, so the image is always replayed by the code above, as a
    // single page that is both first and last.
    return VUXPrintFileImage::Decode(iGenerator, iParameters, kFirstPage | kLastPage);
}
