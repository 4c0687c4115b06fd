#pragma once
// What the vectors and the quaternion do alike with their float components: C#'s hash of them and
// their text "(x, y, ...)".

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine::Detail {

/// The hash of two to four components: x ^ (y << 2) ^ (z >> 2) ^ (w >> 1), shifting right with the sign.
std::int32_t ComponentHashCode(std::initializer_list<float> components);

/// "(x, y, ...)", each component written in `format`.
std::string ComponentText(std::initializer_list<float> components, std::string_view format);

} // namespace Engine::Detail
