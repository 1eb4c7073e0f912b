#pragma once

/// The class library's wrappers of device contexts and drawing objects. Each owns the handle attached to it.

#include "host/windows/Gdi.h"

class CGdiObject {
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject();

    /// Fails for null and when a handle is already attached.
    BOOL Attach(HGDIOBJ iObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();

    HGDIOBJ m_hObject = nullptr;
};

class CPen : public CGdiObject {};
class CBrush : public CGdiObject {};
class CFont : public CGdiObject {};
class CBitmap : public CGdiObject {};

/// A device context: output goes to m_hDC and questions to m_hAttribDC, which Attach makes the same.
class CDC {
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    /// Fails for null and when a handle is already attached.
    BOOL Attach(HDC iDC);
    HDC Detach();
    BOOL DeleteDC();
    HDC GetSafeHdc() const { return m_hDC; }

    BOOL CreateCompatibleDC(CDC* iDC);
    int GetDeviceCaps(int iIndex) const;

    virtual int SetMapMode(int iMode);
    POINT SetViewportOrg(int iX, int iY);

    int StartDocW(const DOCINFOW* iDocument);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();

    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;
};

/// A device context that records a metafile. One that is still recording when it is destroyed is closed first.
class CMetaFileDC : public CDC {
public:
    ~CMetaFileDC() override;

    /// Both detach the context and hand the metafile to the caller.
    HMETAFILE Close();
    HENHMETAFILE CloseEnhanced();
};
