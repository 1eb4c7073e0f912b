#pragma once

#include "host/scene/primitives/VUXGraphicPrimitive.h"
#include "host/scene/storage/NrfStream.h"

namespace vuxhost::nrf {

/// A primitive that the form does not keep is written as a mere placeholder.
void WritePrimitive(const VUXGraphicPrimitive& iPrimitive, Writer& ioWriter);
/// Null for a placeholder, and when the reader fails.
VUXRef<VUXGraphicPrimitive> ReadPrimitive(Reader& ioReader);

/// Whether the counts are positive and take up exactly these x, y pairs.
bool ArePolygons(std::span<const int> iCounts, std::span<const float> iPoints);

}  // namespace vuxhost::nrf
