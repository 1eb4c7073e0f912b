// Coordinate spaces, clipping and drawing modes.

#include <utility>

#include "host/windows/Gdi.h"
#include "host/windows/backends/MetafileBackend.h"
#include "host/windows/gdi/DeviceContext.h"

using namespace vuxhost;

namespace {

// Keeps the coordinate mapping, the clip and the drawing modes of a device context. Each change of
// the mapping ends in ApplyMapping, which works out toDevice anew as the world transform followed
// by the page mapping. Drawing and clipping read that stored product, so a change that left this
// step out would go on using the old mapping. Most functions are thin wrappers around templates
// that take a pointer to the member concerned. The clip is kept in device coordinates, so a later
// change of the mapping doesn't move it.
void ApplyMapping(DrawingState& ioState) {
    ioState.toDevice = ioState.mapping.world.Then(ioState.mapping.PageToDevice());
}

template <class T>
BOOL ReadMapping(HDC iDC, T Mapping::*iMember, T* oValue) {
    const auto* const dc = Find<DeviceContext>(iDC);
    // A null oValue is no failure: the answer tells only whether the context exists, which the
    // setters use as their first check.
    if (dc && oValue) *oValue = dc->state.mapping.*iMember;
    return dc != nullptr;
}

template <class T>
BOOL WriteMapping(HDC iDC, T Mapping::*iMember, const T& iValue) {
    auto* const dc = Find<DeviceContext>(iDC);
    if (!dc) return FALSE;
    dc->state.mapping.*iMember = iValue;
    ApplyMapping(dc->state);
    return TRUE;
}

BOOL SetExtent(HDC iDC, SIZE Mapping::*iMember, SIZE iExtent, SIZE* oPrevious) {
    // Reports the previous extent first, so the caller gets it even when the new one is then
    // ignored or refused.
    if (!ReadMapping(iDC, iMember, oPrevious)) return FALSE;
    // A mode with fixed extents ignores the request and still reports success. Find needs no check
    // here, because ReadMapping has just succeeded with the same handle.
    if (!Find<DeviceContext>(iDC)->state.mapping.HasFreeExtents()) return TRUE;
    // Zero gives no usable scale: a window extent is divided by, and a viewport extent of zero
    // would flatten the picture.
    return iExtent.cx != 0 && iExtent.cy != 0 && WriteMapping(iDC, iMember, iExtent);
}

BOOL SetWorld(HDC iDC, const Affine& iWorld) {
    const auto* const dc = Find<DeviceContext>(iDC);
    // isnormal turns away a determinant that is zero, subnormal, infinite or NaN, so the world
    // transform stays invertible. The sum tests both offsets at once, as an infinity or NaN in
    // either can't yield a finite result.
    return dc && dc->state.graphicsMode == GM_ADVANCED && std::isnormal(iWorld.Determinant()) &&
           std::isfinite(iWorld.x0 + iWorld.y0) && WriteMapping(iDC, &Mapping::world, iWorld);
}

/// Sets a mode and answers the previous one, or iFailure.
template <class T>
T ExchangeMode(HDC iDC, T DrawingState::*iMember, T iValue, T iFailure = {}) {
    auto* const dc = Find<DeviceContext>(iDC);
    // iFailure has to differ from the valid values where the caller is to tell them apart; it is
    // zero unless given.
    return dc ? std::exchange(dc->state.*iMember, iValue) : iFailure;
}

template <class T>
BOOL WriteMode(HDC iDC, T DrawingState::*iMember, T iValue, T* oPrevious) {
    auto* const dc = Find<DeviceContext>(iDC);
    if (!dc) return FALSE;
    const T previous = std::exchange(dc->state.*iMember, iValue);
    if (oPrevious) *oPrevious = previous;
    return TRUE;
}

int ReadMode(HDC iDC, int DrawingState::*iMember) {
    const auto* const dc = Find<DeviceContext>(iDC);
    // The 0 for an unknown context is also a proper value of characterExtra, so that getter can't
    // signal failure.
    return dc ? dc->state.*iMember : 0;
}

}  // namespace

int SetGraphicsMode(HDC iDC, int iMode) {
    if (iMode != GM_COMPATIBLE && iMode != GM_ADVANCED) return 0;
    return ExchangeMode(iDC, &DrawingState::graphicsMode, iMode);
}

int SetMapMode(HDC iDC, int iMode) {
    auto* const dc = Find<DeviceContext>(iDC);
    if (!dc) return 0;
    const int previous = dc->state.mapping.mode;
    // The resolution is passed along because modes in physical units, such as MM_LOMETRIC, depend
    // on it. On failure toDevice is left as it was.
    if (!dc->state.mapping.SetMode(iMode, dc->metrics.dotsPerInch)) return 0;
    ApplyMapping(dc->state);
    return previous;
}

BOOL SetWindowOrgEx(HDC iDC, int iX, int iY, POINT* oPrevious) {
    // The getter comes first: it stores the previous origin before the write and ends the chain
    // for an unknown handle.
    return GetWindowOrgEx(iDC, oPrevious) && WriteMapping(iDC, &Mapping::windowOrigin, {iX, iY});
}

BOOL SetWindowExtEx(HDC iDC, int iX, int iY, SIZE* oPrevious) {
    if (!SetExtent(iDC, &Mapping::windowExtent, {iX, iY}, oPrevious)) return FALSE;
    // The viewport of a picture is chosen by whoever plays it. Until then it has a pixel for each unit.
    const auto* const metafile = FindBackend<MetafileBackend>(iDC);
    // The viewport gets magnitudes only, so the sign of the window extent still mirrors: a window
    // of 100 by -200 gets a viewport of 100 by 200, a pixel for each unit with y reversed. In a
    // mode with fixed extents this call changes nothing either.
    if (metafile && metafile->Kind() == MetafileKind::kPicture)
        SetViewportExtEx(iDC, RoundToLong(std::fabs(iX)), RoundToLong(std::fabs(iY)), nullptr);
    return TRUE;
}

BOOL SetViewportOrgEx(HDC iDC, int iX, int iY, POINT* oPrevious) {
    return GetViewportOrgEx(iDC, oPrevious) && WriteMapping(iDC, &Mapping::viewportOrigin, {iX, iY});
}

BOOL SetViewportExtEx(HDC iDC, int iX, int iY, SIZE* oPrevious) {
    return SetExtent(iDC, &Mapping::viewportExtent, {iX, iY}, oPrevious);
}

BOOL GetWindowOrgEx(HDC iDC, POINT* oOrigin) { return ReadMapping(iDC, &Mapping::windowOrigin, oOrigin); }
BOOL GetWindowExtEx(HDC iDC, SIZE* oExtent) { return ReadMapping(iDC, &Mapping::windowExtent, oExtent); }
BOOL GetViewportOrgEx(HDC iDC, POINT* oOrigin) { return ReadMapping(iDC, &Mapping::viewportOrigin, oOrigin); }
BOOL GetViewportExtEx(HDC iDC, SIZE* oExtent) { return ReadMapping(iDC, &Mapping::viewportExtent, oExtent); }

BOOL GetWorldTransform(HDC iDC, XFORM* oTransform) {
    Affine world;
    if (!oTransform || !ReadMapping(iDC, &Mapping::world, &world)) return FALSE;
    *oTransform = ToXform(world);
    return TRUE;
}

BOOL SetWorldTransform(HDC iDC, const XFORM* iTransform) { return iTransform && SetWorld(iDC, ToAffine(*iTransform)); }

BOOL ModifyWorldTransform(HDC iDC, const XFORM* iTransform, DWORD iMode) {
    // Comes before the null check, since the identity needs no iTransform.
    if (iMode == MWT_IDENTITY) return SetWorld(iDC, {});
    Affine world;
    if (!iTransform || !ReadMapping(iDC, &Mapping::world, &world)) return FALSE;
    // Then applies its left side first. With a current move by 10 and a new scaling by 2, x = 1
    // becomes 12 when multiplied from the left and 22 from the right.
    if (iMode == MWT_LEFTMULTIPLY) return SetWorld(iDC, ToAffine(*iTransform).Then(world));
    return iMode == MWT_RIGHTMULTIPLY && SetWorld(iDC, world.Then(ToAffine(*iTransform)));
}

int SelectClipRgn(HDC iDC, HRGN iRegion) {
    auto* const dc = Find<DeviceContext>(iDC);
    // Only a null region is accepted, which removes the clip.
    if (!dc || iRegion) return 0;
    dc->state.clip.reset();
    dc->backend->ClipRemoved();
    return SIMPLEREGION;
}

int IntersectClipRect(HDC iDC, int iLeft, int iTop, int iRight, int iBottom) {
    auto* const dc = Find<DeviceContext>(iDC);
    if (!dc) return 0;
    DrawingState& state = dc->state;
    const DeviceBox box = state.toDevice.MapBox(iLeft, iTop, iRight, iBottom);
    // Without a clip the box is intersected with itself and becomes the clip. Further calls can
    // only shrink it, until SelectClipRgn removes it.
    state.clip = box.Within(state.clip.value_or(box));
    // The backend gets the rectangle in logical units, together with a state that already holds
    // the new clip.
    dc->backend->ClipIntersected(state, {iLeft, iTop, iRight, iBottom});
    // An empty clip is kept as a value, because having none means that nothing is clipped.
    return state.clip->IsEmpty() ? NULLREGION : SIMPLEREGION;
}

int SetArcDirection(HDC iDC, int iDirection) { return ExchangeMode(iDC, &DrawingState::arcDirection, iDirection); }
int SetPolyFillMode(HDC iDC, int iMode) { return ExchangeMode(iDC, &DrawingState::fillMode, iMode); }
int SetBkMode(HDC iDC, int iMode) { return ExchangeMode(iDC, &DrawingState::backgroundMode, iMode); }
int SetStretchBltMode(HDC iDC, int iMode) { return ExchangeMode(iDC, &DrawingState::stretchMode, iMode); }
int GetStretchBltMode(HDC iDC) { return ReadMode(iDC, &DrawingState::stretchMode); }
int SetTextCharacterExtra(HDC iDC, int iExtra) { return ExchangeMode(iDC, &DrawingState::characterExtra, iExtra); }
int GetTextCharacterExtra(HDC iDC) { return ReadMode(iDC, &DrawingState::characterExtra); }

BOOL SetMiterLimit(HDC iDC, FLOAT iLimit, FLOAT* oPrevious) {
    // NaN is refused too, since no comparison with it holds.
    return iLimit >= 1 && WriteMode(iDC, &DrawingState::miterLimit, iLimit, oPrevious);
}

BOOL SetBrushOrgEx(HDC iDC, int iX, int iY, POINT* oPrevious) {
    return WriteMode(iDC, &DrawingState::brushOrigin, {iX, iY}, oPrevious);
}

COLORREF SetTextColor(HDC iDC, COLORREF iColor) {
    // Zero is black, a valid previous colour, so failure needs a value of its own.
    return ExchangeMode(iDC, &DrawingState::textColor, iColor, CLR_INVALID);
}

UINT SetTextAlign(HDC iDC, UINT iAlignment) {
    // Zero is TA_LEFT | TA_TOP, the default alignment, and so can't stand for failure.
    return ExchangeMode(iDC, &DrawingState::textAlignment, iAlignment, GDI_ERROR);
}
