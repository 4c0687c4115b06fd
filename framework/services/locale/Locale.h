#pragma once
// The device's country and language for the whole system, the language-and-region code and culture
// used for formatting, and the privacy-region tests (European data-protection rules, the Californian
// do-not-sell rule). The device's locale is asked of the platform once per process and kept; so is
// the culture. The only stored value is the optional language override in the preference store.
//
// Nothing here throws because of the platform: a country it cannot give reads "US", a language it
// cannot give "en", a culture it does not know "en-US". Region codes are upper-cased, language codes
// lower-cased (ASCII).

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/DeviceLocale.h"

namespace Engine {
template <typename>
class TypeBuilder;
} // namespace Engine

namespace Kestrune {

class CultureInfo;

/// Device region, language, culture and privacy regions (see the top of this header).
class Locale {
public:
    static void Reflect(Engine::TypeBuilder<Locale>& builder);

    Locale() = delete;

    /// The class's logging category.
    static inline const std::string LogCategory = "Kestrune.Locale";
    /// The preference key of the language override.
    static inline const std::string LanguageKey = "Locale_Language";
    /// The region when the platform cannot give one.
    static inline const std::string DefaultRegion = "US";
    /// The language when the platform cannot give one.
    static inline const std::string DefaultLanguage = "en";
    /// DefaultLanguage + "-" + DefaultRegion, written out so no initialisation order is involved.
    static inline const std::string DefaultLanguageCode = "en-US";

    /// The device's default locale: asked of the platform on first use and kept for the process
    /// (a failed query is not kept; it throws what the platform threw).
    static Engine::DeviceLocale AndroidLocale();
    /// The device's country code upper-cased; "US" when it cannot be had; an empty country stays empty.
    static std::string Region();
    /// The device's language code lower-cased; "en" when it cannot be had; an empty language stays empty.
    static std::string DeviceLanguage();
    /// The override stored under LanguageKey, else DeviceLanguage().
    static std::string Language();
    /// Stores `value` as the language override (written to disk with the store's next save).
    static void SetLanguage(std::string_view value);
    /// Language() + "_" + Region() ("fr_FR").
    static std::string Identifier();
    /// Language() + "-" + Region() ("fr-FR").
    static std::string LanguageCode();

    /// IsEuRegion(Region()).
    static bool EuRegion();
    /// IsGdprRegion(Region()).
    static bool GdprRegion();
    /// IsCcpaRegion(Region()).
    static bool CcpaRegion();

    /// The culture of LanguageCode() as first read, or of "en-US" when that is not a culture; built on
    /// first use and kept for the process, so a later language change does not alter it.
    static std::shared_ptr<const Kestrune::CultureInfo> CultureInfo();

    /// A member state of the European Union (any case; "GR" for Greece, no "GB").
    static bool IsEuRegion(std::string_view region);
    /// The EU, or "IS", "LI", "NO".
    static bool IsEeaRegion(std::string_view region);
    /// "GB" (the UK's Data Protection Act 2018).
    static bool IsDpa18Region(std::string_view region);
    /// Where the GDPR or its UK twin applies: IsDpa18Region or IsEeaRegion.
    static bool IsGdprRegion(std::string_view region);
    /// "US".
    static bool IsCcpaRegion(std::string_view region);

    /// Test-only: forgets the kept device locale and culture, so the next read asks again.
    static void ResetForTesting();
};

} // namespace Kestrune
