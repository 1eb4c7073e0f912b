// Paths, lines, curves and areas.

#include <numeric>

#include "host/windows/Gdi.h"
#include "host/windows/gdi/DeviceContext.h"

using namespace vuxhost;

namespace {

using Bracket = DeviceContext::Bracket;
using Verb = Path::Verb;

/// Adds a figure to the open path, or strokes it when there is none.
void DrawFigure(DeviceContext& ioDC, POINT iStart, Verb iVerb, std::span<const POINT> iRest) {
    // Stays empty while a bracket is open, since the figure then goes to the path of the context.
    // That is how the last step knows whether to stroke.
    Path alone;
    Path& path = ioDC.bracket == Bracket::kOpen ? ioDC.path : alone;
    path.Append(Verb::kMove, {&iStart, 1});
    path.Append(iVerb, iRest);
    // The last argument is false for a figure drawn directly; StrokePath passes true for a
    // recorded path.
    if (!alone.IsEmpty()) ioDC.backend->Stroke(ioDC.state, alone, false);
}

BOOL DrawArc(HDC iDC, const RECT& iBox, POINT iFrom, POINT iTo, bool iChord) {
    auto* const dc = Find<DeviceContext>(iDC);
    // Arcs are not recorded in a path, so they are refused while one is open.
    if (!dc || dc->bracket == Bracket::kOpen) return FALSE;
    const DrawingState& state = dc->state;
    // In compatible mode a mapping that mirrors, such as one with y pointing up, flips the
    // direction handed to the backend: counterclockwise gives false != true, which is the flag for
    // clockwise. In advanced mode the direction goes through unchanged.
    const bool reversed = state.graphicsMode == GM_COMPATIBLE && state.toDevice.Determinant() < 0;
    dc->backend->DrawArc(state, {iBox, iFrom, iTo, (state.arcDirection == AD_CLOCKWISE) != reversed, iChord});
    return TRUE;
}

}  // namespace

BOOL BeginPath(HDC iDC) {
    auto* const dc = Find<DeviceContext>(iDC);
    if (!dc) return FALSE;
    // Drops what was recorded before, even by a bracket that is still open. The position stays, so
    // a first LineTo starts from there.
    dc->path.Clear();
    dc->bracket = Bracket::kOpen;
    dc->figureIsOpen = false;
    return TRUE;
}

BOOL EndPath(HDC iDC) {
    auto* const dc = Find<DeviceContext>(iDC);
    if (!dc || dc->bracket != Bracket::kOpen) return FALSE;
    dc->bracket = Bracket::kClosed;
    dc->figureIsOpen = false;
    return TRUE;
}

BOOL StrokePath(HDC iDC) {
    auto* const dc = Find<DeviceContext>(iDC);
    if (!dc || dc->bracket != Bracket::kClosed) return FALSE;
    // An empty path draws nothing but counts as success. The bracket is used up either way, so a
    // second StrokePath fails.
    if (!dc->path.IsEmpty()) dc->backend->Stroke(dc->state, dc->path, true);
    dc->bracket = Bracket::kNone;
    return TRUE;
}

BOOL MoveToEx(HDC iDC, int iX, int iY, POINT* oPrevious) {
    auto* const dc = Find<DeviceContext>(iDC);
    if (!dc) return FALSE;
    if (oPrevious) *oPrevious = dc->position;
    dc->position = {iX, iY};
    // No move is recorded yet: DrawFigure adds it with the next line, so several moves in a row
    // leave no empty figures behind.
    dc->figureIsOpen = false;
    return TRUE;
}

BOOL LineTo(HDC iDC, int iX, int iY) {
    const POINT point = {iX, iY};
    return PolylineTo(iDC, &point, 1);
}

BOOL PolylineTo(HDC iDC, const POINT* iPoints, DWORD iCount) {
    auto* const dc = Find<DeviceContext>(iDC);
    if (!dc || !iPoints) return FALSE;
    // Must leave before iPoints[iCount - 1], which has no element to name when the count is zero.
    if (iCount == 0) return TRUE;
    // The flag is set only while a bracket is open, so the points can go straight to the path.
    // They continue the figure; starting a new one for each call would lose the joins between
    // lines.
    if (dc->figureIsOpen)
        dc->path.Append(Verb::kLines, {iPoints, iCount});
    else
        DrawFigure(*dc, dc->position, Verb::kLines, {iPoints, iCount});
    dc->figureIsOpen = dc->bracket == Bracket::kOpen;
    dc->position = iPoints[iCount - 1];
    return TRUE;
}

BOOL PolyBezier(HDC iDC, const POINT* iPoints, DWORD iCount) {
    auto* const dc = Find<DeviceContext>(iDC);
    // One starting point and three more for each curve: 4, 7 and 10 pass, 6 and 8 don't.
    if (!dc || !iPoints || iCount < 4 || iCount % 3 != 1) return FALSE;
    DrawFigure(*dc, iPoints[0], Verb::kCurves, {iPoints + 1, iCount - 1});
    // The curve has its own start and leaves the position alone, so a following line has to begin
    // a new figure.
    dc->figureIsOpen = false;
    return TRUE;
}

BOOL PolyPolygon(HDC iDC, const POINT* iPoints, const INT* iCounts, int iPolygonCount) {
    auto* const dc = Find<DeviceContext>(iDC);
    if (!dc || !iPoints || !iCounts || iPolygonCount < 1) return FALSE;
    const std::span counts(iCounts, iPolygonCount);
    // Has to come before the sum, where a negative count would wrap around in std::size_t.
    if (std::ranges::min(counts) < 0) return FALSE;

    std::span points(iPoints, std::accumulate(counts.begin(), counts.end(), std::size_t{0}));
    if (dc->bracket != Bracket::kOpen) {
        dc->backend->Fill(dc->state, {points, counts});
        return TRUE;
    }
    for (const INT count : counts) {
        // A polygon of fewer than two points adds no figure, but its points are still skipped
        // below. With counts of 3, 1 and 4, figures start at points 0 and 4.
        if (count > 1) {
            DrawFigure(*dc, points[0], Verb::kLines, points.subspan(1, count - 1));
            dc->path.Append(Verb::kClose);
        }
        points = points.subspan(count);
    }
    dc->figureIsOpen = false;
    return TRUE;
}

BOOL Arc(HDC iDC, int iLeft, int iTop, int iRight, int iBottom, int iX1, int iY1, int iX2, int iY2) {
    return DrawArc(iDC, {iLeft, iTop, iRight, iBottom}, {iX1, iY1}, {iX2, iY2}, false);
}

BOOL Chord(HDC iDC, int iLeft, int iTop, int iRight, int iBottom, int iX1, int iY1, int iX2, int iY2) {
    return DrawArc(iDC, {iLeft, iTop, iRight, iBottom}, {iX1, iY1}, {iX2, iY2}, true);
}
