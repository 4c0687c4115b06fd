// The main menu's display: balances counting from what they show, the currency prefix, the level
// and its bar, the boost animations and the pooled earn-effect markers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/world/camera/Camera.h"
#include "support/ParamName.h"
#include "template/idle/menus/MainMenuPanelEarnEffect.h"
#include "template/menus/MainMenuFixture.h"

namespace {

using Template::IdleTemplateGameManager;
using Animate = Kestrune::Ui::UiDataStorageNodeAnimate;
using BoostType = Template::MetaDataStorageIdleBoostOpportunity::Type;

// Changes the economy or raises its events and then reads the panel's data nodes, so the checks
// cover the whole path from a balance, level, boost or processed product to what the menu shows.
// Earn effects end up as markers in two lists on the panel, one for currency and one for gems, and
// a faded marker stays in its list to be used again. Tests that start an effect from a scene
// object need AddMainCamera first, while TriggerEarnHardCurrencyEffect takes a screen position
// directly. Run and Frame give markers the time to fade.
class MainMenuDisplay : public MainMenuTesting::MainMenuFixture {
protected:
    /// A main camera, so that a scene object's position becomes a screen point.
    void AddMainCamera() {
        const Engine::Ref<Engine::SceneObject> eye = Engine::SceneObject::Create("Eye");
        eye->SetTag("MainCamera");
        eye->AddComponent<Engine::Camera>();
    }
    /// Runs `seconds` of frames.
    void Run(double seconds) {
        // Counts each frame as a sixtieth of a second, so Run(0.5) steps about 30 frames.
        for (double t = 0; t < seconds; t += 1.0 / 60.0) Frame();
    }
};

TEST_F(MainMenuDisplay, CurrencyLabelCountsFromTheValueItShowsNow) {
    Kestrune::Ui::UiDataStorageNodeNumberCountText& text = *Data().currencyText;
    // The count's clock, stepped by the test.
    const Engine::Ref<Animate> clock = Engine::DataObject::CreateInstance<Animate>();
    // With this clock in place the count moves only when the test calls Advance. A linear duration
    // of one second makes the seconds advanced equal to the fraction counted.
    text.animateCountDataStorage = clock;
    text.linearDuration = 1.0f;
    const double start = economy->Currency();
    economy->SetCurrency(start + 1000.0);
    EXPECT_DOUBLE_EQ(text.StartValue(), start);
    EXPECT_DOUBLE_EQ(text.TargetValue(), start + 1000.0);
    EXPECT_EQ(clock->AnimateState(), Animate::State::Forward);
    // The change starts the count, but the label keeps its old number until the clock moves.
    EXPECT_DOUBLE_EQ(text.RawCurrentValue(), start);
    // A second change within the count starts from the value shown at that moment.
    clock->Advance(0.25f);
    const double shown = text.RawCurrentValue();
    // A quarter of the way from start to start + 1000 is start + 250.
    EXPECT_DOUBLE_EQ(shown, start + 250.0);
    economy->SetCurrency(start + 3000.0);
    // The new count starts at start + 250, neither at the old start nor at the abandoned target of
    // start + 1000. Either of those would make the label jump.
    EXPECT_DOUBLE_EQ(text.StartValue(), shown);
    EXPECT_DOUBLE_EQ(text.TargetValue(), start + 3000.0);
    EXPECT_DOUBLE_EQ(text.RawCurrentValue(), shown) << "the new count starts where the label is";
    // A full second completes the second count, which must land exactly on its target.
    clock->Advance(1.0f);
    EXPECT_DOUBLE_EQ(text.RawCurrentValue(), start + 3000.0);
    // A reset jumps.
    panel->ResetCurrency(12.0);
    EXPECT_DOUBLE_EQ(text.RawCurrentValue(), 12.0);
}

TEST_F(MainMenuDisplay, HardCurrencyLabelCountsAndResetJumps) {
    Kestrune::Ui::UiDataStorageNodeNumberCountText& text = *Data().hardCurrencyText;
    economy->SetHardCurrency(economy->HardCurrency() + 7.0);
    // Checks the target and not the number shown, because nothing has stepped this count yet.
    EXPECT_DOUBLE_EQ(text.TargetValue(), economy->HardCurrency());
    // The reset comes while the count of 7 gems is still pending and must replace it at once.
    panel->ResetHardCurrency(3.0);
    EXPECT_DOUBLE_EQ(text.RawCurrentValue(), 3.0);
}

TEST_F(MainMenuDisplay, LevelIsShownOneBasedWithItsBar) {
    EXPECT_EQ(economy->Level(), 0);
    EXPECT_DOUBLE_EQ(Data().levelText->Number(), 1.0);
    EXPECT_FALSE(Data().levelUpSelector->CurrentBooleanState());
    economy->SetXp(economy->LevelUpXp() / 2);
    EXPECT_FLOAT_EQ(Data().levelUpProgress->Progress(), economy->LevelUpProgress());
    // Reaching the threshold exactly is enough: the bar is full and the selector switches on.
    economy->SetXp(economy->LevelUpXp());
    EXPECT_TRUE(Data().levelUpSelector->CurrentBooleanState());
    EXPECT_FLOAT_EQ(Data().levelUpProgress->Progress(), 1.0f);
    // The debug level counts from 1 as the player sees it.
    economy->SetLevel(3);
    ASSERT_EQ(economy->Level(), 2);
    // SetLevel(3) stores level 2, and the label adds the one back.
    EXPECT_DOUBLE_EQ(Data().levelText->Number(), 3.0);
}

TEST_F(MainMenuDisplay, CurrencyPrefixOfTheWorldGoesToBothRecords) {
    panel->UpdateCurrencyPrefix(0);
    const std::string prefix = economy->GetWorldCurrencyPrefix(0);
    // The menu and the experiment panel hold separate prefix strings, so a single update has to
    // reach both.
    ASSERT_TRUE(Data().currencyPrefixString->Assigned());
    EXPECT_EQ(Data().currencyPrefixString->AssignedValue(), prefix);
    ASSERT_TRUE(panel->ExperimentPanelData);
    EXPECT_EQ(panel->ExperimentPanelData->currencyPrefixString->AssignedValue(), prefix);
    // A world outside the list is an authoring error that leaves the prefix alone.
    panel->UpdateCurrencyPrefix(economy->WorldCount());
    // The last valid world index is WorldCount() - 1, so the call above is one past the end.
    EXPECT_EQ(Data().currencyPrefixString->AssignedValue(), prefix);
}

// The two flags say which animation the boost type moves. Speed moves neither.
struct BoostRow {
    const char* name;
    BoostType type;
    bool xp;
    bool money;
};

class MainMenuBoosts : public MainMenuDisplay, public ::testing::WithParamInterface<BoostRow> {};

TEST_P(MainMenuBoosts, StartPlaysForwardAndEndPlaysBackward) {
    const BoostRow& row = GetParam();
    Animate& xp = *Data().xpBoostAnimation;
    Animate& money = *Data().moneyBoostAnimation;
    economy->BoostHasStarted().Raise(row.type);
    // An animation that the type doesn't concern has to stay at Start here and also after the end
    // event, so a false flag is tested as well.
    EXPECT_EQ(xp.AnimateState(), row.xp ? Animate::State::Forward : Animate::State::Start);
    EXPECT_EQ(money.AnimateState(), row.money ? Animate::State::Forward : Animate::State::Start);
    economy->BoostHasEnded().Raise(row.type);
    EXPECT_EQ(xp.AnimateState(), row.xp ? Animate::State::Backward : Animate::State::Start);
    EXPECT_EQ(money.AnimateState(), row.money ? Animate::State::Backward : Animate::State::Start);
}

INSTANTIATE_TEST_SUITE_P(Table, MainMenuBoosts,
                         ::testing::Values(BoostRow{"XP", BoostType::XP, true, false}, BoostRow{"Income", BoostType::Income, false, true},
                                           BoostRow{"Speed", BoostType::Speed, false, false}),
                         TestSupport::RowName{});

TEST_F(MainMenuDisplay, EarnEffectsArePooledAndEndWithABounce) {
    AddMainCamera();
    const Engine::Ref<Engine::SceneObject> desk = Engine::SceneObject::Create("Desk");
    // The products come half a second apart, sooner than a marker fades, so none is free for reuse
    // and the list grows to three.
    for (int i = 0; i < 3; ++i) {
        economy->ProductHasProcessed().Raise(1, 1.0, Engine::Value::From(desk));
        Run(0.5);
    }
    ASSERT_EQ(panel->earnEffectList.size(), 3u);
    // Holds the marker itself, so the end of the test can tell a reused marker from a new one in
    // its place.
    const std::shared_ptr<IdleTemplateGameManager::MainMenuPanel::EarnEffect> first = panel->earnEffectList.front();
    EXPECT_TRUE(panel->earnEffectList.back()->Active());
    EXPECT_GT(panel->earnEffectList.back()->Transform->screenPositionWeight, 0.0f);
    // Long enough for the youngest of the three to fade too.
    Run(2.5);
    for (const auto& marker : panel->earnEffectList) EXPECT_FALSE(marker->Active());
    EXPECT_FLOAT_EQ(first->Transform->screenPositionWeight, 0.0f);
    // The fourth product after all three have faded reuses the first marker.
    economy->ProductHasProcessed().Raise(1, 1.0, Engine::Value::From(desk));
    ASSERT_EQ(panel->earnEffectList.size(), 3u);
    EXPECT_TRUE(first->Active());
    // Products feed just the currency list; gems have their own.
    EXPECT_TRUE(panel->earnEffectHardCurrencyList.empty());
}

TEST_F(MainMenuDisplay, AFadedMarkerBouncesItsBalance) {
    panel->TriggerEarnHardCurrencyEffect(Engine::Vector3(10.0f, 20.0f, 0.0f));
    ASSERT_EQ(panel->earnEffectHardCurrencyList.size(), 1u);
    const auto& marker = panel->earnEffectHardCurrencyList.front();
    EXPECT_TRUE(marker->isGem);
    EXPECT_EQ(marker->Transform->screenPosition.Value(), Engine::Vector3(10.0f, 20.0f, 0.0f));
    // Restart serves as a probe: it reports false before the marker has faded and true afterwards.
    // The currency bounce must still report false at the end, since a gem marker concerns just its
    // own balance.
    EXPECT_FALSE(Data().hardCurrencyBounce->Restart());
    // The limit of 600 frames turns a marker that never fades into a failed check below instead of
    // an endless loop.
    for (int frame = 0; frame < 600 && marker->Active(); ++frame) Frame();
    EXPECT_FALSE(marker->Active());
    EXPECT_TRUE(Data().hardCurrencyBounce->Restart()) << "the fade ends with the balance's bounce";
    EXPECT_FALSE(Data().currencyBounce->Restart());
}

TEST_F(MainMenuDisplay, ProductsWithoutAPlaceInTheSceneShowNoMarker) {
    // With a camera present, a missing marker can only be due to the reference object.
    AddMainCamera();
    economy->ProductHasProcessed().Raise(1, 1.0, Engine::Value());
    // A value that holds something other than a scene object must be turned down like an empty
    // one.
    economy->ProductHasProcessed().Raise(1, 1.0, Engine::Value::From(std::string("desk")));
    economy->GemHasProcessed().Raise(1, 1.0, Engine::Value());
    EXPECT_TRUE(panel->earnEffectList.empty());
    EXPECT_TRUE(panel->earnEffectHardCurrencyList.empty());
    Engine::Vector3 position;
    // The false return is how a caller learns that there is no position to use.
    EXPECT_FALSE(IdleTemplateGameManager::MainMenuPanel::GetReferenceObjectPosition(Engine::Value(), position));
    const Engine::Ref<Engine::SceneObject> gate = Engine::SceneObject::Create("Gate");
    gate->transform()->SetPosition(Engine::Vector3(1.0f, 2.0f, 3.0f));
    const Engine::Ref<Engine::Camera> camera = gate->AddComponent<Engine::Camera>();
    EXPECT_TRUE(IdleTemplateGameManager::MainMenuPanel::GetReferenceObjectPosition(Engine::Value::From(camera), position));
    EXPECT_EQ(position, Engine::Vector3(1.0f, 2.0f, 3.0f)) << "a behaviour gives its object's position";
}

} // namespace
