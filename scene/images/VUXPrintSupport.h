#pragma once

#include "framework/common/VUXPrtExport.h"
#include "framework/parameters/VUXPrintParameters.h"
#include "host/scene/supports/VUXSupport.h"
#include "host/scene/viewpoints/VUX2DViewpoint.h"

class VUXPrintGenerator;

/// A copy of a viewer's support whose `Draw` sends the scene to a generator as vectors. It lives for one decoding.
class VUXPRT_API VUXPrintSupport : public VUXSupport {
    VUXDeclareClass;

public:
    /// The page is seen through iViewpoint, in whose model coordinates iMin and iMax are the corners of the printed
    /// area. The viewpoint and the generator must outlive the support. A null support stands for an empty scene.
    VUXPrintSupport(const VUXSupport* iSupport, const VUX2DViewpoint* iViewpoint, VUXPrintGenerator* iGenerator,
                    const VUXPrintParameters& iParameters, const VUXMathPoint2Df& iMin, const VUXMathPoint2Df& iMax,
                    unsigned char iWhiteBackground);
    VUXPrintSupport(const VUXPrintSupport& iOther, unsigned char iWhiteBackground = 1);
    VUXPrintSupport& operator=(const VUXPrintSupport& iOther);
    ~VUXPrintSupport() override;

    /// 1 when the parameters ask for it and their render mode can remove hidden lines.
    unsigned int PolyhedralHLR() override;

    /// A uniform print background; components from 0 to 1.
    void SetBackgroungColor(float iRed, float iGreen, float iBlue);

protected:
    VUXRender* CreateCullingRender() override;
    VUXRender* CreateDrawingRender() override;

private:
    void Init();
    void AddPointFilter();
    void RemovePointFilter();

    const VUX2DViewpoint* _viewpoint;
    VUXRef<VUX2DViewpoint> _filteredViewpoint;
    VUXRef<VUXVisRepTypeFilter> _repTypeFilter;
    VUXPrintGenerator* _generator;
    VUXPrintParameters _parameters;
    VUXMathPoint2Df _areaMin;
    VUXMathPoint2Df _areaMax;
    VUXRef<VUXVisInfiniteEnvPrintOverload> _printOverload;
    unsigned char _whiteBackground;
};
