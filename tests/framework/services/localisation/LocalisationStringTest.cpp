/*
 * Checks a string that holds a key, asks a converter for the text when read and caches the answer,
 * together with the helpers that build keys and list the supported codes. The tests tell a cached
 * answer from a fresh one by changing the converter's language between reads or by counting its
 * calls.
 */
#include "framework/services/localisation/LocalisationString.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/object/DataObject.h"
#include "framework/services/localisation/LocalisationFixture.h"
#include "framework/services/localisation/LocalisationHelper.h"

namespace LocalisationTesting {
namespace {

using Kestrune::LocalisationHelper;
using Kestrune::LocalisationString;

Engine::Ref<CountingConverter> MakeConverter(const std::string& language = "fr") {
    Engine::Ref<CountingConverter> converter = Engine::DataObject::CreateInstance<CountingConverter>();
    converter->language = language;
    return converter;
}

TEST_F(LocalisationTest, StringWithoutAConverterReadsStarAndKeyAndCachesNothing) {
    LocalisationString text = std::string("loc_title");  // the conversion from text
    EXPECT_EQ(text.Value(), "*loc_title");
    EXPECT_EQ(static_cast<std::string>(text), "*loc_title");

    // Nothing was cached: a converter given later translates.
    const Engine::Ref<CountingConverter> converter = MakeConverter();
    text.Initialise(converter);
    EXPECT_EQ(text.Value(), "fr:loc_title");

    // A destroyed converter counts as none.
    LocalisationString orphan(converter, "loc_body");
    // The string still holds its reference, so Value() has to notice that the object behind it is
    // destroyed, not merely that no converter was given.
    Engine::Object::DestroyImmediate(converter);
    EXPECT_EQ(orphan.Value(), "*loc_body");
}

TEST_F(LocalisationTest, StringAsksItsConverterOnceUntilTheKeyChangesOrARefresh) {
    const Engine::Ref<CountingConverter> converter = MakeConverter();
    LocalisationString text(converter, "loc_title");

    EXPECT_EQ(text.Value(), "fr:loc_title");
    EXPECT_EQ(text.Value(), "fr:loc_title");
    EXPECT_EQ(converter->calls, 1);

    converter->language = "de";  // a language change shows only after Refresh
    EXPECT_EQ(text.Value(), "fr:loc_title");
    text.Refresh();
    EXPECT_EQ(text.Value(), "de:loc_title");
    EXPECT_EQ(converter->calls, 2);

    text.SetKey("loc_body");
    EXPECT_EQ(text.Key(), "loc_body");
    // Setting the key drops the cached text by itself; no Refresh is needed, and the count below
    // rises to 3.
    EXPECT_EQ(text.Value(), "de:loc_body");
    EXPECT_EQ(converter->calls, 3);
}

TEST_F(LocalisationTest, StringCopyTakesTheKeyAndInitialiseTakesTheConverter) {
    const Engine::Ref<CountingConverter> french = MakeConverter("fr");
    const Engine::Ref<CountingConverter> german = MakeConverter("de");
    LocalisationString text(french, "loc_title");
    const LocalisationString other(german, "loc_other");
    // This read fills the cache. Without it the read after Initialise would give de:loc_title, and
    // the test could not show that the cached text stays.
    EXPECT_EQ(text.Value(), "fr:loc_title");

    // The converter changes, the cached text stays.
    text.Initialise(other);
    EXPECT_EQ(text.Value(), "fr:loc_title");
    // The key changes and the cache goes; the converter is the one taken above.
    text.Copy(LocalisationString("loc_copied"));
    EXPECT_EQ(text.Value(), "de:loc_copied");
}

TEST_F(LocalisationTest, KeysAreFormedFromPrefixSheetAndLowerCasedName) {
    // Only the name is put in lower case. The sheet keeps its case, so Idle stays Idle inside the
    // key.
    EXPECT_EQ(LocalisationHelper::FormatLocalisationKey("Idle", "Tab_Upgrade"), "loc_Idle_tab_upgrade");
    EXPECT_EQ(LocalisationHelper::FormatLocalisationKey("Tab_Upgrade"), "loc_tab_upgrade");

    const Engine::Ref<CountingConverter> converter = MakeConverter();
    // The key is formed first and then passed to the converter, whose answer shows exactly which
    // key it received.
    EXPECT_EQ(LocalisationHelper::LocaliseKey(*converter, "Changelog_Title"), "fr:loc_changelog_title");
    EXPECT_EQ(LocalisationHelper::LocaliseKey(*converter, "Idle", "Tab_Upgrade"), "fr:loc_Idle_tab_upgrade");
}

TEST_F(LocalisationTest, SupportedCodesComeAsANewSetOnEveryRead) {
    std::set<std::string> codes = LocalisationHelper::SupportedLocalisationKeys();
    // The number is pinned, so adding or removing a supported code means changing it here and at
    // the end of the test.
    EXPECT_EQ(codes.size(), 34u);
    for (const char* code : {"en", "zh-hans", "zh-hant", "nb", "ar"}) EXPECT_TRUE(codes.contains(code)) << code;
    codes.clear();
    // Were the set shared, clearing the copy above would have emptied it for this read too.
    EXPECT_EQ(LocalisationHelper::SupportedLocalisationKeys().size(), 34u);
}

} // namespace
} // namespace LocalisationTesting
