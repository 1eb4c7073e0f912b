#pragma once

#include "host/canvas/model/VUXPrtTransformAttributes.h"

/// The placement that a caller hands to the interpreter of a file, for the whole drawing.
class VUXPrintTransformation : public VUXPrtTransformAttributes {};
