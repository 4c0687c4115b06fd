#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Kestrune {

/// A text that holds bytes in base 64 (the standard alphabet, with padding, no line breaks).
struct Base64String {
    /// The base-64 text.
    std::string text;

    /// The encoding of the bytes.
    static Base64String FromBytes(const std::vector<std::uint8_t>& bytes);
    /// Holds `text` unchanged (it is checked only when decoded).
    static Base64String FromString(std::string text);

    /// The bytes decoded from `text`; FormatException when it is not base 64. White space is
    /// skipped, as the platform's decoder does.
    std::vector<std::uint8_t> ToBytes() const;
    /// The text.
    std::string ToString() const { return text; }

    friend bool operator==(const Base64String& lhs, const Base64String& rhs) = default;

private:
    template <typename>
    friend class Engine::TypeBuilder;
    static void Reflect(Engine::TypeBuilder<Base64String>& builder);
};

} // namespace Kestrune
