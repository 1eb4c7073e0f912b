/*
 * Prints a file page by page through one interpreter, which is created over a stream and dropped
 * again if it cannot tell a size. The current page is kept here and handed to the interpreter
 * before each title, measurement or replay. Printing on a device walks a range of pages, moving
 * the current page and preparing the parameters anew for each one.
 */
#include "framework/images/VUXPrintMultiPageFileImage.h"

#include <algorithm>

#include "framework/devices/VUXPrintDevice.h"
#include "framework/images/FileSources.h"
#include "framework/images/PrintRoad.h"

using namespace vuxprt;

VUXImplementClass(VUXPrintMultiPageFileImage, VUXPrintImage);

VUXPrintMultiPageFileImage::VUXPrintMultiPageFileImage(const VUXUnicodeString& iPath, const VUXString& iLanguage)
    : _path(iPath), _language(iLanguage) {
    Open(SourceOfPath(_path, _language));
}

VUXPrintMultiPageFileImage::VUXPrintMultiPageFileImage(const char* iBuffer, int iSize, const VUXString& iLanguage)
    : _path(kInMemoryPath), _language(iLanguage) {
    // For the null language nothing is opened, so there is no interpreter, and size, title and
    // decoding answer 0.
    if (_language != kNullLanguage) Open(SourceOfBuffer(iBuffer, iSize, _language));
}

VUXPrintMultiPageFileImage::VUXPrintMultiPageFileImage(const VUXPrintMultiPageFileImage& iOther)
    : VUXPrintImage(iOther),
      _path(iOther._path),
      _language(iOther._language),
      _pageCount(iOther._pageCount),
      _allPages(iOther._allPages) {
    Open(SourceOfCopy(_path, iOther._stream.Get(), _language));
    // Only now, since a current page that the file lacks would cost the copy its interpreter.
    _currentPage = iOther._currentPage;
    // Open has measured page 1, so a copy standing at page 3 needs this flag to ask for the size
    // again.
    _hasPageChanged = iOther._hasPageChanged;
}

VUXPrintMultiPageFileImage::~VUXPrintMultiPageFileImage() = default;

void VUXPrintMultiPageFileImage::Open(const FileSource& iSource) {
    // The stream must be in place before GetInterpreter builds a reader on it.
    _stream = iSource.stream;
    SetDescription(iSource.description);
    GetInterpreter(_language);
}

void VUXPrintMultiPageFileImage::GetInterpreter(const VUXString& iLanguage) {
    _interpreter.reset();
    // Zeroing the cache makes the GetSize below ask the new interpreter instead of repeating the
    // old size.
    _width = _height = 0;
    _interpreter = CreateInterpreter(iLanguage, _stream.Get());
    if (GetSize(_width, _height)) return;
    _interpreter.reset();
    _width = _height = 0;
}

unsigned int VUXPrintMultiPageFileImage::GetPageCount() {
    if (_pageCount == 0 && _interpreter) _interpreter->GetPageCount(_pageCount);
    return _pageCount;
}

void VUXPrintMultiPageFileImage::SetCurrentPage(int iPage) {
    const auto page = static_cast<unsigned int>(iPage);
    // Never cleared here, so after the first change each GetSize asks the interpreter.
    if (page != _currentPage) _hasPageChanged = true;
    _currentPage = page;
    _allPages = 0;
}

int VUXPrintMultiPageFileImage::GetTitle(VUXUnicodeString& oTitle) {
    if (!_interpreter) return 0;
    _interpreter->SetCurrentPage(_currentPage);
    return _interpreter->GetTitle(oTitle);
}

int VUXPrintMultiPageFileImage::GetSize(float& oWidth, float& oHeight) {
    int result = _interpreter ? 1 : 0;
    if (_interpreter && ((_width == 0 && _height == 0) || _hasPageChanged)) {
        _interpreter->SetCurrentPage(_currentPage);
        result = _interpreter->GetSize(_width, _height);
    }
    oWidth = _width;
    oHeight = _height;
    return result;
}

int VUXPrintMultiPageFileImage::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters,
                                       unsigned short iFlags) {
    if (!iGenerator || !_interpreter) return 0;
    VUXUnicodeString title;
    GetTitle(title);
    OpenPage(*iGenerator, iParameters, title, iFlags);
    _interpreter->SetCurrentPage(_currentPage);
    const int result = _interpreter->Run(iGenerator, iParameters);
    ClosePage(*iGenerator, iFlags);
    return result;
}

int VUXPrintMultiPageFileImage::Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) {
    // The qualified name keeps the call in this class, even if a derived class overrides the other
    // Decode.
    return VUXPrintMultiPageFileImage::Decode(iGenerator, iParameters, kFirstPage | kLastPage);
}

int VUXPrintMultiPageFileImage::Print(VUXPrintDevice* iDevice, const VUXPrintParameters& iParameters) {
    return PrintPagesOf(*this, iDevice, iParameters, true, [&](VUXPrintGenerator&) -> std::optional<int> {
        if (_allPages != 1) {
            // Page 0 is taken as page 1, since pages count from 1.
            const unsigned int page = std::max(_currentPage, 1u);
            return DecodePages(*iDevice, iParameters, page, page);
        }
        if (GetPageCount() == 0) return std::nullopt;
        return DecodePages(*iDevice, iParameters, 1, _pageCount);
    });
}

int VUXPrintMultiPageFileImage::DecodePages(VUXPrintDevice& iDevice, const VUXPrintParameters& iParameters,
                                            unsigned int iFirst, unsigned int iLast) {
    // SetCurrentPage clears the flag in each round. Without restoring it, a second Print would
    // give only the last page.
    const unsigned char allPages = _allPages;
    int result = 1;
    // The counter is wider than the page numbers, so it can pass even the largest iLast instead of
    // wrapping to 0. The first page that fails ends the loop.
    for (unsigned long long page = iFirst; page <= iLast && result == 1; ++page) {
        SetCurrentPage(static_cast<int>(page));
        float width = 0;
        float height = 0;
        // Asked after the page is set, because pages may differ in size and the parameters depend
        // on it.
        GetSize(width, height);
        // Of pages 1 to 3, the first begins the job and the third ends it; a single page does
        // both.
        result = Decode(iDevice.GetGenerator(), PreparePage(iDevice, iParameters, width, height, GetDescription()),
                        PageFlags(page == iFirst, page == iLast));
    }
    _allPages = allPages;
    return result;
}
