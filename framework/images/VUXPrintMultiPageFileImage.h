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

/// A file of several pages, which print as one job. Size, title and decoding are those of the current page. The
/// languages are those of `VUXPrintFileImage`, without "KSVG".
class VUXPRT_API VUXPrintMultiPageFileImage : public VUXPrintImage {
    VUXDeclareClass;

    VUXPrintMultiPageFileImage(const VUXUnicodeString& iPath, const VUXString& iLanguage);
    /// The bytes are copied.
    VUXPrintMultiPageFileImage(const char* iBuffer, int iSize, const VUXString& iLanguage);
    /// A copy opens the same source anew, at the same page.
    VUXPrintMultiPageFileImage(const VUXPrintMultiPageFileImage& iOther);
    VUXPrintMultiPageFileImage& operator=(const VUXPrintMultiPageFileImage&) = delete;
    ~VUXPrintMultiPageFileImage() override;

    int GetTitle(VUXUnicodeString& oTitle) override;
    int GetSize(float& oWidth, float& oHeight) override;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters, unsigned short iFlags) override;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) override;
    using VUXPrintImage::Print;
    /// Prints all pages or the current one. The last page printed stays current.
    int Print(VUXPrintDevice* iDevice, const VUXPrintParameters& iParameters) override;

    /// One blank for an image in memory.
    const VUXUnicodeString& GetPath() const { return _path; }
    const VUXString& GetLanguage() const { return _language; }
    /// 0 when the file cannot be read.
    unsigned int GetPageCount();
    /// Pages count from 1. From now on only this one is printed.
    void SetCurrentPage(int iPage);
    void SetAllPages(unsigned char iAllPages) { _allPages = iAllPages; }

protected:
    /// Replaces the interpreter by one of that language, or by none when it cannot tell the file's size.
    virtual void GetInterpreter(const VUXString& iLanguage);

private:
    void Open(const vuxprt::FileSource& iSource);
    int DecodePages(VUXPrintDevice& iDevice, const VUXPrintParameters& iParameters, unsigned int iFirst,
                    unsigned int iLast);

    VUXRef<VUXPrintInputStream> _stream;
    std::unique_ptr<VUXPrintInterpreter> _interpreter;
    VUXUnicodeString _path;
    VUXString _language;
    unsigned int _pageCount = 0;  ///< 0 until asked.
    unsigned int _currentPage = 1;
    bool _hasPageChanged = false;  ///< Once it has, the cached size is no longer trusted.
    unsigned char _allPages = 1;
};
