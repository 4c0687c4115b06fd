#pragma once
// Enumeration members as text, shared by the enumeration-text converter, plain enumeration reads
// and dictionary keys.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Type;
}

namespace Kestrune::Json::Detail {

/// The C# library's camel case: a leading run of capitals is lowered ("URLValue" -> "urlValue").
std::string ToCamelCase(std::string_view name);
/// The member name of `value` (flag sets: the names of its members joined with ", "), camel-cased and
/// then lower-cased on request; none when no member names it.
std::optional<std::string> EnumName(const Engine::Type& enumType, std::int64_t value, bool camelCase = false,
                                    bool lowerCase = false);
/// The value of an enumeration text: a member name (exact, else ignoring case; flag sets may join
/// names with ','), or an integer text when `allowIntegers`; none when it names nothing.
std::optional<std::int64_t> ParseEnumName(const Engine::Type& enumType, std::string_view text, bool allowIntegers = true);

} // namespace Kestrune::Json::Detail
