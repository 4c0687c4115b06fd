/*
 * Checks how region, language, culture and privacy flags follow from the device's answer, the
 * machine's environment variables and a stored language override. Locale keeps what it learns in
 * static state, so a test first picks the source, then calls ResetForTesting, and only then reads.
 * The LocaleTest fixture gives each test its own preference folder and hands the device back to
 * the environment afterwards. The tests at the end need no fixture, because they pass region
 * codes, type names or culture names in directly.
 */
#include "framework/services/locale/Locale.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/lang/Registry.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/core/logging/DebugLogging.h"
#include "framework/services/locale/CultureInfo.h"
#include "support/ExpectThrow.h"
#include "support/TemporaryFolder.h"

namespace {

using Engine::DeviceLocale;
using Kestrune::Locale;

/// Clears LC_ALL, LC_MESSAGES and LANG for its lifetime and puts them back afterwards.
class ScopedLocaleEnvironment {
public:
    ScopedLocaleEnvironment() {
        for (Saved& saved : saved_) {
            // The text is copied into the string before unsetenv runs, because the pointer getenv
            // returns may not survive a change to the environment.
            const char* value = getenv(saved.name);
            if (value) saved.value = value;
            // All three have to go, not just LANG: by the POSIX rules LC_ALL and LC_MESSAGES
            // outrank LANG, so one left set would hide the value that Use puts there.
            unsetenv(saved.name);
        }
    }
    ~ScopedLocaleEnvironment() {
        for (const Saved& saved : saved_) {
            // The final 1 makes setenv overwrite. LANG needs it, since Use leaves its last value
            // in place.
            if (saved.value) setenv(saved.name, saved.value->c_str(), 1);
            else unsetenv(saved.name);
        }
    }
    // A copy would write the saved values back a second time when its own life ended, so copying
    // is ruled out.
    ScopedLocaleEnvironment(const ScopedLocaleEnvironment&) = delete;
    ScopedLocaleEnvironment& operator=(const ScopedLocaleEnvironment&) = delete;

    /// The machine's locale becomes `lang` (through LANG), from a fresh start of the process.
    static void Use(const char* lang) {
        // Nothing is saved here, so call this only while a ScopedLocaleEnvironment is alive; its
        // destructor is what puts LANG back.
        setenv("LANG", lang, 1);
        DeviceLocale::UseEnvironment();
        // The reset comes last, so that an answer cached for the previous name cannot serve the
        // next reads.
        Locale::ResetForTesting();
    }

private:
    struct Saved {
        const char* name;
        // Stays empty when the variable was not set. That differs from a variable set to an empty
        // text: the destructor unsets the first and restores the second.
        std::optional<std::string> value;
    };
    Saved saved_[3] = {{"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}};
};

/// A fresh preference store, a scripted device and an empty locale cache for each test.
class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is a singleton, so it is pointed at this test's folder before a test can write
        // an override through SetLanguage.
        Engine::PreferenceStore::Instance().Open(folder.Path());
        Locale::ResetForTesting();
    }
    void TearDown() override {
        // The override is removed as well as the cache, because ResetForTesting alone is not
        // relied on to clear what the store holds.
        Engine::PreferenceStore::Instance().DeleteKey(Locale::LanguageKey);
        DeviceLocale::UseEnvironment();
        Locale::ResetForTesting();
    }
    /// The device answers this locale, from a fresh start of the process.
    static void Device(std::optional<std::string> language, std::optional<std::string> country) {
        // An absent text and an empty one are different answers: nullopt takes the default, while
        // an empty text is kept as it is.
        DeviceLocale::SetDefault(DeviceLocale(std::move(language), std::move(country)));
        Locale::ResetForTesting();
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the path exists for
    // the whole body of a test.
    TestSupport::TemporaryFolder folder;
};

// Needs a state without a language override, since Language() is expected to equal
// DeviceLanguage(). The flags follow from the region US: under CCPA, outside the EU and outside
// GDPR.
void ExpectSafeDefaults() {
    EXPECT_EQ(Locale::Region(), "US");
    EXPECT_EQ(Locale::DeviceLanguage(), "en");
    EXPECT_EQ(Locale::Language(), "en");
    EXPECT_EQ(Locale::LanguageCode(), "en-US");
    EXPECT_EQ(Locale::Identifier(), "en_US");
    EXPECT_TRUE(Locale::CcpaRegion());
    EXPECT_FALSE(Locale::GdprRegion());
    EXPECT_FALSE(Locale::EuRegion());
    EXPECT_EQ(Locale::CultureInfo()->Name(), "en-US");
}

TEST_F(LocaleTest, ConstantsAreTheSafeDefaults) {
    EXPECT_EQ(Locale::DefaultRegion, "US");
    EXPECT_EQ(Locale::DefaultLanguage, "en");
    EXPECT_EQ(Locale::DefaultLanguageCode, "en-US");
    EXPECT_EQ(Locale::LanguageKey, "Locale_Language");
    EXPECT_EQ(Locale::LogCategory, "Kestrune.Locale");
}

TEST_F(LocaleTest, APlatformThatCannotAnswerGivesEnglishInTheUnitedStates) {
    // No reset is needed in between, because SetUp has just emptied the cache and the first read
    // below is the first query.
    DeviceLocale::SetFailing();
    ExpectSafeDefaults();
    // Texts that are missing altogether count the same.
    Device(std::nullopt, std::nullopt);
    ExpectSafeDefaults();
}

TEST_F(LocaleTest, AMachineLocaleThatNamesNothingGivesTheSafeDefaults) {
    // The last name has a three-letter country; the region expected for it is the default US, not
    // USA.
    const char* names[] = {"", "C", "POSIX", "C.UTF-8", "garbage", "en_USA.UTF-8"};
    ScopedLocaleEnvironment environment;
    for (const char* name : names) {
        // Adds the name to failure messages, which would otherwise point at the same helper lines
        // for each pass of the loop.
        SCOPED_TRACE(name);
        ScopedLocaleEnvironment::Use(name);
        ExpectSafeDefaults();
    }
}

// The encoding after the dot and the modifier after the @ are dropped, and the country is put in
// upper case: de_at@euro reads as de, AT and de-AT. A name with a language alone leaves the region
// empty instead of taking US, so fr gives the language code "fr-".
TEST_F(LocaleTest, MachineLocaleNamesGiveLanguageCountryAndCulture) {
    struct Row {
        const char* lang;
        const char* language;
        const char* region;
        const char* culture;
    };
    const Row rows[] = {
        {"fr_CA.UTF-8", "fr", "CA", "fr-CA"},
        {"en_GB.utf8", "en", "GB", "en-GB"},
        {"de_at@euro", "de", "AT", "de-AT"},
        {"fr", "fr", "", "en-US"}, // no country: "fr-" is not a culture
    };
    ScopedLocaleEnvironment environment;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lang);
        ScopedLocaleEnvironment::Use(row.lang);
        EXPECT_EQ(Locale::DeviceLanguage(), row.language);
        EXPECT_EQ(Locale::Region(), row.region);
        EXPECT_EQ(Locale::LanguageCode(), std::string(row.language) + "-" + row.region);
        EXPECT_EQ(Locale::CultureInfo()->Name(), row.culture);
    }
}

TEST_F(LocaleTest, DeviceAnswersGiveCodesPrivacyRegionsAndCulture) {
    struct Row {
        std::optional<std::string> language;
        std::optional<std::string> country;
        const char* region;
        const char* languageCode;
        bool eu;
        // Wider than eu: GB and NO have it set while eu is not. CH has neither.
        bool gdpr;
        bool ccpa;
        // Falls back to en-US when the language code is no known culture, even though the region
        // and code keep their own values: xx-ZZ stays the code while the culture is en-US.
        const char* culture;
    };
    const Row rows[] = {
        {"en", "GB", "GB", "en-GB", false, true, false, "en-GB"},
        {"nb", "NO", "NO", "nb-NO", false, true, false, "nb-NO"},
        {"de", "CH", "CH", "de-CH", false, false, false, "de-CH"},
        {"fr", "FR", "FR", "fr-FR", true, true, false, "fr-FR"},
        {"el", "GR", "GR", "el-GR", true, true, false, "el-GR"},
        {"EN", "us", "US", "en-US", false, false, true, "en-US"}, // the platform's case is normalised
        {"fr", "", "", "fr-", false, false, false, "en-US"},      // an empty country stays empty
        {"", "", "", "-", false, false, false, "en-US"},
        {std::nullopt, "DE", "DE", "en-DE", true, true, false, "en-DE"},
        {"ja", std::nullopt, "US", "ja-US", false, false, true, "ja-US"},
        {"xx", "ZZ", "ZZ", "xx-ZZ", false, false, false, "en-US"}, // a pair the culture table does not know
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.languageCode));
        // Resets the cache for each row. Without that, the first row's region and culture would
        // answer for all the others.
        Device(row.language, row.country);
        EXPECT_EQ(Locale::Region(), row.region);
        EXPECT_EQ(Locale::LanguageCode(), row.languageCode);
        // A row holds no plain language, so the expected text is joined from Language(). For fr
        // with an empty country it is "fr_".
        EXPECT_EQ(Locale::Identifier(), Locale::Language() + "_" + row.region);
        EXPECT_EQ(Locale::EuRegion(), row.eu);
        EXPECT_EQ(Locale::GdprRegion(), row.gdpr);
        EXPECT_EQ(Locale::CcpaRegion(), row.ccpa);
        EXPECT_EQ(Locale::CultureInfo()->Name(), row.culture);
    }
}

// The override replaces the language part and leaves the device's part alone: de over a fr/FR
// device gives de-FR and de_FR, while DeviceLanguage() still says fr.
TEST_F(LocaleTest, TheLanguageOverrideLivesInThePreferenceStore) {
    Device("fr", "FR");
    EXPECT_EQ(Locale::Language(), "fr");
    Locale::SetLanguage("de");
    // The key is written out here rather than taken from LanguageKey, which pins the stored name:
    // renaming it would orphan overrides already saved.
    EXPECT_EQ(Engine::PreferenceStore::Instance().GetString("Locale_Language"), "de");
    EXPECT_EQ(Locale::Language(), "de");
    EXPECT_EQ(Locale::DeviceLanguage(), "fr");
    EXPECT_EQ(Locale::LanguageCode(), "de-FR");
    EXPECT_EQ(Locale::Identifier(), "de_FR");

    // A stored value that is not text counts as no override.
    Engine::PreferenceStore::Instance().SetInt(Locale::LanguageKey, 3);
    // There is no reset between the write and this read. The store's present content decides,
    // unlike the device's answer, which is cached.
    EXPECT_EQ(Locale::Language(), "fr");
    Engine::PreferenceStore::Instance().DeleteKey(Locale::LanguageKey);
    EXPECT_EQ(Locale::Language(), "fr");
}

TEST_F(LocaleTest, TheCultureIsBuiltOnceFromTheFirstLanguageCode) {
    Device("fr", "FR");
    Locale::SetLanguage("it");
    // This first call fixes the culture. The override set before it counts, giving it-FR; the one
    // set after it changes LanguageCode() but no longer the culture.
    const auto culture = Locale::CultureInfo();
    EXPECT_EQ(culture->Name(), "it-FR");
    Locale::SetLanguage("de");
    EXPECT_EQ(Locale::LanguageCode(), "de-FR");
    EXPECT_EQ(Locale::CultureInfo(), culture);
}

TEST_F(LocaleTest, TheDeviceIsAskedOnceAndAFailedQueryIsAskedAgain) {
    Device("pt", "BR");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Locale::Region(), "BR");
        EXPECT_EQ(Locale::LanguageCode(), "pt-BR");
        (void)Locale::CultureInfo();
    }
    // Nine reads in three rounds share one query, so region, language code and culture draw on the
    // same cached answer.
    EXPECT_EQ(DeviceLocale::QueryCount(), 1);
    // The device's later change is not seen within the process.
    DeviceLocale::SetDefault(DeviceLocale("es", "ES"));
    EXPECT_EQ(Locale::Region(), "BR");
    // SetDefault starts the count again, so 0 means that Region() answered from the cache without
    // asking the new device.
    EXPECT_EQ(DeviceLocale::QueryCount(), 0);

    DeviceLocale::SetFailing();
    // Needed here, or the cached BR would still answer and the failing device would not be asked.
    Locale::ResetForTesting();
    EXPECT_EQ(Locale::Region(), "US");
    EXPECT_EQ(Locale::Region(), "US");
    // Two reads made two queries: the default US is handed out after a failure but not cached as
    // the device's answer.
    EXPECT_EQ(DeviceLocale::QueryCount(), 2);
    DeviceLocale::SetDefault(DeviceLocale("es", "ES"));
    // No reset comes before this read. Since the failure was not kept, the working device is
    // picked up at once.
    EXPECT_EQ(Locale::Region(), "ES");
}

// Codes match without regard to case but otherwise exactly, so "fr" counts as FR while " FR" and
// "USA" match nothing. Greece is GR and not EL, the United Kingdom GB and not UK. In each row gdpr
// is set just where eea or dpa18 is.
TEST(LocaleRegions, PrivacySetsByRegionCode) {
    struct Row {
        const char* region;
        bool eu;
        bool eea;
        bool dpa18;
        bool gdpr;
        bool ccpa;
    };
    const Row rows[] = {
        {"FR", true, true, false, true, false},   {"fr", true, true, false, true, false},
        {"Gr", true, true, false, true, false},   {"EL", false, false, false, false, false},
        {"GB", false, false, true, true, false},  {"gb", false, false, true, true, false},
        {"UK", false, false, false, false, false}, {"IS", false, true, false, true, false},
        {"LI", false, true, false, true, false},  {"NO", false, true, false, true, false},
        {"CH", false, false, false, false, false}, {"US", false, false, false, false, true},
        {"us", false, false, false, false, true}, {"USA", false, false, false, false, false},
        {"", false, false, false, false, false},  {" FR", false, false, false, false, false},
        {"CA", false, false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.region);
        EXPECT_EQ(Locale::IsEuRegion(row.region), row.eu);
        EXPECT_EQ(Locale::IsEeaRegion(row.region), row.eea);
        EXPECT_EQ(Locale::IsDpa18Region(row.region), row.dpa18);
        EXPECT_EQ(Locale::IsGdprRegion(row.region), row.gdpr);
        EXPECT_EQ(Locale::IsCcpaRegion(row.region), row.ccpa);
    }
    // The 27 member states are listed in full, so a code lost from the set fails under its own
    // name. Each must also be in the EEA and under GDPR.
    const char* eu[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
                        "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE"};
    for (const char* region : eu) {
        SCOPED_TRACE(region);
        EXPECT_TRUE(Locale::IsEuRegion(region));
        EXPECT_TRUE(Locale::IsEeaRegion(region));
        EXPECT_TRUE(Locale::IsGdprRegion(region));
        EXPECT_FALSE(Locale::IsDpa18Region(region));
        EXPECT_FALSE(Locale::IsCcpaRegion(region));
    }
}

TEST(LocaleRegistration, LogsUnderItsCategory) {
    const Engine::Type* type = Engine::Registry::Global().FindByName("Kestrune.Locale");
    // An ASSERT, because the pointer is used on the next line; the same holds for the member
    // below.
    ASSERT_NE(type, nullptr);
    const Engine::Member* category = type->FindMember("LogCategory");
    ASSERT_NE(category, nullptr);
    EXPECT_TRUE(category->IsStatic());
    EXPECT_TRUE(category->HasAttribute<Kestrune::DebugLogging::CategoryAttribute>());
    // The member is static, as checked above, so it is read without an instance.
    EXPECT_EQ(category->Get(nullptr).AsString(), "Kestrune.Locale");
}

// The pair has to be known as a whole: en-ZZ fails on its region and xx-US on its language. A
// language alone is a culture, but "fr-" with a dangling hyphen is not. Name() returns the
// canonical case, so DE-at becomes de-AT.
TEST(CultureInfo, KnowsLanguageRegionPairsWithoutRegardToCase) {
    struct Row {
        const char* name;
        const char* canonical; // null: not a culture
    };
    const Row rows[] = {
        {"en-US", "en-US"}, {"fr-ca", "fr-CA"}, {"DE-at", "de-AT"}, {"fr", "fr"},     {"ja-JP", "ja-JP"},
        {"fr-", nullptr},   {"-FR", nullptr},   {"-", nullptr},     {"", nullptr},    {"xx-ZZ", nullptr},
        {"en-ZZ", nullptr}, {"xx-US", nullptr}, {"en_US", nullptr}, {"en-US-x", nullptr}, {"eng-US", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.canonical) {
            EXPECT_EQ(Kestrune::CultureInfo(row.name).Name(), row.canonical);
            continue;
        }
        TestSupport::ExpectThrows<Engine::ArgumentException>(
            [&] { Kestrune::CultureInfo culture(row.name); },
            "Culture is not supported.", "name");
    }
}

} // namespace
