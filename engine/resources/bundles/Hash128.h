#pragma once
// A 128-bit value as sixteen bytes, written as 32 hexadecimal digits in byte order (the way digest
// tools print an MD5). The asset bundle manifest names each bundle's content hash this way, and the
// download cache files bundles under it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit hash value (see the top of this header).
class Hash128 {
public:
    /// The all-zero value.
    constexpr Hash128() = default;
    /// The value of these sixteen bytes.
    explicit constexpr Hash128(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    /// The value of 32 hexadecimal digits (either case); FormatException for any other text.
    static Hash128 Parse(std::string_view hex);
    /// Parse without the exception: empty for text that is not 32 hexadecimal digits.
    static std::optional<Hash128> TryParse(std::string_view hex);

    /// 32 lower-case hexadecimal digits, byte by byte.
    std::string ToString() const;
    /// Whether any bit is set (the zero value stands for "no hash").
    bool isValid() const;
    /// The sixteen bytes.
    const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }

    friend bool operator==(const Hash128&, const Hash128&) = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

} // namespace Engine
