// The template's data manager: which table answers a key, the language choice and its fallback, and
// the data faults it survives. The tables are fixtures under tests/data/template/Localisation/.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "framework/services/locale/Locale.h"
#include "framework/services/localisation/LocalisationString.h"
#include "support/ExpectThrow.h"
#include "support/RecordingLogHandler.h"
#include "tests/template/data/DataFixture.h"

namespace {

using namespace TemplateDataTesting;
using Template::TemplateDataManager;
using Strings = std::set<std::string>;

// Checks the template's data manager against named sets of localisation tables and different
// device languages. A test picks its tables with UseTables, sets the device where the language
// matters, and only then calls StartDataManager, because the language is chosen from what is in
// force at that moment and stays until LanguageChanged is called. The answers are then read back
// as texts, language codes, supported sets and logged errors. Tests that loop over devices or
// table sets create a new engine for each row, so a row does not build on the one before it.
class TemplateDataManagerTest : public TemplateDataTest {};

// A key that the game table holds is the game's to answer, even when it has no usable text for it.
// The template table is asked only when the game table does not know the key at all, so a game
// entry hides a template entry of the same name.
TEST_F(TemplateDataManagerTest, GameTableAnswersFirstAndTheTemplateTableOnlyForKeysTheGameLacks) {
    UseTables("Both");
    Device("fr", "FR");
    const Engine::Ref<TemplateDataManager> manager = StartDataManager();
    ASSERT_TRUE(manager);
    struct Row {
        const char* key;
        const char* text;
    };
    // The device is French, so each text is sought in French first and then in English.
    // loc_shared_both has neither in the game table, and the answer is a visible "Missing" text
    // with the lower-cased code instead of the template's wording. An unknown key comes back
    // unchanged, and by the same rule an empty key comes back empty.
    const Row rows[] = {
        {"loc_titles_game", "Jeu"},                                  // the game table's
        {"loc_shared_both", "Missing: fr-fr: loc_shared_both"},      // held by the game without French or English: never the template's
        {"loc_titles_english_only", "Game in English"},              // the game's, through the fallback to English
        {"loc_shared_ok", "D'accord"},                               // only the template table knows it
        {"loc_shared_template_only", "Template only"},               // the template's, through the fallback to English
        {"loc_unknown", "loc_unknown"},                              // neither: the key itself
        {"", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(manager->ConvertLocalisationText(row.key), row.text) << row.key;

    // The UI's texts reach it as their converter.
    Kestrune::LocalisationString text(Engine::Ref<Kestrune::ILocalisationConverter>(manager), "loc_titles_game");
    EXPECT_EQ(text.Value(), "Jeu");
    // Remote loading is refused even for an empty argument.
    TestSupport::ExpectThrows<Engine::NotImplementedException>([&] { manager->LoadRemoteData({}); }, "The method or operation is not implemented.");
}

// The supported set is the intersection of the two tables: {de, en, fr} and {en, fr, it} share
// only en and fr.
TEST_F(TemplateDataManagerTest, LanguagesAreThoseEveryTableTranslatesAndTheTemplateNames) {
    UseTables("Both");
    const Engine::Ref<TemplateDataManager> manager = StartDataManager();
    // The template table also has German, the game table Italian.
    EXPECT_EQ(manager->SupportedLanguages(), (Strings{"en", "fr"}));
    // The name map is not narrowed in the same way. German keeps its name although it is not
    // supported here, and Italian, known only to the game table, has none.
    EXPECT_EQ(manager->LanguageNameMap(),
              (std::map<std::string, std::string>{{"de", "Deutsch"}, {"en", "English"}, {"fr", "Français"}}));
}

// Both tables have to speak the same language. If each chose for itself, a German device would
// show German template texts next to English game texts.
TEST_F(TemplateDataManagerTest, LanguageOneTableLacksFallsBackToTheDefaultForBothTables) {
    UseTables("Both");
    struct Row {
        const char* deviceLanguage;
        const char* deviceCountry;
        const char* language;
        const char* languageCode;
        const char* shared;  // a template key
        const char* both;    // a key of both tables
    };
    // A supported language keeps the device's country, so fr with CA gives fr-CA and en with GB
    // gives en-GB. A fallback replaces the whole code: de with DE becomes en-US and not en-DE.
    const Row rows[] = {
        {"fr", "CA", "fr", "fr-CA", "D'accord", "Missing: fr-ca: loc_shared_both"},
        {"de", "DE", "en", "en-US", "OK", "Missing: en-us: loc_shared_both"},  // German: only the template table has it
        {"it", "IT", "en", "en-US", "OK", "Missing: en-us: loc_shared_both"},  // Italian: only the game table has it
        {"pt", "BR", "en", "en-US", "OK", "Missing: en-us: loc_shared_both"},  // in neither table
        {"en", "GB", "en", "en-GB", "OK", "Missing: en-gb: loc_shared_both"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.languageCode);
        const Engine::TestEngine rowEngine;  // a new process for each device
        // Chosen again inside the loop, so the tables are set under the row's own engine and
        // before its manager starts.
        UseTables("Both");
        Device(row.deviceLanguage, row.deviceCountry);
        const Engine::Ref<TemplateDataManager> manager = StartDataManager();
        EXPECT_EQ(manager->Language(), row.language);
        EXPECT_EQ(manager->LanguageCode(), row.languageCode);
        EXPECT_EQ(manager->ConvertLocalisationText("loc_shared_ok"), row.shared);
        EXPECT_EQ(manager->ConvertLocalisationText("loc_shared_both"), row.both);
        EXPECT_EQ(manager->TemplateLocalisationData()->Language(), manager->GameLocalisationData()->Language());
    }
}

TEST_F(TemplateDataManagerTest, LanguageChangedChoosesAgain) {
    UseTables("Both");
    const Engine::Ref<TemplateDataManager> manager = StartDataManager();
    EXPECT_EQ(manager->ConvertLocalisationText("loc_titles_game"), "Game");
    Kestrune::Locale::SetLanguage("fr");
    // The manager holds on to the language it chose, so a change of locale alone has no effect on
    // its answers.
    EXPECT_EQ(manager->Language(), "en") << "nothing changes before the manager is told";
    manager->LanguageChanged();
    EXPECT_EQ(manager->Language(), "fr");
    // Only the language was changed, so the country stays US and the code becomes fr-US.
    EXPECT_EQ(manager->LanguageCode(), "fr-US");
    EXPECT_EQ(manager->ConvertLocalisationText("loc_titles_game"), "Jeu");
    // One of the two tables lacks German, so the second change leads back to English and does not
    // leave the manager in French.
    Kestrune::Locale::SetLanguage("de");
    manager->LanguageChanged();
    EXPECT_EQ(manager->LanguageCode(), "en-US");
}

// An absent table must not empty the intersection: the supported set is then simply that of the
// table that did load.
TEST_F(TemplateDataManagerTest, AMissingTableImposesNoConstraint) {
    struct Row {
        const char* tables;
        Strings supported;
        const char* language;  // on a German device
        const char* gameKey;
        const char* templateKey;
    };
    // The same German device gets German from the template table alone, but English as soon as a
    // game table without German has a say. With no tables the supported set is empty, the language
    // is still en, and every key asked for here comes back as itself.
    const Row rows[] = {
        {"TemplateOnly", {"de", "en", "fr"}, "de", "loc_titles_game", "Okay"},
        {"GameOnly", {"en", "fr", "it"}, "en", "Game", "loc_shared_ok"},
        {"None", {}, "en", "loc_titles_game", "loc_shared_ok"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tables);
        const Engine::TestEngine rowEngine;  // a new process for each set of tables
        UseTables(row.tables);
        Device("de", "DE");
        const Engine::Ref<TemplateDataManager> manager = StartDataManager();
        ASSERT_TRUE(manager);
        EXPECT_EQ(manager->SupportedLanguages(), row.supported);
        EXPECT_EQ(manager->Language(), row.language);
        EXPECT_EQ(manager->ConvertLocalisationText("loc_titles_game"), row.gameKey);
        EXPECT_EQ(manager->ConvertLocalisationText("loc_shared_ok"), row.templateKey);
    }
}

TEST_F(TemplateDataManagerTest, RepeatedLanguageCodeKeepsTheFirstNameAndLogs) {
    UseTables("RepeatedLanguage");
    TestSupport::RecordingLogHandler log;
    // Installed before the manager starts, so that nothing logged from then on is missed.
    const auto installed = log.Install();
    const Engine::Ref<TemplateDataManager> manager = StartDataManager(true);
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->LanguageNameMap(), (std::map<std::string, std::string>{{"en", "English"}, {"fr", "Français"}}));
    EXPECT_EQ(manager->SupportedLanguages(), (Strings{"en", "fr"}));
    // The whole list is compared, so a second message would fail the test as well as a missing
    // one.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Error: Template.TemplateDataManager: data_template_localisation: the language code "
                                                     "'en' is given twice; the first, 'English', is kept and 'Anglais' is ignored"}));
}

// A table that cannot be read is treated like one that is absent: the other table still answers,
// and the supported languages are those of the template table alone.
TEST_F(TemplateDataManagerTest, TableThatDoesNotLoadCountsAsMissingAndIsLogged) {
    UseTables("BrokenGame");
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    const Engine::Ref<TemplateDataManager> manager = StartDataManager(true);
    ASSERT_TRUE(manager);
    EXPECT_FALSE(manager->GameLocalisationData());
    EXPECT_EQ(manager->ConvertLocalisationText("loc_shared_ok"), "OK");
    EXPECT_EQ(manager->SupportedLanguages(), (Strings{"de", "en", "fr"}));
    const std::vector<std::string> texts = log.Texts();
    ASSERT_EQ(texts.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // message begins with the text. What follows the prefix is left open except for the member's
    // name.
    EXPECT_EQ(texts[0].rfind("Error: Template.TemplateDataManager: The localisation table data_game_localisation cannot be used: ", 0), 0u)
        << texts[0];
    EXPECT_NE(texts[0].find("colour"), std::string::npos) << "names the member that does not fit: " << texts[0];
}

// The objects that carry the tables are direct children of the manager's own object.
TEST_F(TemplateDataManagerTest, TablesLiveUnderTheManagersObject) {
    UseTables("Both");
    const Engine::Ref<TemplateDataManager> manager = StartDataManager();
    EXPECT_EQ(manager->TemplateLocalisationData()->transform()->parent(), manager->transform());
    EXPECT_EQ(manager->GameLocalisationData()->transform()->parent(), manager->transform());
}

} // namespace
