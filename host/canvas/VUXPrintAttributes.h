#pragma once

// The attribute vocabulary that the graphic-primitive model, the canvas and the print generators have in common.
// The values are stored in files and cross library borders: they never change.

enum VUXPrintFillMode : int {
    kFillModeNone = 0,
    kFillModeSolid = 1,
    kFillModePattern = 2,
    kFillModeGradient = 3,
};

enum VUXPrintEdgeMode : int {
    kEdgeModeNone = 0,
    kEdgeModeSolid = 1,
    kEdgeModeGradient = 3,
};

enum VUXPrintFillRule : int {
    kFillRuleEvenOdd = 0,
    kFillRuleNonZero = 1,
};

enum VUXPrintLineAttribute : int {
    // Line styles. Each selects the line type that is one higher.
    kLineStyleSolid = 0,
    kLineStyleDotted = 1,
    kLineStyleDashed = 2,
    kLineStyleDotDashed = 3,
    kLineStylePhantom = 4,
    kLineStyleSmallDotted = 5,
    kLineStyleAxis = 6,
    kLineStyleUser = 7,

    // Line type modes. They keep the line type.
    kLineStyleContinuous = 8,  ///< The pattern runs on across the vertices.
    kLineStylePerSegment = 9,  ///< The pattern is centred on every segment.

    kLineCapFlat = 10,
    kLineCapSquare = 11,
    kLineCapRound = 12,

    kLineJoinMiter = 13,
    kLineJoinRound = 14,
    kLineJoinBevel = 15,
};

/// Both the kinds of text attribute and the values that the enumerated kinds take.
enum VUXPrintTextAttribute : int {
    kTextFont = 0,          ///< One of the kTextFont... numbers.
    kTextHeight = 2,        ///< From the descender line to the ascender line.
    kTextWidth = 3,         ///< Of the whole string; a hint for drivers.
    kTextWeight = 4,        ///< One of the kTextWeight... values.
    kTextSlant = 5,         ///< Degrees from the vertical; 180 mirrors the text about its baseline.
    kTextOrientation = 6,   ///< Of the baseline, degrees counter-clockwise.
    kTextAnchor = 7,        ///< One of the kTextAnchor... codes.
    kTextExtraSpacing = 8,  ///< Between characters, as a length.
    kTextWidthRatio = 9,
    kTextScale = 10,  ///< Extra spacing as a fraction of the glyph size.
    kTextStyle = 11,  ///< One of the kTextStyle... values.

    kTextFontDefault = 12,
    kTextFontCourier = 13,
    kTextFontHelvetica = 14,
    kTextFontTimes = 15,
    kTextFontSymbol = 16,
    kTextFontAvantGarde = 17,
    kTextFontBookman = 18,
    kTextFontSchoolbook = 19,
    kTextFontPalatino = 20,
    kTextFontChancery = 21,
    kTextFontDingbats = 22,
    kTextFontHost = 23,  ///< A font object given directly.

    kTextWeightExtraLight = 24,
    kTextWeightLight = 25,
    kTextWeightNormal = 26,
    kTextWeightBold = 27,
    kTextWeightExtraBold = 28,

    kTextStyleUnderline = 29,
    kTextStyleStrikeThrough = 30,

    kTextAnchorLeftBottom = 31,
    kTextAnchorLeftBase = 32,
    kTextAnchorLeftHalf = 33,
    kTextAnchorLeftTop = 34,
    kTextAnchorCentreBottom = 35,
    kTextAnchorCentreBase = 36,
    kTextAnchorCentreHalf = 37,
    kTextAnchorCentreTop = 38,
    kTextAnchorRightBottom = 39,
    kTextAnchorRightBase = 40,
    kTextAnchorRightHalf = 41,
    kTextAnchorRightTop = 42,

    kTextCode = 43,     ///< Handed to the host's text primitive unchanged.
    kTextKerning = 44,  ///< 1 applies the font's kerning pairs.
    kTextFontVersion = 45,
};

enum VUXPrintMarkerAttribute : int {
    kMarkerCross = 0,
    kMarkerPlus = 1,
    kMarkerCircle = 2,
    kMarkerConcentricCircles = 3,
    kMarkerDisc = 4,
    kMarkerSquare = 5,
    kMarkerStar = 6,
    kMarkerDot = 7,
    kMarkerSmallDot = 8,
};

/// How a pattern tile continues beyond its own rectangle.
enum VUX2DGPatternMode : int {
    kPatternModeClamp = 0,
    kPatternModeRepeat = 1,
    kPatternModeMirror = 2,
};

/// How what is drawn combines with what is there: the Porter-Duff operators, then the blend modes.
enum VUX2DGTransferMode : int {
    kTransferClear = 0,
    kTransferSource = 1,
    kTransferDestination = 2,
    kTransferNormal = 3,  ///< Source over destination.
    kTransferDestinationOver = 4,
    kTransferSourceIn = 5,
    kTransferDestinationIn = 6,
    kTransferSourceOut = 7,
    kTransferDestinationOut = 8,
    kTransferSourceAtop = 9,
    kTransferDestinationAtop = 10,
    kTransferXor = 11,
    kTransferPlus = 12,
    kTransferMultiply = 13,
    kTransferScreen = 14,
    kTransferOverlay = 15,
    kTransferDarken = 16,
    kTransferLighten = 17,
    kTransferColorDodge = 18,
    kTransferColorBurn = 19,
    kTransferHardLight = 20,
    kTransferSoftLight = 21,
    kTransferDifference = 22,
    kTransferExclusion = 23,
};
