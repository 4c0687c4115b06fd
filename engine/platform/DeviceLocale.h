#pragma once
// The device's default locale, as the operating system names it: a language and a country, each
// as the system writes it (case not normalised) or missing. On this machine the system's answer is
// the POSIX locale of the environment: the first non-empty of LC_ALL, LC_MESSAGES and LANG, in the
// form language[_territory][.codeset][@modifier] ("fr_CA.UTF-8" is French in Canada, "fr" French
// with an empty country). "C", "POSIX", no setting at all and a name of any other shape mean the
// system cannot name a locale, and GetDefault() fails.
//
// Tests replace the answer (SetDefault), make it fail (SetFailing) or go back to the environment
// (UseEnvironment); the stand-in counts how often it was asked. Safe from any thread.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// The device's default locale (see the top of this header).
class DeviceLocale {
public:
    /// A locale of the given language and country texts; a missing text is "no text at all".
    DeviceLocale(std::optional<std::string> language, std::optional<std::string> country)
        : language_(std::move(language)), country_(std::move(country)) {}

    /// The language code as the system gives it ("fr"), empty when unset, missing when not given at all.
    const std::optional<std::string>& GetLanguage() const { return language_; }
    /// The country code as the system gives it ("CA"), empty when unset, missing when not given at all.
    const std::optional<std::string>& GetCountry() const { return country_; }

    /// Asks the system for its default locale; InvalidOperationException when it cannot name one.
    static DeviceLocale GetDefault();

    /// Reads a POSIX locale name; empty for "C", "POSIX" and anything not of the form above.
    static std::optional<DeviceLocale> Parse(std::string_view localeName);

    /// From now on GetDefault() answers `locale` (tests); the query count restarts.
    static void SetDefault(DeviceLocale locale);
    /// From now on GetDefault() fails (tests); the query count restarts.
    static void SetFailing();
    /// From now on GetDefault() reads the environment again (the default); the query count restarts.
    static void UseEnvironment();
    /// How many times GetDefault() was called since the last of the three calls above.
    static int QueryCount();

private:
    std::optional<std::string> language_;
    std::optional<std::string> country_;
};

} // namespace Engine
