/*
 * Supplies the class macro's definitions for the otherwise inline SVG import properties.
 */
#include "printers/properties/VUXPrintSVGImportProperties.h"

VUXImplementClass(VUXPrintSVGImportProperties, VUXBaseUnknown);
