/*
 * Stores line types and shapes in two vectors that only grow, so a number once handed out keeps
 * naming the same entry.
 */
#include "host/scene/attributes/VUXUDLTables.h"

unsigned VUXUDLLineTypeTable::AddUDLLineType(VUXUDLLineType iLineType) {
    _lineTypes.push_back(std::move(iLineType));
    return static_cast<unsigned>(_lineTypes.size() - 1);
}

unsigned VUXUDLLineTypeTable::AddUDLShape(VUXUDLShape iShape) {
    _shapes.push_back(std::move(iShape));
    // The size after the push is the position plus one: the first shape gets 1, and 0 never names
    // a shape.
    return static_cast<unsigned>(_shapes.size());
}

HRESULT VUXUDLLineTypeTable::GetUDLLineType(unsigned iIndex, VUXUDLLineType& oLineType) const {
    if (iIndex >= _lineTypes.size()) return E_FAIL;
    oLineType = _lineTypes[iIndex];
    return S_OK;
}

HRESULT VUXUDLLineTypeTable::GetUDLShape(unsigned iId, VUXUDLShape& oShape) const {
    if (iId < 1 || iId > _shapes.size()) return E_FAIL;
    oShape = _shapes[iId - 1];
    return S_OK;
}
