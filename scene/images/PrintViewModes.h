#pragma once

#include "framework/parameters/VUXPrintParameters.h"

class VUXSupport;

// How the settings of a viewer's support carry over to the support that prints it.
namespace vuxprt {

/// Edges without faces. iKeepsDynamicHiddenLines lets the viewer's dynamic hidden lines through.
void SetWireframeViewMode(const VUXSupport& iViewer, VUXPrintRenderMode iRenderMode, bool iKeepsDynamicHiddenLines,
                          VUXSupport& ioPrint);

/// Edges, and faces as the outlines of their triangles.
void SetFacetsViewMode(const VUXSupport& iViewer, VUXSupport& ioPrint);

void SetHiddenLinesViewMode(const VUXSupport& iViewer, VUXSupport& ioPrint);

/// The choice of the parameters when they make one, else the viewer's.
void SetMulticolorCapping(const VUXSupport& iViewer, const VUXPrintParameters& iParameters, VUXSupport& ioPrint);

}  // namespace vuxprt
