#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/qxml/SvgElement.h"
#include "drivers/qxml/SvgValues.h"
#include "drivers/qxml/VUXPrintQXMLProperties.h"
#include "framework/generator/VUXPrintGenerator.h"
#include "host/canvas/model/VUXPrintLinkURI.h"

class VUXOMModule;

/// The generator of type "QXML", which builds a tree of SVG elements in memory.
///
/// A page is an `svg` whose user unit is the millimetre, with y downwards; the pages of a longer job stand side by
/// side in an outer `svg`. The tree declares no namespace: the document that receives it must declare those of SVG
/// and of "xlink". Shapes carry no stroke of their own but inherit it from a style group, a `g` around each run of
/// shapes that are drawn alike. Colours, attributes and the numbers of masks and patterns start afresh on each page.
///
/// Only the factory is exported; clients reach the class through its virtual operations.
class VUXPrintQXMLGenerator : public VUXPrintGenerator {
    VUXDeclareClass;

    VUXPrintQXMLGenerator();

    /// A `VUXPrintQXMLProperties`.
    VUXBaseUnknown* GetProperties() override;
    void GetPrintTextManagement(VUXFont* iFont, const VUXUnicodeString& iText, VUXPrintTextSupport& oSupport,
                                VUXPrintTextClipping& oClipping) override;
    /// Also becomes the page's "viewBox", unless that would hide a banner.
    void SetViewport(float iX, float iY, float iWidth, float iHeight) override;

    /// The root of the current or last job, which has no parent and may outlive the generator; null before the first.
    virtual VUXIDOMElement_var GetXMLElement();

protected:
    using VUXPrintGenerator::DrvBegin;
    using VUXPrintGenerator::DrvFormFeed;
    using VUXPrintGenerator::DrvSetPattern;

    void DrvBegin(const VUXPrintParameters& iParameters) override;
    void DrvEnd() override;
    void DrvFormFeed() override;
    void DrvBeginGroup(const VUXUnicodeString& iName) override;
    /// Without an open group, this only ends the run of shapes.
    void DrvEndGroup() override;

    void DrvMoveTo(float iX, float iY) override;
    void DrvLineTo(float iX, float iY) override;
    void DrvDrawPolyline(int iCount, const float* iPoints, int iDisjoint) override;
    /// Only an iFill of 1 fills, and a filled arc is a pie slice.
    void DrvDrawArcCircle(float iX, float iY, float iRadius, float iStart, float iEnd, int iFill) override;
    void DrvDrawArcEllipse(float iX, float iY, float iRadius1, float iRadius2, float iStart, float iEnd, float iTilt,
                           int iFill) override;
    void DrvDrawPolyBezier(int iCount, const float* iPoints) override;
    void DrvFillArea(int iPolygonCount, const int* iCounts, const float* iPoints) override;
    /// Pixels travel as JPEG. With VUXPRINT_QXML_WITH_MASK_FOR_RGBA set, a mask hides the wholly transparent ones.
    void DrvDrawBitmap(float iX, float iY, const VUXPixelImage* iImage) override;
    void DrvDrawText(float iX, float iY, const VUXUnicodeString& iText) override;

    void DrvDefineColor(int iIndex, float iRed, float iGreen, float iBlue) override;
    void DrvSelectDrawColor(int iIndex) override;
    /// Defines a `pattern` for an upright tile. Areas filled with a turned or sheared one become images.
    void DrvSetPattern(const VUXPixelImage* iImage, float* const iU, float* const iV) override;
    void DrvSelectFillColor(int iIndex) override;
    void DrvSetDrawWidth(float iWidth) override;
    void DrvSetLineCap(VUXPrintLineAttribute iCap) override;
    void DrvSetLineJoin(VUXPrintLineAttribute iJoin) override;
    void DrvSetLineStyle(int iLineType) override;
    void DrvSetLineStyle(VUXPrintLineAttribute iStyle, float iDashCount, const float* iDashes) override;
    void DrvSetTextAttribute(VUXPrintTextAttribute iKind, VUXFont* iFont) override;
    void DrvSetTextAttribute(VUXPrintTextAttribute iKind, float iValue) override;
    /// The link serves all further groups of the page.
    void DrvSetGroupProperties(VUXPrintGroupProperties& iProperties) override;

    /// Sets the element's "xlink:href" to the image as "JPEG", "PNG" or "BMP"; any other format sets nothing.
    static void EncodeImageDataURI(const vuxprt::svg::Element& iElement, const VUXPixelImage* iImage,
                                   std::string_view iFormat);

private:
    using Element = vuxprt::svg::Element;

    /// What the shapes of one style group have in common.
    struct Style {
        vuxprt::svg::Color strokeColor = {};
        vuxprt::svg::Color fillColor = {};
        float strokeWidth = 0.1f;
        VUXPrintLineAttribute lineCap = kLineCapFlat;
        VUXPrintLineAttribute lineJoin = kLineJoinMiter;
        int lineType = kLineTypeSolid;
    };

    void ResetAttributes();
    /// Makes the `svg` of a page, which receives all that is drawn from now on.
    Element OpenPageElement(const VUXPrintForm& iForm);
    void SetPageHeight(float iHeight);

    /// A new last child of the innermost open element; null outside a job.
    Element AppendToCurrentElement(const char* iTag) const;
    void PushElement(const Element& iElement);
    /// Never pops the page.
    void PopElement();
    void ClearElementStack();

    template <class Value>
    void ChangeStyle(Value& ioAttribute, const Value& iValue);
    void BeginStyleGroup();
    void CloseStyleGroup();
    void CloseOutdatedStyleGroup();
    /// Makes the next shape start a new style group.
    void InterruptStyle();
    /// Writes what is pending and sees to a style group with the current attributes.
    void PrepareShape();

    void FlushPendingPath();
    Element AppendPath(vuxprt::svg::PathData& ioPath) const;
    /// True while areas are filled with a pattern that no `pattern` element can express.
    bool FillsWithTurnedPattern() const;
    void SetFill(const Element& iShape) const;
    std::string GetPatternId() const;
    bool DrawsTexts() const;

    VUXIDOMDocument_var _document;  ///< Null when the host could not make one; nothing is written then.
    VUXRef<VUXPrintQXMLProperties> _properties;

    Element _rootElement;
    /// The page, the open groups, and last the style group when one is open. Empty outside a job.
    std::vector<Element> _elementStack;
    float _pageHeight = 0;  ///< Every y is written as its distance below this.
    vuxprt::svg::PathData _pendingPath;

    std::array<vuxprt::svg::Color, kColorTableSize> _colorTable = {};
    Style _style;
    bool _styleChanged = true;  ///< No style group shows the current attributes yet.
    bool _styleGroupOpen = false;

    int _maskCount = 0;     ///< The number of the next mask.
    int _patternCount = 0;  ///< The number of the last pattern.
    std::optional<VUXPrintLinkURI> _groupLink;
};

/// A new QXML generator with one reference; null when memory is short.
extern "C" VUXPRT_API void* fctCreateVUXPrintQXMLGenerator(void* iUnused = nullptr);

namespace vuxprt {

VUXOMModule* RegisterQXMLGenerator();

}  // namespace vuxprt
