// The station menus over the committed airport scene, started as the executable starts it and
// played with taps on the screen: a side tab opens its zone menu, another tab switches menus in two
// quarter-second steps, the close control closes them half a second later, and the purchase buttons
// refuse what the balance cannot pay, buy once per tap and at their real price, show their maxed
// state, queue the station's effect for the menu's close and keep the bought level after a restart.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/Vibrator.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineError.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "game/menus/CS_PurchaseButton.h"
#include "game/menus/CS_RewardMenu.h"
#include "game/menus/CS_UIManager.h"
#include "game/menus/MuliCell.h"
#include "game/menus/PopUpMenu.h"
#include "game/menus/RichTextPopulateLoc.h"
#include "game/menus/TabCell.h"
#include "game/scaffolds/GameIdleTemplateInitialiser.h"
#include "game/simulation/AirportGameFixture.h"
#include "game/simulation/CS_AreaManager.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/MoneyFormat.h"
#include "game/simulation/stations/CS_CheckIn.h"
#include "game/simulation/stations/CheckInService.h"
#include "services/analytics/TemplateAnalyticsManager.h"

namespace {

using Engine::Ref;
using Engine::Vector2;
using Game::Zone;
using Template::IdleUpgrade;
using Template::PartialZone;

// The tests advance the engine by this fixed step, 30 frames to a game second, so each delay they
// check comes down to a whole number of frames.
constexpr double kFrame = 1.0 / 30.0;

// Starts the real game scene anew for each test and keeps handles to its director, economy and
// menu controller. The handles belong to that first scene: after a restart they no longer name the
// running one, and a test must fetch new ones.
class StationMenusAirportTest : public AirportSceneTesting::AirportGameFixture {
protected:
    Ref<Game::CS_Gamemanager> director;
    Ref<Game::IdleGameManager> economy;
    Ref<Game::CS_UIManager> menus;

    // A failed fatal assertion here leaves SetUp early, and GoogleTest then skips the test body
    // but still runs TearDown. That is why the test bodies use the three handles without checking
    // them again.
    void SetUp() override {
        AirportGameFixture::SetUp();
        // The SDK's call record is static and DesignEvents is compared with exact lists, so it is
        // reset before the scene starts.
        Engine::AnalyticsSdk::ResetToDefaults();
        Engine::SceneRegistry::LoadSceneAsync("Game");
        director = Started();
        ASSERT_TRUE(director);
        economy = director->GetIdleManager();
        menus = Game::CS_UIManager::Instance();
        ASSERT_TRUE(economy && menus);
        // The player's consent: analytics events leave for the SDK, where the test reads them.
        ASSERT_TRUE(economy->AnalyticsManager());
        economy->AnalyticsManager()->Activate();
    }
    // Every error the engine collected during the test becomes a failure, so a test can also fail
    // on a step it never checks itself. ADD_FAILURE does not stop the function, so all errors are
    // listed and the base class still tears down.
    void TearDown() override {
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
        AirportGameFixture::TearDown();
    }
    // Steps the engine until a director exists, is active and is not `other`, or gives up after
    // 900 frames, which is 30 seconds of game time. After a restart the caller passes the old
    // director, since that one may still be the instance for some frames. On a timeout the result
    // is null, so callers assert it.
    static Ref<Game::CS_Gamemanager> Started(const Ref<Game::CS_Gamemanager>& other = {}) {
        for (int frame = 0; frame < 900; ++frame) {
            Engine::Application::Step(kFrame);
            const Ref<Game::CS_Gamemanager> found = Game::CS_Gamemanager::Instance();
            if (found && !(found == other) && found->isActiveAndEnabled()) {
                // The start routine binds the menus at the end of its first frame.
                Engine::Application::Step(kFrame);
                Engine::Application::Step(kFrame);
                return found;
            }
        }
        return {};
    }
    // Runs whole frames and rounds up: Play(0.25) makes 8 steps, about 0.267 s, because the eighth
    // begins at 0.233. The small margin stops rounding in the summed time from adding a frame, so
    // Play(kFrame) is exactly one step.
    static void Play(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Engine::Application::Step(kFrame);
    }
    // Press and release each get a frame of their own, so the input module sees both states. A tap
    // therefore also moves the game on by two frames, about 0.067 s, which counts towards any
    // delay already running.
    static void Tap(Vector2 at) {
        Engine::Input::BeginTouch(0, at);
        Engine::Application::Step(kFrame);
        Engine::Input::EndTouch(0);
        Engine::Application::Step(kFrame);
    }
    /// The screen centre of a UI object (its rectangle is laid out by the canvas).
    static Vector2 CentreOf(const Ref<Engine::SceneObject>& object);
    // Returns the first tab of the zone, or null when there is none; TapTab uses the result
    // unchecked, so it may only be asked for zones that have a tab.
    Ref<Game::TabCell> Tab(Zone zone) const {
        for (const Ref<Game::TabCell>& tab : menus->tabs)
            if (tab->zone == zone) return tab;
        return {};
    }
    void TapTab(Zone zone) const { Tap(CentreOf(Tab(zone)->sceneObject())); }
    Ref<Game::PopUpMenu> Menu(Zone zone) const { return menus->GetMenu(zone); }
    // Searches direct children only, by exact name, and returns the first match. A deeper object
    // is not found and gives null, which the tap helpers do not check for.
    static Ref<Engine::SceneObject> Child(const Ref<Engine::SceneObject>& parent, const std::string& name) {
        for (std::int32_t i = 0; i < parent->transform()->childCount(); ++i) {
            const Ref<Engine::Transform> child = parent->transform()->GetChild(i);
            if (child->sceneObject()->name() == name) return child->sceneObject();
        }
        return {};
    }
    void TapClose(Zone zone) const { Tap(CentreOf(Child(Menu(zone)->sceneObject(), "CloseButton"))); }
    /// Upgrade button k of lane `lane` of the zone's menu.
    Ref<Game::CS_PurchaseButton> Button(Zone zone, int lane, int k) const {
        // Both indices count from zero and are not range checked, so the lane and button must
        // exist in that menu.
        return Menu(zone)->Cells[static_cast<std::size_t>(lane)]->buttons[static_cast<std::size_t>(k)];
    }
    /// The tappable content of an upgrade button.
    static Vector2 ButtonAt(const Ref<Game::CS_PurchaseButton>& button) { return CentreOf(button->PurchaseButton->sceneObject()); }
    // Asks the economy for the stored level in the current world and zone, so a purchase is
    // checked against the saved state and not against what the button displays.
    std::int32_t LaneLevel(IdleUpgrade kind, PartialZone zone, int lane) const {
        return economy->GetUpgradeLevel(kind, economy->World(), economy->Zone(), zone, lane);
    }
    // An object counts as shown only if it and all its parents are active; null counts as hidden.
    // A disabled canvas does not change the answer, which is why the tests check PopUpCanvas
    // separately.
    static bool Shown(const Ref<Engine::SceneObject>& object) { return object && object->activeInHierarchy(); }
    /// The heavy haptic pulses (25 ms) since the vibrator's last reset.
    static std::size_t HeavyPulses() {
        std::size_t count = 0;
        // Only a call whose whole pattern is the single value 25 counts; a longer pattern that
        // contains 25 does not.
        for (const Engine::Vibrator::Call& call : Engine::Vibrator::Calls()) count += call.milliseconds == std::vector<std::int64_t>{25} ? 1 : 0;
        return count;
    }
    /// The design events whose first part begins with `prefix`.
    static std::vector<std::string> DesignEvents(const std::string& prefix) {
        std::vector<std::string> found;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test; the emptiness check must come before front(). Events add up over the whole test,
        // as nothing resets the record after SetUp.
        for (const Engine::AnalyticsSdk::Call& call : Engine::AnalyticsSdk::Calls())
            if (call.name == "AddDesignEvent" && !call.arguments.empty() && call.arguments.front().rfind(prefix, 0) == 0)
                found.push_back(call.arguments.front());
        return found;
    }
};

// Takes the midpoint of two opposite corners: (100, 50) and (300, 90) give (200, 70). The result
// is used directly as a touch position, so it holds only where the canvas's world units are screen
// pixels. The object must have a RectTransform, as the lookup is not checked.
Vector2 StationMenusAirportTest::CentreOf(const Ref<Engine::SceneObject>& object) {
    const Ref<Engine::UI::RectTransform> rect = object->GetComponent<Engine::UI::RectTransform>();
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
}

TEST_F(StationMenusAirportTest, ATabOpensItsMenuAnotherSwitchesInTwoStepsAndTheCloseControlClosesThem) {
    const Ref<Game::PopUpMenu> security = Menu(Zone::INPUT);
    const Ref<Game::PopUpMenu> planes = Menu(Zone::PLANES);
    ASSERT_TRUE(security && planes);
    EXPECT_TRUE(Tab(Zone::INPUT)->bShow);
    EXPECT_FALSE(menus->PopUpCanvas->enabled());

    // Clears the pulses recorded so far, so the count after the tap is that of the tap alone.
    Engine::Vibrator::ResetToDefaults();
    TapTab(Zone::INPUT);
    EXPECT_EQ(HeavyPulses(), 1u) << "a tap on a tab";
    EXPECT_EQ(DesignEvents("SECURITY Tab Clicked"), std::vector<std::string>{"SECURITY Tab Clicked:" + std::to_string(economy->Level())});
    EXPECT_TRUE(Shown(security->sceneObject()));
    EXPECT_TRUE(Shown(menus->NoClose));
    EXPECT_TRUE(menus->PopUpCanvas->enabled());
    EXPECT_TRUE(menus->bActiveMenu);
    EXPECT_EQ(menus->currentMenu, security);
    Play(1.0);

    // The open menu's own tab does nothing.
    TapTab(Zone::INPUT);
    // Longer than the half second a close takes, so a close wrongly started by this tap would be
    // visible by the check.
    Play(0.6);
    EXPECT_TRUE(Shown(security->sceneObject()));

    // Another tab: the open menu goes down and is hidden after 0.25 s, the new one shows 0.25 s later.
    TapTab(Zone::PLANES);
    EXPECT_TRUE(Shown(security->sceneObject()));
    EXPECT_FALSE(Shown(planes->sceneObject()));
    // Eight frames carry the switch past its first quarter second but, even with the tap's two
    // frames, only to 0.333 s, well short of the second. That is the gap in which neither menu is
    // shown.
    Play(0.25);
    EXPECT_FALSE(Shown(security->sceneObject()));
    EXPECT_FALSE(Shown(planes->sceneObject()));
    Play(0.25);
    EXPECT_TRUE(Shown(planes->sceneObject()));
    EXPECT_EQ(menus->currentMenu, planes);
    Play(1.0);

    // Close: blockers at once, the menu 0.25 s later, the menus closed after 0.5 s.
    Engine::Vibrator::ResetToDefaults();
    TapClose(Zone::PLANES);
    EXPECT_EQ(HeavyPulses(), 1u) << "a tap on the close control";
    EXPECT_FALSE(Shown(menus->NoClose));
    // The controller still counts as active while the menu goes down; only the end of the half
    // second clears the flag. The waits that follow make 8 and then 9 frames, 0.567 s in all, so
    // the first check falls before that end and the last one after it.
    EXPECT_TRUE(menus->bActiveMenu);
    Play(0.25);
    EXPECT_FALSE(Shown(planes->sceneObject()));
    EXPECT_TRUE(menus->bActiveMenu);
    Play(0.3);
    EXPECT_FALSE(menus->bActiveMenu);

    // Reopened later, it opens at once.
    TapTab(Zone::PLANES);
    EXPECT_TRUE(Shown(planes->sceneObject()));
    EXPECT_TRUE(Shown(menus->NoClose));
}

TEST_F(StationMenusAirportTest, AMenuOpenedWhileTheLastOneClosesStaysOpenWithItsBlocker) {
    const Ref<Game::PopUpMenu> security = Menu(Zone::INPUT);
    const Ref<Game::PopUpMenu> planes = Menu(Zone::PLANES);
    TapTab(Zone::INPUT);
    Play(1.0);
    TapClose(Zone::INPUT);
    // The two taps take four frames, about 0.133 s, so this one lands while the close is still
    // pending, before even its first quarter second is over.
    TapTab(Zone::PLANES);
    // Well past every delay of the old close, so if it had not been cancelled it would have taken
    // the new menu or its blocker down by now.
    Play(2.0);
    EXPECT_TRUE(Shown(planes->sceneObject())) << "the pending close is cancelled";
    EXPECT_FALSE(Shown(security->sceneObject()));
    EXPECT_TRUE(menus->bActiveMenu);
    EXPECT_TRUE(Shown(menus->NoClose)) << "the new menu has its blocker behind it";

    // The tab of the menu being closed is ignored: it closes.
    TapClose(Zone::PLANES);
    TapTab(Zone::PLANES);
    Play(1.0);
    EXPECT_FALSE(Shown(planes->sceneObject()));
    EXPECT_FALSE(menus->bActiveMenu);
    EXPECT_FALSE(Shown(menus->NoClose));
}

TEST_F(StationMenusAirportTest, APurchaseButtonRefusesWhatTheBalanceCannotPayAndBuysOncePerTap) {
    TapTab(Zone::INPUT);
    Play(1.0);
    const Ref<Game::CS_PurchaseButton> rate = Button(Zone::INPUT, 0, 0);
    // Makes sure that button 0 is the rate upgrade, since the levels and prices below are read for
    // that kind.
    ASSERT_EQ(rate->upgradeType, IdleUpgrade::InputRate);
    const std::int32_t level = LaneLevel(IdleUpgrade::InputRate, PartialZone::INPUT, 0);
    const double price = economy->GetUpgradeCost(IdleUpgrade::InputRate, economy->World(), economy->Zone(), PartialZone::INPUT, 0);
    EXPECT_EQ(rate->dCost, price);
    EXPECT_EQ(rate->CostText->text(), "$" + Game::MoneyShortValue(price));

    // Short by a little: the button greys out within a frame and a tap buys nothing.
    economy->SetCurrency(price * 0.99);
    // The button compares price and balance once per frame, so a frame must pass before its state
    // can be checked.
    Play(kFrame);
    EXPECT_FALSE(rate->PurchaseButton->interactable());
    Engine::Vibrator::ResetToDefaults();
    // Calls the press handler directly, past the greyed-out control, so it is the handler's own
    // check of the balance that must refuse.
    rate->ButtonPressed();
    EXPECT_EQ(HeavyPulses(), 1u) << "a refused press still gives its pulse";
    EXPECT_EQ(LaneLevel(IdleUpgrade::InputRate, PartialZone::INPUT, 0), level);
    EXPECT_EQ(economy->Currency(), price * 0.99);
    EXPECT_TRUE(menus->AreasUpgraded.empty()) << "no effect is queued for a refused purchase";

    // Affordable: one tap, one level at the real price, the effect queued and the design event sent.
    economy->SetCurrency(price * 3);
    // The button is still greyed out from the short balance; without this frame the tap would meet
    // a control that takes no input.
    Play(kFrame);
    EXPECT_TRUE(rate->PurchaseButton->interactable());
    Tap(ButtonAt(rate));
    EXPECT_EQ(LaneLevel(IdleUpgrade::InputRate, PartialZone::INPUT, 0), level + 1);
    EXPECT_DOUBLE_EQ(economy->Currency(), price * 2);
    EXPECT_EQ(menus->AreasUpgraded, std::vector<Game::Area>{Game::Area::SECURITY1});
    // The event's number is the level reached, not the one left: a purchase from level 0 reports
    // 1. Comparing the whole list also proves that one event was sent.
    EXPECT_EQ(DesignEvents("SECURITY1 Upgrade"),
              std::vector<std::string>{"SECURITY1 Upgrade:" + rate->NameText->text() + ":" + std::to_string(level + 1) + ":Player Level " +
                                       std::to_string(economy->Level())});
    const double next = economy->GetUpgradeCost(IdleUpgrade::InputRate, economy->World(), economy->Zone(), PartialZone::INPUT, 0);
    EXPECT_EQ(rate->dCost, next) << "the price shown is the next level's";

    // A double tap in one frame buys once.
    Play(kFrame);
    // One purchase leaves nine times this price, so the second press is not meant to fail for lack
    // of money but because it falls in the same frame.
    economy->SetCurrency(next * 10);
    const double before = economy->Currency();
    rate->PurchaseButton->Press();
    rate->PurchaseButton->Press();
    // Two levels above the start: one from the earlier tap and one from this pair of presses.
    EXPECT_EQ(LaneLevel(IdleUpgrade::InputRate, PartialZone::INPUT, 0), level + 2);
    EXPECT_DOUBLE_EQ(economy->Currency(), before - next);
    EXPECT_EQ(DesignEvents("SECURITY1 Upgrade").size(), 2u);
    EXPECT_EQ(menus->AreasUpgraded.size(), 1u) << "an area is queued once";

    // The close plays the station's effect 0.25 s later and empties the queue.
    const Ref<Engine::ParticleSystem> particles = director->CheckInSystem->GetLane(0)->UpgradeParticles;
    ASSERT_TRUE(particles);
    // Stopped first, so that finding it playing later can only come from the menu's close.
    particles->Stop();
    TapClose(Zone::INPUT);
    Play(0.3);
    EXPECT_TRUE(menus->AreasUpgraded.empty());
    EXPECT_TRUE(particles->isPlaying());
}

TEST_F(StationMenusAirportTest, AButtonAtItsTopLevelIsMaxedAndBuysNothing) {
    TapTab(Zone::INPUT);
    Play(1.0);
    const Ref<Game::CS_PurchaseButton> rate = Button(Zone::INPUT, 0, 0);
    const std::int32_t top = economy->GetMaximumUpgradeLevel(IdleUpgrade::InputRate);
    // Normally ends when the button reports its maximum. The press limit, five above the top
    // level, keeps the test from looping forever if purchases stop raising the level; the
    // assertion after the loop then fails.
    for (int press = 0; press < top + 5 && !rate->AtMax(); ++press) {
        // Refilled before each press, so the price of a high level never ends the climb early.
        economy->SetCurrency(1e300);
        rate->ButtonPressed();
        // A button buys at most once per frame, so each press needs a frame of its own.
        Play(kFrame);
    }
    ASSERT_TRUE(rate->AtMax());
    EXPECT_EQ(LaneLevel(IdleUpgrade::InputRate, PartialZone::INPUT, 0), top);
    EXPECT_EQ(rate->CostText->text(), economy->TranslateLocal("loc_titles_maxed"));
    EXPECT_FALSE(rate->PurchaseButton->interactable());
    EXPECT_FALSE(rate->CanAfford()) << "with the balance to pay for it";
    const double balance = economy->Currency();
    // The climb has already sent events for this station, so the refused press is checked against
    // their count and not against zero.
    const std::size_t events = DesignEvents("SECURITY1 Upgrade").size();
    rate->ButtonPressed();
    Play(kFrame);
    EXPECT_EQ(economy->Currency(), balance);
    EXPECT_EQ(DesignEvents("SECURITY1 Upgrade").size(), events);
    EXPECT_FALSE(rate->PurchaseButton->interactable()) << "the per-frame check keeps the maxed look";
}

TEST_F(StationMenusAirportTest, ALaneCellUnlocksThroughItsButtonOnceAndAtTheLanesPrice) {
    const Ref<Game::CS_AreaManager> areas = Game::CS_AreaManager::Instance();
    const Ref<Game::MuliCell> cell = Menu(Zone::INPUT)->Cells[1];
    TapTab(Zone::INPUT);
    Play(1.0);
    EXPECT_TRUE(Shown(cell->Locked)) << "the second lane is out of reach";
    EXPECT_FALSE(Shown(cell->UnlockButton->sceneObject()));
    // The argument true includes inactive children in the search, so the label is found whatever
    // its state.
    EXPECT_EQ(cell->Locked->GetComponentInChildren<Engine::UI::Text>(true)->text(),
              economy->GetTranslation(std::string("Level")) + " " + std::to_string(areas->GetUnlockLevel(Zone::INPUT, 1)));
    EXPECT_FALSE(Shown(cell->buttons[0]->PurchaseButton->sceneObject()));

    const double price = areas->GetUnlockCost(Zone::INPUT, 1);
    economy->SetLevel(areas->GetUnlockLevel(Zone::INPUT, 1));
    economy->SetCurrency(price * 3);
    // Level and balance were set directly on the economy while the menu was open, so the menu is
    // told to read them again before its cell is checked.
    Menu(Zone::INPUT)->UpdateInfo();
    Play(kFrame);
    EXPECT_TRUE(Shown(cell->UnlockButton->sceneObject()));
    EXPECT_FALSE(Shown(cell->Locked));
    EXPECT_EQ(cell->UnlockButton->CostText->text(), "$" + Game::MoneyShortValue(price));

    Tap(CentreOf(cell->UnlockButton->sceneObject()));
    EXPECT_TRUE(areas->IsZoneUnlocked(Zone::INPUT, 1));
    EXPECT_DOUBLE_EQ(economy->Currency(), price * 2);
    EXPECT_TRUE(Shown(cell->buttons[0]->PurchaseButton->sceneObject())) << "the cell shows its lane's buttons";
    EXPECT_FALSE(Shown(cell->UnlockButton->sceneObject()));
    EXPECT_EQ(DesignEvents("SECURITY2 Upgrade").size(), 1u);
    EXPECT_EQ(DesignEvents("SECURITY2 Upgrade").front().rfind("SECURITY2 Upgrade:Unlock:", 0), 0u);

    // A press on a stale unlock button of a lane that is open pays nothing.
    cell->UnlockButton->ButtonPressed();
    Play(kFrame);
    EXPECT_DOUBLE_EQ(economy->Currency(), price * 2);
    EXPECT_EQ(DesignEvents("SECURITY2 Upgrade").size(), 1u);
}

TEST_F(StationMenusAirportTest, ABoughtLevelIsShownOnTheStationAndKeptAfterARestart) {
    TapTab(Zone::INPUT);
    Play(1.0);
    const Ref<Game::CS_PurchaseButton> capacity = Button(Zone::INPUT, 0, 1);
    ASSERT_EQ(capacity->upgradeType, IdleUpgrade::InputCapacity1);
    const Ref<Game::CheckInService> lane = director->CheckInSystem->GetLane(0);
    const std::int32_t level = LaneLevel(IdleUpgrade::InputCapacity1, PartialZone::INPUT, 0);
    // Taken before the purchase, to show that the running station changes and not just the stored
    // level.
    const std::int32_t people = lane->iMaxPeople;
    economy->SetCurrency(1e12);
    Tap(ButtonAt(capacity));
    ASSERT_EQ(LaneLevel(IdleUpgrade::InputCapacity1, PartialZone::INPUT, 0), level + 1);
    EXPECT_GT(lane->iMaxPeople, people) << "the station takes the new capacity";

    const auto initialisers = Engine::Object::FindObjectsOfType<Game::GameIdleTemplateInitialiser>(true);
    // The restart goes through this one object; exactly one must exist, or front() would be empty
    // or ambiguous.
    ASSERT_EQ(initialisers.size(), 1u);
    initialisers.front()->Restart();
    // Passing the old director makes the wait skip it, so what comes back belongs to the reloaded
    // scene. From here on the checks use `second` and `again` in place of the fixture's handles.
    const Ref<Game::CS_Gamemanager> second = Started(director);
    ASSERT_TRUE(second);
    const Ref<Game::IdleGameManager> again = second->GetIdleManager();
    EXPECT_EQ(again->GetUpgradeLevel(IdleUpgrade::InputCapacity1, again->World(), again->Zone(), PartialZone::INPUT, 0), level + 1);
    const Ref<Game::CS_UIManager> reloaded = Game::CS_UIManager::Instance();
    ASSERT_TRUE(reloaded);
    // A handle to a destroyed engine object tests as false, although the variable was never reset.
    EXPECT_FALSE(menus) << "the first scene's controller is gone";
    // The text is built from a number one above the stored level: starting at level 0, the
    // purchase stores 1 and the button's text is made from 2.
    EXPECT_EQ(reloaded->GetMenu(Zone::INPUT)->Cells[0]->buttons[1]->ValueText->text(),
              again->GetPrefix(IdleUpgrade::InputCapacity1, std::to_string(level + 2)));
}

TEST_F(StationMenusAirportTest, BindingTwiceListensOnceAndADestroyedControllerListensNoMore) {
    const std::size_t listeners = economy->CurrencyHasChanged().Count();
    // The game's start has already bound the controller to this economy, so this is a second
    // binding and must not add another listener.
    menus->Initialise(economy);
    EXPECT_EQ(economy->CurrencyHasChanged().Count(), listeners);

    Engine::Object::Destroy(menus->sceneObject());
    // Lets the destruction take effect before the instance and the listener count are checked.
    Play(kFrame);
    EXPECT_FALSE(Game::CS_UIManager::Instance());
    EXPECT_EQ(economy->CurrencyHasChanged().Count(), listeners - 1);
    // Raises the currency event once more with the controller gone. If a stale listener caused an
    // engine error, TearDown would report it.
    economy->SetCurrency(economy->Currency() + 100);
    Play(kFrame);
}

TEST_F(StationMenusAirportTest, TheRewardPopUpsDelayedCloseLeavesAMenuOpenedMeanwhileUsable) {
    menus->ShowPlaneReward();
    Play(kFrame);
    EXPECT_TRUE(menus->PopUpCanvas->enabled());
    EXPECT_TRUE(Shown(menus->PlanePopUp->sceneObject()));
    EXPECT_TRUE(Shown(menus->NoCloseNoTab));
    EXPECT_EQ(menus->PlanePopUp->Title->text(), economy->GetTranslation(std::string("PlaneUpgraded")));

    Tap(CentreOf(Child(menus->PlanePopUp->sceneObject(), "CollectButton")));
    EXPECT_FALSE(Shown(menus->NoCloseNoTab));
    // Opens a zone menu while the pop-up's delayed close is still running; that close must then
    // hide only the pop-up and leave the shared canvas on.
    TapTab(Zone::INPUT);
    Play(1.0);
    EXPECT_TRUE(menus->PopUpCanvas->enabled()) << "the zone menu's canvas stays on";
    EXPECT_FALSE(Shown(menus->PlanePopUp->sceneObject()));
    const Ref<Game::CS_PurchaseButton> rate = Button(Zone::INPUT, 0, 0);
    // The balance equals the price exactly, which checks the limit: an equal balance is enough to
    // buy.
    economy->SetCurrency(rate->dCost);
    const std::int32_t level = LaneLevel(IdleUpgrade::InputRate, PartialZone::INPUT, 0);
    Play(kFrame);
    Tap(ButtonAt(rate));
    EXPECT_EQ(LaneLevel(IdleUpgrade::InputRate, PartialZone::INPUT, 0), level + 1) << "its buttons take taps";

    // With no menu open, the canvas goes off after the pop-up's close.
    TapClose(Zone::INPUT);
    // Lets the zone menu's half-second close finish, so no menu is open when the pop-up returns
    // and its own close has to switch the canvas off.
    Play(1.0);
    menus->ShowPlaneReward();
    Play(kFrame);
    Tap(CentreOf(Child(menus->PlanePopUp->sceneObject(), "CollectButton")));
    Play(0.6);
    EXPECT_FALSE(menus->PopUpCanvas->enabled());
}

TEST_F(StationMenusAirportTest, ALabelShowsItsKeysTranslationInItsMode) {
    const std::string key = "loc_titles_maxed";
    const std::string translated = economy->TranslateLocal(key);
    // Makes sure a real translation is found; otherwise the rows would only compare the key with
    // itself.
    ASSERT_NE(translated, key) << "the key is in the game's tables";
    std::string upper = translated;
    std::string lower = translated;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char holding a non-ASCII byte may have. The conversion works byte by byte.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    using Mode = Game::RichTextPopulateLoc::DisplayMode;
    // Each row pairs a mode with the text expected from the same translation. The last uses 7, a
    // value outside the modes named here, and expects the label to leave its text untouched.
    const struct {
        Mode mode;
        std::string text;
    } rows[] = {{Mode::AsIs, translated},
                {Mode::UpperCase, upper},
                {Mode::LowerCase, lower},
                {Mode::TitleCase, Game::IdleGameManager::SetToTitleCase(translated)},
                {static_cast<Mode>(7), "as authored"}};
    for (const auto& row : rows) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Label");
        const Ref<Engine::UI::Text> text = object->AddComponent<Engine::UI::Text>();
        // Gives the label a known text first, so that the unknown mode can be seen to change
        // nothing.
        text->SetText("as authored");
        const Ref<Game::RichTextPopulateLoc> label = object->AddComponent<Game::RichTextPopulateLoc>();
        // Mode and key are set before Initialise, since that call is what fills in the text.
        label->mode = row.mode;
        label->LocalisationString = key;
        label->Initialise(economy);
        EXPECT_EQ(text->text(), row.text) << static_cast<int>(row.mode);
    }
}

} // namespace
