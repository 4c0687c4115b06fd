#pragma once
// A formatting culture, named by a language code and an optional region code ("en-US", "fr").
// The cultures known here are every pairing of an ISO 639-1 language with an ISO 3166-1 country;
// any other name is not a culture. Number and date texts themselves are the invariant ones of
// Engine::Text; the culture is what says which conventions a caller should use.

#include <string>
#include <string_view>

namespace Kestrune {

/// A named formatting culture (see the top of this header).
class CultureInfo {
public:
    /// The culture of `name`, read without regard to case ("fr-ca" is "fr-CA"); ArgumentException
    /// "Culture is not supported." (parameter "name") for a name that is not a known culture.
    explicit CultureInfo(std::string_view name);

    /// The culture's name: lower-case language, then "-" and the upper-case region when it has one.
    const std::string& Name() const { return name_; }

    friend bool operator==(const CultureInfo&, const CultureInfo&) = default;

private:
    std::string name_;
};

} // namespace Kestrune
