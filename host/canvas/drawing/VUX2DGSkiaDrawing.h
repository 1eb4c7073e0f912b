#pragma once

#include <memory>
#include <span>

#include "host/canvas/VUXPrintAttributes.h"
#include "host/canvas/drawing/VUX2DGSkiaSupport.h"
#include "host/kernel/VUXUnicodeString.h"
#include "host/math/VUXMathMatrices.h"

class VUXPixelImage;
class VUXPrintGradient;
class VUXPrtFilterContainerElt;

namespace vuxhost {
class CanvasBitmap;
class CanvasPath;
struct CanvasState;
}  // namespace vuxhost

struct VUX2DGRect {
    float x = 0;  ///< The lower left corner.
    float y = 0;
    float width = 0;
    float height = 0;
};

struct VUX2DGFontAttributes {
    VUXUnicodeString fontPath;  ///< Empty for the default font.
};

enum VUX2DGTextAlign : int { kCanvasTextLeft = 0, kCanvasTextCentre = 1, kCanvasTextRight = 2 };
enum VUX2DGTextWeight : int { kCanvasTextNormal = 0, kCanvasTextBold = 1 };
enum VUX2DGTextStyle : int { kCanvasTextPlain = 0, kCanvasTextUnderline = 1, kCanvasTextStrikeThrough = 2 };

/// The flags of VUX2DGSkiaDrawing::Save.
inline constexpr int kCanvasSaveTransform = 1;
inline constexpr int kCanvasSaveClip = 2;

/// The flags of VUX2DGSkiaDrawing::SetKnockout.
inline constexpr int kCanvasKnockoutFill = 1;
inline constexpr int kCanvasKnockoutStroke = 2;

/// Draws on a canvas. Coordinates are pixels from the lower left corner with y upwards, under the current transform;
/// angles turn clockwise.
class VUX2DGSkiaDrawing : public VUXBaseUnknown {
    VUXDeclareClass;

public:
    using Point = VUXMathPoint2Df;
    using Vector = VUXMathVector2Df;

    explicit VUX2DGSkiaDrawing(std::shared_ptr<VUX2DGDrawingContext> iContext);
    ~VUX2DGSkiaDrawing() override;

    /// Back to the first attributes and an empty stack. The pixels stay.
    void Reset();
    /// Drawing is never deferred here.
    void Flush() {}
    void ClearBitmap();
    void ClearMaskBitmap();
    /// Sends drawing to the mask bitmap, which has a transform, a clip and a stack of its own.
    void SetDrawingMask(bool iOn);

    // Paints. Restore undoes none of these.

    void SetFillColor(float iRed, float iGreen, float iBlue, float iAlpha);
    void SetStrokeColor(float iRed, float iGreen, float iBlue, float iAlpha);
    void SetFillColorAlpha(float iAlpha);
    void SetStrokeColorAlpha(float iAlpha);
    void SetFillMode(VUXPrintFillMode iMode);
    void SetStrokeMode(VUXPrintEdgeMode iMode);
    void SetFillRule(VUXPrintFillRule iRule);
    /// 0 is one pixel under any transform.
    void SetStrokeWidth(float iWidth);
    void SetLineCap(VUXPrintLineAttribute iCap);
    void SetLineJoin(VUXPrintLineAttribute iJoin);
    void SetDashStyle(int iCount, const float* iLengths);
    void SetBlendingMode(VUX2DGTransferMode iMode);
    /// The gradient's matrix leads straight to pixels. It serves fills and strokes; but where both are gradients, a
    /// second one set for the same shape serves only the stroke.
    void SetGradient(const VUXPrintGradient* iGradient);
    /// The tile is a copy of a rectangle of the mask bitmap, and repeats from where it lies there.
    void SetPattern(unsigned iX0, unsigned iY0, unsigned iX1, unsigned iY1, VUX2DGPatternMode iMode, const Vector& iU,
                    const Vector& iV, const Point& iOrigin);
    /// The tile's lower left corner is at iOrigin, and its pixels are iU by iV.
    void SetPattern(const VUXPixelImage* iImage, VUX2DGPatternMode iMode, const Vector& iU, const Vector& iV,
                    const Point& iOrigin);

    // Shapes, which are filled or stroked as the last of these two says.

    void ApplyFillMode(VUXPrintFillMode iMode);
    void ApplyStrokeMode(VUXPrintEdgeMode iMode);
    void DrawLine(const Point& iFrom, const Point& iTo);
    void DrawPolyline(std::span<const Point> iPoints);
    void DrawPolygon(std::span<const Point> iPoints);
    void DrawCircle(const Point& iCenter, float iRadius);
    void DrawEllipse(const Point& iCenter, float iRadiusX, float iRadiusY, float iTiltDegrees);
    void DrawRectangle(const VUX2DGRect& iRect);
    void DrawRoundRectangle(const VUX2DGRect& iRect, float iRadiusX, float iRadiusY);
    /// From the lower left corner, with the fill's alpha. The image's pixel sizes are canvas pixels.
    void DrawBitmap(const Point& iCorner, const VUXPixelImage* iImage);

    // The current path, which DrawFill and DrawStroke use up.

    void MoveTo(const Point& iPoint);
    void LineTo(const Point& iPoint);
    void CurveToCubic(const Point& iControl1, const Point& iControl2, const Point& iEnd);
    void CurveToQuad(const Point& iControl, const Point& iEnd);
    /// A line to the start of the arc, then the arc. The angles are radians.
    void ArcTo(const Point& iCenter, float iRadiusX, float iRadiusY, float iTilt, float iStart, float iSweep);
    void ClosePath();
    void DiscardPath();
    void DrawFill();
    void DrawFillPreserve();
    void DrawStroke();

    // Text

    void SetFontAttributes(const VUX2DGFontAttributes& iAttributes);
    /// From the descender line to the ascender line, as generators measure it.
    void SetTextHeight(float iHeight);
    void SetTextWeight(VUX2DGTextWeight iWeight);
    void SetTextAlign(VUX2DGTextAlign iAlign);
    void SetTextStyleFlags(VUX2DGTextStyle iStyle);
    int GetTextAdvanceWidth(const VUXUnicodeString& iText) const;
    /// Fills and strokes a text on its baseline as the two modes say. Text is always smoothed.
    void DrawTextW(const Point& iPoint, const VUXUnicodeString& iText, bool iSmooth);

    // The stack

    /// Answers the level to restore.
    int Save(int iFlags);
    /// Saves transform and clip, and opens a layer with what the layer setters were given since the last one.
    int SaveLayer();
    /// Undoes the save of that level and all later ones; -1 is the last save.
    void Restore(int iLevel);
    /// The new transform acts on points before those already in force.
    void AddTransform(const Vector& iU, const Vector& iV, const Point& iOrigin);
    /// While on, shapes paint nothing: their areas gather, fixed in pixels, for ApplyClip.
    void SetBuildingClipPath(bool iOn);
    void ApplyClip();
    /// Fills, strokes or both keep later drawing out of what they cover, until the flags are 0 again.
    void SetKnockout(int iFlags);

    void SetLayerAlpha(float iAlpha);
    void SetLayerBlendingMode(VUX2DGTransferMode iMode);
    /// What lies below the layer becomes a mask, as opaque as it is bright, and takes the layer in with iMode.
    void SetLayerMaskMode(VUX2DGTransferMode iMode);
    /// The filter's region is already in pixels, so the matrix is not needed here.
    void SetLayerFilter(VUXPrtFilterContainerElt* iFilter, VUXMath3x3Matrix iDeviceMatrix);

private:
    vuxhost::CanvasBitmap& Bitmap() const;
    void DrawShape(const vuxhost::CanvasPath& iPath);
    void Fill(const vuxhost::CanvasPath& iPath);
    void Stroke(const vuxhost::CanvasPath& iPath);

    std::shared_ptr<VUX2DGDrawingContext> _context;
    std::unique_ptr<vuxhost::CanvasState> _state;
};
