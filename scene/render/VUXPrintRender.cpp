/*
 * Keeps the frame in which a scene prints as vectors: page, viewport, line state, matrices and the
 * life of child renders. The constructor sets up the page in the generator; BeginDraw then narrows
 * the viewport and EndDraw flushes the queue and widens it again. PushMatrix makes a child that
 * copies most of the state but shares the primitive queue and the vertex pool, and PopMatrix takes
 * back what must outlive it. Primitives wait in the queue, so a change of viewport or page at the
 * end of a drawing has to come after the flush.
 */
#include "scene/render/VUXPrintRender.h"

#include <algorithm>
#include <cmath>

#include "framework/common/EnvironmentSwitch.h"
#include "framework/generator/VUXPrintGenerator.h"
#include "framework/geometry/PolygonClipper.h"
#include "host/clipping/VUXPrt2DClippingTool.h"
#include "host/scene/attributes/VUXUDLTables.h"
#include "host/scene/supports/VUXSupport.h"
#include "scene/primitives/VUXPrintPrimitiveRender.h"

using vuxprt::IsSwitchSet;

namespace {

// Entries of the colour table below this index are not defined in the generator by
// DefineNamedColors.
constexpr int kFirstNamedColor = 240;
constexpr std::size_t kInitialVertexPool = 1000;  ///< Floats.
constexpr std::size_t kVertexPoolSlack = 100;

// Builds a separate object from the three values, so that a child replacing or changing its
// properties leaves the parent's alone. Null stays null.
VUXRef<VUXPrintGroupProperties> CopyOf(const VUXPrintGroupProperties* iProperties) {
    if (!iProperties) return nullptr;
    return VUXMakeRef<VUXPrintGroupProperties>(iProperties->GetScreenTip(), iProperties->GetLinkURI(),
                                               iProperties->GetRegion());
}

// Serves both matrix sizes: the child starts as a copy of the parent and only then takes the
// matrix, so the parent's own matrices stay as they are.
template <class Matrix>
VUXPrintRender* NewChild(const VUXPrintRender& iParent, const Matrix& iMatrix) {
    auto child = VUXMakeRef<VUXPrintRender>(iParent);
    *child *= iMatrix;
    // Gives up the local reference without releasing it; PopMatrix adopts it. A child that is
    // never popped is never released.
    return child.Detach();
}

}  // namespace

VUXImplementClass(VUXPrintRender, VUXDrawRender);

const bool VUXPrintRender::_lineTypeContinue = IsSwitchSet("PRINT_3DLINE_LINETYPE_CONTINUE");
const bool VUXPrintRender::_printClippingView = IsSwitchSet("PRINT_CLIPPING_VIEW");
const bool VUXPrintRender::_printWithoutClippingView = IsSwitchSet("VUX_PRINT_WITHOUT_3D_CLIPPING");
const bool VUXPrintRender::_printWithout2DClipping = IsSwitchSet("VUX_PRINT_WITHOUT_2D_CLIPPING");
const bool VUXPrintRender::_printForQtr = IsSwitchSet("QTR_LOG_NAME");
// Must stay below _printForQtr: statics of one source file are initialized in the order of their
// definitions.
const bool VUXPrintRender::_qtrRun = _printForQtr;
const bool VUXPrintRender::_tiffSizePrecise = IsSwitchSet("VUXPRINT_TIFF_SIZE_PRECISE");
const bool VUXPrintRender::_advanceLineType = IsSwitchSet("PRINT_WITH_ADVANCE_LINETYPE");
const bool VUXPrintRender::_forceFullMultiScissor = IsSwitchSet("VUXPrintForceFullMultiScissor");

// Line width and type are static, so they outlive a render and are common to parents and children;
// SetUpPage resets them.
int VUXPrintRender::_lineWidth = 0;
int VUXPrintRender::_lineType = kLineTypeSolid;
bool VUXPrintRender::_specTreeWhitePixelBackground = false;
bool VUXPrintRender::_layerUpdateFlag = false;

VUXPrintRender::VUXPrintRender(const VUXSupport* iSupport, const VUX2DViewpoint* iViewpoint,
                               VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters,
                               const VUXMathPoint2Df& iPageMin, const VUXMathPoint2Df& iPageMax)
    : VUXDrawRender(iSupport),
      _support(iSupport),
      _viewpoint2D(iViewpoint ? VUXMakeRef<VUX2DViewpoint>(*iViewpoint) : VUXMakeRef<VUX2DViewpoint>()),
      _generator(iGenerator),
      _primitiveRender(VUXMakeRef<VUXPrintPrimitiveRender>(iGenerator, iParameters)),
      _parameters(&iParameters),
      _pageMin(iPageMin),
      _pageMax(iPageMax),
      _vertexPool(std::make_shared<std::vector<float>>()) {
    _vertexPool->reserve(kInitialVertexPool);
    if (_printForQtr && _advanceLineType) {
        // Adopted without a further reference, since the function returns a table that the caller
        // has to release.
        _udlLineTypeTable = VUXAdopt(GetUDLLineTypeTable());
        _udlLineType = 0;
    }
    SetSemanticLevel(kAllSemanticLevels);
    // SetUpPage uses the support and the generator without testing them, hence the check here.
    if (iGenerator && iSupport && iViewpoint) SetUpPage();
}

// _textLayer is initialized from _currentLayer, which works because the class declares
// _currentLayer first. The region tools are not copied; they start out null in the child.
VUXPrintRender::VUXPrintRender(const VUXPrintRender& iParent)
    : VUXDrawRender(iParent),
      _support(iParent._support),
      _viewpoint2D(iParent._viewpoint2D),
      _generator(iParent._generator),
      _primitiveRender(iParent._primitiveRender),
      _parameters(iParent._parameters),
      _pageMin(iParent._pageMin),
      _pageMax(iParent._pageMax),
      _pixelSize(iParent._pixelSize),
      _supportWidth(iParent._supportWidth),
      _supportHeight(iParent._supportHeight),
      _savedSupportWidth(iParent._savedSupportWidth),
      _savedSupportHeight(iParent._savedSupportHeight),
      _mmInSupportUnit(iParent._mmInSupportUnit),
      _ratioWH(iParent._ratioWH),
      _modelMatrix(iParent._modelMatrix),
      _matrix2D(iParent._matrix2D),
      _color(iParent._color),
      _lineWidthMM(iParent._lineWidthMM),
      _fromLine(iParent._fromLine),
      _subdivision(iParent._subdivision),
      _groupMode(iParent._groupMode),
      _groupProperties(CopyOf(iParent._groupProperties.Get())),
      _currentLayer(_layerUpdateFlag ? iParent._currentLayer : vuxprt::kNoLayer),
      _maxLayer(iParent._maxLayer),
      _textLayer(_currentLayer),
      _clipToView(iParent._clipToView),
      _nbClippingPlanes(iParent._nbClippingPlanes),
      _clippingPlaneNormals(iParent._clippingPlaneNormals),
      _clippingPlanePoints(iParent._clippingPlanePoints),
      _planeA(iParent._planeA),
      _planeB(iParent._planeB),
      _planeC(iParent._planeC),
      _planeD(iParent._planeD),
      _clipCache(iParent._clipCache),
      _cropCurves(iParent._cropCurves),
      _cropMatrix(iParent._cropMatrix),
      _vertexPool(iParent._vertexPool),
      _udlLayerTable(iParent._udlLayerTable),
      _udlLineTypeTable(iParent._udlLineTypeTable),
      _udlWidthTable(iParent._udlWidthTable),
      _udlLineType(iParent._udlLineType),
      _udlLineTypeScale(iParent._udlLineTypeScale) {
    SetSemanticLevel(kAllSemanticLevels);
    // Cleared once the initializers have read it, so a layer passes to one child only: after a
    // layer 5 is set, the first child pushed is on 5 and the next one on kNoLayer, unless a layer
    // is set in between.
    _layerUpdateFlag = false;
}

VUXPrintRender::~VUXPrintRender() = default;

void VUXPrintRender::SetUpPage() {
    const bool keepsReferential = _parameters->GetSaveWithImageReferentialKept() == 1;
    // The viewport has to be set before _pageMin is cleared, as its size is the difference of the
    // corners. With corners (10, 20) and (110, 220) it is 100 x 200 at (10, 20); clearing first
    // would make it 110 x 220.
    SetWholePageViewport(keepsReferential ? _pageMin : VUXMathPoint2Df());
    if (keepsReferential) _pageMin = {};

    // The saved pair is what EndDraw restores after BeginDraw has put the size of a viewport in
    // the working pair.
    _support->GetWidthAndHeight(_savedSupportWidth, _savedSupportHeight);
    _supportWidth = _savedSupportWidth;
    _supportHeight = _savedSupportHeight;
    _mmInSupportUnit = _support->GetMMInSupportUnit();
    _ratioWH = _support->GetRatioWH();
    // The distance on the page between two neighbouring pixels of a row, so it includes the scale
    // of the print viewpoint.
    _pixelSize = PrintPointOfPixel(1, 0).x - PrintPointOfPixel(0, 0).x;

    DefineNamedColors();
    // Both are shared by all renders and may hold the values of an earlier print.
    _lineWidth = 0;
    _lineType = kLineTypeSolid;
    _generator->SetLineStyle(kLineStylePerSegment, 0, nullptr);
    const VUXGraphicAttributeSet& attributes = GetCurrentAttribute();
    VUXPrintRender::SetLineAttributes(static_cast<int>(attributes.GetThickness()),
                                      static_cast<int>(attributes.GetLineType()));
    SetForegroundColor(static_cast<int>(attributes.GetColor()));
    TakeViewPlanes();
}

// Without a colour map nothing is defined, and the generator keeps the colours it has.
void VUXPrintRender::DefineNamedColors() {
    const VUXColorMap* colors = GetColorMap();
    if (!colors) return;
    for (int index = kFirstNamedColor; index < kColorTableSize; ++index) {
        vuxprt::Rgb color;
        colors->GetColor(index, color.red, color.green, color.blue);
        // A negative index spares a white background the generator's turning of white into black.
        _generator->DefineColor(index == VUXColorMap::kBackground ? -index : index, color.red, color.green, color.blue);
    }
}

void VUXPrintRender::SetWholePageViewport(const VUXMathPoint2Df& iCorner) {
    _generator->SetViewport(iCorner.x, iCorner.y, _pageMax.x - _pageMin.x, _pageMax.y - _pageMin.y);
}

// Maps the viewport to the page, cuts it to the printed area and makes it relative to the page
// minimum. A corner at x = 5 with the page starting at 10 moves to 10 and reaches the generator as
// 0. Without a viewport size or a generator, only the host's part is done.
void VUXPrintRender::BeginDraw(VUXViewpoint& ioViewpoint) {
    VUXDrawRender::BeginDraw(ioViewpoint);
    const VUXViewport viewport = ioViewpoint.GetViewport();
    if (!viewport.HasSize() || !_generator) return;

    const VUXMathPoint2Df corner(static_cast<float>(viewport.x), static_cast<float>(viewport.y));
    const VUXMathVector2Df size(static_cast<float>(viewport.width), static_cast<float>(viewport.height));
    // Viewports count from the bottom of the support, pixels from its top.
    VUXMathPoint2Df low = PrintPointOfPixel(corner.x, _supportHeight - corner.y);
    // With a support 1000 high, a viewport at y = 100 of height 300 runs from pixel row 900 up to
    // row 600.
    VUXMathPoint2Df high = PrintPointOfPixel(corner.x + size.x, _supportHeight - (corner.y + size.y));
    low = {std::max(low.x, _pageMin.x), std::max(low.y, _pageMin.y)};
    high = {std::min(high.x, _pageMax.x), std::min(high.y, _pageMax.y)};
    _generator->SetViewport(low.x - _pageMin.x, low.y - _pageMin.y, std::abs(high.x - low.x), std::abs(high.y - low.y));

    SetViewportSize(viewport.width, viewport.height);
    // The support size may change only now: the conversions above measure from the height of the
    // whole support, not of the viewport.
    _supportWidth = size.x;
    _supportHeight = size.y;
}

void VUXPrintRender::EndDraw(VUXViewpoint& ioViewpoint) {
    // Flushed first, so that the queued primitives are drawn while the generator still has this
    // viewpoint's viewport.
    _primitiveRender->FlushQueue();
    if (ioViewpoint.GetViewport().HasSize()) {
        _supportWidth = _savedSupportWidth;
        _supportHeight = _savedSupportHeight;
        if (_generator) SetWholePageViewport({});
    }
    VUXDrawRender::EndDraw(ioViewpoint);
}

void VUXPrintRender::BeginDrawDL(VUXVizElementType iType) {
    if (iType == kVizFurtiveElements) _clipToView = false;
}

void VUXPrintRender::EndDrawDL(VUXVizElementType iType) {
    if (iType == kVizMainElements) _primitiveRender->FlushQueue();
    // Set to true outright, not to its value before BeginDrawDL, so nested furtive lists would be
    // clipped again after the inner one ends.
    if (iType == kVizFurtiveElements) _clipToView = true;
}

void VUXPrintRender::ImmediateDraw2DNewPage() {
    // Without the flush, primitives still queued for the old page would come out on the new one.
    _primitiveRender->FlushQueue();
    if (_generator) _generator->StartNewPage();
}

VUXRender* VUXPrintRender::PushMatrix(VUX3x3Matrix& iMatrix) { return NewChild(*this, iMatrix); }

VUXRender* VUXPrintRender::PushMatrix(VUX4x4Matrix& iMatrix) { return NewChild(*this, iMatrix); }

// The child is owed to PopMatrix, like those of PushMatrix.
VUXPrintRender* VUXPrintRender::PushFacingFrame(const VUX4x4Matrix& iFrame) { return NewChild(*this, iFrame); }

// Takes the orientation of the current 3D viewpoint and replaces its position with the point. The
// matrix is a copy, so the viewpoint does not move. There must be a current 3D viewpoint, as the
// result is not tested for null.
VUX4x4Matrix VUXPrintRender::FacingFrameAt(const VUXMathPointf& iPoint) const {
    VUX4x4Matrix frame = Get3DViewpoint()->GetMatrix();
    frame.SetTranslation(iPoint);
    return frame;
}

void VUXPrintRender::PopMatrix(VUXRender* iChild) {
    // Adopting takes over the reference that NewChild detached and releases it on leaving the
    // function. The cast is unchecked, so the argument must be a VUXPrintRender; null is ignored.
    const VUXRef<VUXPrintRender> child = VUXAdopt(static_cast<VUXPrintRender*>(iChild));
    if (!child) return;
    SetCurrentAttribute(child->GetCurrentAttribute());
    // A BeginDrawDL or EndDrawDL received by the child has to stay in force when drawing goes on
    // in the parent.
    _clipToView = child->_clipToView;
    // Planes that the child added go with it.
    _nbClippingPlanes = std::min(_nbClippingPlanes, child->_nbClippingPlanes);
    _subdivision = child->_subdivision;
}

void VUXPrintRender::operator*=(const VUX3x3Matrix& iMatrix) {
    // The new matrix goes on the left of those already held; matrix products do not commute, so
    // the order must stay.
    _matrix2D = iMatrix.To4x4() * _matrix2D;
    VUXDrawRender::operator*=(iMatrix);
    // The view plane has not moved, so the cached region holds; only its image in the new frame differs.
    DropRegionTools();
}

void VUXPrintRender::operator*=(const VUX4x4Matrix& iMatrix) {
    _modelMatrix = iMatrix * _modelMatrix;
    VUXDrawRender::operator*=(iMatrix);
    // A 3D matrix moves the view plane against the clipping planes, so regions computed earlier no
    // longer hold and the cache is invalidated, which a 2D matrix does not require.
    _clipCache.InvalidateAll();
}

// The pool ends up empty, whatever its capacity, so vertices must be appended and not written by
// index. It is shared between parents and children: a call discards what another of them left
// there, and pointers into it must not be kept.
void VUXPrintRender::InitializeVertexPtPool(unsigned int iNbFloats) {
    _vertexPool->clear();
    // Clearing keeps the capacity, so memory is requested only for a larger need: with room for
    // 1000 floats, 800 reuse it and 1500 reserve 1600.
    if (iNbFloats > _vertexPool->capacity()) _vertexPool->reserve(iNbFloats + kVertexPoolSlack);
}
