#pragma once

#include <memory>

#include "framework/images/VUXPrintImage.h"
#include "framework/images/VUXPrintInterpreter.h"
#include "host/canvas/streams/VUXPrintInputStream.h"
#include "host/kernel/VUXRef.h"
#include "host/kernel/VUXString.h"

namespace vuxprt {
struct FileSource;
}

/// A vector or raster file, or the same bytes in memory, replayed by the interpreter of its language: "CGM", "PS",
/// "HP-GL", "HPGL2", "SVG", "KSVG", or any other keyword for a raster. "NULL" gives an image that only holds its path.
///
/// When the interpreter is missing or cannot read the file, `GetSize` and `Decode` answer 0.
class VUXPRT_API VUXPrintFileImage : public VUXPrintImage {
    VUXDeclareClass;

    VUXPrintFileImage(const VUXUnicodeString& iPath, const VUXString& iLanguage);
    VUXPrintFileImage(const VUXString& iPath, const VUXString& iLanguage);
    VUXPrintFileImage(const char* iPath, const VUXString& iLanguage);
    /// The bytes are copied.
    VUXPrintFileImage(const char* iBuffer, int iSize, const VUXString& iLanguage);
    /// A copy opens the same source anew, with an interpreter of its own and no transformations.
    VUXPrintFileImage(const VUXPrintFileImage& iOther);
    VUXPrintFileImage& operator=(const VUXPrintFileImage& iOther);
    ~VUXPrintFileImage() override;

    int GetTitle(VUXUnicodeString& oTitle) override;
    int GetSize(float& oWidth, float& oHeight) override;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters, unsigned short iFlags) override;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) override;

    const VUXString& GetLanguage() const { return _language; }
    /// One blank for an image in memory.
    VUXString GetPath() const;
    const VUXUnicodeString& GetPathUnicode() const { return _path; }
    /// May be null; no reference is added.
    VUXPrintInputStream* GetInputStream() const { return _stream.Get(); }
    /// Handed to the interpreter before each replay; they stay the caller's.
    VUXPrintTransformation* GetTransformations() const { return _transformations; }
    void SetTransformations(VUXPrintTransformation* iTransformations) { _transformations = iTransformations; }

protected:
    /// Replaces the interpreter by one of that language, or by none when it cannot tell the file's size.
    virtual void GetInterpreter(const VUXString& iLanguage);

private:
    void Open(const vuxprt::FileSource& iSource);

    VUXRef<VUXPrintInputStream> _stream;
    std::unique_ptr<VUXPrintInterpreter> _interpreter;
    VUXUnicodeString _path;
    VUXString _language;
    VUXPrintTransformation* _transformations = nullptr;
};
