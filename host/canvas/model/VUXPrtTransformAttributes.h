#pragma once

#include <vector>

#include "host/math/VUXMath2D.h"
#include "host/math/VUXMathMatrices.h"

enum class VUXPrintTransformType : int {
    Matrix = 0,  ///< A 2x2 matrix, without translation
    Translation = 1,
    Rotation = 2,
    ScaleX = 3,
    ScaleY = 4,
    SkewX = 5,
    SkewY = 6,
};

/// A plane transform kept as the list of its steps, so that a render can tell a turned circle from a sheared one.
/// Later entries act on the point first. Angles are radians, counter-clockwise.
class VUXPrtTransformAttributes {
public:
    void AddTranslation(const VUXMathVector2D& iVector);
    void AddRotation(float iAngle);
    void AddScaleX(double iFactor);
    void AddScaleY(double iFactor);
    /// x' = x + y tan(angle)
    void AddSkewX(double iAngle);
    /// y' = y + x tan(angle)
    void AddSkewY(double iAngle);
    void AddMatrix(const VUXMath2x2Matrix& iMatrix);
    /// An affine matrix becomes a translation entry followed by a matrix entry.
    void AddMatrix(const VUXMath3x3Matrix& iMatrix);

    /// Appends the entries of `iInner`, which then acts first. Returns 1.
    int AddTransformAttributes(const VUXPrtTransformAttributes& iInner);

    /// The product of all entries. Without entries that is the identity and the result is 0, otherwise 1.
    int GetTransformationMatrix(VUXMath3x3Matrix& oMatrix) const;

    /// The kinds of the entries, valid until the next change; null without entries. Returns 1.
    int GetTransformTab(unsigned int& oCount, const VUXPrintTransformType*& oTypes) const;

    /// @name The entry at an index counted from 0
    /// They return 0 and leave the output alone when there is no entry of that kind there.
    /// @{
    int GetMatrix(unsigned int iIndex, VUXMath2x2Matrix& oMatrix) const;
    int GetTranslation(unsigned int iIndex, VUXMathVector2D& oVector) const;
    int GetRotation(unsigned int iIndex, float& oAngle) const;
    int GetScaleX(unsigned int iIndex, double& oFactor) const;
    int GetScaleY(unsigned int iIndex, double& oFactor) const;
    /// @}

private:
    struct Entry {
        VUXMath3x3Matrix map;
        float angle = 0.0f;
    };

    void Add(VUXPrintTransformType iType, const Entry& iEntry);
    const Entry* Find(unsigned int iIndex, VUXPrintTransformType iType) const;

    std::vector<VUXPrintTransformType> _types;
    std::vector<Entry> _entries;
    VUXMath3x3Matrix _product;
};
