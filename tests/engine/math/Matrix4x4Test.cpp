/*
 * Checks matrix building, multiplication, inversion, projection, element access and text output.
 * The fixture composes one matrix from a position, a rotation and a scale, and its tests compare
 * the matrix against the same steps done with vectors and quaternions. The plain tests below it
 * use matrices chosen for one property each, such as a zero determinant or a full bottom row.
 * Vectors are columns, so a product applies its right factor first.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "engine/lang/Exception.h"

namespace {

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;
using Engine::Vector4;

// Compares with an absolute tolerance per component, since rotations bring in rounding. That suits
// the small numbers used here; large coordinates would need a wider one.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

// The scale differs per axis and the rotation turns about all three, so steps applied in the wrong
// order give a different result. With an even scale, swapping scale and rotation would go
// unnoticed.
class Matrix4x4Trs : public ::testing::Test {
protected:
    const Vector3 position{1.0f, -2.0f, 3.5f};
    const Quaternion rotation = Quaternion::Euler(30.0f, 40.0f, 50.0f);
    const Vector3 scale{2.0f, 0.5f, 3.0f};
    // Must stay below position, rotation and scale: members are initialised in the order of their
    // declaration, and this one reads the other three.
    const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 point{0.7f, 1.3f, -2.2f};
};

TEST_F(Matrix4x4Trs, AppliesScaleThenRotationThenTranslation) {
    const Vector3 expected = position + rotation * Vector3::Scale(scale, point);
    ExpectNear(m.MultiplyPoint3x4(point), expected);
    // This form also divides by the resulting w. The bottom row here is (0, 0, 0, 1), so w is 1
    // and both forms agree.
    ExpectNear(m.MultiplyPoint(point), expected);
    // Directions are scaled and rotated but not moved, so position is absent from the expected
    // value.
    ExpectNear(m.MultiplyVector(point), rotation * Vector3::Scale(scale, point));
    const Vector4 homogeneous = m * Vector4(point.x, point.y, point.z, 1.0f);
    ExpectNear(Vector3(homogeneous), expected);
    EXPECT_FLOAT_EQ(homogeneous.w, 1.0f);
}

TEST_F(Matrix4x4Trs, StorageIsColumnMajorWithTranslationInColumnThree) {
    EXPECT_TRUE(m.GetColumn(3).Equals(Vector4(position.x, position.y, position.z, 1.0f)));
    EXPECT_EQ(m[12], position.x); // index = row + column * 4
    EXPECT_EQ(m[13], position.y);
    EXPECT_EQ(m(1, 3), position.y);
    // The field name gives row and then column, so index 1 is row 1 of column 0.
    EXPECT_EQ(m[1], m.m10);
    EXPECT_EQ(m(1, 0), m.m10);
    EXPECT_TRUE(m.GetRow(3).Equals(Vector4(0.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_EQ(offsetof(Matrix4x4, m10) - offsetof(Matrix4x4, m00), sizeof(float)); // a column is contiguous
    // The next column starts four floats on. Code that hands the matrix over as a raw float array
    // depends on this order of the fields.
    EXPECT_EQ(offsetof(Matrix4x4, m01) - offsetof(Matrix4x4, m00), 4 * sizeof(float));
}

TEST_F(Matrix4x4Trs, InverseRoundTrips) {
    const Matrix4x4 inverse = m.inverse();
    ExpectNear(m * inverse, Matrix4x4::identity());
    // Both orders are checked, because matrix products do not commute.
    ExpectNear(inverse * m, Matrix4x4::identity());
    ExpectNear(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(point)), point);
    // For a pure rotation, the inverse must match the matrix of the inverse quaternion.
    ExpectNear(Matrix4x4::TRS(Vector3::zero(), rotation, Vector3::one()).inverse(),
               Matrix4x4::Rotate(Quaternion::Inverse(rotation)));
    // A rotation has determinant 1 and translation adds nothing, which leaves the product of the
    // scales, 3.
    EXPECT_NEAR(m.determinant(), 2.0f * 0.5f * 3.0f, 1e-4f);
}

TEST_F(Matrix4x4Trs, ProductAppliesTheRightFactorFirst) {
    const Matrix4x4 other = Matrix4x4::TRS(Vector3(-3.0f, 0.0f, 1.0f), Quaternion::AngleAxis(70.0f, Vector3::up()),
                                           Vector3(1.0f, 2.0f, 1.0f));
    // Transforming by the product equals transforming by other first and by m second.
    ExpectNear((m * other).MultiplyPoint3x4(point), m.MultiplyPoint3x4(other.MultiplyPoint3x4(point)));
    ExpectNear(Matrix4x4::identity() * m, m);
}

TEST(Matrix4x4, InverseOfAGeneralMatrix) {
    // Every element non-zero, bottom row included, so each cofactor term counts.
    const Matrix4x4 dense(Vector4(2.0f, 1.0f, -1.0f, 0.5f), Vector4(0.3f, 3.0f, 1.0f, -2.0f),
                          Vector4(1.0f, -0.5f, 4.0f, 1.0f), Vector4(-1.0f, 2.0f, 0.7f, 5.0f));
    ExpectNear(dense * dense.inverse(), Matrix4x4::identity());
    ExpectNear(dense.inverse() * dense, Matrix4x4::identity());
    const Matrix4x4 perspective = Matrix4x4::Perspective(60.0f, 1.5f, 0.3f, 100.0f);
    // A perspective matrix changes w, so both directions need the form that divides by it. The
    // tolerance is wider because depth is squeezed into a narrow range and loses digits on the way
    // back.
    ExpectNear(perspective.inverse().MultiplyPoint(perspective.MultiplyPoint(Vector3(1.0f, -2.0f, -7.0f))),
               Vector3(1.0f, -2.0f, -7.0f), 1e-3f);
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
    // A y scale of 0 flattens space, and the lost height cannot be recovered. The inverse is then
    // the zero matrix and nothing is thrown, so callers who need to know must check the
    // determinant.
    const Matrix4x4 flat = Matrix4x4::Scale(Vector3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(flat.determinant(), 0.0f);
    EXPECT_TRUE(flat.inverse().Equals(Matrix4x4::zero()));
}

TEST(Matrix4x4, TransposeSwapsRowsAndColumns) {
    Matrix4x4 m;
    // Sixteen different values, so two swapped elements cannot look right by accident.
    for (int i = 0; i < 16; ++i) m[i] = static_cast<float>(i);
    const Matrix4x4 t = m.transpose();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) EXPECT_EQ(t(row, column), m(column, row));
    EXPECT_TRUE(t.transpose().Equals(m));
}

TEST(Matrix4x4, IdentityAndEquality) {
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    EXPECT_TRUE(Matrix4x4::TRS(Vector3::zero(), Quaternion::identity(), Vector3::one()).isIdentity());
    Matrix4x4 nearly = Matrix4x4::identity();
    nearly.m03 = 1e-6f;
    EXPECT_TRUE(nearly == Matrix4x4::identity());
    // The operators forgive the offset of 1e-6, but isIdentity wants the exact values.
    EXPECT_FALSE(nearly.isIdentity());
    nearly.m03 = 1e-3f;
    EXPECT_TRUE(nearly != Matrix4x4::identity());
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeOntoMinusOneToOne) {
    // View space looks down -z.
    const Matrix4x4 perspective = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 10.0f);
    ExpectNear(perspective.MultiplyPoint(Vector3(0.0f, 0.0f, -1.0f)), Vector3(0.0f, 0.0f, -1.0f));
    ExpectNear(perspective.MultiplyPoint(Vector3(0.0f, 0.0f, -10.0f)), Vector3(0.0f, 0.0f, 1.0f));
    // At 90 degrees the view reaches tan(45) = 1 up at distance 1, and an aspect of 2 makes that 2
    // sideways. So (2, 1, -1) is the upper right corner of the near plane.
    ExpectNear(perspective.MultiplyPoint(Vector3(2.0f, 1.0f, -1.0f)), Vector3(1.0f, 1.0f, -1.0f));
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4.0f, 4.0f, -2.0f, 2.0f, 0.0f, 10.0f);
    // The near distance is 0 and the far one 10, so z = -10 lands on 1 and z = 0 on -1.
    ExpectNear(ortho.MultiplyPoint(Vector3(4.0f, -2.0f, -10.0f)), Vector3(1.0f, -1.0f, 1.0f));
    ExpectNear(ortho.MultiplyPoint(Vector3(0.0f, 0.0f, 0.0f)), Vector3(0.0f, 0.0f, -1.0f));
}

TEST(Matrix4x4, RowsAndColumnsByIndex) {
    Matrix4x4 m;
    m.SetRow(2, Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_EQ(m.m23, 4.0f);
    // Row 2 and column 1 cross at m21, so the 2 written by SetRow gives way to 7.
    m.SetColumn(1, Vector4(5.0f, 6.0f, 7.0f, 8.0f));
    EXPECT_EQ(m.m21, 7.0f);
    EXPECT_TRUE(m.GetColumn(1).Equals(Vector4(5.0f, 6.0f, 7.0f, 8.0f)));
    EXPECT_THROW((void)m[16], Engine::IndexOutOfRangeException);
    // Column 4 would work out to index 16, one past the last element.
    EXPECT_THROW((void)m(0, 4), Engine::IndexOutOfRangeException);
    EXPECT_THROW((void)m.GetRow(-1), Engine::IndexOutOfRangeException);
}

TEST(Matrix4x4, ToStringWritesRowsWithFiveDecimals) {
    // The translation stands at the end of the first three rows, although it is stored as one
    // column. Tabs separate the numbers, and the last row also ends with a line break.
    EXPECT_EQ(Matrix4x4::Translate(Vector3(1.0f, 2.0f, 3.0f)).ToString(),
              "1.00000\t0.00000\t0.00000\t1.00000\n"
              "0.00000\t1.00000\t0.00000\t2.00000\n"
              "0.00000\t0.00000\t1.00000\t3.00000\n"
              "0.00000\t0.00000\t0.00000\t1.00000\n");
}

} // namespace
