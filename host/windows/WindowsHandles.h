#pragma once

/// The few Windows types that appear in the library's own headers, declared without pulling in the whole API.
/// The declarations agree with those of the real headers, so both can be seen at once.

struct HDC__;
using HDC = HDC__*;

struct _devicemodeW;
using DEVMODEW = _devicemodeW;

class CDC;
