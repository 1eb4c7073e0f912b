/*
 * Makes drawing a container a no-op, so its children stay undrawn.
 */
#include "host/scene/reps/VUXRepContainer.h"

VUXImplementClass(VUXRepContainer, VUXRep);

void VUXRepContainer::Draw(VUXRepRender&) {}
