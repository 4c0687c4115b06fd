#pragma once
// 4x4 float matrix for transforms. Elements are named mRC (row R, column C) and stored column by
// column, as the engine stores them; points are column vectors, so M * v transforms v and
// A * B applies B first. `==` compares columns with Vector4's approximate `==`.

#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

/// A 4x4 transform matrix.
struct Matrix4x4 {
    // Column 0.
    float m00 = 0.0f;
    float m10 = 0.0f;
    float m20 = 0.0f;
    float m30 = 0.0f;
    // Column 1.
    float m01 = 0.0f;
    float m11 = 0.0f;
    float m21 = 0.0f;
    float m31 = 0.0f;
    // Column 2.
    float m02 = 0.0f;
    float m12 = 0.0f;
    float m22 = 0.0f;
    float m32 = 0.0f;
    // Column 3.
    float m03 = 0.0f;
    float m13 = 0.0f;
    float m23 = 0.0f;
    float m33 = 0.0f;

    /// The zero matrix.
    constexpr Matrix4x4() = default;
    /// The matrix of four columns.
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w), m01(column1.x), m11(column1.y),
          m21(column1.z), m31(column1.w), m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}

    /// All elements 0.
    static constexpr Matrix4x4 zero() { return {}; }
    /// The identity matrix.
    static constexpr Matrix4x4 identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    /// Element by row and column (0..3 each); others throw IndexOutOfRangeException.
    float& operator()(int row, int column);
    /// Element by row and column (0..3 each); others throw IndexOutOfRangeException.
    float operator()(int row, int column) const;
    /// Element by storage index row + column * 4 (0..15); others throw IndexOutOfRangeException.
    float& operator[](int index);
    /// Element by storage index row + column * 4 (0..15); others throw IndexOutOfRangeException.
    float operator[](int index) const;

    /// One column (0..3).
    Vector4 GetColumn(int index) const;
    /// One row (0..3).
    Vector4 GetRow(int index) const;
    /// Replaces one column (0..3).
    void SetColumn(int index, const Vector4& column);
    /// Replaces one row (0..3).
    void SetRow(int index, const Vector4& row);

    /// A point transformed with the full matrix, divided by the resulting w (projections).
    Vector3 MultiplyPoint(const Vector3& point) const;
    /// A point transformed by the upper 3x4 part (affine transforms: rotation, scale, translation).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    /// A direction transformed by the upper 3x3 part (no translation).
    Vector3 MultiplyVector(const Vector3& vector) const;

    /// The inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const { return Inverse(*this); }
    /// Rows and columns swapped.
    Matrix4x4 transpose() const { return Transpose(*this); }
    /// The determinant.
    float determinant() const { return Determinant(*this); }
    /// Whether this is exactly the identity.
    bool isIdentity() const;
    /// Becomes TRS(pos, q, s).
    void SetTRS(const Vector3& pos, const Quaternion& q, const Vector3& s) { *this = TRS(pos, q, s); }

    /// Exact element comparison (NaN equals NaN).
    bool Equals(const Matrix4x4& other) const;

    /// Four rows, each "m0\tm1\tm2\tm3\n", elements in "F5".
    std::string ToString() const;
    /// Four rows with elements in the given number format.
    std::string ToString(std::string_view format) const;

    /// Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& q, const Vector3& s);
    /// A translation.
    static Matrix4x4 Translate(const Vector3& vector);
    /// A rotation.
    static Matrix4x4 Rotate(const Quaternion& q);
    /// A scale along the axes.
    static Matrix4x4 Scale(const Vector3& vector);
    /// The inverse; the zero matrix when m is singular.
    static Matrix4x4 Inverse(const Matrix4x4& m);
    /// Rows and columns swapped.
    static Matrix4x4 Transpose(const Matrix4x4& m);
    /// The determinant.
    static float Determinant(const Matrix4x4& m);
    /// Perspective projection (vertical fov in degrees) onto clip space -1..1 in x, y and z.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    /// Orthographic projection onto clip space -1..1 in x, y and z.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
};

/// Matrix product: (lhs * rhs) * v == lhs * (rhs * v).
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
/// The column vector transformed.
Vector4 operator*(const Matrix4x4& lhs, const Vector4& vector);
/// Columns approximately equal (Vector4 `==`).
bool operator==(const Matrix4x4& lhs, const Matrix4x4& rhs);
inline bool operator!=(const Matrix4x4& lhs, const Matrix4x4& rhs) { return !(lhs == rhs); }

} // namespace Engine
