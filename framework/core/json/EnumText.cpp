/*
 * Converts enumeration values to text and back, using the member list of the reflected type.
 * EnumName looks for one member with the exact value and then, for flag enumerations, splits the
 * value into members; ParseEnumName reverses this, sending names to MatchName and numbers to the
 * integer parser. Letter case is handled for A to Z alone, so other bytes, such as those of UTF-8
 * text, pass unchanged.
 */
#include "framework/core/json/EnumText.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/lang/Text.h"
#include "engine/lang/Type.h"

namespace Kestrune::Json::Detail {

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), ToLower);
    return text;
}

// Returns a view into the caller's text, not a copy. The casts matter because std::isspace is
// undefined for negative char values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ToLower(x) == ToLower(y); });
}

// Two full passes, so an exact match wins over an earlier member that differs only in case: with
// "red" listed before "Red", the text "Red" gives the second one's value.
std::optional<std::int64_t> MatchName(const Engine::Type& enumType, std::string_view name) {
    for (const auto& [memberName, value] : enumType.EnumMembers())
        if (memberName == name) return value;
    for (const auto& [memberName, value] : enumType.EnumMembers())
        if (EqualsIgnoringCase(memberName, name)) return value;
    return std::nullopt;
}

} // namespace

std::string ToCamelCase(std::string_view name) {
    std::string chars(name);
    if (chars.empty() || !IsUpper(chars[0])) return chars;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        // Only index 1 needs this test, as in "Red" -> "red"; later on, the look-ahead below stops
        // before a non-capital is reached.
        if (i == 1 && !IsUpper(chars[i])) break;
        const bool hasNext = i + 1 < chars.size();
        // The last capital before a small letter starts the next word and is kept: "IPAddress" ->
        // "ipAddress". Before a space it ends its own word and is lowered: "AB cd" -> "ab cd".
        // With no next character the run goes to the end: "ID" -> "id".
        if (i > 0 && hasNext && !IsUpper(chars[i + 1])) {
            if (chars[i + 1] == ' ') chars[i] = ToLower(chars[i]);
            break;
        }
        chars[i] = ToLower(chars[i]);
    }
    return chars;
}

std::optional<std::string> EnumName(const Engine::Type& enumType, std::int64_t value, bool camelCase, bool lowerCase) {
    const auto shape = [&](const std::string& name) {
        std::string text = camelCase ? ToCamelCase(name) : name;
        return lowerCase ? Lowered(std::move(text)) : text;
    };
    if (const std::string* name = enumType.EnumName(value)) return shape(*name);
    // Zero has no bits to split, so it has a text only when a member is itself zero.
    if (!enumType.IsFlagsEnum() || value == 0) return std::nullopt;
    // A flag set: the members whose bits it holds, largest first taken, written in ascending order.
    std::vector<std::pair<std::int64_t, std::string>> members;
    for (const auto& [name, memberValue] : enumType.EnumMembers())
        if (memberValue != 0) members.emplace_back(memberValue, name);
    // Compared as unsigned, so a member that uses the sign bit counts as the largest. Among equal
    // values the stable sort keeps the listed order, and the first takes the bits.
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        return static_cast<std::uint64_t>(a.first) > static_cast<std::uint64_t>(b.first);
    });
    std::uint64_t rest = static_cast<std::uint64_t>(value);
    std::vector<const std::string*> picked;
    for (const auto& [memberValue, name] : members) {
        const auto bits = static_cast<std::uint64_t>(memberValue);
        // With A=1, B=2, AB=3 and C=4, the value 7 takes C (rest 3), then AB (rest 0), leaving
        // nothing for B or A; reversed, the text is "AB, C".
        if ((rest & bits) == bits) {
            rest &= ~bits;
            picked.push_back(&name);
        }
    }
    // Bits that no member covers make the whole value nameless rather than giving a partial list.
    if (rest != 0) return std::nullopt;
    std::string text;
    for (auto it = picked.rbegin(); it != picked.rend(); ++it) {
        if (!text.empty()) text += ", ";
        text += shape(**it);
    }
    return text;
}

std::optional<std::int64_t> ParseEnumName(const Engine::Type& enumType, std::string_view text, bool allowIntegers) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    const char first = text.front();
    // A leading digit or sign settles the text as a number; it is not tried as a name even when
    // integers are refused.
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        if (!allowIntegers) return std::nullopt;
        std::int64_t value = 0;
        if (Engine::Text::TryParseInt64(text, Engine::Text::NumberStyles::Integer, value)) return value;
        return std::nullopt;
    }
    if (text.find(',') == std::string_view::npos) return MatchName(enumType, text);
    std::int64_t combined = 0;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view part = Trim(text.substr(0, comma));
        // Each part must be a name, and one unknown part fails the whole text. With Red=1 and
        // Blue=4, "Red, Blue" gives 5, while "Red, 4" gives none.
        const auto value = MatchName(enumType, part);
        if (!value) return std::nullopt;
        combined |= *value;
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return combined;
}

} // namespace Kestrune::Json::Detail
