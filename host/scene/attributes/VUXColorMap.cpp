#include "host/scene/attributes/VUXColorMap.h"

namespace {

constexpr int kCubeSide = 6;
constexpr int kFirstGrey = kCubeSide * kCubeSide * kCubeSide;

float CubeLevel(int iStep) { return static_cast<float>(iStep % kCubeSide) / (kCubeSide - 1); }

}  // namespace

VUXColorMap::VUXColorMap() {
    for (int i = 0; i < kFirstGrey; ++i) {
        _colors[i] = {CubeLevel(i / (kCubeSide * kCubeSide)), CubeLevel(i / kCubeSide), CubeLevel(i)};
    }
    for (int i = kFirstGrey; i < kRed; ++i) _colors[i].fill(static_cast<float>(i - kFirstGrey) / (kRed - kFirstGrey));
    _colors[kRed] = {1, 0, 0};
    _colors[kGreen] = {0, 1, 0};
    _colors[kBlue] = {0, 0, 1};
    _colors[kYellow] = {1, 1, 0};
    _colors[kMagenta] = {1, 0, 1};
    _colors[kCyan] = {0, 1, 1};
    _colors[kOrange] = {1, 0.5f, 0};
    _colors[kGrey] = {0.5f, 0.5f, 0.5f};
    _colors[kWhite] = {1, 1, 1};
    SetBackground(1, 1, 1);
}

void VUXColorMap::GetColor(int iIndex, float& oRed, float& oGreen, float& oBlue) const {
    const auto& color = _colors[iIndex >= 0 && iIndex < static_cast<int>(_colors.size()) ? iIndex : kBlack];
    oRed = color[0];
    oGreen = color[1];
    oBlue = color[2];
}

void VUXColorMap::SetBackground(float iRed, float iGreen, float iBlue) {
    _colors[kBackground] = {iRed, iGreen, iBlue};
    _colors[kForeground] = _colors[GetForegroundColor(iRed, iGreen, iBlue)];
}

int VUXColorMap::GetForegroundColor(float iRed, float iGreen, float iBlue) const {
    return 0.3f * iRed + 0.59f * iGreen + 0.11f * iBlue > 0.5f ? kBlack : kWhite;
}
