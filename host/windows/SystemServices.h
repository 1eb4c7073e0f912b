#pragma once

/// Kernel and user services: global memory, the user's profile, the message box and the screen.

#include "host/windows/Gdi.h"

#ifndef _WIN32

// Global memory. Every block is movable and starts zeroed, whatever the flags.

inline constexpr UINT GMEM_MOVEABLE = 0x2;
inline constexpr UINT GMEM_ZEROINIT = 0x40;
inline constexpr UINT GMEM_SHARE = 0x2000;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

HGLOBAL GlobalAlloc(UINT iFlags, SIZE_T iBytes);
/// Null on failure, which leaves the block as it was.
HGLOBAL GlobalReAlloc(HGLOBAL iBlock, SIZE_T iBytes, UINT iFlags);
SIZE_T GlobalSize(HGLOBAL iBlock);
LPVOID GlobalLock(HGLOBAL iBlock);
/// True while the block is still locked.
BOOL GlobalUnlock(HGLOBAL iBlock);
/// Null on success.
HGLOBAL GlobalFree(HGLOBAL iBlock);

/// The profile has one entry, "device" in the section "windows": the default printer as "name,winspool,port".
/// Answers the number of characters written before the terminator.
DWORD GetProfileStringW(LPCWSTR iSection, LPCWSTR iKey, LPCWSTR iDefault, LPWSTR oValue, DWORD iCapacity);

inline constexpr UINT MB_OK = 0;

/// Writes "caption: text" on standard error and answers as if OK had been pressed.
int MessageBoxW(HWND iParent, LPCWSTR iText, LPCWSTR iCaption, UINT iType);

// The screen: 1920 x 1440 pixels at 96 to the inch. It can be measured, and what is drawn on it is lost.

HDC GetDC(HWND iWindow);
int ReleaseDC(HWND iWindow, HDC iDC);

struct NONCLIENTMETRICSW {
    UINT cbSize;
    int iBorderWidth;
    int iScrollWidth;
    int iScrollHeight;
    int iCaptionWidth;
    int iCaptionHeight;
    LOGFONTW lfCaptionFont;
    int iSmCaptionWidth;
    int iSmCaptionHeight;
    LOGFONTW lfSmCaptionFont;
    int iMenuWidth;
    int iMenuHeight;
    LOGFONTW lfMenuFont;
    LOGFONTW lfStatusFont;
    LOGFONTW lfMessageFont;
    int iPaddedBorderWidth;
};

inline constexpr UINT SPI_GETNONCLIENTMETRICS = 0x29;

BOOL SystemParametersInfoW(UINT iAction, UINT iParameter, LPVOID ioValue, UINT iUpdate);

#endif
