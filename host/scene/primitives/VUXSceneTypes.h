#pragma once

/// Where a line comes from, which decides how its dashes run.
using TessFlag = int;
inline constexpr TessFlag kTessSegments = 0;  ///< Straight segments: the dashes restart on each.
inline constexpr TessFlag kTessCurve = 1;     ///< A discretised curve: the dashes run on.
inline constexpr TessFlag kTessAxis = 2;      ///< A construction line, which perspective leaves alone.

/// How the points of a line are joined.
enum VUXLineMode : int { kLineSegments = 0, kLineStrip = 1, kLineLoop = 2 };

/// How a polygon is drawn. Every other value fills it.
enum VUXFillMode : int { kFillNone = 0, kFillSolid = 1, kFillHidden = 3, kFillBlanking = 4 };

/// The kinds of part a tessellation is made of.
enum VUXTessellationPart : int { kPartTriangles = 4, kPartStrip = 5, kPartFan = 6 };

/// Marker symbols.
enum VUXSymbolType : int {
    kSymbolNone = 0,
    kSymbolCross = 1,
    kSymbolPlus = 2,
    kSymbolCircle = 3,
    kSymbolConcentric = 4,
    kSymbolFullCircle = 5,
    kSymbolFullSquare = 6,
    kSymbolStar = 7,
    kSymbolDot = 8,
    kSymbolSmallDot = 9,
};

/// The point of an annotation text that lies on its position.
enum VUXAnchorPoint : int {
    kAnchorBottomLeft = 0,
    kAnchorBottomCenter = 1,
    kAnchorBottomRight = 2,
    kAnchorBaseLeft = 3,
    kAnchorBaseCenter = 4,
    kAnchorBaseRight = 5,
    kAnchorTopLeft = 6,
    kAnchorTopCenter = 7,
    kAnchorTopRight = 8,
};

/// The sections of a display list.
enum VUXVizElementType : int {
    kVizMainElements = 11,     ///< The bag of a viewpoint.
    kVizFurtiveElements = 30,  ///< Its furtive bag, drawn on top and not clipped by the view.
};

/// The bits of a support's view mode that the traversal obeys; the others are only recorded.
enum VUXViewModeBit : int {
    kViewShading = 0x1,
    kViewEdges = 0x2,
    kViewOutlines = 0x4,
    kViewTextures = 0x8,
    kViewHiddenLinesRemoved = 0x10,
    kViewDynamicHiddenLines = 0x20,
    kViewHalfVisibleEdges = 0x40,
    kViewFacets = 0x80,
};
