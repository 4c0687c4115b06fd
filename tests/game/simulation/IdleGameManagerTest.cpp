// The game idle manager: its speed-up tables, the destination and plane tables from the economy
// data's airport nodes and their random draws, the two narrowed gates, the translations, the world
// switch and the binding of the airport scene.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/DataObject.h"
#include "engine/runtime/DeviceClock.h"
#include "engine/world/camera/Camera.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"
#include "game/simulation/CS_Cam.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/data/CountriesData.h"
#include "game/simulation/data/PlanesData.h"
#include "game/simulation/IdleGameManagerFixture.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "support/RecordingLogHandler.h"
#include "template/idle/AdvertServedTypes.h"
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"
#include "template/idle/economy/MetaDataStorageIdleOpportunity.h"
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"

namespace {

using IdleGameManagerTesting::IdleGameManagerFixture;
using Game::IdleGameManager;
using RewardType = IdleGameManager::RewardType;
using Menu = IdleGameManager::Menu;

using IdleGameManagerSetup = IdleGameManagerFixture;

// Runs the game's idle manager over the repository's economy data and checks its tables, gates,
// texts and world switch through its public members. The fixture starts the manager with its scene
// set-up held back, so a test that needs the destination and plane tables first calls SetupScene
// with root objects of its own. The suite names are aliases of one fixture, or classes derived
// from it that add a table row, so every test begins with a new manager and its own preference
// folder. Engine errors collected during a test fail it in the fixture's tear-down.
TEST_F(IdleGameManagerSetup, SpeedUpTablesHoldTheFiveStagesOff) {
    // Listed in the order in which both tables iterate, since the vectors built below are compared
    // element by element.
    const std::vector<std::string> keys{"PeopleAtBus", "PeopleAtCarousel", "PeopleAtDeparture", "PeopleAtPassPort", "PeopleInCheckIn"};
    std::vector<std::string> flags;
    for (const auto& [key, on] : manager->SpeedUp) {
        flags.push_back(key);
        EXPECT_FALSE(on) << key;
    }
    std::vector<std::string> multipliers;
    for (const auto& [key, value] : manager->SpeedUpMultiplier) {
        multipliers.push_back(key);
        EXPECT_EQ(value, 1.0f) << key;
    }
    EXPECT_EQ(flags, keys);
    EXPECT_EQ(multipliers, keys);
    EXPECT_EQ(manager->PreferencesPatchMode(), IdleGameManager::PatchMode::World);
}

TEST_F(IdleGameManagerSetup, BindsTheDirectorAndBuildsTheTablesWithTheFirstPlaneBought) {
    // The director sits on the second root, so the set-up has to look past a root object without
    // one.
    const Engine::Ref<Engine::SceneObject> other = Engine::SceneObject::Create("Terminal");
    const Engine::Ref<Engine::SceneObject> directorObject = DirectorObject();
    SetupScene({other, directorObject});

    const Engine::Ref<Game::CS_Gamemanager> director = directorObject->GetComponent<Game::CS_Gamemanager>();
    EXPECT_TRUE(director->GetIdleManager() == manager);
    EXPECT_EQ(director->iMinUnlockLeftLevel, 4) << "the left section opens at Level 4";

    const auto countries = manager->MetaDataStorage()->DataStorage();
    std::size_t countryNodes = 0;
    std::size_t planeNodes = 0;
    // The expected table sizes are counted from the economy data itself. A successful cast adds 1;
    // nodes of other kinds add nothing to either count.
    for (const auto& node : countries) {
        countryNodes += dynamic_cast<CountriesData*>(node.TryGet()) != nullptr;
        planeNodes += dynamic_cast<PlanesData*>(node.TryGet()) != nullptr;
    }
    // With a single plane the loop from index 1 below would check nothing, and the table tests use
    // index 1 as well.
    ASSERT_GE(planeNodes, 2u);
    ASSERT_GE(countryNodes, 2u);
    EXPECT_EQ(manager->GetNumofCountries(), static_cast<std::int32_t>(countryNodes));
    EXPECT_EQ(manager->GetNumofPlanes(), static_cast<std::int32_t>(planeNodes));
    ASSERT_EQ(manager->AvailableCountries.size(), countryNodes);
    ASSERT_EQ(manager->AvailablePlanes.size(), planeNodes);
    EXPECT_TRUE(manager->CountriesAndPlanesAvailable());
    // The table has its full length from the start and an entry not bought has empty Data, so its
    // size says nothing about how many destinations are bought.
    for (const CountryData& entry : manager->AvailableCountries) EXPECT_FALSE(entry.Data) << "no destination is bought yet";
    // AvailablePlanes, planesDatas and UnlockPlanesData run in parallel: one index means the same
    // plane in all three. Plane 0 is bought by the set-up itself, while no destination is.
    EXPECT_TRUE(manager->AvailablePlanes[0] == manager->planesDatas[0]);
    EXPECT_TRUE(manager->UnlockPlanesData[0].second);
    for (std::size_t i = 1; i < planeNodes; ++i) {
        // A slot not bought still holds an object, distinct from the real plane and with an empty
        // name. Code that takes a non-null slot for a bought plane would be wrong; the flag in
        // UnlockPlanesData tells them apart.
        ASSERT_TRUE(manager->AvailablePlanes[i]);
        EXPECT_FALSE(manager->AvailablePlanes[i] == manager->planesDatas[i]);
        EXPECT_EQ(manager->AvailablePlanes[i]->displayName, "") << "a blank plane stands for one not bought";
        EXPECT_FALSE(manager->UnlockPlanesData[i].second);
    }
    EXPECT_EQ(manager->currentCheckIn, manager->GetMenuTranslate(Menu::SECURITY));
    EXPECT_EQ(manager->GetTranslation(Menu::BUSES), manager->GetMenuTranslate(Menu::BUSES));
    // A value outside the enumeration gives an empty text instead of an exception.
    EXPECT_EQ(manager->GetTranslation(static_cast<Menu>(99)), "");
}

TEST_F(IdleGameManagerSetup, ASceneWithoutADirectorIsReportedAndStillGetsItsTables) {
    TestSupport::RecordingLogHandler log;
    {
        // The recording handler stays installed for this block only, so the entries are those of
        // the set-up and not of later calls.
        const auto installed = log.Install();
        SetupScene({Engine::SceneObject::Create("Terminal")});
    }
    std::vector<std::string> errors;
    for (const auto& entry : log.Entries())
        if (entry.type == Engine::LogType::Error) errors.push_back(entry.text);
    EXPECT_EQ(errors, (std::vector<std::string>{"Error: Game.IdleGameManager: The asset scene \"FixtureScene\" has no root object with the airport director "
                                                "(Game.CS_Gamemanager): the airport does not run"}));
    // A missing director stops neither the building of the tables nor the purchase of the first
    // plane.
    EXPECT_TRUE(manager->CountriesAndPlanesAvailable());
    EXPECT_TRUE(manager->UnlockPlanesData.at(0).second);
}

TEST_F(IdleGameManagerSetup, TheCameraRendersNothingWhileTheUiCoversTheScreen) {
    const Engine::Ref<Engine::SceneObject> cameraObject = Engine::SceneObject::Create("Main Camera");
    // The manager is never handed the camera; the tag is what marks it as the main one.
    cameraObject->SetTag(Engine::Camera::kMainCameraTag);
    const Engine::Ref<Engine::Camera> camera = cameraObject->AddComponent<Engine::Camera>();
    // A mask of mixed bits, 110101 in binary, makes sure that the earlier mask comes back and not
    // merely some default.
    camera->cullingMask = 0x35;
    SetupScene({DirectorObject()});

    {
        // The cover lasts as long as the returned object lives. It must be kept in a variable,
        // since a discarded result would end the cover at once; leaving the block restores the
        // mask.
        const auto covered = manager->SetScreenCovered();
        EXPECT_EQ(camera->cullingMask, 0);
    }
    EXPECT_EQ(camera->cullingMask, 0x35);
}

TEST_F(IdleGameManagerSetup, CameraSweepsReachTheControllerOnTheMainCamera) {
    // Without a controller the sweeps do nothing.
    manager->SetChangeCam(true);
    const Engine::Ref<Engine::SceneObject> cameraObject = Engine::SceneObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Camera::kMainCameraTag);
    cameraObject->AddComponent<Engine::Camera>();
    // The controller appears after the manager has already been asked for a sweep, with no scene
    // set-up in between, so a failed search must not be remembered.
    const Engine::Ref<Game::CS_Cam> controller = cameraObject->AddComponent<Game::CS_Cam>();
    manager->SetChangeSpeed(0.7f);
    manager->SetChangeCamRight(true);
    EXPECT_EQ(controller->fSpeedMoving, 0.7f);
    EXPECT_TRUE(controller->bMovingCam);
    EXPECT_FALSE(controller->bLeft);
    // SetChangeCam(false) also ends a sweep that SetChangeCamRight began, because both work on the
    // controller's one bMovingCam flag.
    manager->SetChangeCam(false);
    EXPECT_FALSE(controller->bMovingCam);
}

// ---- Destinations and planes ----

using IdleGameManagerTables = IdleGameManagerFixture;

TEST_F(IdleGameManagerTables, BuyingMatchesNamesIgnoringCaseOnce) {
    SetupScene({DirectorObject()});
    const Engine::Ref<PlanesData> second = manager->planesDatas.at(1);
    std::string shouted = second->displayName;
    // std::toupper is undefined for negative values, which a plain char may hold for bytes above
    // 127, hence the cast to unsigned char.
    for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    manager->SetToUnlocked(shouted);
    // The same plane is bought again in its normal spelling. The count below must stay at 1, so a
    // repeated purchase takes no second slot.
    manager->SetToUnlocked(second->displayName);
    EXPECT_TRUE(manager->AvailablePlanes[1] == second);
    EXPECT_TRUE(manager->UnlockPlanesData[1].second);
    std::size_t held = 0;
    for (const auto& plane : manager->AvailablePlanes) held += plane == second;
    EXPECT_EQ(held, 1u);
    EXPECT_TRUE(manager->GetAvailablePlane(1) == second);
    EXPECT_FALSE(manager->GetAvailablePlane(manager->GetNumofPlanes())) << "past the end gives nothing";
    // A plane index out of range on either side gives an empty reference, whereas
    // GetAvailableCountry throws for one, as checked further down.
    EXPECT_FALSE(manager->GetAvailablePlane(-1));

    const Engine::Ref<CountriesData> country = manager->countriesDatas.at(1);
    EXPECT_FALSE(manager->IsUnlocked(country->displayName));
    // The overload with a sprite buys destinations and the one without buys planes. Unknown names
    // are ignored in both, even one that begins with a real plane's name; the loop below confirms
    // that no other destination changed.
    manager->SetToUnlocked(shouted + "-nowhere", Engine::Ref<Engine::UI::Sprite>());
    manager->SetToUnlocked("no such plane");
    EXPECT_FALSE(manager->IsUnlocked("no such country"));
    manager->SetToUnlocked(country->displayName, Engine::Ref<Engine::UI::Sprite>());
    std::string lower = country->displayName;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(manager->IsUnlocked(lower));
    EXPECT_TRUE(manager->GetAvailableCountry(1).Data == country);
    for (std::size_t i = 0; i < manager->AvailableCountries.size(); ++i) {
        if (i == 1) continue;
        EXPECT_FALSE(manager->AvailableCountries[i].Data) << i;
    }
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { manager->GetAvailableCountry(manager->GetNumofCountries()); },
                                                                    "Specified argument was out of the range of valid values.", "i");

    // The reset also takes back plane 0, which the set-up had bought, so the loop below starts at
    // 0 and afterwards nothing at all is bought.
    manager->ResetAvailableCountriesAndPlanes();
    EXPECT_FALSE(manager->IsUnlocked(country->displayName));
    EXPECT_FALSE(manager->GetAvailableCountry(1).Data);
    for (std::size_t i = 0; i < manager->AvailablePlanes.size(); ++i) {
        EXPECT_EQ(manager->AvailablePlanes[i]->displayName, "") << i;
        EXPECT_FALSE(manager->UnlockPlanesData[i].second) << i;
    }
}

TEST_F(IdleGameManagerTables, RandomDrawsPickOnlyBoughtEntries) {
    SetupScene({DirectorObject()});
    ASSERT_GE(manager->GetNumofCountries(), 3);
    manager->SetToUnlocked(manager->countriesDatas[2]->displayName, Engine::Ref<Engine::UI::Sprite>());
    // Only destination 2 is bought, so each draw must give its index. The draw is repeated because
    // a single one could hit 2 by luck.
    for (int draw = 0; draw < 50; ++draw) ASSERT_EQ(manager->GetRandomAvailableCountry(), 2);

    manager->SetToUnlocked(manager->planesDatas[1]->displayName);
    std::set<std::int32_t> planes;
    // Plane 0 comes from the set-up and plane 1 from the line above. Two hundred draws make it
    // practically certain that both turn up if they are drawn evenly, and the set comparison
    // rejects any third index.
    for (int draw = 0; draw < 200; ++draw) planes.insert(manager->GetRandomAvailablePlane());
    EXPECT_EQ(planes, (std::set<std::int32_t>{0, 1}));
}

TEST_F(IdleGameManagerTables, DrawsWithNothingBoughtEndAtTheFirstEntryAndSaySo) {
    SetupScene({DirectorObject()});
    // The set-up buys the first plane, so without this reset the plane draw would have something
    // to pick and would not warn.
    manager->ResetAvailableCountriesAndPlanes();
    TestSupport::RecordingLogHandler log;
    {
        const auto installed = log.Install();
        // The result 0 is a usable index but does not mean that the entry is bought. A caller
        // cannot tell the two cases apart from the number; only the warning does.
        EXPECT_EQ(manager->GetRandomAvailableCountry(), 0);
        EXPECT_EQ(manager->GetRandomAvailablePlane(), 0);
    }
    std::vector<std::string> warnings;
    for (const auto& entry : log.Entries())
        if (entry.type == Engine::LogType::Warning) warnings.push_back(entry.text);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Warning: Game.IdleGameManager: No destination is bought: the first is used",
                                                  "Warning: Game.IdleGameManager: No plane is bought: the first is used"}));
}

// ---- Gates ----

using IdleGameManagerGates = IdleGameManagerFixture;

TEST_F(IdleGameManagerGates, NoInterstitialForAnUpgrade) {
    EXPECT_FALSE(manager->CanShowInterstitial(Template::AdvertServedReason::Upgrade));
    // These reasons pass in the same state of the manager, which shows that the refusal above
    // depends on the reason and not on timing or level.
    for (const auto reason : {Template::AdvertServedReason::LevelUp, Template::AdvertServedReason::Offline, Template::AdvertServedReason::StartGame})
        EXPECT_TRUE(manager->CanShowInterstitial(reason)) << Template::AdvertServedReasonName(reason);
}

TEST_F(IdleGameManagerGates, RewardOffersWaitNinetySecondsFromStartAndFromEachOffer) {
    // Security rewards have no level condition, so the time block alone decides the answers in
    // this test.
    const RewardType type = RewardType::Security;
    const double started = manager->RealEpochSeconds();
    // The block was set during the start-up and some of it may already have run off, so at most
    // the full interval is left.
    EXPECT_LE(manager->rewardUnblockTime - started, IdleGameManager::RewardInterval);
    // Moves the clock to 30 seconds before the block ends, however much is left: with 80 seconds
    // remaining it advances by 50.
    Engine::DeviceClock::Advance(manager->rewardUnblockTime - started - 30.0);
    EXPECT_FALSE(manager->CanShowRewardOpportunity(type)) << "60 seconds after start";
    Engine::DeviceClock::Advance(30.0);
    EXPECT_TRUE(manager->CanShowRewardOpportunity(type)) << "90 seconds after start";

    // Only a reward offer renews the block.
    manager->OnOpportunityOffer(Engine::DataObject::CreateInstance<Template::MetaDataStorageIdleBoostOpportunity>());
    EXPECT_TRUE(manager->CanShowRewardOpportunity(type));
    manager->OnOpportunityOffer(Engine::DataObject::CreateInstance<Template::MetaDataStorageIdleRewardOpportunity>());
    // The new block counts from the moment of the offer and is not added to the old one: 89
    // seconds later the offer is still refused, and one second more lets it through.
    EXPECT_DOUBLE_EQ(manager->rewardUnblockTime, manager->RealEpochSeconds() + 90.0);
    Engine::DeviceClock::Advance(89.0);
    EXPECT_FALSE(manager->CanShowRewardOpportunity(type));
    Engine::DeviceClock::Advance(1.0);
    EXPECT_TRUE(manager->CanShowRewardOpportunity(type));
}

TEST_F(IdleGameManagerGates, TheSceneSetUpListensToTheOpportunityManagersRewardOffers) {
    const auto opportunities = manager->OpportunityManager();
    ASSERT_TRUE(opportunities);
    const auto reward = Engine::DataObject::CreateInstance<Template::MetaDataStorageIdleRewardOpportunity>();
    // Zero serves as a marker here: if it is still there after the event, nobody was listening.
    manager->rewardUnblockTime = 0;
    opportunities->OnOffer().Raise(reward);
    EXPECT_EQ(manager->rewardUnblockTime, 0) << "not before the scene is set up";

    SetupScene({DirectorObject()});
    // Cleared again, so that the time checked below can only come from the offer raised next.
    // Raising the event instead of calling OnOpportunityOffer tests the subscription made by the
    // set-up.
    manager->rewardUnblockTime = 0;
    opportunities->OnOffer().Raise(reward);
    EXPECT_DOUBLE_EQ(manager->rewardUnblockTime, manager->RealEpochSeconds() + IdleGameManager::RewardInterval);
}

// One case of the level gate: whether a reward of this type may be offered at this saved level
// once the time block is out of the way.
struct LevelGateRow {
    const char* name;
    RewardType type;
    std::int32_t level;
    bool allowed;
};

class IdleGameManagerLevelGate : public IdleGameManagerFixture, public ::testing::WithParamInterface<LevelGateRow> {};

TEST_P(IdleGameManagerLevelGate, StageRewardsWaitForTheirStage) {
    const LevelGateRow& row = GetParam();
    // Zero lies far before the present epoch time, so the ninety-second block is over and only the
    // level decides.
    manager->rewardUnblockTime = 0;
    // The level is written straight into the save data, which avoids earning it; the assertion
    // that follows confirms that the manager reads it from there.
    Save().SetInt(Template::IdleTemplateGameManager::LevelKey, row.level);
    ASSERT_EQ(manager->Level(), row.level);
    EXPECT_EQ(manager->CanShowRewardOpportunity(row.type), row.allowed);
}

// Each gated stage is tested on both sides of its limit: passport and baggage open at 4, bus at 8.
// Security and airport rewards are already open at level 0.
INSTANTIATE_TEST_SUITE_P(Table, IdleGameManagerLevelGate,
                         ::testing::Values(LevelGateRow{"passport at level 3", RewardType::Passport, 3, false},
                                           LevelGateRow{"passport at level 4", RewardType::Passport, 4, true},
                                           LevelGateRow{"baggage at level 3", RewardType::Baggage, 3, false},
                                           LevelGateRow{"baggage at level 4", RewardType::Baggage, 4, true},
                                           LevelGateRow{"bus at level 7", RewardType::Bus, 7, false},
                                           LevelGateRow{"bus at level 8", RewardType::Bus, 8, true},
                                           LevelGateRow{"security at level 0", RewardType::Security, 0, true},
                                           LevelGateRow{"airport at level 0", RewardType::Airport, 0, true}),
                         TestSupport::RowName{});

// ---- Texts ----

using IdleGameManagerTexts = IdleGameManagerFixture;

TEST_F(IdleGameManagerTexts, TranslationsComeFromTheGameSheets) {
    // The key is written here in mixed case, while the item ids in the tables below are lower
    // case; both must find their text.
    EXPECT_EQ(manager->GetHCTitle("HC_WalkSpeed"), "Fast walkers");
    EXPECT_EQ(manager->GetWaitingForCountry("Japan"), "Unlock Japan first");
    EXPECT_EQ(manager->GetTranslation("maxed"), "Maxed");
    EXPECT_EQ(manager->GetName(Template::IdleUpgrade::Product), manager->TranslateLocal("loc_idle_product"));
    EXPECT_EQ(manager->GetWorldName("world_1"), manager->GetWorldTranslate("world_1"));
    // Asked about InputRate, GetLocal answers with the name of the first product level. A level
    // without a name counts as an empty text.
    EXPECT_EQ(manager->GetLocal(Template::IdleUpgrade::InputRate),
              manager->GetUpgradeLevelDisplayName(Template::IdleUpgrade::Product, 0, 0).value_or(""));
    const std::string prefix = manager->GetUpgradePrefix(Template::IdleUpgrade::Product);
    std::string expected = prefix;
    // Builds the expected text by hand: every occurrence of either token becomes "7", so "Level
    // {text_upgrade_level}" would turn into "Level 7". The inner loop ends because the replacement
    // contains no token itself.
    for (const std::string token : {"{text_upgrade_level}", "{text_product_value}"})
        for (std::size_t at = expected.find(token); at != std::string::npos; at = expected.find(token)) expected.replace(at, token.size(), "7");
    EXPECT_EQ(manager->GetPrefix(Template::IdleUpgrade::Product, "7"), expected);
}

// One gem upgrade and the sentence expected for it. The multiplier and offset belong to the item's
// second level, and modifierTarget says whether the item has a type 1 modifier, which only the
// discount row does.
struct DescriptionRow {
    const char* name;
    const char* id;
    bool modifierTarget;
    float multiplier;
    std::int32_t offset;
    const char* text;
};

class IdleGameManagerGemDescription : public IdleGameManagerFixture, public ::testing::WithParamInterface<DescriptionRow> {};

TEST_P(IdleGameManagerGemDescription, ShowsTheNextLevelsNumber) {
    const DescriptionRow& row = GetParam();
    const auto item = Engine::DataObject::CreateInstance<Template::MetaDataStorageIdleHardCurrencyItem>();
    // The item's id differs from the one passed to GetHCDescription: the argument picks the
    // sentence, the item supplies the numbers.
    item->id = std::string(row.id) + "_fixture";
    item->type1ModifierHasValue = row.modifierTarget;
    // Nothing is bought, so the first level is the current one and the second is the one
    // described. The first holds a neutral 1.0 and 0, so a description of the wrong level would
    // show a different number.
    item->levelList = {{10.0, 1.0f, 0}, {20.0, row.multiplier, row.offset}};
    EXPECT_EQ(manager->GetHCDescription(row.id, item), row.text);
}

// A discount shows what is taken off: 0.85 gives 15. A speed factor above one shows the gain, so
// 1.25 gives 25, while the bag value shows the whole factor, 125. A factor of 0.5 gives 50, and at
// exactly 1 the offset is shown instead, here 3.
INSTANTIATE_TEST_SUITE_P(Table, IdleGameManagerGemDescription,
                         ::testing::Values(DescriptionRow{"discount", "hc_securitydiscount", true, 0.85f, 0, "Security upgrades cost 15% less"},
                                           DescriptionRow{"faster", "hc_walkspeed", false, 1.25f, 0, "Passengers walk 25% faster"},
                                           DescriptionRow{"bag value", "hc_baggagevalue", false, 1.25f, 0, "Bags earn 125% of their value"},
                                           DescriptionRow{"share below one", "hc_walkspeed", false, 0.5f, 0, "Passengers walk 50% faster"},
                                           DescriptionRow{"offset at one", "hc_walkspeed", false, 1.0f, 3, "Passengers walk 3% faster"}),
                         TestSupport::RowName{});

TEST_F(IdleGameManagerTexts, GemDescriptionAtTheTopLevelIsMaxed) {
    const auto item = Engine::DataObject::CreateInstance<Template::MetaDataStorageIdleHardCurrencyItem>();
    item->id = "hc_walkspeed_fixture_top";
    // With a single level there is no next one to describe, so the text for a finished upgrade
    // appears.
    item->levelList = {{10.0, 1.0f, 0}};
    EXPECT_EQ(manager->GetHCDescription("hc_walkspeed", item), "Maxed");
    // An empty reference is accepted. Its factor of 1 leads to the offset, as in the table's last
    // row, and the offset of 1 gives 1%.
    EXPECT_EQ(manager->GetHCDescription("hc_walkspeed", {}), "Passengers walk 1% faster") << "no item: factor 1, offset 1";
}

// ---- The world switch ----

using IdleGameManagerWorlds = IdleGameManagerFixture;

TEST_F(IdleGameManagerWorlds, ANewWorldStartsAtTheFirstLevelWithAnEmptyBar) {
    ASSERT_GE(manager->WorldCount(), 2);
    SetupScene({DirectorObject()});
    // Level, experience and balance are all set before the switch, so the checks below see them
    // replaced and not merely untouched.
    Save().SetInt(Template::IdleTemplateGameManager::LevelKey, manager->GetWorldUnlockLevel(1));
    manager->SetXp(5);
    manager->SetCurrency(123456.0);

    manager->SetNewWorld(1);
    // The default of -1 is no valid world, so it tells a world that was saved from a key that was
    // never written.
    EXPECT_EQ(Save().GetInt(Template::IdleTemplateGameManager::WorldKey, -1), 1);
    EXPECT_EQ(manager->World(), 1) << "the world entered stays in force at the first level";
    // The balance is the world's starting currency, saved or (when the main menu read the unsaved
    // default first, so the setter saw no change) read back as that default.
    EXPECT_EQ(manager->Currency(), manager->GetStartingCurrency(1));
    // Balances are kept per world: the suffix of world 1 is appended to the currency key.
    EXPECT_EQ(Save().GetDouble(Template::IdleTemplateGameManager::SoftCurrencyKey + manager->GetKeySuffix(1), manager->GetStartingCurrency(1)),
              manager->GetStartingCurrency(1));
    EXPECT_EQ(manager->Level(), 0);
    EXPECT_EQ(manager->Xp(), 0);
    EXPECT_FALSE(manager->LevelUpAvailable()) << "the bar starts empty";
}

TEST_F(IdleGameManagerWorlds, NoWorldPastTheLast) {
    SetupScene({DirectorObject()});
    Save().SetInt(Template::IdleTemplateGameManager::LevelKey, 3);
    const double currency = manager->Currency();
    // Worlds count from 0, so WorldCount() is the first index past the end: with two worlds the
    // valid ones are 0 and 1. The value -1 tests the lower side.
    for (const std::int32_t world : {manager->WorldCount(), -1}) {
        SCOPED_TRACE(world);
        TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { manager->SetNewWorld(world); },
                                                                       "Specified argument was out of the range of valid values.", "world");
    }
    // The refusal has to come before anything is written. A switch that saved first and checked
    // afterwards would leave a world, a reset level or a changed balance behind, which these three
    // checks would catch.
    EXPECT_EQ(Save().GetInt(Template::IdleTemplateGameManager::WorldKey, -1), -1) << "no world was saved";
    EXPECT_EQ(manager->Level(), 3);
    EXPECT_EQ(manager->Currency(), currency);
}

} // namespace
