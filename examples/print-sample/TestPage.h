#pragma once

#include "framework/images/VUXPrintImage.h"

namespace sample {

/// A print image that draws itself with every operation of the generator: a title, a rule of exactly 100 mm to check
/// the scale with, and sixteen panels.
class TestPage : public VUXPrintImage {
public:
    // Millimetres. The page fits full size on A4 and Letter paper either way up.
    static constexpr float kWidth = 190.0f;
    static constexpr float kHeight = 176.0f;
    static constexpr float kRuleX = 45.0f;
    static constexpr float kRuleY = 154.0f;

    TestPage();

    int GetSize(float& oWidth, float& oHeight) override;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters, unsigned short iFlags) override;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) override;
};

}  // namespace sample
