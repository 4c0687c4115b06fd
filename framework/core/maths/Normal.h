#pragma once
// A direction of unit length. Every way of making one normalises its input, except the copy:
// a vector of length 1e-5 or less (and so the cross product of parallel normals) becomes the zero
// vector, which is then a Normal that is not of unit length.
//
// `==` and Equals are approximate (squared distance below 1e-10), which no hash can follow
// exactly; the std::hash / std::equal_to specialisations are therefore exact on the components,
// so hashed containers keep their invariants.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/core/maths/Angle.h"

namespace Engine {
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Kestrune::Maths {

/// A unit direction (x right, y up, z forward).
class Normal {
public:
    /// The zero vector (a default value type; not of unit length).
    constexpr Normal() = default;
    /// A copy, not normalised again.
    constexpr Normal(const Normal& other) = default;
    constexpr Normal& operator=(const Normal& other) = default;

    /// (0, 1, 0).
    static const Normal up;
    /// (0, -1, 0).
    static const Normal down;
    /// (-1, 0, 0).
    static const Normal left;
    /// (1, 0, 0).
    static const Normal right;
    /// (0, 0, 1).
    static const Normal forward;
    /// (0, 0, -1).
    static const Normal back;

    /// A vector that is already unit length (squared length 0.999..1.001), normalised once more;
    /// anything else throws ArgumentOutOfRangeException("magnitudeSquared").
    static Normal FromNormalisedVector(const Engine::Vector3& vector);
    /// FromNormalisedVector of (x, y, z).
    static Normal FromNormalisedVector(float x, float y, float z);
    /// The vector normalised, whatever its length.
    static Normal FromNonNormalisedVector(const Engine::Vector3& vector);
    /// FromNonNormalisedVector of (x, y, z).
    static Normal FromNonNormalisedVector(float x, float y, float z);
    /// The direction from `from` to `to`.
    static Normal FromVectorBetween(const Engine::Vector3& from, const Engine::Vector3& to);

    /// The x component.
    constexpr float x() const { return components.x; }
    /// The y component.
    constexpr float y() const { return components.y; }
    /// The z component.
    constexpr float z() const { return components.z; }

    /// The components as a vector.
    constexpr Engine::Vector3 ToVector3() const { return components; }
    /// The components as a vector.
    constexpr operator Engine::Vector3() const { return components; }

    /// Within a squared distance of 1e-10 of the other normal.
    bool Equals(const Normal& other) const { return *this == other; }
    /// Hash of the components as a vector (exact, see the top of this header).
    std::int32_t GetHashCode() const { return components.GetHashCode(); }

    /// Spherical interpolation of the directions, t limited to 0..1, normalised again.
    static Normal Slerp(const Normal& a, const Normal& b, float t);
    /// Spherical interpolation of the directions for any t, normalised again.
    static Normal SlerpUnclamped(const Normal& a, const Normal& b, float t);
    /// The dot product.
    static constexpr float Dot(const Normal& lhs, const Normal& rhs) {
        return lhs.components.x * rhs.components.x + lhs.components.y * rhs.components.y +
               lhs.components.z * rhs.components.z;
    }
    /// The cross product, normalised (zero for parallel normals).
    static Normal Cross(const Normal& lhs, const Normal& rhs);
    /// The direction without its part along planeNormal, normalised.
    static Normal ProjectOnPlane(const Normal& direction, const Normal& planeNormal);
    /// The arc cosine of the dot product (limited to -1..1 against rounding).
    static Angle AngleBetween(const Normal& from, const Normal& to);

    /// "(x, y, z)" with one decimal place each.
    std::string ToString() const;

    /// Each component times the scale; the result is a vector, not a Normal.
    friend constexpr Engine::Vector3 operator*(const Normal& normal, float scale) { return normal.components * scale; }
    /// The direction rotated, normalised again.
    friend Normal operator*(const Engine::Quaternion& rotation, const Normal& normal) {
        return Normal(rotation * normal.components);
    }
    /// Approximate: the squared distance between the components is below 1e-10.
    friend constexpr bool operator==(const Normal& lhs, const Normal& rhs) { return lhs.components == rhs.components; }
    friend constexpr bool operator!=(const Normal& lhs, const Normal& rhs) { return !(lhs == rhs); }

private:
    template <typename>
    friend class Engine::TypeBuilder;

    struct UnitTag {};

    /// Stores the vector normalised.
    explicit Normal(const Engine::Vector3& vector);
    /// Stores a vector that is unit length by construction (the constants).
    constexpr Normal(const Engine::Vector3& unit, UnitTag) : components(unit) {}

    static void Reflect(Engine::TypeBuilder<Normal>& builder);

    Engine::Vector3 components;
};

inline constexpr Normal Normal::up = Normal(Engine::Vector3(0.0f, 1.0f, 0.0f), UnitTag{});
inline constexpr Normal Normal::down = Normal(Engine::Vector3(0.0f, -1.0f, 0.0f), UnitTag{});
inline constexpr Normal Normal::left = Normal(Engine::Vector3(-1.0f, 0.0f, 0.0f), UnitTag{});
inline constexpr Normal Normal::right = Normal(Engine::Vector3(1.0f, 0.0f, 0.0f), UnitTag{});
inline constexpr Normal Normal::forward = Normal(Engine::Vector3(0.0f, 0.0f, 1.0f), UnitTag{});
inline constexpr Normal Normal::back = Normal(Engine::Vector3(0.0f, 0.0f, -1.0f), UnitTag{});

} // namespace Kestrune::Maths

/// Hashes the exact components.
template <>
struct std::hash<Kestrune::Maths::Normal> {
    std::size_t operator()(const Kestrune::Maths::Normal& normal) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(normal.GetHashCode()));
    }
};

/// Hashed containers compare keys exactly (not by the approximate ==), like the hash.
template <>
struct std::equal_to<Kestrune::Maths::Normal> {
    bool operator()(const Kestrune::Maths::Normal& a, const Kestrune::Maths::Normal& b) const noexcept {
        return a.ToVector3().Equals(b.ToVector3());
    }
};
