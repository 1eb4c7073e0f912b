#include "host/scene/attributes/VUX2DAccuracy.h"

namespace {

struct {
    VUXAccuracyMode mode = kAccuracyProportional;
    double proportional = 0.02;
    double fixed = 0.02;
} accuracy;

}  // namespace

VUXAccuracyMode VUXGet2DAccuracyMode() { return accuracy.mode; }

double VUXGet2DProportionnalAccuracy() { return accuracy.proportional; }

double VUXGet2DFixedAccuracy() { return accuracy.fixed; }

void VUXSet2DAccuracy(VUXAccuracyMode iMode, double iAccuracy) {
    accuracy.mode = iMode;
    (iMode == kAccuracyFixed ? accuracy.fixed : accuracy.proportional) = iAccuracy;
}
