/*
 * Each effect receives the pixels that the previous one left, so the order of the `AddEffect`
 * calls matters.
 */
#include "host/canvas/model/VUXPrtFilterContainerElt.h"

VUXImplementClass(VUXPrtFilterContainerElt, VUXPrtGraphicPrimitiveElt);

void VUXPrtFilterContainerElt::Apply(VUXPixelImage* ioImage) const {
    if (!ioImage) return;
    for (const Effect& effect : _effects) effect(*ioImage);
}
