#pragma once
// Number texts exactly as C# writes and reads them in the invariant culture. Shown and stored
// texts go through here, never through printf or iostreams, which round differently.
//
// Formats: default (shortest round-trip digits; exponent form when the decimal scale, 1 for 1.5 and
// -3 for 0.0001, is above max(digits, 17), max(digits, 9) for floats, or below -3),
// "R", "G"/"Gn", "F"/"Fn", "N"/"Nn" (group separators), "E"/"En", "D"/"Dn" (integers only),
// "X"/"Xn" (integers only), "P"/"Pn", "C"/"Cn", and C# custom numeric formats ("00", "0.##",
// "#,##0", "0.0E+00", sections split by ';'). Fixed digit counts round half away from zero on the
// exact binary value. A letter followed by digits that names no standard format throws
// FormatException("Format specifier was invalid."); a digit count above 99 throws FormatException too.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine::Text {

/// The default text of a double (C# `double.ToString()`): shortest round-trip digits.
std::string ToString(double value);
/// The default text of a float (C# `float.ToString()`): shortest round-trip digits.
std::string ToString(float value);
/// The default text of a signed integer.
std::string ToString(std::int64_t value);
/// The default text of an unsigned integer.
std::string ToString(std::uint64_t value);
/// C# `bool.ToString()`: "True" or "False".
inline std::string ToString(bool value) { return value ? "True" : "False"; }

/// Any other integer width goes through the 64-bit forms.
template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, std::int64_t> &&
             !std::is_same_v<T, std::uint64_t>)
std::string ToString(T value) {
    if constexpr (std::is_signed_v<T>) return ToString(static_cast<std::int64_t>(value));
    else return ToString(static_cast<std::uint64_t>(value));
}

/// `value.ToString(format)` for a double.
std::string Format(double value, std::string_view format);
/// `value.ToString(format)` for a float (digits of the float, not of its widened double).
std::string Format(float value, std::string_view format);
/// `value.ToString(format)` for a signed integer; "X" shows negative values in 64-bit two's complement.
std::string Format(std::int64_t value, std::string_view format);
/// `value.ToString(format)` for an unsigned integer.
std::string Format(std::uint64_t value, std::string_view format);

/// Whether `format` is the hexadecimal specifier ("X", "x", "X8", ...).
bool IsHexFormat(std::string_view format);

/// Narrower integers go through the 64-bit forms; a negative one in hexadecimal shows the two's
/// complement of its own width ((-1).ToString("X") of an int is "FFFFFFFF", as in C#).
template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, std::int64_t> &&
             !std::is_same_v<T, std::uint64_t>)
std::string Format(T value, std::string_view format) {
    if constexpr (std::is_signed_v<T>) {
        if (value < 0 && IsHexFormat(format))
            return Format(static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<T>>(value)), format);
        return Format(static_cast<std::int64_t>(value), format);
    } else {
        return Format(static_cast<std::uint64_t>(value), format);
    }
}

/// C# `NumberStyles` flags that the parsers honour.
enum class NumberStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowTrailingSign = 8,
    AllowParentheses = 16,
    AllowDecimalPoint = 32,
    AllowThousands = 64,
    AllowExponent = 128,
    AllowCurrencySymbol = 256,
    AllowHexSpecifier = 512,
    Integer = 7,
    Number = 111,
    Float = 167,
    Any = 511,
};
constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) {
    return (static_cast<unsigned>(styles) & static_cast<unsigned>(flag)) != 0;
}

/// C# `double.TryParse(text, styles, invariant culture, out value)`; accepts "NaN", "Infinity",
/// "-Infinity" and the symbols "∞"/"-∞". With AllowThousands, "," is a group separator ("1,5" is 15).
bool TryParseDouble(std::string_view text, NumberStyles styles, double& value);
/// C# `float.TryParse` with the same rules, rounded once to float.
bool TryParseFloat(std::string_view text, NumberStyles styles, float& value);
/// C# `int.TryParse` (32-bit) with the given styles; out-of-range text fails.
bool TryParseInt32(std::string_view text, NumberStyles styles, std::int32_t& value);
/// C# `long.TryParse` (64-bit) with the given styles; out-of-range text fails.
bool TryParseInt64(std::string_view text, NumberStyles styles, std::int64_t& value);
/// C# `ulong.TryParse` with the given styles.
bool TryParseUInt64(std::string_view text, NumberStyles styles, std::uint64_t& value);

} // namespace Engine::Text
