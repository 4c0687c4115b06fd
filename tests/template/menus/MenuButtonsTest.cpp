// The upgrade, ornament and game buttons of the idle main menu: what they show, what a press buys,
// and the refusals and authoring errors that must neither escape nor stop the menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ParamName.h"
#include "template/idle/menus/MainMenuPanelButton.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleLevel.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleMenu.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleUnlock.h"
#include "template/menus/MenuButtonsFixture.h"
#include "ui/data/UiDataStorageNodeEnable.h"
#include "ui/data/UiDataStorageNodeSelectorToggle.h"
#include "ui/data/UiManager.h"

namespace MenuButtonsTesting {
namespace {

using Unlock = Template::UiDataStorageNodeSelectorIdleUnlock::State;

// Each test starts from a panel that is already set up, moves the economy's currency or level, and
// reads the outcome from the nodes of one button. A press runs through the button's node into the
// economy, and the button then shows the new level and price. The economy counts levels from 0,
// while BaseLevel and UnlockLevel show one more. A press in the ornament menu only starts the
// closing: the purchase waits for the view's transition or for a fallback after some frames, so
// those tests advance frames as well.
class MenuButtonsTest : public MenuButtonsFixture {};

// `list` is only the text of a failure message; the list a button is compared with is chosen from
// `kind` inside the test.
struct UpgradeRow {
    const char* name;
    IdleUpgrade kind;
    const char* list;
    const char* titleKey;
};

TEST_F(MenuButtonsTest, UpgradeButtonsShowTheirLevelAndPriceInTheirList) {
    const UpgradeRow rows[] = {
        {"Bottom", IdleUpgrade::InputCapacity1, "bottomMenuList", "loc_idle_inputcapacity1"},
        {"FirstSide", IdleUpgrade::InputRate, "sideMenu1List", "loc_idle_inputrate"},
    };
    for (const UpgradeRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto& button = UpgradeButton(row.kind);
        // The economy's bottom button node names InputCapacity1, so that kind belongs to the
        // bottom list; InputRate has no such node and goes to the first side menu.
        const Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> list = row.kind == IdleUpgrade::InputRate ? Data().sideMenu1List : Data().bottomMenuList;
        EXPECT_EQ(button->List, list) << row.list;
        ASSERT_TRUE(button->Cell);
        EXPECT_EQ(button->Cell->customIdentifier, Template::ToString(row.kind));
        EXPECT_EQ(Key(button->Title), row.titleKey);
        EXPECT_EQ(button->Level->Number(), economy->GetUpgradeLevelDisplay(row.kind, 0, 0));
        // Economy level 0 is shown as 1.
        EXPECT_EQ(button->BaseLevel->Number(), 1.0);
        EXPECT_EQ(button->Cost->Number(), economy->GetUpgradeCost(row.kind, 0, 0));
        EXPECT_FALSE(button->Cost->bypassFormatting);
        EXPECT_EQ(button->Selector->CurrentState(), Unlock::Unlocked);
        EXPECT_EQ(button->LevelSelector->CurrentStateString(), "Level,Value");
        // Compared with the economy's own answer instead of a fixed value, so the check holds
        // whatever the starting balance is.
        EXPECT_EQ(button->UiButton->pressEnabled.Value(), economy->CanUpgrade(row.kind, 0, 0));
    }
}

TEST_F(MenuButtonsTest, PressBuysTheNextLevelAndTheButtonShowsIt) {
    economy->SetCurrency(1000);
    Press(UpgradeButton(IdleUpgrade::InputRate)->UiButton);
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::InputRate, 0, 0), 1);
    // The cost of the current level node is what the step up from it takes: 1000 - 25 = 975. The
    // nodes then read the second InputRate entry, with display 22 and cost 32.
    EXPECT_EQ(economy->Currency(), 975);
    const auto& button = UpgradeButton(IdleUpgrade::InputRate);
    EXPECT_EQ(button->BaseLevel->Number(), 2.0);
    EXPECT_EQ(button->Level->Number(), 22.0);
    EXPECT_EQ(button->Cost->Number(), 32.0);
}

TEST_F(MenuButtonsTest, PressThatCannotPayChangesNothingAndIsLogged) {
    economy->SetCurrency(10);
    // The press reaches the economy although 10 cannot pay 25; the economy's reason comes back as
    // the tail of the logged line.
    Press(UpgradeButton(IdleUpgrade::InputRate)->UiButton);
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::InputRate, 0, 0), 0);
    EXPECT_EQ(economy->Currency(), 10);
    // Comparing the whole vector also demands that the refusal is logged exactly once.
    EXPECT_EQ(Logged("The upgrade was refused: "),
              std::vector<std::string>{MenuError("The upgrade was refused: Insufficient currency to upgrade: InputRate: have: 10: require: 25")});
    EXPECT_FALSE(UpgradeButton(IdleUpgrade::InputRate)->UiButton->pressEnabled.Value());
}

TEST_F(MenuButtonsTest, TopLevelShowsTheMaxedLabelAndCannotBePressed) {
    economy->SetCurrency(1000);
    const auto& button = UpgradeButton(IdleUpgrade::InputRate);
    // The two presses cost 25 + 32 = 57 out of 1000, so the button is disabled below because of
    // the top level and not for lack of money.
    Press(button->UiButton);
    Press(button->UiButton);
    ASSERT_EQ(economy->GetUpgradeLevel(IdleUpgrade::InputRate, 0, 0), economy->GetMaximumUpgradeLevel(IdleUpgrade::InputRate));
    EXPECT_TRUE(button->Cost->bypassFormatting);
    EXPECT_FALSE(button->UiButton->pressEnabled.Value());
    EXPECT_EQ(button->BaseLevel->Number(), 3.0);
}

TEST_F(MenuButtonsTest, OrnamentButtonsShowOnlyInTheirWorldAndUntilUnlockedTheirUnlockLevel) {
    // 1000 covers the fountain's price of 100, which leaves its unlock level as the reason it
    // cannot be pressed.
    economy->SetCurrency(1000);
    Menu().UpdateOrnamentButtons();
    const auto& fountain = OrnamentButton("fountain", 0);
    EXPECT_TRUE(fountain->Enable->enabledSelf.Value());
    EXPECT_EQ(fountain->Selector->CurrentState(), Unlock::Locked);
    // The fountain's unlockLevel is 1 in the economy and is shown as 2.
    EXPECT_EQ(fountain->UnlockLevel->Number(), 2.0);
    EXPECT_EQ(fountain->LevelSelector->CurrentStateString(), "Unlock");
    EXPECT_FALSE(fountain->UiButton->pressEnabled.Value());
    EXPECT_EQ(Key(fountain->Title), "loc_ornaments_fountain");
    // Another world's ornament is hidden and never counts as buyable.
    const auto& lounge = OrnamentButton("lounge", 1);
    EXPECT_FALSE(lounge->Enable->enabledSelf.Value());
    // Update tells whether the ornament can be bought now. The lounge has unlock level 0 and costs
    // 50 of the 1000 held, so only its world, 1 instead of 0, makes this false.
    EXPECT_FALSE(lounge->Update());

    // SetLevel takes the level as it is shown: 2 is the economy's level 1, the fountain's unlock
    // level.
    economy->SetLevel(2);
    Menu().UpdateOrnamentButtons();
    EXPECT_EQ(fountain->Selector->CurrentState(), Unlock::Unlocked);
    EXPECT_EQ(fountain->Cost->Number(), 100.0);
    EXPECT_EQ(fountain->BaseLevel->Number(), 1.0);
    EXPECT_EQ(fountain->LevelSelector->CurrentStateString(), "Level");
    EXPECT_TRUE(fountain->UiButton->pressEnabled.Value());
    EXPECT_EQ(Data().ornamentsMenuActiveSelector->CurrentBooleanState(), true);
}

TEST_F(MenuButtonsTest, OrnamentMenuPressClosesTheMenuFirstAndBuysOnce) {
    economy->SetLevel(2);
    economy->SetCurrency(1000);
    ASSERT_TRUE(Menu().OpenMenu(MenuState::Ornaments));
    const auto& fountain = OrnamentButton("fountain", 0);
    Press(fountain->UiButton);
    // The second press falls into the closing started by the first and must not queue another
    // purchase.
    Press(fountain->UiButton);
    EXPECT_TRUE(Menu().Manager()->InputBlocked());
    EXPECT_EQ(economy->GetOrnamentLevel("fountain", 0), 0);
    // After 30 frames the menu state is None and input is free again, yet the purchase still waits
    // for the transition to be reported.
    Frames(30);
    EXPECT_EQ(Menu().CurrentMenuState(), MenuState::None);
    EXPECT_FALSE(Menu().Manager()->InputBlocked());
    EXPECT_EQ(economy->GetOrnamentLevel("fountain", 0), 0);
    // A view finishes the closing transition: the purchase lands, once.
    Data().menuStateSelector->OnStateComplete("None");
    // A repeated report must not buy again. The frames that follow bring the total since the
    // presses to about 210, beyond the 200 in which the next test sees an unreported purchase
    // land, so a fallback that also fired would be noticed.
    Data().menuStateSelector->OnStateComplete("None");
    Frames(180);
    EXPECT_EQ(economy->GetOrnamentLevel("fountain", 0), 1);
    EXPECT_EQ(economy->Currency(), 900);
}

TEST_F(MenuButtonsTest, OrnamentMenuPurchaseLandsWhenNoViewReportsTheTransition) {
    economy->SetLevel(2);
    economy->SetCurrency(1000);
    ASSERT_TRUE(Menu().OpenMenu(MenuState::Ornaments));
    Press(OrnamentButton("fountain", 0)->UiButton);
    // Nothing calls OnStateComplete here, so the purchase has to land by itself within these
    // frames.
    Frames(200);
    EXPECT_EQ(Menu().CurrentMenuState(), MenuState::None);
    EXPECT_EQ(economy->GetOrnamentLevel("fountain", 0), 1);
    EXPECT_EQ(economy->Currency(), 900);
}

TEST_F(MenuButtonsTest, CellWithoutATemplateNodeIsLoggedOnceAndItsValueSkipped) {
    // The element cell every menu list clones loses one template node.
    auto* cell = dynamic_cast<Kestrune::Ui::UiDataStorageNodeCell*>(Data().bottomMenuList->element.TryGet());
    ASSERT_NE(cell, nullptr);
    // The node is taken out of the template before the two buttons below are built from it, so
    // both lack the same node.
    std::erase_if(cell->components, [&](const auto& node) { return node == Data().menuButtonBaseLevel; });
    const auto first = Menu().SetupIdleUpgradeButton(Data().bottomMenuList, IdleUpgrade::InputRate);
    // The second button repeats the error; the single line expected below shows that it is
    // reported once and not per button.
    const auto second = Menu().SetupIdleUpgradeButton(Data().bottomMenuList, IdleUpgrade::InputCapacity1);
    EXPECT_FALSE(first->BaseLevel);
    EXPECT_EQ(first->Cost->Number(), 25.0);
    EXPECT_EQ(Logged("The menu button cell has no "),
              std::vector<std::string>{MenuError("The menu button cell has no menuButtonBaseLevel node: its value is not shown")});
    economy->SetCurrency(1000);
    // The purchase also has to refresh a button whose BaseLevel is null, and must skip that value.
    Press(first->UiButton);
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::InputRate, 0, 0), 1);
}

TEST_F(MenuButtonsTest, LegacyLayoutLeavesTheBaseLevelAndTheLevelSelectorAlone) {
    // The flag is set before the button is built, since the set-up is what fills the nodes.
    // BaseLevel then keeps 0 and the selector its empty state, while Level still gets its 20.
    Data().legacyUi = true;
    const auto button = Menu().SetupIdleUpgradeButton(Data().bottomMenuList, IdleUpgrade::InputRate);
    EXPECT_EQ(button->BaseLevel->Number(), 0.0);
    EXPECT_EQ(button->LevelSelector->CurrentStateString(), "");
    EXPECT_EQ(button->Level->Number(), 20.0);
}

TEST_F(MenuButtonsTest, TopMenuShowsTheMenusThatHaveButtons) {
    const auto& top = *Data().topMenuSelector;
    EXPECT_TRUE(top.HasState(Template::IdleTemplateGameManager::MenuLayout::UpgradeMenu1));
    EXPECT_FALSE(top.HasState(Template::IdleTemplateGameManager::MenuLayout::UpgradeMenu2));
    // Fountain and lounge are not on the ornament tab, so the ornament menu has buttons.
    EXPECT_TRUE(top.HasState(Template::IdleTemplateGameManager::MenuLayout::Ornaments));
    EXPECT_EQ(Menu().ornamentButtonMap.count({"statue", 0}), 0u);
    // The lounge has its cell here too, although it is disabled while world 0 is shown.
    EXPECT_EQ(Data().ornamentMenuList->Count(), 2);
}

} // namespace
} // namespace MenuButtonsTesting
