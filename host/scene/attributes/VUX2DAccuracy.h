#pragma once

// The user's choice of how closely polygons follow 2D curves. It holds for the whole process.

enum VUXAccuracyMode : int { kAccuracyProportional = 0, kAccuracyFixed = 1 };

/// Proportional at first.
VUXAccuracyMode VUXGet2DAccuracyMode();
/// The largest gap between a curve and its chords, in hundredths of the curve's size; 0.02 at first.
double VUXGet2DProportionnalAccuracy();
/// The same gap in model units; 0.02 at first.
double VUXGet2DFixedAccuracy();

/// Chooses a mode and sets the accuracy of that mode.
void VUXSet2DAccuracy(VUXAccuracyMode iMode, double iAccuracy);
