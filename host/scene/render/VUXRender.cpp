// The state of a traversal.

#include "host/scene/render/VUXRender.h"

#include <algorithm>

#include "host/kernel/VUXNumbers.h"
#include "host/scene/supports/VUXSupport.h"

VUXImplementClass(VUXRender, VUXBaseUnknown);

VUXRender::VUXRender(const VUXSupport* iSupport) : _hostSupport(iSupport) {
    if (iSupport) SetViewportSize(VUXToInt(iSupport->GetWidth()), VUXToInt(iSupport->GetHeight()));
}

VUXRender::VUXRender(const VUXRender&) = default;

VUXRender::~VUXRender() = default;

const VUXColorMap* VUXRender::GetColorMap() const { return _hostSupport ? &_hostSupport->GetColorMap() : nullptr; }

const VUXCharacterFont* VUXRender::GetCharacterFont() const {
    return _hostSupport ? &_hostSupport->GetCharacterFont() : nullptr;
}

VUXViewpoint* VUXRender::GetViewpoint() const { return _currentViewpoint.Get(); }

// The cast is unchecked, so a viewpoint that answers true to `Is3D` must derive from
// `VUX3DViewpoint`.
VUX3DViewpoint* VUXRender::Get3DViewpoint() const {
    return _currentViewpoint && _currentViewpoint->Is3D() ? static_cast<VUX3DViewpoint*>(GetViewpoint()) : nullptr;
}

const VUX2DViewpoint* VUXRender::GetReference2DViewpointFor3D() const {
    if (!_hostSupport) return nullptr;
    for (const VUXRef<VUXViewpoint>& viewpoint : _hostSupport->GetListOfViewpoint()) {
        if (!viewpoint->Is3D()) return static_cast<const VUX2DViewpoint*>(viewpoint.Get());
    }
    return nullptr;
}

void VUXRender::SetViewportSize(int iWidth, int iHeight) {
    _viewport.width = iWidth;
    _viewport.height = iHeight;
}

// Colour bytes are scaled to 0 to 1, so 51 becomes 0.2. An indexed colour is looked up in the
// support's map; without a map the set's own red, green and blue stand. Alpha is 1 unless the set
// is transparent, whatever its alpha byte says.
void VUXRender::SetCurrentAttribute(const VUXGraphicAttributeSet& iAttributes) {
    _attributes = iAttributes;
    const auto unit = [](unsigned iByte) { return static_cast<float>(iByte) / 255; };
    float red = unit(_attributes.GetRed());
    float green = unit(_attributes.GetGreen());
    float blue = unit(_attributes.GetBlue());
    const unsigned index = _attributes.GetColor();
    if (index != VUXGraphicAttributeSet::kTrueColor && GetColorMap()) {
        // The foreground index is only a marker, which is swapped here for the index that this
        // render was given.
        const bool foreground = index == VUXGraphicAttributeSet::kForegroundColor;
        GetColorMap()->GetColor(foreground ? _foregroundColor : static_cast<int>(index), red, green, blue);
    }
    SetColor(red, green, blue, _attributes.IsTransparent() ? unit(_attributes.GetAlpha()) : 1);
    SetLineAttributes(static_cast<int>(_attributes.GetThickness()), static_cast<int>(_attributes.GetLineType()));
}

void VUXRender::SetLineOverrides(bool iWidth, bool iType) {
    _lineWidthOverride = iWidth;
    _lineTypeOverride = iType;
}

// A missing array or a negative count leaves no planes, and a count of 8 is cut to 6, which copies
// 18 floats from each array. The capping argument is ignored here.
void VUXRender::SetClippingPlanes(int iCount, float* iPoints, float* iNormals, int) {
    _nbViewPlanes = iPoints && iNormals ? std::clamp(iCount, 0, kMaxClippingPlanes) : 0;
    std::copy_n(iPoints, 3 * _nbViewPlanes, _viewPlanePoints.begin());
    std::copy_n(iNormals, 3 * _nbViewPlanes, _viewPlaneNormals.begin());
}

// Without a support, only the viewpoints are set: the viewport and the clipping planes keep their
// earlier values.
void VUXRender::BeginDraw(VUXViewpoint& ioViewpoint) {
    _currentViewpoint = VUXRetain(&ioViewpoint);
    _reference2DViewpoint = ioViewpoint.Is3D() ? nullptr : static_cast<const VUX2DViewpoint*>(&ioViewpoint);
    if (!_hostSupport) return;

    float width = _hostSupport->GetWidth();
    float height = _hostSupport->GetHeight();
    _viewport = {0, 0, VUXToInt(width), VUXToInt(height)};
    // A viewport with a size of its own replaces the support's, and the view volume below is then
    // computed from that size.
    if (ioViewpoint.GetViewport().HasSize()) {
        _viewport = ioViewpoint.GetViewport();
        width = static_cast<float>(_viewport.width);
        height = static_cast<float>(_viewport.height);
    }

    std::vector<float> points;
    std::vector<float> normals;
    if (const VUX3DViewpoint* camera = Get3DViewpoint()) {
        for (const auto& side : camera->GetViewVolume(width, height, _hostSupport->GetRatioWH())) {
            const VUXMathPointf point(side.point);
            const VUXMathVectorf normal(side.normal);
            points.insert(points.end(), {point.x, point.y, point.z});
            normals.insert(normals.end(), {normal.x, normal.y, normal.z});
        }
    }
    // This also runs for a 2D viewpoint, where both vectors are empty and the count of 0 clears
    // the planes of an earlier 3D drawing.
    SetClippingPlanes(static_cast<int>(points.size() / 3), points.data(), normals.data(), 0);
}

// Drops the reference taken in `BeginDraw` and the borrowed pointers, which may not stay valid
// after the drawing. Attributes, viewport and planes are kept.
void VUXRender::EndDraw(VUXViewpoint&) {
    _currentViewpoint.Reset();
    _reference2DViewpoint = nullptr;
    _material = nullptr;
    _vertexBuffer = nullptr;
}

// The child starts as a copy of the whole state, and only its viewpoint is moved. What is set on
// the child afterwards does not flow back to this render.
VUXRender* VUXRender::PushMatrix(VUX3x3Matrix& iMatrix) {
    VUXRender* child = CreateChild();
    *child *= iMatrix;
    return child;
}

VUXRender* VUXRender::PushMatrix(VUX4x4Matrix& iMatrix) {
    VUXRender* child = CreateChild();
    *child *= iMatrix;
    return child;
}

void VUXRender::PopMatrix(VUXRender* iChild) {
    if (iChild) iChild->Release();
}

void VUXRender::operator*=(const VUX3x3Matrix& iMatrix) { EnterFrame(iMatrix.GetMatrix()); }

void VUXRender::operator*=(const VUX4x4Matrix& iMatrix) { EnterFrame(iMatrix.GetMatrix()); }

// A child starts out sharing its parent's viewpoint, so it is cloned before it is moved; moving it
// in place would shift the parent's view as well. Outside a drawing there is no viewpoint and the
// matrix has no effect. The 2D reference viewpoint stays as `BeginDraw` set it.
void VUXRender::EnterFrame(const float* iMatrix) {
    if (!_currentViewpoint) return;
    _currentViewpoint = VUXAdopt(_currentViewpoint->Clone());
    _currentViewpoint->EnterFrame(vuxhost::Placement::FromMatrix(iMatrix));
}
