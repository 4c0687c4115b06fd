#pragma once
// The pieces that C#'s custom date and time-span formats share: zero-padded numbers, runs of one
// specifier letter, quoted and escaped literals (whole UTF-8 characters), and "f"/"F" fractions of
// a second. Failures are FormatException with C#'s texts.

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Detail {

/// C#'s text for a malformed format string.
inline constexpr const char* BadFormat = "Input string was not in a correct format.";

/// Appends a non-negative number with at least `minDigits` digits, zeros in front.
template <std::integral T>
void AppendNumber(std::string& text, T value, int minDigits) {
    std::array<char, 24> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    const auto length = static_cast<int>(result.ptr - buffer.data());
    if (length < minDigits) text.append(static_cast<std::size_t>(minDigits - length), '0');
    text.append(buffer.data(), result.ptr);
}

/// How often the character at `pos` repeats from there (at least 1).
std::size_t RepeatCount(std::string_view format, std::size_t pos);

/// The length of the UTF-8 character at `pos`, cut at the end of the text (1 for a malformed lead).
std::size_t CharacterLength(std::string_view format, std::size_t pos);

/// Appends the literal at `pos`: a quoted text (backslash escapes inside) or one character after a
/// backslash, UTF-8 characters whole; returns the length of format text used.
std::size_t AppendLiteral(std::string& text, std::string_view format, std::size_t pos);

/// The specifier after the "%" at `pos` ("%d" is "d" standing alone); the length used is 2.
std::string_view LoneSpecifier(std::string_view format, std::size_t pos);

/// Appends the first `length` digits (at most 7) of the seven-digit `fraction` of a second; with
/// `trimZeros` ("F") trailing zeros go. Returns whether any digit was written.
bool AppendFraction(std::string& text, std::uint64_t fraction, std::size_t length, bool trimZeros);

} // namespace Engine::Detail
