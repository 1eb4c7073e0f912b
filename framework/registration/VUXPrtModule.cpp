#include "framework/registration/VUXPrtModule.h"

#include <iterator>

#include "host/kernel/VUXLinkage.h"

namespace vuxprt {
namespace {

VUX_DATA_SECTION("qofom")
constinit const VUXRegistration kRegistrationTable[] = {
    nullptr,

    // The interfaces.

    // The marshalling ties of the CGM, EPS, HP-GL/2, HP-GL, PDF and raster properties.

    // The QXML generator.

    // The EMF generator.

    // The printable tie of print images.

    // The marshalling ties of the SVG import and SVG properties, and the publishing settings.

    // The vector-image render.

    nullptr,
};

VUXOMModule gModule(std::begin(kRegistrationTable), std::prev(std::end(kRegistrationTable)));

}  // namespace

VUXOMModule* Module() { return &gModule; }

}  // namespace vuxprt
