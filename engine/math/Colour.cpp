/*
 * Gives float colours their indexed access, interpolation and text. The shorter overloads forward
 * to fuller ones: `Lerp` limits t and calls `LerpUnclamped`, and plain `ToString` passes "F2" on.
 */
#include "engine/math/Colour.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"

namespace Engine {

float& Colour::operator[](int index) {
    switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: throw IndexOutOfRangeException("Invalid Colour index!");
    }
}

// Reuses the checked lookup above; the cast ends here, because the component is returned by value
// and nothing is written.
float Colour::operator[](int index) const { return const_cast<Colour&>(*this)[index]; }

Colour Colour::Lerp(const Colour& a, const Colour& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Colour Colour::LerpUnclamped(const Colour& a, const Colour& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::string Colour::ToString() const { return ToString("F2"); }

std::string Colour::ToString(std::string_view format) const {
    return "RGBA(" + Text::Format(r, format) + ", " + Text::Format(g, format) + ", " + Text::Format(b, format) + ", " +
           Text::Format(a, format) + ")";
}

} // namespace Engine
