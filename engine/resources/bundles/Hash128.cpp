/*
 * Converts 128-bit values to and from hexadecimal text, two digits per byte. TryParse does the
 * decoding and Parse only turns its empty result into an exception, so both accept exactly the
 * same text.
 */
#include "engine/resources/bundles/Hash128.h"

#include <algorithm>

#include "engine/lang/Exception.h"

namespace Engine {

namespace {

// Gives -1 for a character that is no hexadecimal digit; TryParse tests for it before it combines
// the two halves.
int Nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<Hash128> Hash128::TryParse(std::string_view hex) {
    if (hex.size() != 32) return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = Nibble(hex[2 * i]);
        const int low = Nibble(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The first digit is the high half: "a3" gives 10 and 3, so the byte is (10 << 4) | 3 =
        // 163.
        bytes[i] = static_cast<std::uint8_t>((high << 4) | low);
    }
    return Hash128(bytes);
}

Hash128 Hash128::Parse(std::string_view hex) {
    if (std::optional<Hash128> parsed = TryParse(hex)) return *parsed;
    throw FormatException("'" + std::string(hex) + "' is not a 128-bit hash: expected 32 hexadecimal digits.");
}

std::string Hash128::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(32, '0');
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        text[2 * i] = kDigits[bytes_[i] >> 4];
        text[2 * i + 1] = kDigits[bytes_[i] & 0x0f];
    }
    return text;
}

bool Hash128::isValid() const {
    return std::any_of(bytes_.begin(), bytes_.end(), [](std::uint8_t b) { return b != 0; });
}

} // namespace Engine
