/*
 * Wraps GDI handles so that each wrapper releases the one it holds. Attach takes a handle only
 * when the wrapper is empty, and Detach empties it and passes the handle on. Deleting and closing
 * go through Detach, so the destructor finds nothing left to release afterwards.
 */
#include "host/windows/ClassLibrary.h"

#include <utility>

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::Attach(HGDIOBJ iObject) {
    if (!iObject || m_hObject) return FALSE;
    m_hObject = iObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() { return std::exchange(m_hObject, nullptr); }

// Detach clears the member before GDI is asked, so the wrapper is empty even if the deletion
// fails.
BOOL CGdiObject::DeleteObject() { return m_hObject && ::DeleteObject(Detach()); }

CDC::~CDC() { DeleteDC(); }

BOOL CDC::Attach(HDC iDC) {
    if (!iDC || m_hDC) return FALSE;
    m_hDC = m_hAttribDC = iDC;
    return TRUE;
}

HDC CDC::Detach() {
    m_hAttribDC = nullptr;
    return std::exchange(m_hDC, nullptr);
}

BOOL CDC::DeleteDC() { return m_hDC && ::DeleteDC(Detach()); }

// The test comes before the creation, because Attach would refuse the new context and nobody would
// then own it. A null iDC asks for a context compatible with the screen.
BOOL CDC::CreateCompatibleDC(CDC* iDC) { return !m_hDC && Attach(::CreateCompatibleDC(iDC ? iDC->m_hDC : nullptr)); }

int CDC::GetDeviceCaps(int iIndex) const { return ::GetDeviceCaps(m_hAttribDC, iIndex); }

int CDC::SetMapMode(int iMode) { return ::SetMapMode(m_hDC, iMode); }

POINT CDC::SetViewportOrg(int iX, int iY) {
    POINT previous = {};
    SetViewportOrgEx(m_hDC, iX, iY, &previous);
    return previous;
}

int CDC::StartDocW(const DOCINFOW* iDocument) { return ::StartDocW(m_hDC, iDocument); }
int CDC::StartPage() { return ::StartPage(m_hDC); }
int CDC::EndPage() { return ::EndPage(m_hDC); }
int CDC::EndDoc() { return ::EndDoc(m_hDC); }
int CDC::AbortDoc() { return ::AbortDoc(m_hDC); }

CMetaFileDC::~CMetaFileDC() {
    // The handle does not tell which kind it records, and closing it as the wrong kind fails harmlessly.
    const HDC recording = Detach();
    // Closing as the wrong kind yields null, so the first deletion fails and the older format is
    // tried.
    if (recording && !DeleteEnhMetaFile(CloseEnhMetaFile(recording))) DeleteMetaFile(CloseMetaFile(recording));
}

// The caller must free the result with DeleteMetaFile, and that of CloseEnhanced with
// DeleteEnhMetaFile.
HMETAFILE CMetaFileDC::Close() { return CloseMetaFile(Detach()); }

HENHMETAFILE CMetaFileDC::CloseEnhanced() { return CloseEnhMetaFile(Detach()); }
