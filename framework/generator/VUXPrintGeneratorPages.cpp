// The job, its pages, and the page geometry that follows from the parameters.

#include <algorithm>
#include <cmath>

#include "framework/generator/VUXPrintGenerator.h"
#include "framework/generator/VUXPrintLinetypeUtilities.h"
#include "framework/generator/page/Margins.h"
#include "printers/manager/VUXPrinter.h"
#include "printers/manager/VUXPrinterManager.h"

using namespace vuxprt;

namespace {

// Begin sends these through SetTextAttribute, not straight into _text, so they are converted like
// a caller's values: at a scale of 0.5 the height of 4 becomes 2 when text zooms with the drawing.
constexpr std::pair<VUXPrintTextAttribute, float> kInitialTextAttributes[] = {
    {kTextFont, kTextFontDefault},    {kTextHeight, 4.0f}, {kTextWidthRatio, 1.0f},  {kTextScale, 0.0f},
    {kTextWeight, kTextWeightNormal}, {kTextSlant, 0.0f},  {kTextOrientation, 0.0f}, {kTextAnchor, kTextAnchorLeftBase},
    {kTextExtraSpacing, 0.0f},
};

/// The extent of a drawing along the paper's axes.
Point2f TurnedSize(float iWidth, float iHeight, int iRotation) {
    // A quarter turn either way swaps the sides, so a 300 x 100 drawing takes up 100 x 300; a half
    // turn leaves them as they are.
    const bool liesAcross = iRotation == kRotation90 || iRotation == kRotation270;
    return liesAcross ? Point2f{iHeight, iWidth} : Point2f{iWidth, iHeight};
}

/// Cuts roll paper to the length that a drawing of iSize page millimetres needs.
void CutRoll(VUXPrintForm& ioForm, Point2f iSize, const Margins& iMargins) {
    if (ioForm.GetOrientation() == kOrientationPortrait) {
        ioForm.SetHeight(iSize.y + iMargins.bottom + iMargins.top);
    } else if (ioForm.GetOrientation() == kOrientationLandscape) {
        // The roll's length is held as the form's height in both orientations. On landscape paper
        // it runs along x, so a drawing 500 wide with side margins of 10 needs a height of 520.
        ioForm.SetHeight(iSize.x + iMargins.left + iMargins.right);
    }
}

std::vector<double> GammaTable(float iGamma) {
    // Gamma 1 would map every step to itself, so the table stays empty.
    if (iGamma == 1.0f) return {};
    std::vector<double> table(kGammaSteps + 1, 0.0);
    // Entry i is (i / kGammaSteps) to the power 1 / gamma; with gamma 2 a quarter becomes a half.
    // The loop starts at 1 because the logarithm of 0 is not finite, and entry 0 keeps its 0.
    for (int i = 1; i <= kGammaSteps; ++i) table[i] = std::exp(std::log(i / double{kGammaSteps}) / iGamma);
    return table;
}

}  // namespace

void VUXPrintGenerator::Begin(const VUXPrintParameters& iParameters, const VUXUnicodeString& iTitle) {
    _title = iTitle;
    Begin(iParameters);
}

void VUXPrintGenerator::Begin(const VUXPrintParameters& iParameters) {
    SetLinetypeDisplayContext(nullptr);
    _pageCount = 0;
    _inputPolylines.clear();
    _sortedPolylines.clear();
    // This comes before DrvBegin so that the driver receives _parameters with orientation,
    // rotation and roll length already resolved. It also sets _scale and _rotation, which the text
    // attributes below depend on.
    UpdateParameters(iParameters);
    DrvBegin(_parameters, _title);
    // With _pageCount still 0 this only counts the first page: no banner, no form feed and no
    // second update of the parameters.
    StartNewPage(_parameters);

    _inClosedFigure = false;
    _contourCounts.clear();
    _contourPoints.clear();
    SetDrawWidth(0.0f);
    SelectDrawColor(0);
    SelectFillColor(0);
    // The cap serves as an offset from kLineCapFlat, so the two enumerations must run in the same
    // order. A value outside the range leaves the cap untouched.
    if (const int cap = _parameters.GetLineCap(); cap >= kPrintCapFlat && cap <= kPrintCapRound) {
        SetLineCap(static_cast<VUXPrintLineAttribute>(kLineCapFlat + cap));
    }
    for (const auto& [kind, value] : kInitialTextAttributes) SetTextAttribute(kind, value);
}

void VUXPrintGenerator::End() {
    DrawCurrentPolyline();
    DisplayBanner();
    DrvEnd();
}

// Returns whether there was a page to finish. Pending lines go out before the banner, and both
// before the caller changes any parameters, so they land on the page they belong to.
bool VUXPrintGenerator::FinishPage() {
    DrawCurrentPolyline();
    _isNewPage = true;
    if (_pageCount <= 0) return false;
    DisplayBanner();
    // The banner's width went to the old page.
    _isNewPage = true;
    return true;
}

void VUXPrintGenerator::StartNewPage() {
    const float scale = _scale;
    const Point2f origin{_originX, _originY};
    if (FinishPage()) {
        // No new parameters undo what a banner did to the mapping.
        if (_scale != scale) SetScale(scale);
        // The origin is compared after the scale is back, so a shift caused by SetScale is undone
        // as well.
        if (Point2f{_originX, _originY} != origin) SetOrigin(origin.x, origin.y);
        DrvFormFeed(_title);
    }
    ++_pageCount;
}

void VUXPrintGenerator::StartNewPage(const VUXPrintParameters& iParameters, const VUXUnicodeString& iTitle) {
    // For the first page the title and parameters given here are ignored, since Begin has already
    // set them. Later pages take them after the old page is finished and before the form feed, so
    // the driver starts the new sheet with the new geometry.
    if (FinishPage()) {
        _title = iTitle;
        UpdateParameters(iParameters);
        DrvFormFeed(_title);
    }
    ++_pageCount;
}

void VUXPrintGenerator::StartNewPage(const VUXPrintParameters& iParameters) {
    VUXPrintGenerator::StartNewPage(iParameters, _title);
}

void VUXPrintGenerator::DrvBegin(const VUXPrintParameters& iParameters, const VUXUnicodeString& iTitle) {
    _title = iTitle;
    DrvBegin(iParameters);
}

void VUXPrintGenerator::DrvFormFeed(const VUXUnicodeString& iTitle) {
    _title = iTitle;
    DrvFormFeed();
}

void VUXPrintGenerator::UpdateParameters(const VUXPrintParameters& iParameters) {
    _parameters = iParameters;
    // The steps below build on each other: the roll's length needs the rotation, the paper size
    // needs the cut roll, and the scissor and placement need the paper size.
    ResolveOrientationAndRotation();

    VUXPrintForm& form = _parameters.GetCurrentForm();
    const Margins margins = Margins::Of(_parameters);
    const bool isRoll = form.IsARoll();
    if (isRoll && _drawingWidth > 0 && _drawingHeight > 0) {
        CutRoll(form, TurnedSize(_drawingWidth, _drawingHeight, _rotation) * _parameters.GetScale(), margins);
    }
    if (form.GetOrientation() == kOrientationPortrait) {
        form.GetSize(_paperWidth, _paperHeight);
    } else if (form.GetOrientation() == kOrientationLandscape) {
        // The form keeps its size as if upright, so landscape swaps the two results: a 210 x 297
        // form gives a paper width of 297.
        form.GetSize(_paperHeight, _paperWidth);
    }

    _paperScissor = {margins.left, margins.bottom, _paperWidth - margins.right, _paperHeight - margins.top};
    ResetScissor();
    _clippingEnabled = true;
    PlaceDrawing(isRoll);
    _gammaTable = GammaTable(_parameters.GetGamma());
}

void VUXPrintGenerator::ResolveOrientationAndRotation() {
    const bool isWide = _drawingWidth > _drawingHeight;
    const bool isTall = _drawingWidth < _drawingHeight;
    VUXPrintForm& form = _parameters.GetCurrentForm();
    // An automatic orientation also discards the caller's rotation. The default printer's form
    // decides first, and the drawing's shape only if that is automatic too; a square drawing then
    // gets portrait.
    if (form.GetOrientation() == kOrientationAutomatic) {
        const VUXPrintOrientation preferred = VUXPrinterManager::GetDefaultPrinter().GetDefaultForm().GetOrientation();
        const VUXPrintOrientation fitting = isWide ? kOrientationLandscape : kOrientationPortrait;
        form.SetOrientation(preferred == kOrientationAutomatic ? fitting : preferred);
        _parameters.SetRotation(kRotationAutomatic);
    }
    if (_parameters.GetRotation() == kRotationAutomatic) {
        // A 400 x 300 drawing on portrait paper is turned by 90 degrees, on landscape paper it is
        // not. A square drawing is never turned here.
        const bool liesAcross = (form.GetOrientation() == kOrientationPortrait && isWide) ||
                                (form.GetOrientation() == kOrientationLandscape && isTall);
        _parameters.SetRotation(liesAcross ? kRotation90 : kRotation0);
    }
    _rotation = _parameters.GetRotation();
}

void VUXPrintGenerator::PlaceDrawing(bool iOnRoll) {
    // Without a known drawing size there is nothing to fit, so the position and scale from the
    // parameters apply, as they do when fitting is not asked for.
    const bool isFitted = _parameters.GetMapToPaper() == kMapFitToPaper && _drawingWidth > 0 && _drawingHeight > 0;
    if (!isFitted) {
        Point2f position;
        _parameters.GetPosition(position.x, position.y);
        SetScale(_parameters.GetScale());
        SetOrigin(position.x, position.y);
        return;
    }
    // The names bind by position, so they must follow the order in which Margins declares its
    // members.
    const auto [left, right, top, bottom] = Margins::Of(_parameters);
    const Point2f size = TurnedSize(_drawingWidth, _drawingHeight, _rotation);
    // The tighter direction decides. With 277 x 190 printable and a drawing of 554 x 190 the
    // ratios are 0.5 and 1, so the scale is 0.5.
    const float scale = std::min((_paperWidth - right - left) / size.x, (_paperHeight - top - bottom) / size.y);
    SetScale(scale);
    if (iOnRoll) {
        SetOrigin(left, bottom);
    } else {
        // Centres the drawing between the margins. In a printable height from 10 to 200, a drawing
        // 95 high after scaling starts at (10 + 200 - 95) / 2 = 57.5.
        SetOrigin((left + _paperWidth - right - size.x * scale) * 0.5f,
                  (bottom + _paperHeight - top - size.y * scale) * 0.5f);
    }
}
