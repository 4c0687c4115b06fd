/*
 * Encodes bytes as base-64 text and decodes them again, three bytes to four symbols at a time.
 * Encoding indexes the alphabet with 6-bit values, and decoding looks symbols up in a reverse
 * table built from that same alphabet. FromString does no checking, so malformed text surfaces as
 * a FormatException from ToBytes.
 */
#include "framework/core/utilities/Base64String.h"

#include <array>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"

namespace Kestrune {

namespace {

// A symbol's position is the 6-bit value it stands for, so the order must not change.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
// Both markers are negative to stay apart from the symbol values 0 to 63.
constexpr int kInvalid = -1;
constexpr int kPad = -2;

// Starts with every character invalid, then fills in the 64 symbols and the padding; being
// constexpr, it can build kDecode at compile time.
constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    for (int& entry : table) entry = kInvalid;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    table[static_cast<unsigned char>(kPadding)] = kPad;
    return table;
}

constexpr std::array<int, 256> kDecode = MakeDecodeTable();

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

[[noreturn]] void ThrowNotBase64() {
    throw Engine::FormatException(
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding characters, or an "
        "illegal character among the padding characters.");
}

} // namespace

Base64String Base64String::FromBytes(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    // Adding 2 rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Bytes 77, 97, 110 join into 0x4D616E, which splits into 19, 22, 5, 46 and so gives TWFu.
        const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += kAlphabet[(n >> 18) & 63];
        text += kAlphabet[(n >> 12) & 63];
        text += kAlphabet[(n >> 6) & 63];
        text += kAlphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte left over becomes two symbols and two paddings, two bytes become three symbols and
    // one padding; the missing low bits are zero.
    if (rest > 0) {
        std::uint32_t n = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) n |= std::uint32_t{bytes[i + 1]} << 8;
        text += kAlphabet[(n >> 18) & 63];
        text += kAlphabet[(n >> 12) & 63];
        text += rest == 2 ? kAlphabet[(n >> 6) & 63] : kPadding;
        text += kPadding;
    }
    return Base64String{std::move(text)};
}

Base64String Base64String::FromString(std::string text) { return Base64String{std::move(text)}; }

std::vector<std::uint8_t> Base64String::ToBytes() const {
    // White space goes first, so that line breaks neither count towards the length nor shift the
    // groups of four.
    std::string symbols;
    symbols.reserve(text.size());
    for (const char c : text)
        if (!IsWhiteSpace(c)) symbols += c;
    if (symbols.size() % 4 != 0) ThrowNotBase64();

    std::vector<std::uint8_t> bytes;
    bytes.reserve(symbols.size() / 4 * 3);
    for (std::size_t at = 0; at < symbols.size(); at += 4) {
        const bool last = at + 4 == symbols.size();
        int values[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            // The cast keeps the index within 0 to 255 where char is signed.
            values[k] = kDecode[static_cast<unsigned char>(symbols[at + static_cast<std::size_t>(k)])];
            if (values[k] == kInvalid) ThrowNotBase64();
            if (values[k] == kPad) {
                // Padding only closes the last group, in its last one or two places.
                if (!last || k < 2) ThrowNotBase64();
                ++padding;
                // Zero adds no bits when the four values are joined below.
                values[k] = 0;
            } else if (padding > 0) {
                // A symbol after padding, as in AB=C, is refused.
                ThrowNotBase64();
            }
        }
        const auto n = (static_cast<std::uint32_t>(values[0]) << 18) | (static_cast<std::uint32_t>(values[1]) << 12) |
                       (static_cast<std::uint32_t>(values[2]) << 6) | static_cast<std::uint32_t>(values[3]);
        // Each padding drops one byte: TQ== joins to 0x4D0000 and yields only 77.
        bytes.push_back(static_cast<std::uint8_t>((n >> 16) & 0xFFu));
        if (padding < 2) bytes.push_back(static_cast<std::uint8_t>((n >> 8) & 0xFFu));
        if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(n & 0xFFu));
    }
    return bytes;
}

void Base64String::Reflect(Engine::TypeBuilder<Base64String>& builder) { builder.Field("text", &Base64String::text); }

} // namespace Kestrune
