#pragma once
// Fixed-point numbers with n fraction bits, n named by a type (TNumBitsFraction implements
// ILiteralInteger and is default constructible). The stored integer is the number times 2^n,
// truncated toward zero; FixedPoint16 keeps the low 16 bits of the 32-bit product, so values
// beyond its range wrap. A product outside the 32-bit range, an infinity or not-a-number has no
// representation and throws OverflowException. 2^n is the 32-bit integer 1 << (n mod 32).

#include <concepts>
#include <cstdint>
#include <string>

#include "framework/services/maths/IFixedPoint.h"
#include "framework/services/maths/ILiteralNumeric.h"

namespace Kestrune::Maths {

namespace Detail {

/// The 32-bit integer of a scaled value; OverflowException when it has none.
std::int32_t TruncateScaled(double scaled, double original);
/// ToFloat() in the "N3" number format.
std::string FixedPointText(float value);

} // namespace Detail

template <typename TNumBitsFraction>
concept LiteralInteger = std::derived_from<TNumBitsFraction, ILiteralInteger> && std::default_initializable<TNumBitsFraction>;

/// The per-type scale of a fraction-bit count, set once on first use.
template <LiteralInteger TNumBitsFraction>
struct FixedPointScale {
    static inline const TNumBitsFraction numBitsFraction{};
    static inline const float fractionScale =
        static_cast<float>(static_cast<std::int32_t>(std::uint32_t{1} << (static_cast<std::uint32_t>(numBitsFraction.value()) & 31u)));
    static inline const float oneOverFractionScale = 1.0f / fractionScale;
};

/// A fixed-point number stored in `TValue` (see the top of this header).
template <typename TValue, LiteralInteger TNumBitsFraction>
class BasicFixedPoint : public IFixedPoint {
    using Scale = FixedPointScale<TNumBitsFraction>;

public:
    explicit BasicFixedPoint(float newValue)
        : value(Narrow(Detail::TruncateScaled(static_cast<double>(Scale::fractionScale * newValue), newValue))) {}
    explicit BasicFixedPoint(double newValue)
        : value(Narrow(Detail::TruncateScaled(static_cast<double>(Scale::fractionScale) * newValue, newValue))) {}
    BasicFixedPoint(const BasicFixedPoint& other) = default;
    BasicFixedPoint& operator=(const BasicFixedPoint& other) = default;

    float ToFloat() const override { return Scale::oneOverFractionScale * static_cast<float>(value); }
    double ToDouble() const override { return static_cast<double>(value) * static_cast<double>(Scale::oneOverFractionScale); }
    /// ToFloat() with three decimals and digit grouping ("N3").
    std::string ToString() const { return Detail::FixedPointText(ToFloat()); }

    static float fractionScale() { return Scale::fractionScale; }
    static float oneOverFractionScale() { return Scale::oneOverFractionScale; }

    /// The number times 2^n.
    TValue value;

private:
    static TValue Narrow(std::int32_t scaled) { return static_cast<TValue>(scaled); }
};

/// A fixed-point number in 16 bits.
template <LiteralInteger TNumBitsFraction>
using FixedPoint16 = BasicFixedPoint<std::int16_t, TNumBitsFraction>;
/// A fixed-point number in 32 bits.
template <LiteralInteger TNumBitsFraction>
using FixedPoint32 = BasicFixedPoint<std::int32_t, TNumBitsFraction>;

} // namespace Kestrune::Maths
