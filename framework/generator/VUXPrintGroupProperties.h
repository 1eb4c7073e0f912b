#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXUnicodeString.h"

class VUXGraphicPrimitive;

/// What makes a group interactive in formats that can show it: a screen tip, a link and the sensitive region.
/// The link and the region are borrowed. The record may live on the stack.
class VUXPRT_API VUXPrintGroupProperties : public VUXBaseUnknown {
public:
    VUXPrintGroupProperties() = default;
    VUXPrintGroupProperties(const VUXUnicodeString& iScreenTip, const VUXBaseUnknown* iLink,
                            const VUXGraphicPrimitive* iRegion)
        : _link(iLink), _screenTip(iScreenTip), _region(iRegion) {}
    VUXPrintGroupProperties(const VUXPrintGroupProperties&) = delete;
    VUXPrintGroupProperties& operator=(const VUXPrintGroupProperties&) = delete;
    ~VUXPrintGroupProperties() override = default;

    const VUXBaseUnknown* GetLinkURI() const { return _link; }
    const VUXUnicodeString& GetScreenTip() const { return _screenTip; }
    const VUXGraphicPrimitive* GetRegion() const { return _region; }

private:
    const VUXBaseUnknown* _link = nullptr;
    VUXUnicodeString _screenTip;
    const VUXGraphicPrimitive* _region = nullptr;
};
