/*
 * Draws a 3D bag by keeping the scope of its matrix, if set, open around its children.
 */
#include "host/scene/reps/VUX3DReps.h"

#include "host/scene/render/VUXCullingRender.h"

VUXImplementClass(VUX3DRep, VUXRep);
VUXImplementClass(VUX3DCustomRep, VUX3DRep);
VUXImplementClass(VUX3DBagRep, VUX3DRep);

void VUX3DBagRep::Draw(VUXRepRender& ioRender) {
    const VUXRepRender::Scope frame(ioRender, _matrix.has_value(), GetMatrix());
    DrawChildren(ioRender);
}
