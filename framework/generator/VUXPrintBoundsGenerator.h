#pragma once

#include "framework/generator/VUXPrintGenerator.h"

/// A generator that draws nothing: it counts pages and measures, in drawing millimetres, the box around the moves,
/// lines, filled areas and text anchors that it is given. The box grows from one job to the next.
class VUXPRT_API VUXPrintBoundsGenerator : public VUXPrintGenerator {
public:
    VUXPrintBoundsGenerator();
    ~VUXPrintBoundsGenerator() override;
    VUXPrintBoundsGenerator& operator=(const VUXPrintBoundsGenerator& iOther);

    /// All zero until a point was given.
    void GetBounds(float& oXMin, float& oXMax, float& oYMin, float& oYMax) const;
    int GetPages() const { return _pageCount; }

    using VUXPrintGenerator::Begin;
    void Begin(const VUXPrintParameters& iParameters) override;
    void End() override {}
    void MoveTo(float iX, float iY) override;
    void LineTo(float iX, float iY) override;
    void FillArea(int iPolygonCount, const int* iCounts, const float* iPoints) override;
    void DrawGeometricText(float iX, float iY, const VUXUnicodeString& iText) override;

    /// Counts the rectangle of an image. The virtual form, which takes a rotation, does not count.
    void DrawBitmap(float iX, float iY, const VUXPixelImage* iImage);
    using VUXPrintGenerator::DrawBitmap;

protected:
    void DrvBegin(const VUXPrintParameters&) override {}
    void DrvEnd() override {}
    void DrvFormFeed() override {}
    void DrvMoveTo(float, float) override {}
    void DrvLineTo(float, float) override {}
    void DrvFillArea(int, const int*, const float*) override {}
    void DrvDrawBitmap(float, float, const VUXPixelImage*) override {}
    void DrvDrawText(float, float, const VUXUnicodeString&) override {}
    void DrvDefineColor(int, float, float, float) override {}
    void DrvSelectDrawColor(int) override {}
    void DrvSelectFillColor(int) override {}
    void DrvSetDrawWidth(float) override {}
    void DrvSetTextAttribute(VUXPrintTextAttribute, float) override {}

private:
    void Record(float iX, float iY);

    Box _bounds;
    bool _isEmpty = true;
};
