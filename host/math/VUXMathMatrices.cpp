#include "host/math/VUXMathMatrices.h"

#include <tuple>

#include "host/math/VUXMathConstants.h"

namespace {

constexpr double kIsometryTolerance = 2e-4;

bool IsUsableDivisor(double iValue) {
    return std::isfinite(iValue) && std::abs(iValue) > VUXGetDefaultTolerance().EpsilonForDivision();
}

}  // namespace

void VUXMath2x2Matrix::GetCoef(double& oA11, double& oA12, double& oA21, double& oA22) const {
    std::tie(oA11, oA12, oA21, oA22) = std::tuple_cat(_a);
}

bool VUXMath2x2Matrix::Inverse(VUXMath2x2Matrix& oInverse) const {
    const double determinant = Determinant();
    if (!IsUsableDivisor(determinant)) return false;
    oInverse.SetCoef(_a[3] / determinant, -_a[1] / determinant, -_a[2] / determinant, _a[0] / determinant);
    return true;
}

bool VUXMath2x2Matrix::IsIsometry() const {
    const VUXMathVector2D first(_a[0], _a[2]);
    const VUXMathVector2D second(_a[1], _a[3]);
    const VUXMathVector2D turned(-first.y, first.x);
    return Determinant() > 0 && (second - turned).Norm() <= kIsometryTolerance * first.Norm();
}

VUXMathVector2D VUXMath2x2Matrix::operator*(const VUXMathVector2D& iVector) const {
    return {_a[0] * iVector.x + _a[1] * iVector.y, _a[2] * iVector.x + _a[3] * iVector.y};
}

VUXMathPoint2D VUXMath2x2Matrix::operator*(const VUXMathPoint2D& iPoint) const {
    return VUXMathPoint2D() + *this * VUXMathVector2D(iPoint.x, iPoint.y);
}

void VUXMath3x3Matrix::GetCoef(double& oA11, double& oA12, double& oA13, double& oA21, double& oA22, double& oA23,
                               double& oA31, double& oA32, double& oA33) const {
    std::tie(oA11, oA12, oA13, oA21, oA22, oA23, oA31, oA32, oA33) = std::tuple_cat(_a);
}

double VUXMath3x3Matrix::Determinant() const { return Row(0).Dot(Row(1).Cross(Row(2))); }

bool VUXMath3x3Matrix::Inverse(VUXMath3x3Matrix& oInverse) const {
    const double determinant = Determinant();
    if (!IsUsableDivisor(determinant)) return false;
    const VUXMathVector first = Row(1).Cross(Row(2)) / determinant;
    const VUXMathVector second = Row(2).Cross(Row(0)) / determinant;
    const VUXMathVector third = Row(0).Cross(Row(1)) / determinant;
    oInverse.SetCoef(first.x, second.x, third.x, first.y, second.y, third.y, first.z, second.z, third.z);
    return true;
}

VUXMath3x3Matrix VUXMath3x3Matrix::operator*(const VUXMath3x3Matrix& iRight) const {
    VUXMath3x3Matrix product;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            product._a[3 * row + column] = Row(row).Dot({iRight(0, column), iRight(1, column), iRight(2, column)});
        }
    }
    return product;
}

VUXMathVector VUXMath3x3Matrix::operator*(const VUXMathVector& iVector) const {
    return {Row(0).Dot(iVector), Row(1).Dot(iVector), Row(2).Dot(iVector)};
}
