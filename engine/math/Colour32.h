#pragma once
// RGBA colour of bytes (0..255 per component), the packed form of textures and vertex colours.
// Converting from Colour clamps to 0..1 and rounds to the nearest byte (halves to even).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Colour.h"

namespace Engine {

template <typename>
class TypeBuilder;

/// A colour with alpha, one byte per component.
struct Colour32 {
    /// Its stored members, for the type registry.
    static void Reflect(TypeBuilder<Colour32>& builder);
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Colour32() = default;
    constexpr Colour32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    /// Each float component clamped to 0..1, times 255, rounded (NaN gives 0).
    Colour32(const Colour& c);
    /// Each byte divided by 255.
    constexpr operator Colour() const {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }

    /// Component by index 0..3 (r, g, b, a); other indices throw IndexOutOfRangeException.
    std::uint8_t& operator[](int index);
    /// Component by index 0..3 (r, g, b, a); other indices throw IndexOutOfRangeException.
    std::uint8_t operator[](int index) const;

    /// Interpolation of each byte with t limited to 0..1, truncated towards zero.
    static Colour32 Lerp(const Colour32& a, const Colour32& b, float t);
    /// Interpolation of each byte for any t, truncated towards zero and wrapped to a byte.
    static Colour32 LerpUnclamped(const Colour32& a, const Colour32& b, float t);

    /// "RGBA(r, g, b, a)" with the bytes as plain integers.
    std::string ToString() const;
    /// "RGBA(r, g, b, a)" with the bytes in the given integer format.
    std::string ToString(std::string_view format) const;

    /// Exact comparison of the four bytes.
    friend constexpr bool operator==(const Colour32&, const Colour32&) = default;
};

} // namespace Engine
