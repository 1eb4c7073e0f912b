/*
 * Picks the generator once, in the constructor, so a later change of the environment variable does
 * not affect an existing device; only the primitive generator is given the context, and opening
 * and closing do nothing.
 */
#include "drivers/rep/VUXPrintRepDevice.h"

#include "drivers/canvas/VUX2DGTextureGenerator.h"
#include "drivers/rep/VUXPrintRepGenerator.h"
#include "framework/common/EnvironmentSwitch.h"

VUXPrintRepDevice::VUXPrintRepDevice(VUX2DBagRep* iRep, VUXVizDisplayContext* iContext, unsigned char iUseTexture) {
    if (iUseTexture == 1 || vuxprt::IsSwitchSet("VUX2DENGINE_ENABLE")) {
        VUXPrintDevice::SetGenerator(VUXMakeRef<VUX2DGTextureGenerator>(iRep).Get());
    } else {
        VUXPrintDevice::SetGenerator(VUXMakeRef<VUXPrintRepGenerator>(iRep, iContext).Get());
    }
}

int VUXPrintRepDevice::Begin(const VUXPrintParameters&) { return 1; }

void VUXPrintRepDevice::End() {}
