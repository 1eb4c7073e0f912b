/*
 * Derives the view mode of a print support from that of the viewer's support, with one function
 * for each kind of line drawing. These three first clear the low sixteen bits, then set the bits
 * their drawing needs and copy chosen ones from the viewer. The clearing has to stay first, or it
 * would wipe out what the other steps set. Multicolour capping is settled apart from the view
 * mode, from the print parameters or the viewer.
 */
#include "scene/images/PrintViewModes.h"

#include "host/scene/supports/VUXSupport.h"

namespace vuxprt {
namespace {

/// The bits that every print starts without; the higher ones stay as the viewer has them.
constexpr int kBasicModes = 0xFFFF;

// The host's options for edges and other wires. Printing only hands them on.
constexpr int kHalfSmoothEdges = 0x1000;
constexpr int kNoSmoothEdges = 0x2000;
constexpr int kNoVertices = 0x8000;
constexpr int kEdgeStyle = kHalfSmoothEdges | kNoSmoothEdges | kNoVertices;
constexpr int kPlainEdgeStyle = kNoSmoothEdges | kNoVertices;
constexpr int kSurfaceOptions = 0x10000 | 0x4000 | kViewOutlines;
constexpr int kWireOptions = 0x20000 | 0x40000 | 0x80000;

constexpr int kOutlinedDynamicHiddenLines = kViewShading | kViewEdges | kViewOutlines | kViewDynamicHiddenLines;

// Makes the masked bits equal to the viewer's, clear ones included: with mask 0x3000 and a viewer
// at 0x2000, the print gets 0x2000 set and 0x1000 cleared.
void CopyModes(int iMask, const VUXSupport& iViewer, VUXSupport& ioPrint) {
    ioPrint.SetViewMode(iMask, 0);
    ioPrint.SetViewMode(iMask & iViewer.GetViewMode(), 1);
}

}  // namespace

void SetWireframeViewMode(const VUXSupport& iViewer, VUXPrintRenderMode iRenderMode, bool iKeepsDynamicHiddenLines,
                          VUXSupport& ioPrint) {
    ioPrint.SetViewMode(kBasicModes, 0);
    const bool edges = iViewer.ViewMode(kViewEdges);
    const bool outlines = iViewer.ViewMode(kViewOutlines);
    if (iRenderMode == kRenderModeWireframe) {
        // Edges stay off only if the viewer shows outlines alone. With neither of them the edges
        // are turned on, since the print would otherwise have no lines of either kind.
        ioPrint.SetViewMode(kViewEdges, edges || !outlines);
    } else {
        // A viewer that removes hidden lines counts as showing edges, even with its edge bit off.
        ioPrint.SetViewMode(kViewEdges, edges || iViewer.ViewMode(kViewHiddenLinesRemoved));
        CopyModes(kViewHalfVisibleEdges, iViewer, ioPrint);
        if (iKeepsDynamicHiddenLines) CopyModes(kViewDynamicHiddenLines, iViewer, ioPrint);
    }
    // The viewer's edge style is taken over only when it draws lines itself; otherwise the plain
    // style applies.
    if (edges || outlines) {
        CopyModes(kEdgeStyle, iViewer, ioPrint);
    } else {
        ioPrint.SetViewMode(kPlainEdgeStyle, 1);
    }
    CopyModes(kSurfaceOptions | kViewTextures | kWireOptions, iViewer, ioPrint);
}

void SetFacetsViewMode(const VUXSupport& iViewer, VUXSupport& ioPrint) {
    ioPrint.SetViewMode(kBasicModes, 0);
    if (iViewer.ViewMode(kViewEdges)) {
        CopyModes(kViewEdges | kEdgeStyle, iViewer, ioPrint);
    } else if (iViewer.ViewMode(kViewHiddenLinesRemoved)) {
        // Here the viewer has no edge bit whose style could be copied, so the plain style comes
        // with the edges.
        ioPrint.SetViewMode(kViewEdges | kPlainEdgeStyle, 1);
    }
    ioPrint.SetViewMode(kViewFacets, 1);
    CopyModes(kSurfaceOptions | kWireOptions, iViewer, ioPrint);
}

void SetHiddenLinesViewMode(const VUXSupport& iViewer, VUXSupport& ioPrint) {
    ioPrint.SetViewMode(kBasicModes, 0);
    ioPrint.SetViewMode(kViewHiddenLinesRemoved, 1);
    if (iViewer.ViewMode(kViewEdges)) {
        // The half-smooth bit is not in this mask and so is not carried over, unlike in the two
        // functions above.
        CopyModes(kPlainEdgeStyle, iViewer, ioPrint);
    } else {
        ioPrint.SetViewMode(kPlainEdgeStyle, 1);
    }
    CopyModes(kViewHalfVisibleEdges | kWireOptions, iViewer, ioPrint);
    // This compares the whole mode and not a mask: a viewer with one further bit set does not
    // match.
    if (iViewer.GetViewMode() == kOutlinedDynamicHiddenLines) ioPrint.SetViewMode(kViewOutlines | kViewEdges, 1);
}

void SetMulticolorCapping(const VUXSupport& iViewer, const VUXPrintParameters& iParameters, VUXSupport& ioPrint) {
    constexpr int kNotChosen = -1;
    const VUXPrintVisuParameters* visu = iParameters.GetVisuParameters();
    int capping = visu ? visu->GetMulticolorCapping() : kNotChosen;
    // Only -1 falls back to the viewer. A 0 in the parameters is a choice and turns capping off.
    if (capping == kNotChosen) capping = VUXVisRenderingQualityManager::GetMulticolorCapping(&iViewer);
    VUXVisRenderingQualityManager::SetMulticolorCapping(&ioPrint, capping != 0);
}

}  // namespace vuxprt
