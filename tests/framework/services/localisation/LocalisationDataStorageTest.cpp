/*
 * Checks how a translation table turns a key into text, using tables loaded from JSON resources
 * and one built in memory. A table needs SetLanguage before Translate, which then searches the
 * language, its shorter forms and finally en-us. LocalisationTest supplies a clean engine for each
 * test; tests that read fixture tables must call UseFixtureResources before loading, while the
 * template table comes from the game's own resources. Further tests cover repeated keys, the list
 * of supported codes and the attributes that tie fields to spreadsheet columns.
 */
#include "framework/services/localisation/LocalisationDataStorage.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/DataFileException.h"
#include "framework/services/datastorage/DataStorageNodeAttributes.h"
#include "framework/services/locale/Locale.h"
#include "framework/services/localisation/LocalisationDataStorageLanguage.h"
#include "framework/services/localisation/LocalisationFixture.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"
#include "framework/services/localisation/LocalisationHelper.h"
#include "support/ExpectThrow.h"

namespace LocalisationTesting {
namespace {

using Kestrune::LocalisationDataStorage;
using Kestrune::LocalisationDataStorageLanguage;

/// The fixture table Localisation/Table (resources of tests/data/framework/).
Engine::Ref<LocalisationDataStorage> FixtureTable(const char* path = "Localisation/Table") {
    Engine::Ref<LocalisationDataStorage> table = LocalisationDataStorage::LoadFromResources(path);
    // An EXPECT, since an ASSERT cannot be used in a function that returns a value. After a failed
    // load the empty reference still goes back to the caller.
    EXPECT_TRUE(table) << path;
    return table;
}

TEST_F(LocalisationTest, TranslateFollowsTheFallbackChainWhateverTheTablesLetterCaseAndCommas) {
    UseFixtureResources();
    const Engine::Ref<LocalisationDataStorage> table = FixtureTable();
    struct Row {
        const char* language;
        const char* key;
        // One of three outcomes: the text found on the chain, "Missing: <language>: <key>" when
        // the table holds the key but no text on the chain, or the key itself when the table does
        // not hold it.
        const char* expected;
    };
    // The chain stops at en-us and does not go on to en. So loc_only_en is missing for en-us,
    // while en-gb finds it by way of en.
    const Row rows[] = {
        // The language's own text; the table writes the code "fr-CA", the lookup is lower case.
        {"FR-CA", "loc_car", "Char"},
        {"fr-ca", "loc_car", "Char"},
        // fr-ca, then fr.
        {"fr-ca", "loc_hello", "Bonjour"},
        // fr-ca, fr, en-us: a text under "en" alone is on none of them.
        {"fr-ca", "loc_only_en", "Missing: fr-ca: loc_only_en"},
        {"fr-fr", "loc_only_en", "Missing: fr-fr: loc_only_en"},
        {"en-us", "loc_only_en", "Missing: en-us: loc_only_en"},
        {"en-gb", "loc_only_en", "Only English"},
        // "en-GB,en-US" serves both codes and the default language.
        {"en-gb", "loc_hello", "Hello"},
        {"en-us", "loc_hello", "Hello"},
        {"de", "loc_hello", "Hello"},
        // "EN-US" and "PT, pt-BR".
        {"it", "loc_mixed", "Upper"},
        {"pt", "loc_mixed", "Portuguese"},
        {"pt-br", "loc_mixed", "Portuguese"},
        {"pt-pt", "loc_mixed", "Portuguese"},
        // zh-hant-tw, zh-hant.
        {"zh-Hant-TW", "loc_mixed", "Traditional"},
        // Keys the table does not hold come back unchanged, "loc_" form or not.
        {"fr", "loc_absent", "loc_absent"},
        {"fr", "Absent Key", "Absent Key"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.language) + " " + row.key);
        // One table serves all the rows, so each call must replace the language of the row before
        // it.
        table->SetLanguage(row.language);
        EXPECT_EQ(table->Translate(row.key), row.expected);
    }
}

TEST_F(LocalisationTest, TranslateNeedsALanguage) {
    UseFixtureResources();
    const Engine::Ref<LocalisationDataStorage> table = FixtureTable();
    // This has to run before the first SetLanguage on the table, as the exception depends on no
    // language having been set.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { table->Translate("loc_hello"); },
        "The language has not been set");
    table->SetLanguage("FR-CA");
    // The code is kept in lower case, the form in which lookups are made.
    EXPECT_EQ(table->Language(), "fr-ca");
}

TEST_F(LocalisationTest, FallbackChainEndsAtTheDefaultLanguage) {
    // The two constants are written separately, en-us here and en-US in Locale. This keeps them
    // naming the same language, so a change to one must be made in both.
    EXPECT_EQ(LocalisationDataStorage::DefaultLanguage, Kestrune::LocalisationHelper::ToLower(Kestrune::Locale::DefaultLanguageCode));
    struct Row {
        const char* code;
        bool hasFallback;
        const char* fallback;
    };
    const Row rows[] = {
        {"en-us", false, "en-us"}, {"fr-ca", true, "fr"}, {"zh-hant-tw", true, "zh-hant"},
        {"fr", true, "en-us"},     {"en", true, "en-us"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        // The starting text shows that the output is written even when the answer is false: en-us
        // gives false and still sets en-us.
        std::string fallback = "unset";
        // The last hyphenated part is cut off, so zh-hant-tw gives zh-hant. A code without a
        // hyphen goes to en-us, and en-us itself answers false, which is what ends the walk.
        EXPECT_EQ(LocalisationDataStorage::TryGetFallbackLanguageCode(row.code, fallback), row.hasFallback);
        EXPECT_EQ(fallback, row.fallback);
    }
}

TEST_F(LocalisationTest, RepeatedKeyOrLanguageFailsTheLoadNamingIt) {
    UseFixtureResources();
    struct Row {
        const char* path;
        // A repeated key is reported against the asset as a whole, a repeated language against the
        // exact entry and value that hold it.
        const char* where;
        const char* repeated;
    };
    const Row rows[] = {
        {"Localisation/RepeatedKey", "Kestrune.LocalisationDataStorageAsset", "loc_title"},
        {"Localisation/RepeatedLanguage", "Kestrune.LocalisationDataStorageAsset.mapEntryList[0].value[0]", "fr"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        try {
            LocalisationDataStorage::LoadFromResources(row.path);
            // Reached only if nothing was thrown. It records the failure and lets the loop go on
            // to the next row.
            ADD_FAILURE() << "the load succeeded";
        } catch (const Engine::DataFileException& e) {
            EXPECT_EQ(e.File(), "framework/resources/" + std::string(row.path) + ".json");
            EXPECT_EQ(e.Where(), row.where);
            EXPECT_EQ(e.Reason(), std::string("An item with the same key has already been added. Key: ") + row.repeated);
        }
    }
    // Nothing was made for the failed loads.
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<LocalisationDataStorage>(true).empty());
}

TEST_F(LocalisationTest, RepeatedKeyInATableBuiltAtRunTimeFailsTheFirstMapRead) {
    // OpenTable lets the test fill nodeMap by hand, so the repeat gets past loading. Adding the
    // sheet, assigning the asset and setting the language all pass quietly; the exception comes
    // when Translate first needs the map from key to node.
    const Engine::Ref<OpenTable> asset = Engine::DataObject::CreateInstance<OpenTable>();
    auto sheet = std::make_shared<Kestrune::DataStorageAsset::NodeList>();
    for (const char* text : {"one", "two"}) {
        const Engine::Ref<SheetA> node = Engine::DataObject::CreateInstance<SheetA>();
        node->key = "loc_same";
        node->localisationList = {{"en-us", text}};
        sheet->push_back(node);
    }
    asset->nodeMap.Add("SheetA", sheet);
    const auto storage = Engine::SceneObject::Create("Table")->AddComponent<OpenStorage>();
    storage->asset = asset;
    // Without a language Translate throws a different exception, so it is set to leave the
    // repeated key as the only cause.
    storage->SetLanguage("en-us");
    TestSupport::ExpectThrows<Engine::ArgumentException>(
        [&] { storage->Translate("loc_same"); },
        "An item with the same key has already been added. Key: loc_same");
}

// Codes are matched by their leading characters and not by whole hyphenated parts, which is how
// fil-ph comes to count as fi. The result is a set, so the two English codes of one column yield a
// single en.
TEST_F(LocalisationTest, LocalisationsAreTheSupportedCodesTheTextsBeginWith) {
    UseFixtureResources();
    // pt-br -> pt, zh-hant-hk -> zh-hant, fil-ph -> fi, xx-yy -> none, "EN-GB,en-US" -> en (twice).
    EXPECT_EQ(FixtureTable("Localisation/Codes")->Localisations(), (std::set<std::string>{"en", "fi", "pt", "zh-hant"}));

    std::string code = "unchanged";
    EXPECT_TRUE(LocalisationDataStorage::GetValidLocalisationCode("ZH-Hans-CN", code));
    EXPECT_EQ(code, "zh-hans");
    // Put back to a marker, because the output is written only on success: an unsupported code
    // must leave it alone. TryGetFallbackLanguageCode differs, as it writes in both cases.
    code = "unchanged";
    EXPECT_FALSE(LocalisationDataStorage::GetValidLocalisationCode("xx", code));
    EXPECT_EQ(code, "unchanged");
}

TEST_F(LocalisationTest, TemplateTableLoadsFromTheGamesResourcesByName) {
    // Case-insensitive resource path, as the template's data manager may write it.
    const Engine::Ref<LocalisationDataStorage> table = LocalisationDataStorage::LoadFromResources("Data_Template_Localisation");
    // Stops the test here, since the table is used through the reference from the next line on.
    ASSERT_TRUE(table);
    EXPECT_EQ(table->sceneObject()->name(), "Data_Template_Localisation");

    std::vector<std::string> languages;
    for (const auto& language : table->GetDataStorage<LocalisationDataStorageLanguage>())
        languages.push_back(language->GetDisplayName(0, {}));
    // Compared as a vector, so the order of the language rows counts as well as their names.
    EXPECT_EQ(languages, (std::vector<std::string>{"en (English)", "fr (Français)"}));
    EXPECT_EQ(table->Localisations(), (std::set<std::string>{"en", "fr"}));

    table->SetLanguage("fr-CA");
    // The regional code fr-CA reaches the French texts, though the table's languages are just en
    // and fr.
    EXPECT_EQ(table->Translate("loc_changelog_title"), "Quoi de neuf");
    EXPECT_EQ(table->Translate("loc_changelog_button"), "Continuer");
    table->SetLanguage("en-US");
    // A key without the "loc_" prefix is looked up in the same way as the others.
    EXPECT_EQ(table->Translate("reminder_name"), "Reminders");

    // A resource that does not exist gives an empty reference and no exception, unlike a file that
    // is there but repeats a key.
    EXPECT_FALSE(LocalisationDataStorage::LoadFromResources("data_absent_localisation"));
}


// The spreadsheet importer reads where each field comes from off the registered members.
TEST_F(LocalisationTest, TableFieldsNameTheirSpreadsheetSources) {
    namespace Import = Kestrune::DataStorageNodeAttributes;
    const Engine::Type& languages = Engine::TypeOf<LocalisationDataStorageLanguage>();
    ASSERT_TRUE(languages.GetAttribute<Import::SheetAttribute>());
    EXPECT_EQ(languages.GetAttribute<Import::SheetAttribute>()->Name, "Languages");
    struct Row {
        const char* field;
        const char* column;
        // Of the three fields, code alone goes without the attribute. Language codes are put in
        // lower case for lookups, so their case carries no meaning.
        bool preserveCase;
    };
    for (const Row row : {Row{"code", "Code", false}, Row{"languageName", "Name", true}, Row{"currencySymbols", "Currency Symbols", true}}) {
        SCOPED_TRACE(row.field);
        const Engine::Member* member = languages.FindMember(row.field);
        ASSERT_NE(member, nullptr);
        ASSERT_TRUE(member->GetAttribute<Import::ColumnAttribute>());
        EXPECT_EQ(member->GetAttribute<Import::ColumnAttribute>()->Column, row.column);
        EXPECT_EQ(member->GetAttribute<Import::PreserveCaseAttribute>() != nullptr, row.preserveCase);
    }

    const Engine::Type& node = Engine::TypeOf<Kestrune::LocalisationDataStorageNode>();
    const auto key = node.FindMember("key")->GetAttribute<Import::ColumnAttribute>();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->Column, "Key");
    EXPECT_TRUE(key->Unique);
    // The prefix must agree with the keys FormatLocalisationKey builds, such as
    // loc_Idle_tab_upgrade for the sheet Idle. If the two drift apart, lookups by sheet and name
    // miss the imported rows.
    EXPECT_EQ(node.FindMember("key")->GetAttribute<Import::PrefixAttribute>()->Prefix, "loc_{Sheet}_");
    const auto range = node.FindMember("localisationList")->GetAttribute<Import::ColumnRangeAttribute>();
    ASSERT_TRUE(range);
    // The heading holds two codes separated by a comma, the form in which one column of texts
    // serves both languages.
    EXPECT_EQ(range->StartColumn, "en-GB,en-US");
    EXPECT_EQ(range->EndColumn, "");

    const Engine::Type& localisation = Engine::TypeOf<Kestrune::LocalisationDataStorageNode::Localisation>();
    // Within the range the column's name supplies the language and its value the translation, and
    // the translation must keep its letter case.
    EXPECT_TRUE(localisation.FindMember("language")->GetAttribute<Import::ColumnNameAttribute>());
    EXPECT_TRUE(localisation.FindMember("translation")->GetAttribute<Import::ColumnValueAttribute>());
    EXPECT_TRUE(localisation.FindMember("translation")->GetAttribute<Import::PreserveCaseAttribute>());
}

} // namespace
} // namespace LocalisationTesting
