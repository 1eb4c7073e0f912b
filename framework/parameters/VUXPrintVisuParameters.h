#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXLists.h"
#include "host/kernel/VUXUnicodeString.h"

/// How a support or a viewer is turned into print.
enum VUXPrintRenderMode : int {
    kRenderModeDefault = 0,  ///< Follows the view mode of the support.
    kRenderModeWireframe = 1,
    kRenderModeShading = 2,           ///< Captured as a raster.
    kRenderModeShadingWithEdges = 3,  ///< Captured as a raster.
    kRenderModeHiddenLinesRemoved = 4,
    kRenderModeWireframeFacets = 5,
    kRenderModeHiddenLinesVisible = 6,
};

/// The part of the print parameters that concerns views and drafting sheets.
class VUXPRT_API VUXPrintVisuParameters : public VUXBaseUnknown {
    VUXDeclareClass;

    VUXPrintVisuParameters();

    /// The images to print; by default the one number -2, whose meaning is the application's.
    VUXRawCollint GetImageNumList() const { return _imageNumbers; }
    void SetImageNumList(VUXRawCollint iNumbers);
    VUXListValVUXUnicodeString GetImageNameList() const { return _imageNames; }
    void SetImageNameList(VUXListValVUXUnicodeString iNames);

    /// The clip mode that drafting objects are asked for.
    int GetClipToSheet() const { return _clipToSheet; }
    void SetClipToSheet(int iClip) { _clipToSheet = iClip; }
    int GetPrintDetailSheets() const { return _printDetailSheets; }
    void SetPrintDetailSheets(int iPrint) { _printDetailSheets = iPrint; }
    /// Whether texts grow with the print scale.
    int GetZoomText() const { return _zoomText; }
    void SetZoomText(int iZoom) { _zoomText = iZoom; }

    VUXUnicodeString GetPrintFilterName() const { return _filterName; }
    void SetPrintFilterName(VUXUnicodeString iName);
    int GetPrintFilterElement() const { return _filterElement; }
    void SetPrintFilterElement(int iElement) { _filterElement = iElement; }

    VUXPrintRenderMode GetPrintRenderMode() const { return _renderMode; }
    void SetPrintRenderMode(VUXPrintRenderMode iMode) { _renderMode = iMode; }
    /// Whether hidden lines are worked out on polyhedra.
    int GetHLRPolyhedric() const { return _hlrPolyhedric; }
    void SetHLRPolyhedric(int iPolyhedric) { _hlrPolyhedric = iPolyhedric; }
    /// -1 not set, 0 off, 1 on; the setter goes by the sign.
    int GetMulticolorCapping() const { return _multicolorCapping; }
    void SetMulticolorCapping(int iCapping) { _multicolorCapping = (iCapping > 0) - (iCapping < 0); }

private:
    friend class VUXPrintParametersStorage;

    VUXRawCollint _imageNumbers;
    VUXListValVUXUnicodeString _imageNames;
    int _clipToSheet = 1;
    int _printDetailSheets = 1;
    int _zoomText = 1;
    VUXUnicodeString _filterName = " ";
    VUXPrintRenderMode _renderMode = kRenderModeDefault;
    int _filterElement = 0;
    int _hlrPolyhedric = 0;
    int _multicolorCapping = -1;
};
