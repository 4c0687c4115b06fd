/*
 * Implements 4x4 matrices that multiply column vectors, with the translation in the last column.
 * `kElements` maps a flat index to a named member, and the indexers, the exact comparison and the
 * matrix product all go through it. `TRS` is the base of the translate, rotate and scale builders,
 * while `ComputeMinors` serves both the inverse and the determinant. Products apply the right-hand
 * matrix first, so the order of factors matters.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"

namespace Engine {

namespace {

// The elements in storage order (index = row + column * 4).
constexpr float Matrix4x4::* kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

// Checked ahead of the element access so that the error speaks of a row or column instead of the
// general matrix index.
void CheckVectorIndex(int index, const char* message) {
    if (index < 0 || index > 3) throw IndexOutOfRangeException(message);
}

} // namespace

float& Matrix4x4::operator()(int row, int column) {
    // Row and column are tested apart because a bad pair can still give a valid flat index: row 4,
    // column 0 would land on m01.
    if (row < 0 || row > 3 || column < 0 || column > 3) throw IndexOutOfRangeException("Invalid matrix index!");
    return this->*kElements[row + column * 4];
}

// Shares the checked lookup with the mutable overload and returns a copy, so a const matrix is not
// exposed to writes.
float Matrix4x4::operator()(int row, int column) const { return const_cast<Matrix4x4&>(*this)(row, column); }

float& Matrix4x4::operator[](int index) {
    if (index < 0 || index > 15) throw IndexOutOfRangeException("Invalid matrix index!");
    return this->*kElements[index];
}

float Matrix4x4::operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckVectorIndex(index, "Invalid column index!");
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckVectorIndex(index, "Invalid row index!");
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    CheckVectorIndex(index, "Invalid column index!");
    (*this)(0, index) = column.x;
    (*this)(1, index) = column.y;
    (*this)(2, index) = column.z;
    (*this)(3, index) = column.w;
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    CheckVectorIndex(index, "Invalid row index!");
    (*this)(index, 0) = row.x;
    (*this)(index, 1) = row.y;
    (*this)(index, 2) = row.z;
    (*this)(index, 3) = row.w;
}

// Full projective transform: the point counts as having a fourth component of 1, and the result is
// divided by the transformed one.
Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    const float x = m00 * point.x + m01 * point.y + m02 * point.z + m03;
    const float y = m10 * point.x + m11 * point.y + m12 * point.z + m13;
    const float z = m20 * point.x + m21 * point.y + m22 * point.z + m23;
    // Holds the reciprocal, so the three results are multiplied by it. A point whose fourth
    // component comes out as 0 yields infinities or NaN.
    const float w = 1.0f / (m30 * point.x + m31 * point.y + m32 * point.z + m33);
    return {x * w, y * w, z * w};
}

// Ignores the bottom row and skips the division, so it matches `MultiplyPoint` only when that row
// is (0, 0, 0, 1), as `TRS` makes it.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
    return {m00 * point.x + m01 * point.y + m02 * point.z + m03, m10 * point.x + m11 * point.y + m12 * point.z + m13,
            m20 * point.x + m21 * point.y + m22 * point.z + m23};
}

// Leaves out the last column, so directions are rotated and scaled but not moved.
Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
    return {m00 * vector.x + m01 * vector.y + m02 * vector.z, m10 * vector.x + m11 * vector.y + m12 * vector.z,
            m20 * vector.x + m21 * vector.y + m22 * vector.z};
}

// Exact test: a matrix that is off by a rounding error is not the identity here, though `==` may
// accept it.
bool Matrix4x4::isIdentity() const { return Equals(identity()); }

bool Matrix4x4::Equals(const Matrix4x4& other) const {
    // Compares element by element with NaN equal to NaN, stopping at the first difference.
    for (const auto element : kElements)
        if (!Detail::FloatEquals(this->*element, other.*element)) return false;
    return true;
}

std::string Matrix4x4::ToString() const { return ToString("F5"); }

std::string Matrix4x4::ToString(std::string_view format) const {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            text += Text::Format((*this)(row, column), format);
            // Tabs separate columns and each row ends in a newline, the last one included.
            text += column < 3 ? '\t' : '\n';
        }
    }
    return text;
}

// Builds translation * rotation * scale, so a point is scaled first, then turned, then moved. The
// quaternion must have unit length, because the formulas do not normalise it and another length
// would distort the axes.
Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
    // The doubled components save repeated factors of 2 below. For a quarter turn about z, with z
    // and w about 0.7071, zz and wz are both 1, so m00 is 0 and m10 is 1: the x axis turns into y.
    const float x2 = q.x * 2.0f;
    const float y2 = q.y * 2.0f;
    const float z2 = q.z * 2.0f;
    const float xx = q.x * x2;
    const float yy = q.y * y2;
    const float zz = q.z * z2;
    const float xy = q.x * y2;
    const float xz = q.x * z2;
    const float yz = q.y * z2;
    const float wx = q.w * x2;
    const float wy = q.w * y2;
    const float wz = q.w * z2;
    Matrix4x4 m;
    // Each of the first three columns is the image of one axis, so the scale multiplies whole
    // columns, not rows.
    m.m00 = (1.0f - (yy + zz)) * s.x;
    m.m10 = (xy + wz) * s.x;
    m.m20 = (xz - wy) * s.x;
    m.m01 = (xy - wz) * s.y;
    m.m11 = (1.0f - (xx + zz)) * s.y;
    m.m21 = (yz + wx) * s.y;
    m.m02 = (xz + wy) * s.z;
    m.m12 = (yz - wx) * s.z;
    m.m22 = (1.0f - (xx + yy)) * s.z;
    m.m03 = pos.x;
    m.m13 = pos.y;
    m.m23 = pos.z;
    // The other bottom-row elements are not written, so this relies on a new matrix starting out
    // as zeros.
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& vector) { return TRS(vector, Quaternion::identity(), Vector3::one()); }

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) { return TRS(Vector3::zero(), q, Vector3::one()); }

Matrix4x4 Matrix4x4::Scale(const Vector3& vector) { return TRS(Vector3::zero(), Quaternion::identity(), vector); }

namespace {

// The 2x2 minors of the top two rows (s) and the bottom two rows (c), in double, shared by the
// determinant and the inverse.
struct Minors {
    // The source elements widened to double, indexed as row, then column.
    double a[4][4];
    double s[6];
    double c[6];
    double determinant;
};

// Entries 0 to 5 of s and c stand for the column pairs 01, 02, 03, 12, 13 and 23. Inverse depends
// on this numbering and on the signs, so the two must change together.
Minors ComputeMinors(const Matrix4x4& m) {
    Minors r{};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) r.a[row][column] = m(row, column);
    const auto& a = r.a;
    r.s[0] = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    r.s[1] = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    r.s[2] = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    r.s[3] = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    r.s[4] = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    r.s[5] = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    r.c[5] = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    r.c[4] = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    r.c[3] = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    r.c[2] = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    r.c[1] = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    r.c[0] = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    // Expands along the top two rows: each minor meets the one from the other two columns, so the
    // indices add up to 5. For a diagonal of 2, 3, 4, 1, s[0] is 6 and c[5] is 4, giving 24.
    r.determinant = r.s[0] * r.c[5] - r.s[1] * r.c[4] + r.s[2] * r.c[3] + r.s[3] * r.c[2] - r.s[4] * r.c[1] + r.s[5] * r.c[0];
    return r;
}

} // namespace

// Cofactors through the 2x2 minors, in double so that the result is the float nearest to the
// exact inverse for well-conditioned matrices.
Matrix4x4 Matrix4x4::Inverse(const Matrix4x4& m) {
    const Minors minors = ComputeMinors(m);
    const double det = minors.determinant;
    // A singular matrix, or one whose NaN or infinite elements spoil the determinant, gives the
    // zero matrix instead of an exception, so callers can test for that. Only an exact 0 counts as
    // singular; a tiny determinant still goes through.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    const double inv = 1.0 / det;
    const auto& a = minors.a;
    const double* s = minors.s;
    const double* c = minors.c;

    Matrix4x4 r;
    // The first two result columns combine upper elements with the lower minors c, the last two
    // combine lower elements with the upper minors s. For the diagonal 2, 3, 4, 1 this line is 3 *
    // 4 / 24 = 0.5. Narrowing comes last, to round just once.
    r.m00 = static_cast<float>((a[1][1] * c[5] - a[1][2] * c[4] + a[1][3] * c[3]) * inv);
    r.m01 = static_cast<float>((-a[0][1] * c[5] + a[0][2] * c[4] - a[0][3] * c[3]) * inv);
    r.m02 = static_cast<float>((a[3][1] * s[5] - a[3][2] * s[4] + a[3][3] * s[3]) * inv);
    r.m03 = static_cast<float>((-a[2][1] * s[5] + a[2][2] * s[4] - a[2][3] * s[3]) * inv);
    r.m10 = static_cast<float>((-a[1][0] * c[5] + a[1][2] * c[2] - a[1][3] * c[1]) * inv);
    r.m11 = static_cast<float>((a[0][0] * c[5] - a[0][2] * c[2] + a[0][3] * c[1]) * inv);
    r.m12 = static_cast<float>((-a[3][0] * s[5] + a[3][2] * s[2] - a[3][3] * s[1]) * inv);
    r.m13 = static_cast<float>((a[2][0] * s[5] - a[2][2] * s[2] + a[2][3] * s[1]) * inv);
    r.m20 = static_cast<float>((a[1][0] * c[4] - a[1][1] * c[2] + a[1][3] * c[0]) * inv);
    r.m21 = static_cast<float>((-a[0][0] * c[4] + a[0][1] * c[2] - a[0][3] * c[0]) * inv);
    r.m22 = static_cast<float>((a[3][0] * s[4] - a[3][1] * s[2] + a[3][3] * s[0]) * inv);
    r.m23 = static_cast<float>((-a[2][0] * s[4] + a[2][1] * s[2] - a[2][3] * s[0]) * inv);
    r.m30 = static_cast<float>((-a[1][0] * c[3] + a[1][1] * c[1] - a[1][2] * c[0]) * inv);
    r.m31 = static_cast<float>((a[0][0] * c[3] - a[0][1] * c[1] + a[0][2] * c[0]) * inv);
    r.m32 = static_cast<float>((-a[3][0] * s[3] + a[3][1] * s[1] - a[3][2] * s[0]) * inv);
    r.m33 = static_cast<float>((a[2][0] * s[3] - a[2][1] * s[1] + a[2][2] * s[0]) * inv);
    return r;
}

Matrix4x4 Matrix4x4::Transpose(const Matrix4x4& m) {
    // Rows are passed in order, which transposes as long as the four-vector constructor reads its
    // arguments as columns.
    return {m.GetRow(0), m.GetRow(1), m.GetRow(2), m.GetRow(3)};
}

// Shares the double-precision expansion with `Inverse` and narrows only the final value, so a very
// small determinant can round to 0 here while the inverse still exists.
float Matrix4x4::Determinant(const Matrix4x4& m) { return static_cast<float>(ComputeMinors(m).determinant); }

// View space looks down -z here (the projection's convention); a camera's world-to-view matrix
// flips z to meet it.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // fov is the full vertical angle in degrees; 90 gives a half-angle tangent of 1 and so f = 1.
    // The width follows from dividing by aspect.
    const float f = 1.0f / Mathf::Tan(fov * Mathf::Deg2Rad * 0.5f);
    // Negative for the usual zNear < zFar. The two planes must differ, as both depth terms divide
    // by this.
    const float depth = zNear - zFar;
    Matrix4x4 m;
    m.m00 = f / aspect;
    m.m11 = f;
    // Depth maps to -1 at the near plane and 1 at the far one. With planes at 1 and 3, m22 is -2
    // and m23 is -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3.
    m.m22 = (zFar + zNear) / depth;
    m.m23 = 2.0f * zFar * zNear / depth;
    // Puts -z into the fourth component, so the later division shrinks distant points; m33 has to
    // stay 0 for this.
    m.m32 = -1.0f;
    return m;
}

// Maps the box linearly to -1..1 on each axis, with no perspective. Each pair of bounds must
// differ, since their difference is a divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m;
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    // Shifts the middle of the range to 0: for 0 to 10 the scale is 0.2 and the offset -1, so 0
    // goes to -1 and 10 to 1.
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    float a[16];
    float b[16];
    for (int i = 0; i < 16; ++i) {
        // Copies both operands into flat arrays in storage order, so the product below can use
        // plain index arithmetic.
        a[i] = lhs.*kElements[i];
        b[i] = rhs.*kElements[i];
    }
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Row of the left times column of the right: stepping by 4 walks along a row, stepping
            // by 1 walks down a column.
            r.*kElements[row + column * 4] = a[row] * b[column * 4] + a[row + 4] * b[1 + column * 4] +
                                             a[row + 8] * b[2 + column * 4] + a[row + 12] * b[3 + column * 4];
        }
    }
    return r;
}

// Treats the vector as a column and keeps the fourth component undivided, unlike `MultiplyPoint`.
Vector4 operator*(const Matrix4x4& lhs, const Vector4& vector) {
    return {lhs.m00 * vector.x + lhs.m01 * vector.y + lhs.m02 * vector.z + lhs.m03 * vector.w,
            lhs.m10 * vector.x + lhs.m11 * vector.y + lhs.m12 * vector.z + lhs.m13 * vector.w,
            lhs.m20 * vector.x + lhs.m21 * vector.y + lhs.m22 * vector.z + lhs.m23 * vector.w,
            lhs.m30 * vector.x + lhs.m31 * vector.y + lhs.m32 * vector.z + lhs.m33 * vector.w};
}

// Compares column by column with the approximate `==` of `Vector4`, so the tolerance applies to
// each column apart. Use `Equals` where an exact match matters.
bool operator==(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    return lhs.GetColumn(0) == rhs.GetColumn(0) && lhs.GetColumn(1) == rhs.GetColumn(1) &&
           lhs.GetColumn(2) == rhs.GetColumn(2) && lhs.GetColumn(3) == rhs.GetColumn(3);
}

} // namespace Engine
