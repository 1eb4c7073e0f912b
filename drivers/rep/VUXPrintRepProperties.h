#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"

/// The options of VUXPrintRepGenerator. Assignment copies them.
class VUXPRT_API VUXPrintRepProperties : public VUXBaseUnknown {
    VUXDeclareClass;

public:
    /// Whether the host should widen the lines as the user zooms in. The generator only holds it.
    unsigned char GetZoomableLinesState() const { return _zoomableLines; }
    void SetZoomableLines(unsigned char iZoomable) { _zoomableLines = iZoomable; }

    /// The drawing priority, 0 to 15, that primitives get when a page ends. From 16 on they keep their own.
    int GetPriority() const { return _priority; }
    void SetPriority(int iPriority) { _priority = iPriority; }

private:
    static constexpr int kDefaultPriority = 4;

    unsigned char _zoomableLines = 0;
    int _priority = kDefaultPriority;
};
