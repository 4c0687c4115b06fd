// The idle manager's hooks: rewarded availability per placement, the opportunity placement and
// events, the Random reward, the menu requests and lists, settings, the screen-covered counter, the
// review pacing, the rating prompt's set-up and the localised titles.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/lang/DateTime.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Vibrator.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DeviceClock.h"
#include "engine/scene/DataFileReader.h"
#include "framework/services/application/ApplicationHelper.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "framework/services/device/HapticFeedback.h"
#include "framework/services/locale/Locale.h"
#include "support/LoggerStateGuard.h"
#include "support/ParamName.h"
#include "support/TemporaryFolder.h"
#include "support/TestData.h"
#include "support/TestEngine.h"
#include "template/IdleEconomyFixture.h"
#include "template/TemplateTestRegistry.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "template/idle/economy/MetaDataStorageIdleOpportunity.h"
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"
#include "template/idle/economy/MetaDataStorageIdleTab.h"
#include "ui/data/UiManager.h"

namespace {

using Template::IdleTemplateGameManager;
using Template::IdleUpgrade;
using MenuState = IdleTemplateGameManager::MenuState;
using BoostType = Template::MetaDataStorageIdleBoostOpportunity::Type;
using RewardType = Template::MetaDataStorageIdleRewardOpportunity::Type;

// Stands in for the main menu and accepts every request. The requested state becomes the current
// one, so a test can tell whether a request reached the menu and whether the manager reports the
// menu's state as its own.
class HooksMenu : public IdleTemplateGameManager::MainMenuPanel {
public:
    void Setup(IdleTemplateGameManager&) override {}
    MenuState CurrentMenuState() const override { return state; }
    bool OpenMenu(MenuState next) override {
        opened.push_back(next);
        state = next;
        return true;
    }
    void CloseGeneric() override { ++closed; }
    MenuState state = MenuState::None;
    std::vector<MenuState> opened;
    int closed = 0;
};

/// The game's side, with a scripted advert cap per placement.
class HooksEconomyManager : public IdleTemplateGameManager {
    ENGINE_COMPONENT(HooksEconomyManager, IdleTemplateGameManager)

public:
    PatchMode PreferencesPatchMode() override { return PatchMode::World; }
    void SetupScene(const std::shared_ptr<Kestrune::SceneManagement::IScene>& scene) override {
        ++setupSceneCalls;
        IdleTemplateGameManager::SetupScene(scene);
    }
    bool IsAdvertCapped(AdType, const std::string& placement, Engine::Action<> onUncapped) override {
        // The callback is kept whether or not the placement is capped, so tests may find callbacks
        // for placements that were answered at once. An empty action is not stored, which lets a
        // test count how often the manager really handed one over.
        if (onUncapped) uncapCallbacks.emplace_back(placement, onUncapped);
        for (const std::string& capped : cappedPlacements)
            if (capped == placement) return true;
        return false;
    }
    using IdleTemplateGameManager::MainMenuLoaded;
    using IdleTemplateGameManager::OnOpportunityOfferActivated;
    using IdleTemplateGameManager::OnOpportunityOfferComplete;
    using IdleTemplateGameManager::OnShutdown;
    using IdleTemplateGameManager::OnVideoRewardAvailabilityChange;

    // Static because the manager is created during start-up, before a test holds an instance to
    // configure. It has to be set before Start, and a null pointer plays the part of a menu that
    // has not loaded yet.
    static inline std::shared_ptr<HooksMenu> nextMenu;
    int setupSceneCalls = 0;
    std::vector<std::string> cappedPlacements;
    std::vector<std::pair<std::string, Engine::Action<>>> uncapCallbacks;

protected:
    // Reports the prepared menu within the call itself and ignores the asset handle, so no asset
    // loading has to finish before a test can use the menu.
    void LoadMainMenuPanel(const std::shared_ptr<Kestrune::AssetManagement::IAssetManagerHandle>&) override { MainMenuLoaded(nextMenu); }
};

class HooksInitialiser : public Template::IdleTemplateInitialiser {
    ENGINE_COMPONENT(HooksInitialiser, Template::IdleTemplateInitialiser)

public:
    HooksInitialiser() { assetSceneName = "Airport"; }

protected:
    // Makes start-up acquire the scripted manager, which is how the advert caps and the prepared
    // menu come into play.
    Engine::Ref<Template::BaseTemplateGameManager> AcquireGameManager() override { return AcquireManager<HooksEconomyManager>(); }
};

// The two names follow the order of the two template arguments: initialiser first, manager second.
Engine::Registry& HooksRegistry() {
    return TemplateTesting::RegistryWith<HooksInitialiser, HooksEconomyManager>("Test.HooksInitialiser", "Test.HooksEconomyManager");
}

// Builds one economy data entry from a class name and its fields. A name without a dot that begins
// with MetaDataStorage gains the Template prefix, so MetaDataStorageIdleTab becomes
// Template.MetaDataStorageIdleTab, while CountriesData stays as it is.
nlohmann::ordered_json Node(const std::string& className, nlohmann::ordered_json fields) {
    // Passing {} for the fields gives a JSON null, as the tab entries do; it is turned into an
    // empty object so that "fields" always holds an object for them.
    if (fields.is_null()) fields = nlohmann::ordered_json::object();
    return {{"class", className.find('.') == std::string::npos && className.starts_with("MetaDataStorage") ? "Template." + className : className},
            {"fields", std::move(fields)}};
}

// Fixture for tests that run the manager through a real start. A test fills nodes or changes
// nextMenu first, then calls Start, and from there works on economy.
class EconomyHooks : public TemplateTesting::IdleEconomyFixture<HooksInitialiser, HooksEconomyManager> {
protected:
    EconomyHooks() : IdleEconomyFixture(HooksRegistry()) {}

    /// Nodes added to the tests' economy data at the next start.
    nlohmann::ordered_json nodes = nlohmann::ordered_json::array();

    /// The tests start themselves, once they have chosen their nodes (or left the main menu out).
    void SetUp() override {
        // ResetStatics drops nextMenu, so the new menu has to be made after it; in the other order
        // the manager would start without a menu.
        ResetStatics();
        OpenStore();
        HooksEconomyManager::nextMenu = std::make_shared<HooksMenu>();
    }
    /// The device's vibration, which a test may switch off before a restart.
    void ResetStatics() override {
        Engine::Vibrator::ResetToDefaults();
        // This flag is process-wide, and the haptic test ends with it off, so it is switched back
        // on to keep one test from affecting the next.
        Kestrune::HapticFeedback::enabled = true;
        HooksEconomyManager::nextMenu.reset();
    }
    Engine::Ref<Kestrune::DataStorageAsset> EconomyData() override { return TemplateTesting::EconomyFileWith(nodes); }
    // Relaunches and starts again, so that a test can see which settings come back from the save.
    void Restart() {
        Relaunch();
        // A fatal assertion only leaves the function it fails in, so a failure inside Relaunch has
        // to be checked here, or Start would run on a fixture that is not ready.
        if (HasFatalFailure()) return;
        // A new menu starts with no state and no recorded requests, so nothing noted before the
        // restart is mistaken for something that happened after it.
        HooksEconomyManager::nextMenu = std::make_shared<HooksMenu>();
        Start();
    }

    /// Every placement event, as "<placement> <0|1>".
    void RecordAvailability() {
        // The listeners and the availability member share this one list. Each listener holds its
        // own reference, so the list stays valid for as long as an event can still be raised.
        auto raised = std::make_shared<std::vector<std::string>>();
        const auto add = [raised](const char* name) {
            return Engine::Action<bool>([raised, name](bool available) { raised->push_back(std::string(name) + (available ? " 1" : " 0")); });
        };
        economy->BankCollectAvailabilityHasChanged().Add(add("bank_collect"));
        economy->LevelUpAvailabilityHasChanged().Add(add("level_up"));
        economy->OfflineEarningsAvailabilityHasChanged().Add(add("offline_earnings"));
        availability = raised;
    }
    // Returns what was raised since the last call and empties the list in place, so the listeners
    // go on writing to the same one. RecordAvailability must have run first, because the pointer
    // is null until then.
    std::vector<std::string> TakeAvailability() { return std::exchange(*availability, {}); }
    std::shared_ptr<std::vector<std::string>> availability;

    // Creates a data object directly, for tests that hand an opportunity to the manager without
    // putting it in the economy data.
    template <typename T>
    static Engine::Ref<T> Made() {
        return Engine::DataObject::CreateInstance<T>();
    }
};

// ---- Adverts ----

TEST_F(EconomyHooks, RewardedAvailabilityIsOneEventPerPlacementAndACappedOneWaitsForItsCap) {
    Start();
    // Recording begins after Start, so events raised during start-up do not appear in the lists
    // compared below.
    RecordAvailability();
    EXPECT_TRUE(economy->OfflineEarningsAdvertAvailable()) << "every rewarded placement is bypassed";
    EXPECT_TRUE(economy->BankCollectAdvertAvailable());
    EXPECT_TRUE(economy->LevelUpAdvertAvailable());

    economy->OnVideoRewardAvailabilityChange(false);
    EXPECT_EQ(TakeAvailability(), (std::vector<std::string>{"bank_collect 0", "level_up 0", "offline_earnings 0"}));
    EXPECT_TRUE(economy->uncapCallbacks.empty()) << "an unavailable advert asks no cap";

    // A capped placement is left out of the report altogether: no "level_up 0" is raised, only the
    // two other placements answer.
    economy->cappedPlacements = {"level_up"};
    economy->OnVideoRewardAvailabilityChange(true);
    EXPECT_EQ(TakeAvailability(), (std::vector<std::string>{"bank_collect 1", "offline_earnings 1"}));
    economy->OnVideoRewardAvailabilityChange(true);
    economy->OnVideoRewardAvailabilityChange(true);
    // The uncapped placements are raised again on each report, even though their availability has
    // not changed, so two reports give four entries.
    EXPECT_EQ(TakeAvailability(), (std::vector<std::string>{"bank_collect 1", "offline_earnings 1", "bank_collect 1", "offline_earnings 1"}));
    int levelUpCallbacks = 0;
    // The test manager stores each non-empty callback it receives, so a count of 1 after three
    // reports means that level_up handed one over only once.
    for (const auto& [placement, callback] : economy->uncapCallbacks) levelUpCallbacks += placement == "level_up" ? 1 : 0;
    EXPECT_EQ(levelUpCallbacks, 1) << "repeated reports keep one pending callback for the capped placement";

    // Once the cap has lifted, the next report answers at once and the stale callback stays quiet.
    economy->cappedPlacements.clear();
    economy->OnVideoRewardAvailabilityChange(true);
    EXPECT_EQ(TakeAvailability(), (std::vector<std::string>{"bank_collect 1", "level_up 1", "offline_earnings 1"}));
    for (const auto& [placement, callback] : economy->uncapCallbacks)
        if (placement == "level_up") callback();
    EXPECT_TRUE(TakeAvailability().empty());
}

// The callbacks are held outside the manager and can still be called after it has shut down, so
// each of them has to notice the shutdown for itself.
TEST_F(EconomyHooks, CapCallbackAfterShutdownRaisesNothing) {
    Start();
    RecordAvailability();
    economy->cappedPlacements = {"bank_collect", "level_up", "offline_earnings"};
    economy->OnVideoRewardAvailabilityChange(true);
    EXPECT_TRUE(TakeAvailability().empty());
    // Makes sure the loop below has something to call; with an empty list the final check would
    // pass without testing anything.
    ASSERT_EQ(economy->uncapCallbacks.size(), 3U);
    economy->OnShutdown();
    for (const auto& [placement, callback] : economy->uncapCallbacks) callback();
    EXPECT_TRUE(TakeAvailability().empty());
}

TEST_F(EconomyHooks, CapLiftingWithoutARewardedAdvertRaisesNothing) {
    Start();
    RecordAvailability();
    economy->cappedPlacements = {"offline_earnings"};
    economy->OnVideoRewardAvailabilityChange(true);
    EXPECT_EQ(TakeAvailability(), (std::vector<std::string>{"bank_collect 1", "level_up 1"}));
    // Only one placement is capped, yet three callbacks are stored, because the uncapped
    // placements passed theirs as well. The placements are asked in the order of their events,
    // which puts offline_earnings last and lets back() pick it.
    ASSERT_EQ(economy->uncapCallbacks.size(), 3U);
    economy->uncapCallbacks.back().second();  // the test's advert service has no rewarded advert loaded
    EXPECT_TRUE(TakeAvailability().empty());
    economy->cappedPlacements.clear();
    economy->OnVideoRewardAvailabilityChange(true);
    EXPECT_EQ(TakeAvailability(), (std::vector<std::string>{"bank_collect 1", "level_up 1", "offline_earnings 1"}))
        << "a lifted cap asks afresh";
}

// ---- Opportunities ----

TEST_F(EconomyHooks, OpportunityPlacementRecordsTheShownTimeBeforeItsCallback) {
    Start();
    // Starting from 0 shows that the time read in the callback was recorded by this advert.
    economy->SetOpportunityShownTime(0);
    // No shown time is negative here, so -1 means that the callback has not run yet.
    double seenAtCompletion = -1;
    EXPECT_TRUE(economy->ShowOpportunityAdvert(Engine::Action<>([&] { seenAtCompletion = economy->OpportunityShownTime(); }), Engine::Action<>(),
                                               Engine::Action<std::string>(), "opportunity_multiplier"));
    EXPECT_EQ(seenAtCompletion, -1) << "the gate answers one frame later";
    Engine::Application::Step(1.0 / 60.0);
    // The comparison is exact, which works because the clock does not move between the callback
    // and this read.
    EXPECT_EQ(seenAtCompletion, economy->RealEpochSeconds());
    EXPECT_GT(seenAtCompletion, 0);
}

TEST_F(EconomyHooks, OpportunityStartsAndEndsBecomeEconomyEventsInOrder) {
    Start();
    // All six listeners write to one list, so the order between different events is checked as
    // well as the order within one. The speed event also carries its multiplier: 2.5 is printed by
    // std::to_string with six decimals, as 2.500000.
    std::vector<std::string> events;
    economy->BoostHasStarted().Add([&](BoostType type) { events.push_back("BoostHasStarted " + ToString(type)); });
    economy->BoostHasEnded().Add([&](BoostType type) { events.push_back("BoostHasEnded " + ToString(type)); });
    economy->SpeedBoostHasStarted().Add([&](double multiplier) { events.push_back("SpeedBoostHasStarted " + std::to_string(multiplier)); });
    economy->SpeedBoostHasEnded().Add([&] { events.push_back("SpeedBoostHasEnded"); });
    economy->MultiplierHasStarted().Add([&] { events.push_back("MultiplierHasStarted"); });
    economy->MultiplierHasEnded().Add([&] { events.push_back("MultiplierHasEnded"); });

    const auto speed = Made<Template::MetaDataStorageIdleBoostOpportunity>();
    speed->type = BoostType::Speed;
    speed->multiplier = 2.5f;
    const auto income = Made<Template::MetaDataStorageIdleBoostOpportunity>();
    income->type = BoostType::Income;
    const auto multiplier = Made<Template::MetaDataStorageIdleMultiplierOpportunity>();
    const auto security = Made<Template::MetaDataStorageIdleRewardOpportunity>();
    security->type = RewardType::Security;

    // Covers each outcome in turn: a speed boost raises the general event and then its own, an
    // income boost only the general one, a multiplier its own pair of events, and a security
    // reward none. The empty reference at the end must be ignored without failing.
    for (const Engine::Ref<Template::MetaDataStorageIdleOpportunity>& node :
         std::vector<Engine::Ref<Template::MetaDataStorageIdleOpportunity>>{speed, income, multiplier, security, {}})
        economy->OnOpportunityOfferActivated(node);
    EXPECT_EQ(events, (std::vector<std::string>{"BoostHasStarted Speed", "SpeedBoostHasStarted 2.500000", "BoostHasStarted Income",
                                                "MultiplierHasStarted"}));
    events.clear();
    // Completion mirrors activation for the same five entries, except that the speed event carries
    // no multiplier this time.
    for (const Engine::Ref<Template::MetaDataStorageIdleOpportunity>& node :
         std::vector<Engine::Ref<Template::MetaDataStorageIdleOpportunity>>{speed, income, multiplier, security, {}})
        economy->OnOpportunityOfferComplete(node);
    EXPECT_EQ(events, (std::vector<std::string>{"BoostHasEnded Speed", "SpeedBoostHasEnded", "BoostHasEnded Income", "MultiplierHasEnded"}));
}

TEST_F(EconomyHooks, CompletedRandomRewardPaysYieldTimesItsMultiplierOnlyToAListener) {
    // These entries give the economy a yield above zero. With a yield of 0 the reward would be 0
    // too, and the checks could not tell a paid reward from a missing one.
    nodes = {Node("MetaDataStorageIdleProcessingRate", {{"cost", 10}, {"display", 1}, {"multiplier", 1.0}}),
             Node("MetaDataStorageIdleProcessingCapacity1", {{"cost", 30}, {"display", 1}, {"amount", 5}}),
             Node("MetaDataStorageIdleProduct", {{"cost", 50}, {"display", 1}, {"value", 5.0}}),
             Node("CountriesData", {{"costMultiplier", 1.0}, {"productValMultiplier", 1.0}, {"displayName", "France"}})};
    Start();
    const auto random = Made<Template::MetaDataStorageIdleRewardOpportunity>();
    random->type = RewardType::Random;
    random->multiplier = 10.0f;
    const double yield = economy->Yield();
    ASSERT_GT(yield, 0);

    // Without a listener nobody would receive the change and release it, so the amount must not be
    // left pending.
    economy->OnOpportunityOfferComplete(random);
    EXPECT_EQ(economy->DeferredCurrency(), 0) << "no listener, no change granted";

    // The change is moved into this list, which keeps it alive and unreleased until the test
    // releases it below.
    std::vector<std::pair<RewardType, IdleTemplateGameManager::DeferredChangePointer>> triggered;
    economy->RewardHasTriggered().Add(
        [&](RewardType type, IdleTemplateGameManager::DeferredChangePointer change) { triggered.emplace_back(type, std::move(change)); });
    const auto security = Made<Template::MetaDataStorageIdleRewardOpportunity>();
    security->type = RewardType::Security;
    economy->OnOpportunityOfferComplete(security);
    EXPECT_TRUE(triggered.empty()) << "the game pays the other reward types";

    // From here the amounts can be followed: with a yield of Y, completion leaves the currency
    // alone and makes 10 × Y pending, then Release moves that sum into the currency and brings the
    // pending amount back to 0.
    const double before = economy->Currency();
    economy->OnOpportunityOfferComplete(random);
    ASSERT_EQ(triggered.size(), 1U);
    EXPECT_EQ(triggered[0].first, RewardType::Random);
    ASSERT_TRUE(triggered[0].second);
    EXPECT_EQ(triggered[0].second->Amount(), yield * 10.0);
    EXPECT_EQ(economy->DeferredCurrency(), yield * 10.0) << "pending until the dialog releases it";
    EXPECT_EQ(economy->Currency(), before);
    triggered[0].second->Release();
    EXPECT_EQ(economy->Currency(), before + yield * 10.0);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
}

// ---- Menu ----

TEST_F(EconomyHooks, OpenMenuWaitsForTheMainMenuAndRespectsTheInputBlock) {
    // SetUp has already prepared a menu; dropping it before Start makes the manager start without
    // one.
    HooksEconomyManager::nextMenu.reset();
    Start();
    EXPECT_FALSE(economy->OpenMenu(MenuState::Settings)) << "no main menu yet";
    economy->CloseGenericMenu();  // nothing to close, nothing fails
    EXPECT_EQ(economy->CurrentMenuState(), MenuState::None);

    const auto menu = std::make_shared<HooksMenu>();
    // Delivers the menu after start-up, as a late load would, so the refusals further down can no
    // longer be due to a missing menu.
    economy->MainMenuLoaded(menu);
    {
        const Engine::Ref<Kestrune::Ui::UiManager> ui = economy->UiManager();
        ASSERT_TRUE(ui);
        // Input stays blocked until this handle is disposed. The refused request must not reach
        // the menu at all, which is why the menu's own record is checked and not just the returned
        // value.
        const auto blocker = ui->BlockInput();
        EXPECT_FALSE(economy->OpenMenu(MenuState::Worlds)) << "input is blocked";
        EXPECT_TRUE(menu->opened.empty());
        blocker->Dispose();
    }
    // The same request that was refused under the block now goes through, so the block alone was
    // the reason.
    EXPECT_TRUE(economy->OpenMenu(MenuState::Worlds));
    EXPECT_EQ(menu->opened, std::vector<MenuState>{MenuState::Worlds});
    EXPECT_EQ(economy->CurrentMenuState(), MenuState::Worlds);
    economy->CloseGenericMenu();
    // Exactly one close is counted, since the earlier call was made while there was no menu to
    // receive it.
    EXPECT_EQ(menu->closed, 1);
}

TEST_F(EconomyHooks, ButtonAndTabListsFollowTheAuthoredOrder) {
    // Two bottom buttons, one button for each side and two tabs. The bottom list must keep Product
    // before InputRate, the order given here.
    nodes = {Node("MetaDataStorageIdleBottomButton", {{"type", "Product"}}),
             Node("MetaDataStorageIdleBottomButton", {{"type", "InputRate"}}),
             Node("MetaDataStorageIdleSideButton1", {{"type", "OutputRate"}}),
             Node("MetaDataStorageIdleSideButton2", {{"type", "ProcessingCapacity1"}}),
             Node("MetaDataStorageIdleTab", {}),
             Node("MetaDataStorageIdleTab", {})};
    Start();
    EXPECT_EQ(economy->BottomButtonList(), (std::vector<IdleUpgrade>{IdleUpgrade::Product, IdleUpgrade::InputRate}));
    EXPECT_EQ(economy->UpgradeButton1List(), (std::vector<IdleUpgrade>{IdleUpgrade::InputRate, IdleUpgrade::OutputRate}))
        << "the data's own side button first";
    EXPECT_EQ(economy->UpgradeButton2List(), std::vector<IdleUpgrade>{IdleUpgrade::ProcessingCapacity1});
    EXPECT_TRUE(economy->CanShowUpgradeButton2());
    const auto tabs = economy->TabList();
    ASSERT_EQ(tabs.size(), 2U);
    // Both tab entries have the same empty fields, so this shows that they are two separate
    // objects and that references compare by object, not by content.
    EXPECT_FALSE(tabs[0] == tabs[1]);
    EXPECT_TRUE(economy->CanShowTab(tabs[0]));
    EXPECT_TRUE(economy->UsingBusSide());
    EXPECT_TRUE(economy->GameButtonList().empty());
}

// ---- Settings ----

TEST_F(EconomyHooks, HapticSettingVibratesOnlyOnAChangeAndStartsWithoutVibrating) {
    Start();
    EXPECT_TRUE(Engine::Vibrator::Calls().empty()) << "the start-up applies the saved flag silently";
    // The flag is already on after a fresh start, so setting it to on is no change and must not
    // vibrate.
    economy->SetHapticEnabled(true);
    EXPECT_TRUE(Engine::Vibrator::Calls().empty());
    EXPECT_TRUE(economy->HapticEnabled());

    economy->SetHapticEnabled(false);
    EXPECT_FALSE(economy->HapticEnabled());
    EXPECT_FALSE(Kestrune::HapticFeedback::enabled);
    EXPECT_TRUE(Engine::Vibrator::Calls().empty()) << "switched off before the vibration, so the device stays still";
    economy->SetHapticEnabled(true);
    EXPECT_EQ(Engine::Vibrator::Calls().size(), 1U) << "switching on plays one selection vibration";
    // Leaves both settings off in the save, for the restart below to read back.
    economy->SetHapticEnabled(false);
    economy->SetSoundEnabled(false);

    // Switched on by hand, so that finding it off after the restart can only be the work of the
    // saved flag.
    Kestrune::HapticFeedback::enabled = true;
    Restart();
    EXPECT_FALSE(economy->HapticEnabled());
    EXPECT_FALSE(Kestrune::HapticFeedback::enabled) << "the saved flag reaches the device at start-up";
    EXPECT_FALSE(economy->SoundEnabled());
    // The count is still the 1 from before the restart, so starting with the flag off adds no
    // vibration.
    EXPECT_EQ(Engine::Vibrator::Calls().size(), 1U);
}

// ---- Screen covered ----

TEST_F(EconomyHooks, ScreenCoveredRaisesAtTheFirstHandleAndTheLastDisposalInEitherOrder) {
    Start();
    std::vector<bool> covered;
    economy->UiHasCoveredScreen().Add([&](bool value) { covered.push_back(value); });
    // Runs the same steps with the handles disposed in either order, since the result must depend
    // on how many are left and not on which goes first. The count goes 2, 1, 0, while the event is
    // raised once with true at the first handle and once with false at the last.
    for (const bool firstDisposedFirst : {true, false}) {
        // The listener stays attached across both passes, so the entries of the first pass have to
        // go before the second.
        covered.clear();
        auto first = economy->SetScreenCovered();
        auto second = economy->SetScreenCovered();
        EXPECT_EQ(covered, std::vector<bool>{true});
        EXPECT_EQ(IdleTemplateGameManager::ScreenCoveredCount(), 2);
        (firstDisposedFirst ? first : second)->Dispose();
        (firstDisposedFirst ? first : second)->Dispose();  // a second disposal counts nothing
        EXPECT_EQ(IdleTemplateGameManager::ScreenCoveredCount(), 1);
        EXPECT_EQ(covered, std::vector<bool>{true});
        (firstDisposedFirst ? second : first).reset();  // a dropped handle disposes itself
        EXPECT_EQ(covered, (std::vector<bool>{true, false}));
        EXPECT_EQ(IdleTemplateGameManager::ScreenCoveredCount(), 0);
    }
}

TEST_F(EconomyHooks, ScreenCoveredHandlesFromBeforeAShutdownNoLongerCount) {
    Start();
    auto stale = economy->SetScreenCovered();
    economy->OnShutdown();
    // Shutdown brings the count to 0 while the old handle still exists, so that handle has nothing
    // left to take back.
    EXPECT_EQ(IdleTemplateGameManager::ScreenCoveredCount(), 0);
    // Listening starts after the shutdown, so only the events of the new handle are collected.
    std::vector<bool> covered;
    economy->UiHasCoveredScreen().Add([&](bool value) { covered.push_back(value); });
    auto fresh = economy->SetScreenCovered();
    // If this disposal still counted, the count would fall from 1 to 0 and the screen would be
    // reported as uncovered while the new handle is held.
    stale->Dispose();
    EXPECT_EQ(IdleTemplateGameManager::ScreenCoveredCount(), 1) << "the stale handle does not uncover the fresh one";
    fresh->Dispose();
    EXPECT_EQ(covered, (std::vector<bool>{true, false}));
}

// ---- Review prompt ----

TEST_F(EconomyHooks, ReviewIsAllowedAtMostOncePerDayAndNeverOnTheFirstLaunchDay) {
    Start();
    // With the first day as D, the last seen day also starts at D and the review is refused. On D
    // + 1 it is allowed once and refused the second time, and on D + 2 marking it as seen is
    // enough to refuse it.
    const std::int32_t firstDay = economy->CurrentDay();
    EXPECT_EQ(economy->FirstLaunchDay(), firstDay);
    EXPECT_EQ(economy->ReviewLastSeenDay(), firstDay) << "defaults to the first launch day";
    EXPECT_FALSE(economy->AllowReview());

    // 86,400 seconds is one full day, so the day number rises by exactly one whatever the time of
    // day at the start.
    Engine::DeviceClock::Advance(86'400.0);
    EXPECT_EQ(economy->CurrentDay(), firstDay + 1);
    EXPECT_TRUE(economy->AllowReview());
    // The call above recorded the day as it granted the review, so AllowReview is not a plain
    // query: asking uses up the day's permission.
    EXPECT_FALSE(economy->AllowReview());
    // The fallback of -1 cannot be mistaken for a stored day, so this proves that the day was
    // written to the save under its key.
    EXPECT_EQ(Save().GetInt(IdleTemplateGameManager::ReviewLastSeenDayKey, -1), firstDay + 1);

    Engine::DeviceClock::Advance(86'400.0);
    economy->ReviewSeenToday();
    EXPECT_FALSE(economy->AllowReview());
    EXPECT_EQ(economy->ReviewLastSeenDay(), firstDay + 2);
}

TEST_F(EconomyHooks, RatingPromptIsConfiguredOnceFromTheTrimmedTexts) {
    Start();
    const auto& settings = economy->RateAppSettings();
    // The settings are dereferenced from here on, so a null pointer has to end the test at this
    // point.
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->storeAddress, "market://details?id=" + Kestrune::ApplicationHelper::BundleIdentifier());
    // The texts are compared in full, so a blank or line break left at either end of one would
    // fail the check.
    EXPECT_EQ(settings->title, "Enjoying your airport?");
    EXPECT_EQ(settings->message, "If you like the game, please take a moment to rate it. Thank you!");
    EXPECT_EQ(settings->rateButton, "Rate now");
    EXPECT_EQ(settings->postponeButton, "Later");
    EXPECT_EQ(settings->rejectButton, std::optional<std::string>("No, thanks"));
    EXPECT_EQ(settings->minimumSessionCount, 0);
    EXPECT_EQ(settings->postponeCooldownSeconds, 0);
    EXPECT_TRUE(settings->requiresInternetConnection);
    EXPECT_FALSE(settings->debugMode);
    EXPECT_FALSE(settings->nativeStoreReview);
}

// ---- Texts ----

TEST_F(EconomyHooks, TitlesUseTheirSheetsAndExactKeys) {
    Start();
    // The game's tables hold "destinations" under "loc_titles_destinations"; a key no table holds
    // answers itself, which shows the key exactly.
    EXPECT_EQ(economy->GetMenuTranslate(IdleTemplateGameManager::Menu::DESTINATIONS), "Destinations");
    EXPECT_EQ(economy->GetMenuTranslate("DESTINATIONS"), "destinations") << "the string form is not title-cased";
    EXPECT_EQ(economy->GetMenuTranslateTitle("destinations"), "Destinations");
    // No table holds this key, so the answer shows how it was built: the name is lower-cased, its
    // blank is kept and loc_titles_ is put in front.
    EXPECT_EQ(economy->GetMenuTranslate("Upgrade Menu"), "loc_titles_upgrade menu");
    // Title-casing is applied to the answer, even when that is the key itself. An underscore does
    // not start a word, so only the first letter and the m after the blank become capitals.
    EXPECT_EQ(economy->GetMenuTranslateTitle("Upgrade Menu"), "Loc_titles_upgrade Menu");
    EXPECT_EQ(economy->GetTitleTranslate("SETTINGS"), "loc_titles_settings");
    EXPECT_EQ(economy->GetWorldTranslate("World_2"), "Island Airport");
    // World names use the prefix loc_worlds_ and are title-cased as well, hence the capital L in
    // front of the otherwise lower-cased key.
    EXPECT_EQ(economy->GetWorldTranslate("No_Such_World"), "Loc_worlds_no_such_world");
    EXPECT_EQ(economy->TranslateLocal("Some Key"), "Some Key") << "used as given";
}

struct TitleCaseRow {
    const char* name;
    const char* input;
    const char* expected;
};

class TitleCase : public ::testing::TestWithParam<TitleCaseRow> {};

// A letter becomes a capital at the start of the text or after white space, and the other ASCII
// letters become lower case.
TEST_P(TitleCase, UpperCasesAfterWhiteSpaceOnly) {
    EXPECT_EQ(IdleTemplateGameManager::SetToTitleCase(GetParam().input), GetParam().expected);
}

// In the third row the word begins with the digit 3, so the rest becomes "rd-class"; neither the
// hyphen nor the apostrophe starts a new word, which gives "O'neil". The last row holds two-byte
// UTF-8 letters, whose bytes must pass through unchanged, and the t between them follows no white
// space and stays small.
INSTANTIATE_TEST_SUITE_P(EconomyHooks, TitleCase,
                         ::testing::Values(TitleCaseRow{"empty", "", ""}, TitleCaseRow{"two_blanks", "duty  free", "Duty  Free"},
                                           TitleCaseRow{"after_digit_and_punctuation", "3RD-CLASS o'NEIL", "3rd-class O'neil"},
                                           TitleCaseRow{"tab_and_newline", "a\tb\nc", "A\tB\nC"},
                                           TitleCaseRow{"leading_blank", " x", " X"}, TitleCaseRow{"non_ascii_kept", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}),
                         TestSupport::RowName{});

} // namespace
