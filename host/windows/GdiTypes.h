/*
 * Gives the drawing and spooler headers their handle types, packed colours, numeric codes and
 * plain records, and leaves all of it to the platform's own headers where _WIN32 is defined. Each
 * handle except HGDIOBJ points to a struct of its own, so the compiler refuses a brush where a
 * font is wanted. They all convert to the untyped HGDIOBJ without a cast, but the way back needs
 * one. The records have no initialisers, so whoever declares one must fill or zero it.
 */
#pragma once

/// The handles, structures and constants of GDI.

#include "host/windows/WindowsTypes.h"

#ifndef _WIN32

using HGDIOBJ = void*;
using HPEN = struct HPEN__*;
using HBRUSH = struct HBRUSH__*;
using HFONT = struct HFONT__*;
using HBITMAP = struct HBITMAP__*;
using HRGN = struct HRGN__*;
using HMETAFILE = struct HMETAFILE__*;
using HENHMETAFILE = struct HENHMETAFILE__*;

// Colours

using COLORREF = DWORD;

// Red takes the lowest byte and blue the third, so RGB(255, 128, 0) is 0x000080FF. The top byte
// stays 0, which keeps every result distinct from CLR_INVALID.
constexpr COLORREF RGB(BYTE iRed, BYTE iGreen, BYTE iBlue) { return iRed | iGreen << 8 | iBlue << 16; }
constexpr BYTE GetRValue(COLORREF iColor) { return static_cast<BYTE>(iColor); }
constexpr BYTE GetGValue(COLORREF iColor) { return static_cast<BYTE>(iColor >> 8); }
constexpr BYTE GetBValue(COLORREF iColor) { return static_cast<BYTE>(iColor >> 16); }

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
// An int result of -1 equals this once converted to UINT, but a UINT result can never test as
// below zero.
inline constexpr UINT GDI_ERROR = 0xFFFFFFFF;

// Device capabilities

inline constexpr int HORZSIZE = 4;
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int RASTERCAPS = 38;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
// The whole sheet in dots, whereas HORZRES and VERTRES cover only the printable area. With a
// margin of 100 dots on either side, a sheet 4960 dots wide has a HORZRES of 4760.
inline constexpr int PHYSICALWIDTH = 110;
inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112;
inline constexpr int PHYSICALOFFSETY = 113;
inline constexpr int SHADEBLENDCAPS = 120;

inline constexpr int RC_BITBLT = 0x1;
inline constexpr int RC_STRETCHDIB = 0x2000;
// Has no bit to test, so compare for equality. The two values after it are bits that can be set
// together, giving 3.
inline constexpr int SB_NONE = 0;
inline constexpr int SB_CONST_ALPHA = 0x1;
inline constexpr int SB_PIXEL_ALPHA = 0x2;

// Coordinate spaces

inline constexpr int MM_TEXT = 1;
// This mode and the next four have fixed units and a y axis that points upwards, so drawing down
// the page takes falling y values.
inline constexpr int MM_LOMETRIC = 2;
inline constexpr int MM_HIMETRIC = 3;
inline constexpr int MM_LOENGLISH = 4;
inline constexpr int MM_HIENGLISH = 5;
inline constexpr int MM_TWIPS = 6;
inline constexpr int MM_ISOTROPIC = 7;
inline constexpr int MM_ANISOTROPIC = 8;

inline constexpr int GM_COMPATIBLE = 1;
inline constexpr int GM_ADVANCED = 2;

/// x' = x eM11 + y eM21 + eDx, y' = x eM12 + y eM22 + eDy.
struct XFORM {
    // With eM11 = 2, eM22 = -1, eDx = 10, eDy = 50 and the rest 0, the point (3, 4) goes to (16,
    // 46).
    FLOAT eM11;
    FLOAT eM12;
    FLOAT eM21;
    FLOAT eM22;
    FLOAT eDx;
    FLOAT eDy;
};

inline constexpr DWORD MWT_IDENTITY = 1;
// The order matters: left applies the new transform before the current one, right after it. With a
// current move by 10 and a new scale of 2, x = 1 goes to 12 with left and to 22 with right.
inline constexpr DWORD MWT_LEFTMULTIPLY = 2;
inline constexpr DWORD MWT_RIGHTMULTIPLY = 3;

// Drawing modes

inline constexpr int AD_COUNTERCLOCKWISE = 1;
inline constexpr int AD_CLOCKWISE = 2;
inline constexpr int ALTERNATE = 1;
inline constexpr int WINDING = 2;
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
inline constexpr int BLACKONWHITE = 1;
inline constexpr int HALFTONE = 4;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;

// Pens and brushes

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_NULL = 5;
// A pen style packs several fields into one number, so mask a field before comparing it; round
// caps and joins are 0 and cannot be tested as bits. 0x12200 is a geometric solid pen with flat
// caps and mitred joins.
inline constexpr int PS_STYLE_MASK = 0xF;
inline constexpr int PS_ENDCAP_ROUND = 0;
inline constexpr int PS_ENDCAP_SQUARE = 0x100;
inline constexpr int PS_ENDCAP_FLAT = 0x200;
inline constexpr int PS_ENDCAP_MASK = 0xF00;
inline constexpr int PS_JOIN_ROUND = 0;
inline constexpr int PS_JOIN_BEVEL = 0x1000;
inline constexpr int PS_JOIN_MITER = 0x2000;
inline constexpr int PS_JOIN_MASK = 0xF000;
inline constexpr int PS_GEOMETRIC = 0x10000;

inline constexpr UINT BS_SOLID = 0;
inline constexpr UINT BS_NULL = 1;
inline constexpr UINT BS_DIBPATTERNPT = 6;

// Indexes for GetStockObject, not handles and not LOGBRUSH styles: NULL_BRUSH is 5 while BS_NULL
// is 1.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int SYSTEM_FONT = 13;

struct LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
};

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    // As wide as a pointer because with BS_DIBPATTERNPT it carries the address of a packed bitmap.
    ULONG_PTR lbHatch;
};

// Text

inline constexpr int LF_FACESIZE = 32;

struct LOGFONTW {
    LONG lfHeight;      ///< The cell when positive, the em when negative.
    LONG lfWidth;       ///< The average character width; 0 keeps the face's proportions.
    LONG lfEscapement;  ///< Tenths of a degree.
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[LF_FACESIZE];
};

inline constexpr LONG FW_DONTCARE = 0;
inline constexpr LONG FW_THIN = 100;
inline constexpr LONG FW_EXTRALIGHT = 200;
inline constexpr LONG FW_LIGHT = 300;
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_MEDIUM = 500;
inline constexpr LONG FW_SEMIBOLD = 600;
inline constexpr LONG FW_BOLD = 700;
inline constexpr LONG FW_EXTRABOLD = 800;
inline constexpr LONG FW_HEAVY = 900;

inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE OUT_DEVICE_PRECIS = 5;
inline constexpr BYTE CLIP_LH_ANGLES = 0x10;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE DRAFT_QUALITY = 1;
inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr BYTE VARIABLE_PITCH = 2;

// One horizontal and one vertical value are joined with |. TA_CENTER contains the bit of TA_RIGHT,
// and TA_BASELINE that of TA_BOTTOM, so compare under the masks 6 and 24 instead of testing single
// bits.
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;

struct TEXTMETRICW {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    WCHAR tmFirstChar;
    WCHAR tmLastChar;
    WCHAR tmDefaultChar;
    WCHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};

/// The space before a glyph, its ink and the space after it.
struct ABC {
    // Negative when the ink starts before the pen position. The advance is the sum of all three:
    // -1, 8 and 2 give 9. As abcB is unsigned, so is the sum until it is cast back to int.
    int abcA;
    UINT abcB;
    int abcC;
};

// Bitmaps

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;  ///< Positive when the bottom row comes first.
    WORD biPlanes;
    // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits fill 9 bytes but occupy 12.
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

struct RGBQUAD {
    // Blue comes first here and red first in a COLORREF, so copying one over the other as a number
    // swaps the two.
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    // Only the first entry of a table whose length follows from the header. A bitmap of 1 bit can
    // have two colours, so it needs more room than sizeof(BITMAPINFO).
    RGBQUAD bmiColors[1];
};

struct BLENDFUNCTION {
    BYTE BlendOp;
    BYTE BlendFlags;
    BYTE SourceConstantAlpha;
    BYTE AlphaFormat;
};

inline constexpr DWORD BI_RGB = 0;
inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr BYTE AC_SRC_OVER = 0;
inline constexpr BYTE AC_SRC_ALPHA = 1;

// Documents and the clipboard

struct DOCINFOW {
    int cbSize;
    LPCWSTR lpszDocName;
    LPCWSTR lpszOutput;  ///< Null sends the document to the spool directory.
    LPCWSTR lpszDatatype;
    DWORD fwType;
};

// Nonzero, so a result must be compared with 0 and not used as a truth value.
inline constexpr int SP_ERROR = -1;

struct METAFILEPICT {
    LONG mm;
    LONG xExt;  ///< Hundredths of a millimetre.
    LONG yExt;
    HMETAFILE hMF;
};

inline constexpr UINT CF_BITMAP = 2;
inline constexpr UINT CF_METAFILEPICT = 3;
inline constexpr UINT CF_DIB = 8;
inline constexpr UINT CF_ENHMETAFILE = 14;

#endif
