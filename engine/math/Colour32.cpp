/*
 * Converts float colours to bytes and blends, indexes and prints byte colours. The two ways into a
 * byte differ: conversion from `Colour` clamps and rounds, while interpolation truncates and
 * wraps.
 */
#include "engine/math/Colour32.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"

namespace Engine {

namespace {

// Half intensity, 0.5, scales to 127.5 and rounds to the even 128.
std::uint8_t ToByte(float component) {
    const float scaled = Mathf::Round(Mathf::Clamp01(component) * 255.0f);
    // NaN passes through `Clamp01`, whose comparisons are both false for it, and casting it to an
    // integer would be undefined.
    if (!(scaled >= 0.0f)) return 0; // NaN
    return static_cast<std::uint8_t>(scaled);
}

// C#'s (byte)(float) for interpolated bytes: truncation, then the low eight bits.
std::uint8_t Truncated(float value) {
    // Written as a negated range test so that NaN fails it too.
    if (!(value > -2147483648.0f && value < 2147483648.0f)) return 0;
    // 300 becomes 44 and -1 becomes 255.
    return static_cast<std::uint8_t>(static_cast<std::int32_t>(value) & 0xFF);
}

// Works in float so that a falling range gives a negative step; 0 to 255 at t = 0.5 gives 127.
std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    const float fa = a;
    const float fb = b;
    return Truncated(fa + (fb - fa) * t);
}

} // namespace

Colour32::Colour32(const Colour& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

std::uint8_t& Colour32::operator[](int index) {
    switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: throw IndexOutOfRangeException("Invalid Colour32 index!");
    }
}

std::uint8_t Colour32::operator[](int index) const { return const_cast<Colour32&>(*this)[index]; }

Colour32 Colour32::Lerp(const Colour32& a, const Colour32& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Colour32 Colour32::LerpUnclamped(const Colour32& a, const Colour32& b, float t) {
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

std::string Colour32::ToString() const {
    return "RGBA(" + Text::ToString(r) + ", " + Text::ToString(g) + ", " + Text::ToString(b) + ", " +
           Text::ToString(a) + ")";
}

std::string Colour32::ToString(std::string_view format) const {
    return "RGBA(" + Text::Format(r, format) + ", " + Text::Format(g, format) + ", " + Text::Format(b, format) + ", " +
           Text::Format(a, format) + ")";
}

} // namespace Engine
