#pragma once

/// The few types and status codes that the host shares with Windows.
#ifdef _WIN32

#include <_mingw.h>
#include <guiddef.h>
#include <winerror.h>

#ifndef _HRESULT_DEFINED
#define _HRESULT_DEFINED
using HRESULT = long;
#endif
using WCHAR = wchar_t;

#else

#include <cstdint>

using HRESULT = std::int32_t;
using WCHAR = char16_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr HRESULT E_ACCESSDENIED = static_cast<HRESULT>(0x80070005);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);

constexpr bool SUCCEEDED(HRESULT iStatus) { return iStatus >= 0; }
constexpr bool FAILED(HRESULT iStatus) { return iStatus < 0; }

struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];

    bool operator==(const GUID&) const = default;
};
using IID = GUID;
using CLSID = GUID;

#endif
