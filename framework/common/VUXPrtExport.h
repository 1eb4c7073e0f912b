#pragma once

#include "host/kernel/VUXLinkage.h"

/// Marks a class or function that the library exports; everything else is hidden.
#ifdef VUXPRT_BUILDING
#define VUXPRT_API VUX_EXPORT
#else
#define VUXPRT_API VUX_IMPORT
#endif
