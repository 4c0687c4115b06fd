#pragma once
// C# composite formatting (`string.Format`): "{0}", "{1,5}", "{0,-8:F2}", with "{{" and "}}" for
// literal braces. Numbers with a format part go through Engine::Text, so they read as C# writes them.

#include <span>
#include <string>
#include <string_view>

#include "engine/lang/Value.h"

namespace Engine::Text {

/// `string.Format(format, args)` in the invariant culture. A malformed format throws
/// FormatException("Input string was not in a correct format."); an index past the arguments throws
/// FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.").
std::string FormatComposite(std::string_view format, std::span<const Value> args);

/// One argument as a format item shows it: `value.ToString(formatPart)` for numbers and enumerations,
/// the plain text for everything else (whose format part is ignored), empty text for null.
std::string FormatItem(const Value& value, std::string_view formatPart);

} // namespace Engine::Text
