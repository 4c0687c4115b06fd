#pragma once
// A dotted version value (1, 1.4, 2.0.13) of any number of integer components, compared component
// by component with missing components counting as 0: 1.2 equals 1.2.0, 1.10 is above 1.9. The
// text keeps what was parsed (1.2.0 stays 1.2.0); only leading zeros and signs are normalised away.
//
// A default-constructed value has no components; it compares like 0 and writes as empty text, and
// the operations that need a last component (arithmetic, Rounded) throw NullReferenceException on it.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Value;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Kestrune {

/// A dotted integer version number (see the top of this header).
class VersionNumber {
public:
    /// A value with no components (C#'s default struct); every other constructor gives at least one.
    VersionNumber() = default;
    /// Parses dotted text: each part between points is a 32-bit integer with white space around it and
    /// a leading sign allowed. ArgumentException "Value: <text>: is not a valid version number"
    /// (parameter "stringValue") at the first part that does not parse, so "" and "1..2" fail.
    explicit VersionNumber(std::string_view stringValue);
    /// One component.
    explicit VersionNumber(std::int32_t value);
    /// `other`'s components followed by `revision`.
    VersionNumber(const VersionNumber& other, std::int32_t revision);
    VersionNumber(const VersionNumber& other) = default;
    VersionNumber(VersionNumber&& other) noexcept = default;
    VersionNumber& operator=(const VersionNumber& other) = default;
    VersionNumber& operator=(VersionNumber&& other) noexcept = default;

    /// True with the parsed value, or false with the version "0" when the text is not a version number.
    static bool TryParse(std::string_view stringValue, VersionNumber& versionNumber);

    /// The version "0" (one component 0).
    static VersionNumber Zero();
    /// The number of components.
    int Length() const { return static_cast<int>(ValueList.size()); }

    /// The components joined with "." as they are (1.2.0 stays 1.2.0).
    std::string ToString() const;
    /// As ToString, with zeros appended up to `length` components; a longer version is written whole.
    std::string ToString(int length) const;

    /// Compares component by component after padding the shorter with zeros: -1, 0 or 1.
    int CompareTo(const VersionNumber& other) const;
    /// C# `CompareTo(object)`: InvalidCastException ("Specified cast is not valid.") unless `other`
    /// boxes a version number.
    int CompareTo(const Engine::Value& other) const;
    /// Whether CompareTo gives 0.
    bool Equals(const VersionNumber& other) const { return CompareTo(other) == 0; }
    /// C# `Equals(object)`: false for null and for anything that is not a version number.
    bool Equals(const Engine::Value& other) const;
    /// Equal by CompareTo gives equal hash codes (trailing zero components do not count).
    std::int32_t GetHashCode() const;

    friend bool operator==(const VersionNumber& lhs, const VersionNumber& rhs) { return lhs.CompareTo(rhs) == 0; }
    friend std::strong_ordering operator<=>(const VersionNumber& lhs, const VersionNumber& rhs) {
        return lhs.CompareTo(rhs) <=> 0;
    }

    /// The last component plus `n` (wrapping like C#'s unchecked int); nothing carries: 1.2.9 + 1 is 1.2.10.
    friend VersionNumber operator+(const VersionNumber& version, std::int32_t n) { return version.AddToLast(n, false); }
    /// The last component minus `n`.
    friend VersionNumber operator-(const VersionNumber& version, std::int32_t n) { return version.AddToLast(n, true); }
    /// The variable becomes its last component plus 1.
    VersionNumber& operator++() { return *this = *this + 1; }
    VersionNumber operator++(int) {
        VersionNumber before = *this;
        ++*this;
        return before;
    }
    /// The variable becomes its last component minus 1.
    VersionNumber& operator--() { return *this = *this - 1; }
    VersionNumber operator--(int) {
        VersionNumber before = *this;
        --*this;
        return before;
    }

    /// One component: unchanged; otherwise the last component dropped and the new last one plus 1 (1.2.3 gives 1.3).
    VersionNumber Rounded() const;
    /// Whether `outerVersion` has fewer components and each equals this version's at the same place
    /// (1.2.5 is a sub-version of 1.2 and of 1, not of 1.2.5 or 1.3).
    bool IsSubVersion(const VersionNumber& outerVersion) const;
    /// For a sub-version of `fromOuterVersion`: `toOuterVersion` followed by this version's components
    /// past `fromOuterVersion` (1.2.5 from 1.2 to 3 gives 3.5); otherwise this version unchanged.
    VersionNumber ReplaceOuter(const VersionNumber& fromOuterVersion, const VersionNumber& toOuterVersion) const;

private:
    template <typename>
    friend class Engine::TypeBuilder;

    /// Adopts the components.
    explicit VersionNumber(std::vector<std::int32_t> valueList) : ValueList(std::move(valueList)) {}

    VersionNumber AddToLast(std::int32_t n, bool subtract) const;
    static bool TryParseComponents(std::string_view stringValue, std::vector<std::int32_t>& components);
    static void Reflect(Engine::TypeBuilder<VersionNumber>& builder);

    /// The components, most significant first.
    std::vector<std::int32_t> ValueList;
};

} // namespace Kestrune

/// Hashes like Equals compares (1.2 and 1.2.0 alike).
template <>
struct std::hash<Kestrune::VersionNumber> {
    std::size_t operator()(const Kestrune::VersionNumber& version) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(version.GetHashCode()));
    }
};
