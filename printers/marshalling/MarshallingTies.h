/*
 * Declares the functions that make the driver properties available for marshalling. A macro
 * defines them by pasting the extension's class name onto a fixed prefix, so a new extension needs
 * a line here and a use of that macro.
 */
#pragma once

#include "host/kernel/VUXDictionary.h"

// Each enters the tie that presents one marshalling extension as `VUXMarshallableCorba`.

VUXOMModule* RegisterTIEVUXMarshallableCorbaVUXMarshalCGMProperties();
VUXOMModule* RegisterTIEVUXMarshallableCorbaVUXMarshalEPSProperties();
VUXOMModule* RegisterTIEVUXMarshallableCorbaVUXMarshalHPGL2Properties();
VUXOMModule* RegisterTIEVUXMarshallableCorbaVUXMarshalHPGLProperties();
VUXOMModule* RegisterTIEVUXMarshallableCorbaVUXMarshalPDFProperties();
VUXOMModule* RegisterTIEVUXMarshallableCorbaVUXMarshalRastProperties();
VUXOMModule* RegisterTIEVUXMarshallableCorbaVUXPrintSVGImportMarshalProperties();
VUXOMModule* RegisterTIEVUXMarshallableCorbaVUXPrintSVGMarshalProperties();
