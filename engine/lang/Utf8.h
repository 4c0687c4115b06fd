#pragma once
// UTF-8 for every text of the engine: decoding to code points with their byte offsets, encoding, counting. A bad
// sequence (a stray continuation byte, a truncated or overlong sequence, a surrogate, a value past
// U+10FFFF) becomes one U+FFFD and decoding goes on at the next byte that can start a sequence, so
// any byte string decodes, and every character count is of code points, never of bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Utf8 {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// One decoded code point and where its bytes start in the source.
struct DecodedCodePoint {
    char32_t codePoint = 0;
    std::int32_t byteIndex = 0;
};

/// Decodes the code point at `offset` and advances `offset` past it (past one bad sequence for U+FFFD).
char32_t DecodeNext(std::string_view text, std::size_t& offset);
/// Every code point of `text` (appended to `out`, which is cleared first).
void Decode(std::string_view text, std::vector<DecodedCodePoint>& out);
/// The code points of `text`.
std::u32string ToCodePoints(std::string_view text);
/// The number of code points of `text`.
std::int32_t CountCodePoints(std::string_view text);
/// Appends the UTF-8 form of a code point (U+FFFD for a surrogate or a value past U+10FFFF).
void Append(std::string& out, char32_t codePoint);
/// The UTF-8 form of code points.
std::string FromCodePoints(std::u32string_view codePoints);
/// Strict decoding, for input that must be refused when it is not well-formed: the code points of
/// `text` into `out` (cleared first), or false at the first bad sequence.
bool TryDecode(std::string_view text, std::u32string& out);
/// Whether `text` is well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
bool IsValid(std::string_view text);

} // namespace Engine::Utf8
