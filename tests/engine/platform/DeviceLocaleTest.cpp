/*
 * Checks how a device locale is read from POSIX locale names, from the environment, and from an
 * answer set by a test. Both the environment variables and the scripted answer are shared by the
 * whole process, so the fixture saves the variables, starts from the environment as the source,
 * and undoes both afterwards. The parsing tests touch neither and need no fixture.
 */
#include "engine/platform/DeviceLocale.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/lang/Exception.h"

namespace {

using Engine::DeviceLocale;

/// Sets the three locale variables for one test and puts the previous values back afterwards.
class DeviceLocaleEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        for (Saved& saved : saved_) {
            const char* value = getenv(saved.name);
            // Unset and empty are kept apart, so that a variable that was unset is removed again
            // and not left empty. The text is copied because later changes to the environment may
            // overwrite what getenv returned.
            saved.value = value ? std::optional<std::string>(value) : std::nullopt;
        }
        DeviceLocale::UseEnvironment();
    }
    void TearDown() override {
        for (const Saved& saved : saved_) Set(saved.name, saved.value ? saved.value->c_str() : nullptr);
        // Also drops an answer or a failure that the test scripted.
        DeviceLocale::UseEnvironment();
    }
    static void Set(const char* name, const char* value) {
        // The 1 makes setenv replace an existing value. A null value stands for an unset variable.
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    static void SetAll(const char* lcAll, const char* lcMessages, const char* lang) {
        Set("LC_ALL", lcAll);
        Set("LC_MESSAGES", lcMessages);
        Set("LANG", lang);
    }

private:
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    Saved saved_[3] = {{"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}};
};

TEST(DeviceLocale, ParsesPosixLocaleNames) {
    struct Row {
        const char* name;
        const char* language;
        const char* country;
    };
    // The codeset after the dot and the modifier after the @ are cut off, together or alone. The
    // country keeps its case, as in "br", and a name without one gives an empty string, not a
    // missing value.
    const Row rows[] = {
        {"fr_CA.UTF-8", "fr", "CA"},   {"en_GB", "en", "GB"},       {"de_DE@euro", "de", "DE"},
        {"de_DE.ISO-8859-15@euro", "de", "DE"}, {"pt_br.utf8", "pt", "br"}, {"fr", "fr", ""},
        {"fr.UTF-8", "fr", ""},        {"es_419.UTF-8", "es", "419"}, {"fil_PH.UTF-8", "fil", "PH"},
        {"sr_RS@latin", "sr", "RS"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<DeviceLocale> locale = DeviceLocale::Parse(row.name);
        ASSERT_TRUE(locale.has_value());
        EXPECT_EQ(locale->GetLanguage(), std::optional<std::string>(row.language));
        EXPECT_EQ(locale->GetCountry(), std::optional<std::string>(row.country));
    }
}

TEST(DeviceLocale, NamesNoLocaleForPosixDefaultsAndOtherShapes) {
    // A codeset does not turn "C" into a language. The other rows break the shape: a language of
    // one or seven letters, a country such as "USA", "1" or "U1", a hyphen for the underscore, or
    // a part too many.
    const char* rows[] = {"", "C", "POSIX", "C.UTF-8", "C.utf8", "garbage", "12_34", "e_US", "english_US",
                          "en_", "en_USA", "en_1", "en_U1", "en-US", "_US", "en_US_POSIX", "/usr/lib/locale", ".UTF-8"};
    for (const char* name : rows) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(DeviceLocale::Parse(name).has_value());
    }
}

TEST_F(DeviceLocaleEnvironment, TakesTheFirstNonEmptyOfLcAllLcMessagesAndLang) {
    struct Row {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language; // null: no locale
        const char* country;
    };
    // An empty variable counts as unset and the search goes on, as in the third row. The first
    // non-empty one ends it, whatever it holds.
    const Row rows[] = {
        {"it_IT.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "it", "IT"},
        {nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr", "FR"},
        {"", "", "de_DE.UTF-8", "de", "DE"},
        {nullptr, nullptr, "ja_JP", "ja", "JP"},
        {"C", nullptr, "de_DE.UTF-8", nullptr, nullptr}, // LC_ALL decides, even when it names no language
        {nullptr, nullptr, nullptr, nullptr, nullptr},
        {nullptr, nullptr, "POSIX", nullptr, nullptr},
        {nullptr, nullptr, "not a locale", nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.lcAll ? row.lcAll : "-") + " / " + (row.lcMessages ? row.lcMessages : "-") +
                     " / " + (row.lang ? row.lang : "-"));
        // Sets all three for each row, so nothing carries over from the row before.
        SetAll(row.lcAll, row.lcMessages, row.lang);
        if (!row.language) {
            EXPECT_THROW(DeviceLocale::GetDefault(), Engine::InvalidOperationException);
            continue;
        }
        const DeviceLocale locale = DeviceLocale::GetDefault();
        EXPECT_EQ(locale.GetLanguage(), std::optional<std::string>(row.language));
        EXPECT_EQ(locale.GetCountry(), std::optional<std::string>(row.country));
    }
}

TEST_F(DeviceLocaleEnvironment, TestsScriptTheAnswerAndCountTheQueries) {
    SetAll(nullptr, nullptr, "de_DE.UTF-8");
    // Takes precedence over the variables set above, and starts the query count at zero. Here a
    // missing country stays missing, unlike the empty one that parsing gives.
    DeviceLocale::SetDefault(DeviceLocale("nb", std::nullopt));
    EXPECT_EQ(DeviceLocale::QueryCount(), 0);
    const DeviceLocale scripted = DeviceLocale::GetDefault();
    EXPECT_EQ(scripted.GetLanguage(), std::optional<std::string>("nb"));
    EXPECT_EQ(scripted.GetCountry(), std::nullopt);

    DeviceLocale::SetFailing();
    EXPECT_THROW(DeviceLocale::GetDefault(), Engine::InvalidOperationException);
    EXPECT_THROW(DeviceLocale::GetDefault(), Engine::InvalidOperationException);
    // Queries that throw count too. The scripted query before them is not included, since
    // SetFailing started the count again; otherwise this would be 3.
    EXPECT_EQ(DeviceLocale::QueryCount(), 2);

    // Ends the failure and restarts the count. LANG, set at the top and ignored until now, answers
    // again.
    DeviceLocale::UseEnvironment();
    EXPECT_EQ(DeviceLocale::GetDefault().GetLanguage(), std::optional<std::string>("de"));
    EXPECT_EQ(DeviceLocale::QueryCount(), 1);
}

} // namespace
