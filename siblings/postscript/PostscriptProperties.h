#pragma once

#include "framework/generator/VUXPrintGenerator.h"
#include "framework/interfaces/VUXIPrtGeneratorProperties.h"

namespace vuxsibling {

/// The interface through which a generator keeps its `VUXPrintEPSProperties` in a printer description, as in
/// `<EPSProperties level="2" epsf="0"/>`. What the element lacks stays as it is. The caller releases the interface.
VUXIPrtGeneratorProperties* CreatePropertiesTie(VUXPrintGenerator& ioGenerator);

}  // namespace vuxsibling
