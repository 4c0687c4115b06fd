/*
 * Turns a reflected enumeration into an ordered list of member names and a map from name to
 * position. The constructor fills both in one pass, so an index found by TryGetIndex can be used
 * on Names directly. Both methods fold case through Lower when the attribute is case-insensitive.
 */
#include "framework/core/inspector/EnumerationStringAttribute.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/lang/Exception.h"
#include "engine/lang/Type.h"

namespace Kestrune {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

EnumerationStringAttribute::EnumerationStringAttribute(const Engine::Type& type, bool caseInsensitive, std::string label)
    : LabelAttribute(std::move(label)), CaseInsensitive(caseInsensitive) {
    if (!type.IsEnum()) throw Engine::ArgumentException("Type provided must be an Enum.", "enumType");
    // The platform lists members by their value read as unsigned; equal values keep declaration order.
    std::vector<std::pair<std::string, std::int64_t>> members = type.EnumMembers();
    // Read as unsigned, negative values sort last: -1, 0, 2 become 0, 2, -1.
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        return static_cast<std::uint64_t>(a.second) < static_cast<std::uint64_t>(b.second);
    });
    for (const auto& [name, value] : members) {
        const std::string key = caseInsensitive ? Lower(name) : name;
        // Names.size() is read before the push below, so it is the position this name is about to
        // take.
        if (!IndexMap.emplace(key, static_cast<int>(Names.size())).second)
            throw Engine::ArgumentException("An item with the same key has already been added. Key: " + key);
        Names.push_back(name);
    }
}

bool EnumerationStringAttribute::TryGetIndex(const std::string& name, int& index) const {
    const auto found = IndexMap.find(CaseInsensitive ? Lower(name) : name);
    if (found == IndexMap.end()) {
        // 0 is also a valid position, so the return value alone tells a miss from the first name.
        index = 0;
        return false;
    }
    index = found->second;
    return true;
}

} // namespace Kestrune
