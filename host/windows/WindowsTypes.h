#pragma once

/// The basic types of the Windows API. On Windows this header brings in the compiler's own declarations of the whole
/// API, and the other headers of this folder add nothing but the class library.
///
/// Only the wide ("W") form of a function exists here, and callers spell the suffix out.

#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <winspool.h>

// These would rename members and variables of the library.
#undef AddForm
#undef AddJob
#undef AddPrinter
#undef CopyFile
#undef CreateDirectory
#undef CreateFile
#undef CreateFont
#undef DeleteFile
#undef DeletePrinter
#undef DrawText
#undef GetCharWidth
#undef GetClassName
#undef GetCurrentTime
#undef GetDefaultPrinter
#undef GetForm
#undef GetGlyphOutline
#undef GetMessage
#undef GetObject
#undef GetPrinter
#undef GetTempPath
#undef GetTextMetrics
#undef GetUserName
#undef LoadImage
#undef MoveFile
#undef RemoveDirectory
#undef SetDefaultPrinter
#undef SetForm
#undef SetPrinter
#undef StartDoc
#undef TextOut
#undef far
#undef near

#endif

#include <cstddef>
#include <cstdint>

#include "host/kernel/VUXTypes.h"
#include "host/windows/WindowsHandles.h"

#ifndef _WIN32

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using INT = int;
using UINT = unsigned int;
using LONG = std::int32_t;
using FLOAT = float;
using SIZE_T = std::size_t;
using ULONG_PTR = std::uintptr_t;

using LPVOID = void*;
using LPBYTE = BYTE*;
using LPDWORD = DWORD*;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;

using HANDLE = void*;
using HGLOBAL = HANDLE;
using HWND = struct HWND__*;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

struct POINT {
    LONG x;
    LONG y;
};

struct POINTS {
    short x;
    short y;
};

struct SIZE {
    LONG cx;
    LONG cy;
};

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

constexpr WORD LOWORD(DWORD iValue) { return static_cast<WORD>(iValue); }
constexpr WORD HIWORD(DWORD iValue) { return static_cast<WORD>(iValue >> 16); }

#endif
