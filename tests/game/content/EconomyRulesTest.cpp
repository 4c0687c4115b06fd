// The economy data's authoring rules: the data under assets/ keeps them, and a fixture that breaks each
// rule once is reported line by line, naming the asset and the node.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/EconomyRules.h"
#include "engine/resources/Resources.h"
#include "framework/services/localisation/LocalisationDataStorage.h"
#include "support/TestData.h"
#include "support/TestEngine.h"
#include "template/idle/data/TemplateDataManager.h"
#include "template/idle/economy/MetaDataStorageIdleAsset.h"

namespace {

using Strings = std::vector<std::string>;

/// Whether the game's or the template's table under assets/ holds a key.
bool AssetsHoldKey(const std::string& key) {
    // The game's table is asked first and the template's second; a key found in either is enough.
    for (const std::string* name : {&Template::TemplateDataManager::GameLocalisationName, &Template::TemplateDataManager::TemplateLocalisationName}) {
        const auto table = Kestrune::LocalisationDataStorage::LoadFromResources(*name);
        // A table that does not load counts as not holding the key, so its absence surfaces as
        // missing-key problems in the report instead of a crash here.
        if (table && table->Map().contains(key)) return true;
    }
    return false;
}

// Passing means an empty problem list. Comparing with an empty list, instead of testing for
// emptiness, makes a failure print the broken rules themselves.
TEST(EconomyRules, TheAuthoredDataOfEveryExperimentKeepsThem) {
    Engine::TestEngine engine;
    ContentRules::EconomyContext context;
    context.hasKey = AssetsHoldKey;
    // A carousel whose stages are sized as the scene is meant to size them (3, 6, 9 bags).
    context.carousels = {{"the airport's carousel", 9}};
    // Both variants of the economy have to pass, and the trace names the one that failed.
    for (const char* path : {"MetaData/EconomyData", "MetaData/EconomyDataSlidersWithPopup"}) {
        SCOPED_TRACE(path);
        const auto asset = Engine::Resources::Load<Template::MetaDataStorageIdleAsset>(path);
        // A failed assertion leaves the whole test, so if the first path does not load the second
        // is not examined.
        ASSERT_TRUE(asset);
        EXPECT_EQ(ContentRules::EconomyProblems(*asset, path, context), Strings{});
    }
}

TEST(EconomyRules, EachBrokenRuleIsNamedWithTheAssetAndTheNode) {
    Engine::TestEngine engine;
    // The keys come from the assets' tables, which the fixture folder does not hold.
    const auto hasKey = [](const std::string& key) {
        // Built on the first lookup and reused by later ones. It holds neither
        // loc_ornaments_statue nor loc_titles_atlantis, which is what produces the last two
        // expected lines.
        static const Strings keys = [] {
            Strings held;
            for (const char* key : {"loc_idle_tab_security", "loc_idle_tab_gate", "loc_idle_tab_passport", "loc_idle_tab_baggage",
                                    "loc_idle_tab_ornaments", "loc_idle_tab_gems", "loc_ornaments_gardens", "loc_ornaments_lounge",
                                    "loc_ornaments_artwork", "loc_worlds_world_1", "loc_worlds_world_2", "loc_worlds_world_3",
                                    "loc_worlds_world_4", "loc_zones_zone1"})
                held.emplace_back(key);
            // Adds one title key per country, for example loc_titles_france.
            for (const char* country : {"france", "spain", "italy", "germany", "greece", "egypt", "japan", "china", "australia", "brazil", "mexico"})
                held.push_back(std::string("loc_titles_") + country);
            return held;
        }();
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    // Moves the resource root to the fixture folder, so this has to precede the Load. From here on
    // the tables under assets/ are out of reach, and hasKey answers from memory.
    Engine::Resources::Initialise(TestSupport::TestData() / "game" / "BrokenEconomy");
    const auto asset = Engine::Resources::Load<Template::MetaDataStorageIdleAsset>("BrokenEconomy");
    ASSERT_TRUE(asset);
    ContentRules::EconomyContext context;
    context.hasKey = hasKey;
    // Atlantis is absent from these names, which gives the flag sprite line for destination 11.
    context.flagSprites = {"france", "spain", "italy", "germany", "greece", "egypt", "japan", "china", "australia", "brazil", "mexico", "canada"};
    // The stage holds 5 bags while the fixture's largest capacity is 6, so the carousel rule
    // breaks; the 9 bags given in the test above pass it.
    context.carousels = {{"Airport object Carousel", 5}};
    // The whole list is compared, so wording, order and number of lines all count. A new rule that
    // this fixture breaks, or a reworded message, needs the matching change here. The numbers
    // quoted come from the fixture's data: level 3 is reported because its cost of 20 does not
    // exceed the 41 of level 2.
    EXPECT_EQ(ContentRules::EconomyProblems(*asset, "BrokenEconomy", context),
              (Strings{
                  "BrokenEconomy: 0 MetaDataStorageIdleNotification nodes, at least 1 wanted",
                  "BrokenEconomy: 2 InputZone nodes, 3 wanted",
                  "BrokenEconomy: gem item 'hc_securityspeed' must aim its first target at an upgrade or a modifier",
                  "BrokenEconomy: gem item 'hc_baggagevalue' must aim its first target at the custom identifier 'baggagevalue' alone",
                  "BrokenEconomy: tab 'security' item 2 lists ProductBus (14), an upgrade kind of 13 or more that no menu shows",
                  "BrokenEconomy: MetaDataStorageIdleSideButton2 lists Delivery2Rate (13), an upgrade kind of 13 or more that no menu shows",
                  "BrokenEconomy: the last carousel stage (Airport object Carousel) holds 5 bags, less than the largest carousel capacity 6",
                  "BrokenEconomy: destination 11 'Atlantis' has no flag sprite of that name",
                  "BrokenEconomy: MetaDataStorageIdleInputRate level 3 costs 20, no more than level 2 (41)",
                  "BrokenEconomy: the first upgrade (InputRate for 25) takes 150 s at the starting yield of 0.0333 a second, more than a minute",
                  "BrokenEconomy: no table holds the key 'loc_ornaments_statue' (ornament 'statue')",
                  "BrokenEconomy: no table holds the key 'loc_titles_atlantis' (destination 11)",
              }));
}

} // namespace
