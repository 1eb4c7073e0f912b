/*
 * Keeps a transform both as a list of typed steps and as their running product. The adding methods
 * all end in Add, which extends the two parallel lists and the product together. The getters for
 * single entries go through Find, which checks index and kind, and read the parameter back from
 * the stored matrix or angle.
 */
#include "host/canvas/model/VUXPrtTransformAttributes.h"

#include "host/canvas/model/PlaneGeometry.h"

using namespace vuxhost;
using Type = VUXPrintTransformType;

void VUXPrtTransformAttributes::Add(Type iType, const Entry& iEntry) {
    // Multiplying on the right makes the newest entry act first: after adding a translation by 10
    // and then a scale of 2 in x, the point 1 goes to 2 and then to 12.
    _product = _product * iEntry.map;
    _types.push_back(iType);
    _entries.push_back(iEntry);
}

void VUXPrtTransformAttributes::AddTranslation(const VUXMathVector2D& iVector) {
    Add(Type::Translation, {Translation(iVector.x, iVector.y)});
}

// The angle is kept beside the matrix, which cannot tell it from one a whole turn away.
void VUXPrtTransformAttributes::AddRotation(float iAngle) { Add(Type::Rotation, {Rotation(iAngle), iAngle}); }

void VUXPrtTransformAttributes::AddScaleX(double iFactor) { Add(Type::ScaleX, {Scaling(iFactor, 1)}); }

void VUXPrtTransformAttributes::AddScaleY(double iFactor) { Add(Type::ScaleY, {Scaling(1, iFactor)}); }

// At pi/4 the tangent is 1, and (2, 3) goes to (5, 3).
void VUXPrtTransformAttributes::AddSkewX(double iAngle) { Add(Type::SkewX, {Affine(1, std::tan(iAngle), 0, 0, 1, 0)}); }

void VUXPrtTransformAttributes::AddSkewY(double iAngle) { Add(Type::SkewY, {Affine(1, 0, 0, std::tan(iAngle), 1, 0)}); }

void VUXPrtTransformAttributes::AddMatrix(const VUXMath2x2Matrix& iMatrix) {
    const auto [a11, a12, a21, a22] = iMatrix.GetCoef();
    Add(Type::Matrix, {Affine(a11, a12, 0, a21, a22, 0)});
}

// This adds two entries, so the indices of later ones move up by two. The translation must come
// first: with a scale of 2 and a move of 10, the point 1 has to reach 12, while the other order
// would give 22.
void VUXPrtTransformAttributes::AddMatrix(const VUXMath3x3Matrix& iMatrix) {
    AddTranslation({iMatrix(0, 2), iMatrix(1, 2)});
    AddMatrix(LinearPart(iMatrix));
}

// The count is taken before the loop starts; otherwise adding the attributes to themselves would
// never end. Two entries become four.
int VUXPrtTransformAttributes::AddTransformAttributes(const VUXPrtTransformAttributes& iInner) {
    // By index and by value, since the attributes may be added to themselves.
    for (std::size_t i = 0, count = iInner._types.size(); i < count; ++i)
        Add(iInner._types[i], Entry(iInner._entries[i]));
    return 1;
}

// The result tells whether there are entries, not whether they change anything: two opposite moves
// still give 1.
int VUXPrtTransformAttributes::GetTransformationMatrix(VUXMath3x3Matrix& oMatrix) const {
    oMatrix = _product;
    return !_types.empty();
}

int VUXPrtTransformAttributes::GetTransformTab(unsigned int& oCount, const Type*& oTypes) const {
    oCount = static_cast<unsigned int>(_types.size());
    oTypes = _types.empty() ? nullptr : _types.data();
    return 1;
}

// The bounds test runs before the lookup, so an index past the end gives null. The pointer leads
// into _entries and must not be kept across an Add.
const VUXPrtTransformAttributes::Entry* VUXPrtTransformAttributes::Find(unsigned int iIndex, Type iType) const {
    return iIndex < _types.size() && _types[iIndex] == iType ? &_entries[iIndex] : nullptr;
}

int VUXPrtTransformAttributes::GetMatrix(unsigned int iIndex, VUXMath2x2Matrix& oMatrix) const {
    const Entry* entry = Find(iIndex, Type::Matrix);
    if (entry) oMatrix = LinearPart(entry->map);
    return entry != nullptr;
}

int VUXPrtTransformAttributes::GetTranslation(unsigned int iIndex, VUXMathVector2D& oVector) const {
    const Entry* entry = Find(iIndex, Type::Translation);
    if (entry) oVector = {entry->map(0, 2), entry->map(1, 2)};
    return entry != nullptr;
}

int VUXPrtTransformAttributes::GetRotation(unsigned int iIndex, float& oAngle) const {
    const Entry* entry = Find(iIndex, Type::Rotation);
    if (entry) oAngle = entry->angle;
    return entry != nullptr;
}

int VUXPrtTransformAttributes::GetScaleX(unsigned int iIndex, double& oFactor) const {
    const Entry* entry = Find(iIndex, Type::ScaleX);
    if (entry) oFactor = entry->map(0, 0);
    return entry != nullptr;
}

int VUXPrtTransformAttributes::GetScaleY(unsigned int iIndex, double& oFactor) const {
    const Entry* entry = Find(iIndex, Type::ScaleY);
    if (entry) oFactor = entry->map(1, 1);
    return entry != nullptr;
}
