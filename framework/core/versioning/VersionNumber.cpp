/*
 * Holds a version as a list of 32-bit components and parses, prints, compares and derives versions
 * from it. Comparison, equality and hashing treat missing trailing components as 0, while
 * IsSubVersion and ReplaceOuter work on the components actually stored. Operations that derive a
 * version copy the list and return a new object. An empty list, as a default value has, compares
 * equal to 0 but cannot be incremented or rounded.
 */
#include "framework/core/versioning/VersionNumber.h"

#include <algorithm>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/lang/Value.h"

namespace Kestrune {

namespace {

[[noreturn]] void ThrowNoComponents() {
    // C# reaches a null array here: a default value has no components to change.
    throw Engine::NullReferenceException();
}

// Unsigned arithmetic wraps where signed overflow would be undefined: 2147483647 plus 1 gives
// -2147483648.
std::int32_t Wrapped(std::int32_t a, std::int32_t b, bool subtract) {
    const auto ua = static_cast<std::uint32_t>(a);
    const auto ub = static_cast<std::uint32_t>(b);
    return static_cast<std::int32_t>(subtract ? ua - ub : ua + ub);
}

} // namespace

VersionNumber::VersionNumber(std::string_view stringValue) {
    if (!TryParseComponents(stringValue, ValueList))
        throw Engine::ArgumentException("Value: " + std::string(stringValue) + ": is not a valid version number",
                                        "stringValue");
}

// The braces make a list with one component; parentheses would make a list of `value` zeros.
VersionNumber::VersionNumber(std::int32_t value) : ValueList{value} {}

// Appends one level: 1.2 with revision 5 becomes 1.2.5.
VersionNumber::VersionNumber(const VersionNumber& other, std::int32_t revision) : ValueList(other.ValueList) {
    ValueList.push_back(revision);
}

// On failure the list still holds the parts read before the bad one, so callers must not use it
// then.
bool VersionNumber::TryParseComponents(std::string_view stringValue, std::vector<std::int32_t>& components) {
    components.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t point = stringValue.find('.', start);
        // A trailing point leaves `start` at the end of the text, which substr accepts and returns
        // as an empty part.
        const std::string_view part =
            stringValue.substr(start, point == std::string_view::npos ? std::string_view::npos : point - start);
        std::int32_t component = 0;
        if (!Engine::Text::TryParseInt32(part, Engine::Text::NumberStyles::Integer, component)) return false;
        components.push_back(component);
        if (point == std::string_view::npos) return true;
        start = point + 1;
    }
}

bool VersionNumber::TryParse(std::string_view stringValue, VersionNumber& versionNumber) {
    std::vector<std::int32_t> components;
    if (!TryParseComponents(stringValue, components)) {
        // The output is replaced on failure too, so an earlier value does not survive.
        versionNumber = Zero();
        return false;
    }
    versionNumber = VersionNumber(std::move(components));
    return true;
}

VersionNumber VersionNumber::Zero() { return VersionNumber(0); }

std::string VersionNumber::ToString() const { return ToString(0); }

std::string VersionNumber::ToString(int length) const {
    std::string text;
    const int count = std::max(length, Length());
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += '.';
        text += Engine::Text::ToString(i < Length() ? ValueList[static_cast<std::size_t>(i)] : 0);
    }
    return text;
}

int VersionNumber::CompareTo(const VersionNumber& other) const {
    const std::size_t count = std::max(ValueList.size(), other.ValueList.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t mine = i < ValueList.size() ? ValueList[i] : 0;
        const std::int32_t theirs = i < other.ValueList.size() ? other.ValueList[i] : 0;
        if (mine != theirs) return mine < theirs ? -1 : 1;
    }
    return 0;
}

int VersionNumber::CompareTo(const Engine::Value& other) const { return CompareTo(other.As<VersionNumber>()); }

bool VersionNumber::Equals(const Engine::Value& other) const {
    // The type test comes first, so a value of another type is unequal and never reaches As.
    return other.Is<VersionNumber>() && CompareTo(other.As<VersionNumber>()) == 0;
}

std::int32_t VersionNumber::GetHashCode() const {
    // Trailing zeros are what padding adds, so they must not change the hash.
    std::size_t significant = ValueList.size();
    while (significant > 0 && ValueList[significant - 1] == 0) --significant;
    // Equal versions must hash alike: 1.2 and 1.2.0 both give (17 * 31 + 1) * 31 + 2 = 16370.
    // Unsigned arithmetic lets long versions wrap.
    std::uint32_t hash = 17;
    for (std::size_t i = 0; i < significant; ++i) hash = hash * 31u + static_cast<std::uint32_t>(ValueList[i]);
    return static_cast<std::int32_t>(hash);
}

// Changes only the last component, with no carry: 1.2.9 plus 1 is 1.2.10.
VersionNumber VersionNumber::AddToLast(std::int32_t n, bool subtract) const {
    if (ValueList.empty()) ThrowNoComponents();
    std::vector<std::int32_t> components = ValueList;
    components.back() = Wrapped(components.back(), n, subtract);
    return VersionNumber(std::move(components));
}

VersionNumber VersionNumber::Rounded() const {
    if (ValueList.empty()) ThrowNoComponents();
    // Dropping the only component would leave nothing for back() to change, so a single one is
    // returned as it is.
    if (ValueList.size() == 1) return *this;
    // Drops the last component and raises the one before it: 1.2.3 becomes 1.3, and so does 1.2.0.
    std::vector<std::int32_t> components(ValueList.begin(), ValueList.end() - 1);
    components.back() = Wrapped(components.back(), 1, false);
    return VersionNumber(std::move(components));
}

bool VersionNumber::IsSubVersion(const VersionNumber& outerVersion) const {
    // The outer version must be strictly shorter, so no version is a sub-version of itself; this
    // also keeps std::equal within this list.
    if (outerVersion.ValueList.size() >= ValueList.size()) return false;
    return std::equal(outerVersion.ValueList.begin(), outerVersion.ValueList.end(), ValueList.begin());
}

// Swaps the matching prefix and keeps the rest: 1.2.3 from 1.2 to 4.0.1 gives 4.0.1.3. The check
// guarantees that at least one component follows the prefix.
VersionNumber VersionNumber::ReplaceOuter(const VersionNumber& fromOuterVersion, const VersionNumber& toOuterVersion) const {
    if (!IsSubVersion(fromOuterVersion)) return *this;
    std::vector<std::int32_t> components = toOuterVersion.ValueList;
    components.insert(components.end(), ValueList.begin() + static_cast<std::ptrdiff_t>(fromOuterVersion.ValueList.size()),
                      ValueList.end());
    return VersionNumber(std::move(components));
}

void VersionNumber::Reflect(Engine::TypeBuilder<VersionNumber>& builder) {
    builder.Field("ValueList", &VersionNumber::ValueList).Private();
}

} // namespace Kestrune
