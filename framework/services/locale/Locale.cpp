/*
 * Answers region, language and culture questions from one cached device locale plus a language
 * override in the preference store. Region and DeviceLanguage read the cached locale and replace
 * failures with defaults; Language puts the override on top, and LanguageCode joins the two for
 * the culture. The privacy tests reduce to membership of small country lists. Locale and culture
 * sit in one process-wide cache, filled on first use, with a lock for each.
 */
#include "framework/services/locale/Locale.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

#include "engine/prefs/PreferenceStore.h"
#include "framework/services/locale/CultureInfo.h"

namespace Kestrune {

namespace {

// Not in alphabetical order, so InSet searches from front to back; a binary search would miss
// entries.
constexpr std::array<std::string_view, 27> kEuRegions = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
    "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE",
};
// Members of the European Economic Area outside the EU; IsEeaRegion adds the EU list itself.
constexpr std::array<std::string_view, 3> kEeaOnlyRegions = {"IS", "LI", "NO"};

// Two locks: the culture is built from LanguageCode, which takes the locale's lock.
struct Cache {
    // CultureInfo takes cultureMutex first and localeMutex inside it. Code holding localeMutex
    // must not ask for cultureMutex, or two threads could block each other.
    std::mutex localeMutex;
    std::optional<Engine::DeviceLocale> androidLocaleObject;
    std::mutex cultureMutex;
    std::shared_ptr<const CultureInfo> cultureInfo;
};

// A function-local static is built on first call, and C++ makes that construction thread-safe.
Cache& Cached() {
    static Cache cache;
    return cache;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

template <std::size_t N>
bool InSet(const std::array<std::string_view, N>& set, std::string_view region) {
    const std::string upper = Upper(std::string(region));
    return std::find(set.begin(), set.end(), upper) != set.end();
}

} // namespace

Engine::DeviceLocale Locale::AndroidLocale() {
    Cache& cache = Cached();
    std::lock_guard lock(cache.localeMutex);
    if (!cache.androidLocaleObject) cache.androidLocaleObject = Engine::DeviceLocale::GetDefault();
    return *cache.androidLocaleObject;
}

std::string Locale::Region() {
    try {
        const Engine::DeviceLocale locale = AndroidLocale();
        // A missing country and a failed query both give the default, but a country that is
        // present and empty is returned empty.
        return locale.GetCountry() ? Upper(*locale.GetCountry()) : DefaultRegion;
    } catch (...) {
        return DefaultRegion;
    }
}

std::string Locale::DeviceLanguage() {
    try {
        const Engine::DeviceLocale locale = AndroidLocale();
        return locale.GetLanguage() ? Lower(*locale.GetLanguage()) : DefaultLanguage;
    } catch (...) {
        return DefaultLanguage;
    }
}

// DeviceLanguage() is an argument, so the device locale is consulted even when an override is
// stored.
std::string Locale::Language() {
    // A key holding something other than a string reads as absent, as the store's GetString has it.
    return Engine::PreferenceStore::Instance().GetString(LanguageKey, DeviceLanguage());
}

// Stored as given, without the lower-casing that DeviceLanguage applies.
void Locale::SetLanguage(std::string_view value) { Engine::PreferenceStore::Instance().SetString(LanguageKey, value); }

std::string Locale::Identifier() { return Language() + "_" + Region(); }

std::string Locale::LanguageCode() { return Language() + "-" + Region(); }

bool Locale::EuRegion() { return IsEuRegion(Region()); }

bool Locale::GdprRegion() { return IsGdprRegion(Region()); }

bool Locale::CcpaRegion() { return IsCcpaRegion(Region()); }

std::shared_ptr<const CultureInfo> Locale::CultureInfo() {
    Cache& cache = Cached();
    std::lock_guard lock(cache.cultureMutex);
    if (!cache.cultureInfo) {
        try {
            // The qualified name is needed because inside Locale, CultureInfo means this function.
            // With language "fr" and region "FR" the name is "fr-FR"; an empty region gives "fr-",
            // which the constructor rejects, so the fallback is used.
            cache.cultureInfo = std::make_shared<const Kestrune::CultureInfo>(LanguageCode());
        } catch (...) {
            cache.cultureInfo = std::make_shared<const Kestrune::CultureInfo>(DefaultLanguageCode);
        }
    }
    return cache.cultureInfo;
}

bool Locale::IsEuRegion(std::string_view region) { return InSet(kEuRegions, region); }

bool Locale::IsEeaRegion(std::string_view region) { return InSet(kEeaOnlyRegions, region) || IsEuRegion(region); }

bool Locale::IsDpa18Region(std::string_view region) { return Upper(std::string(region)) == "GB"; }

// "no" is upper-cased to "NO" and passes through the EEA list; "CH" is in none of the lists and
// gives false.
bool Locale::IsGdprRegion(std::string_view region) { return IsDpa18Region(region) || IsEeaRegion(region); }

// Looks at the country alone, so the whole of the US counts.
bool Locale::IsCcpaRegion(std::string_view region) { return Upper(std::string(region)) == "US"; }

void Locale::ResetForTesting() {
    Cache& cache = Cached();
    {
        // The inner scope releases this lock before the culture's is taken, so the two are never
        // held together here.
        std::lock_guard lock(cache.localeMutex);
        cache.androidLocaleObject.reset();
    }
    std::lock_guard lock(cache.cultureMutex);
    cache.cultureInfo.reset();
}

} // namespace Kestrune
