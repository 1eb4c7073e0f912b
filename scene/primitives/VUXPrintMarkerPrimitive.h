#pragma once

#include "framework/geometry/Point2f.h"
#include "scene/primitives/VUXPrintPrimitive.h"

/// A symbol that marks a point.
class VUXPrintMarkerPrimitive : public VUXPrintPrimitive {
public:
    VUXPrintMarkerPrimitive(vuxprt::Point2f iPosition, VUXPrintMarkerAttribute iKind, float iSize,
                            const vuxprt::PrimitiveStyle& iStyle)
        : VUXPrintPrimitive(iStyle, VUXPrintPrimitiveType::Marker), _position(iPosition), _kind(iKind), _size(iSize) {}

    vuxprt::Point2f GetPosition() const { return _position; }
    VUXPrintMarkerAttribute GetMarkerKind() const { return _kind; }
    /// Kept for the caller: markers print at the generator's default size.
    float GetSize() const { return _size; }

private:
    vuxprt::Point2f _position;
    VUXPrintMarkerAttribute _kind;
    float _size;
};
