#pragma once

/// The part of GDI that the library draws with. A device context on a printer writes a PDF file, one in memory paints
/// its bitmap and one on a metafile writes records. As on Windows, a call with a bad handle fails and does no harm.

#include "host/windows/GdiTypes.h"

#ifndef _WIN32

// Device contexts

/// A context on the printer iDevice, with the paper and orientation of iMode, or the printer's default for null.
HDC CreateDCW(LPCWSTR iDriver, LPCWSTR iDevice, LPCWSTR iPort, const DEVMODEW* iMode);
/// The same, for measuring only.
HDC CreateICW(LPCWSTR iDriver, LPCWSTR iDevice, LPCWSTR iPort, const DEVMODEW* iMode);
/// A context that paints the bitmap selected into it and measures like iDC, or like the screen for null.
HDC CreateCompatibleDC(HDC iDC);
/// Also discards a document that was not ended.
BOOL DeleteDC(HDC iDC);
int GetDeviceCaps(HDC iDC, int iIndex);

// Documents. Each answers above 0 on success. A document that lost a page or could not be written fails to end, and
// leaves no file.

int StartDocW(HDC iDC, const DOCINFOW* iDocument);
int StartPage(HDC iDC);
int EndPage(HDC iDC);
int EndDoc(HDC iDC);
int AbortDoc(HDC iDC);

// Metafiles

/// Records on disk, or in memory for a null path. The reference device is always the screen. Without iFrame (in
/// hundredths of a millimetre) the frame is that of the drawing. iDescription ends with two null characters.
HDC CreateEnhMetaFileW(HDC iReference, LPCWSTR iPath, const RECT* iFrame, LPCWSTR iDescription);
/// Ends the context. Null, and no file, when the file could not be written.
HENHMETAFILE CloseEnhMetaFile(HDC iDC);
/// A file on disk stays.
BOOL DeleteEnhMetaFile(HENHMETAFILE iMetafile);
/// Copies the bytes and answers their number; with a null buffer it only answers.
UINT GetEnhMetaFileBits(HENHMETAFILE iMetafile, UINT iCapacity, LPBYTE oBytes);

/// The older kind of metafile. Here it holds the same records as an enhanced one.
HDC CreateMetaFileW(LPCWSTR iPath);
HMETAFILE CloseMetaFile(HDC iDC);
BOOL DeleteMetaFile(HMETAFILE iMetafile);
UINT GetMetaFileBitsEx(HMETAFILE iMetafile, UINT iCapacity, LPVOID oBytes);

// Coordinate spaces. Extents can be set in the isotropic and anisotropic modes only, the world transform in the
// advanced graphics mode only.

int SetGraphicsMode(HDC iDC, int iMode);
int SetMapMode(HDC iDC, int iMode);
BOOL SetWindowOrgEx(HDC iDC, int iX, int iY, POINT* oPrevious);
BOOL SetWindowExtEx(HDC iDC, int iX, int iY, SIZE* oPrevious);
BOOL SetViewportOrgEx(HDC iDC, int iX, int iY, POINT* oPrevious);
BOOL SetViewportExtEx(HDC iDC, int iX, int iY, SIZE* oPrevious);
BOOL GetWindowOrgEx(HDC iDC, POINT* oOrigin);
BOOL GetWindowExtEx(HDC iDC, SIZE* oExtent);
BOOL GetViewportOrgEx(HDC iDC, POINT* oOrigin);
BOOL GetViewportExtEx(HDC iDC, SIZE* oExtent);
BOOL GetWorldTransform(HDC iDC, XFORM* oTransform);
BOOL SetWorldTransform(HDC iDC, const XFORM* iTransform);
BOOL ModifyWorldTransform(HDC iDC, const XFORM* iTransform, DWORD iMode);

// Clipping. The clip is an upright rectangle of the device.

/// Removes the clip: the only region is the null one.
int SelectClipRgn(HDC iDC, HRGN iRegion);
int IntersectClipRect(HDC iDC, int iLeft, int iTop, int iRight, int iBottom);

// Drawing modes. Setters that answer a number answer the previous value.

int SetArcDirection(HDC iDC, int iDirection);
BOOL SetMiterLimit(HDC iDC, FLOAT iLimit, FLOAT* oPrevious);
int SetPolyFillMode(HDC iDC, int iMode);
int SetBkMode(HDC iDC, int iMode);
int SetStretchBltMode(HDC iDC, int iMode);
int GetStretchBltMode(HDC iDC);
/// In device pixels.
BOOL SetBrushOrgEx(HDC iDC, int iX, int iY, POINT* oPrevious);
COLORREF SetTextColor(HDC iDC, COLORREF iColor);
UINT SetTextAlign(HDC iDC, UINT iAlignment);
int SetTextCharacterExtra(HDC iDC, int iExtra);
int GetTextCharacterExtra(HDC iDC);

// Drawing objects. Pens are solid or null.

HPEN CreatePenIndirect(const LOGPEN* iPen);
HPEN ExtCreatePen(DWORD iStyle, DWORD iWidth, const LOGBRUSH* iBrush, DWORD iDashCount, const DWORD* iDashes);
HBRUSH CreateSolidBrush(COLORREF iColor);
/// iPackedDib is a header followed by its colours and pixels. One pixel of the tile covers one of the device.
HBRUSH CreateDIBPatternBrushPt(const void* iPackedDib, UINT iUsage);
HFONT CreateFontIndirectW(const LOGFONTW* iFont);
HGDIOBJ GetStockObject(int iIndex);
/// Answers the object of the same kind that was selected before, or null on failure.
HGDIOBJ SelectObject(HDC iDC, HGDIOBJ iObject);
/// A context goes on drawing with a deleted object until another is selected.
BOOL DeleteObject(HGDIOBJ iObject);

// Lines and areas. Between BeginPath and EndPath lines, curves and polygons join the path instead of being drawn, and
// arcs fail. A path is mapped to the device when it is stroked.

BOOL BeginPath(HDC iDC);
BOOL EndPath(HDC iDC);
BOOL StrokePath(HDC iDC);
BOOL MoveToEx(HDC iDC, int iX, int iY, POINT* oPrevious);
BOOL LineTo(HDC iDC, int iX, int iY);
BOOL PolylineTo(HDC iDC, const POINT* iPoints, DWORD iCount);
/// Fails unless iCount is 3k + 1.
BOOL PolyBezier(HDC iDC, const POINT* iPoints, DWORD iCount);
BOOL PolyPolygon(HDC iDC, const POINT* iPoints, const INT* iCounts, int iPolygonCount);

/// From the ray through the first point to the ray through the second; equal rays give the whole ellipse. The arc
/// direction holds on the device in the compatible graphics mode. In the advanced one it holds in logical space seen
/// with y downwards, so a mapping with y upwards reverses it on the page.
BOOL Arc(HDC iDC, int iLeft, int iTop, int iRight, int iBottom, int iX1, int iY1, int iX2, int iY2);
BOOL Chord(HDC iDC, int iLeft, int iTop, int iRight, int iBottom, int iX1, int iY1, int iX2, int iY2);

// Text, measured in logical units. Letters are never mirrored by the mapping, but a mapping with y upwards reverses
// the escapement.

BOOL TextOutW(HDC iDC, int iX, int iY, LPCWSTR iText, int iLength);
/// Takes no options and no rectangle. iAdvances, when given, has one entry for each character.
BOOL ExtTextOutW(HDC iDC, int iX, int iY, UINT iOptions, const RECT* iRectangle, LPCWSTR iText, UINT iLength,
                 const INT* iAdvances);
BOOL GetTextMetricsW(HDC iDC, TEXTMETRICW* oMetrics);
BOOL GetTextExtentPoint32W(HDC iDC, LPCWSTR iText, int iLength, SIZE* oExtent);
BOOL GetCharABCWidthsW(HDC iDC, UINT iFirst, UINT iLast, ABC* oWidths);

// Bitmaps. Device-independent ones are uncompressed, of 1, 24 or 32 bits, and are transferred whole.

/// A bitmap of 32 bits that starts white. One of more than 32767 pixels a side holds pixels but cannot be drawn on.
HBITMAP CreateCompatibleBitmap(HDC iDC, int iWidth, int iHeight);
/// A bitmap of 32 bits whose pixels the caller writes through oBits.
HBITMAP CreateDIBSection(HDC iDC, const BITMAPINFO* iInfo, UINT iUsage, void** oBits, HANDLE iSection, DWORD iOffset);
int SetDIBits(HDC iDC, HBITMAP iBitmap, UINT iFirstRow, UINT iRowCount, const void* iBits, const BITMAPINFO* iInfo,
              UINT iUsage);
/// With null bits it only completes the header, choosing 32 bits when the header asks for none.
int GetDIBits(HDC iDC, HBITMAP iBitmap, UINT iFirstRow, UINT iRowCount, LPVOID oBits, BITMAPINFO* ioInfo, UINT iUsage);

/// The top left corner of the picture goes to (iX, iY), so the signs of the size and the mapping can mirror it.
int StretchDIBits(HDC iDC, int iX, int iY, int iWidth, int iHeight, int iSourceX, int iSourceY, int iSourceWidth,
                  int iSourceHeight, const void* iBits, const BITMAPINFO* iInfo, UINT iUsage, DWORD iOperation);
/// These two take the bitmap selected into iSource and never mirror it.
BOOL TransparentBlt(HDC iDC, int iX, int iY, int iWidth, int iHeight, HDC iSource, int iSourceX, int iSourceY,
                    int iSourceWidth, int iSourceHeight, UINT iKeyColor);
BOOL AlphaBlend(HDC iDC, int iX, int iY, int iWidth, int iHeight, HDC iSource, int iSourceX, int iSourceY,
                int iSourceWidth, int iSourceHeight, BLENDFUNCTION iBlend);

#endif
