#pragma once

#include <array>

/// The 256 indexed colours of a support; components run from 0 to 1.
///
/// 0 to 215 are a 6 x 6 x 6 colour cube, 216 to 239 a grey ramp and 240 to 255 the named colours.
class VUXColorMap {
public:
    enum Index : int {
        kRed = 240,
        kGreen = 241,
        kBlue = 242,
        kYellow = 243,
        kMagenta = 244,
        kCyan = 245,
        kOrange = 246,
        kGrey = 247,
        kBlack = 248,
        kWhite = 249,
        kForeground = 253,
        kBackground = 254,
    };

    /// Black on white.
    VUXColorMap();

    /// An index outside the map reads black.
    void GetColor(int iIndex, float& oRed, float& oGreen, float& oBlue) const;

    /// Sets the background entry, and the foreground entry to the colour that stands out on it.
    void SetBackground(float iRed, float iGreen, float iBlue);

    /// The index of black or of white, whichever stands out on the given colour.
    int GetForegroundColor(float iRed, float iGreen, float iBlue) const;

private:
    std::array<std::array<float, 3>, 256> _colors{};
};
