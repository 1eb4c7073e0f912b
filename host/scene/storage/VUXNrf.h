#pragma once

#include <string>
#include <string_view>

class VUXColorMap;
class VUXRep;

// The binary rep form, "NRF". This host's form keeps containers and 2D reps with their attributes, materials, matrices
// and scissors, and the primitives of VUX2DPrimitives.h with geometric and annotation texts. It leaves out 3D reps,
// other primitives, clipping planes and filters, and whatever lies more than 64 levels deep.

/// The bytes of a rep and its descendants; empty when the rep itself is left out. The setting and the colour map
/// change nothing here.
std::string VUXWriteNrf(const VUXRep& iRep, int iSetting, const VUXColorMap* iColorMap);

/// A new rep with one reference for the caller; null for bytes that are damaged or cut short.
VUXRep* VUXReadNrf(std::string_view iBytes);
