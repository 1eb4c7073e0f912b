#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/images/VUXPixelImage.h"

/// A pixel image that can be drawn into without a device context: the page memory of the raster drivers.
/// Coordinates are columns and rows, row 0 first. Nothing is drawn outside the image.
class VUXPRT_API VUXDrawablePixelImage : public VUXPixelImage {
public:
    VUXDrawablePixelImage(int iWidth, int iHeight, VUXPixelImageFormat iFormat);

    virtual void SetColor(unsigned char iRed, unsigned char iGreen, unsigned char iBlue) = 0;
    /// 255 is opaque.
    virtual void SetTransparency(unsigned char iAlpha) = 0;
    virtual void DrawPoint(int iX, int iY) = 0;
    /// The columns between iX0 and iX1 of a row. Here both ends are drawn; the two derived classes leave out the
    /// greater one.
    virtual void DrawHLine(int iY, int iX0, int iX1);
    /// Brings the image up to date; call it when drawing is done.
    virtual void Flush() {}

    /// Of lines, in pixels; 1 at first.
    void SetThickness(int iThickness) { _thickness = iThickness; }
    void DrawLine(int iX0, int iY0, int iX1, int iY1);
    /// Outlines polygons one pixel wide and fills them even-odd; iPoints holds x, y pairs. Draws nothing when any of
    /// them has under three points.
    void DrawFillArea(int iPolygonCount, const int* iCounts, const int* iPoints);
    /// Resamples the image to its physical size at iDpi and puts its first row and column at (iX, iY).
    void DrawBitmap(int iX, int iY, const VUXPixelImage* iImage, int iDpi);

protected:
    /// Columns from `first` up to, but without, `end`.
    struct Span {
        int first = 0;
        int end = 0;
    };

    bool Contains(int iX, int iY) const { return iX >= 0 && iX < GetWidth() && iY >= 0 && iY < GetHeight(); }
    /// What lies in the image of a span without its greater end; empty on a row outside.
    Span VisibleSpan(int iY, int iX0, int iX1) const;

private:
    void DrawSteepLine(int iX0, int iY0, int iX1, int iY1);
    void DrawShallowLine(int iX0, int iY0, int iX1, int iY1);
    void DrawThickLine(int iX0, int iY0, int iX1, int iY1);

    int _thickness = 1;
};
