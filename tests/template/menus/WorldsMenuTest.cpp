// The worlds and zones menus of the idle main menu: titles, lock, purchase and selection states, the
// saved bounce hints of the top menu's buttons and the next-world hint.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/savegame/SaveGameManager.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleMenu.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleUnlock.h"
#include "template/menus/MenuButtonsFixture.h"
#include "ui/data/UiDataStorageNodeSelectorIndex.h"
#include "ui/data/UiDataStorageNodeSelectorToggle.h"
#include "ui/widgets/UiDataStorageNodeBadge.h"
#include "ui/widgets/UiDataStorageNodeBounce.h"

namespace MenuButtonsTesting {
namespace {

using Unlock = Template::UiDataStorageNodeSelectorIdleUnlock::State;
using Bounce = Template::UiDataStorageNodeBounce::Animation;

// Drives the worlds and zones menus by setting the economy's level and currency, refreshing the
// buttons and pressing them, then reads the result back from the widgets, the economy and the save
// game. Levels are counted from 0 in the economy and from 1 on the buttons, and the world selector
// and next-world index are also one higher than the world they stand for. A button's state and its
// pressability are separate: an active world is unlocked but cannot be pressed, and a zone can be
// on sale while it is too dear. Changes to level or currency are followed by an explicit update
// call before the widgets are read.
class WorldsMenuTest : public MenuButtonsFixture {
protected:
    // at() throws on an index outside the list, so a missing button fails the test instead of
    // reading past the end.
    Panel::WorldButton& World(std::size_t index) { return *Menu().worldButtonList.at(index); }
    Panel::ZoneButton& Zone(std::size_t index) { return *Menu().zoneButtonList.at(index); }
    /// Level counted from 0, as the economy keeps it.
    void ReachLevel(std::int32_t level) {
        // SetLevel takes the level counted from 1. ReachLevel(2) therefore passes 3, the number
        // world 1 shows as its unlock level.
        economy->SetLevel(level + 1);
        Menu().UpdateUnlockableButtons();
    }
    /// The authored bounce applies (the value is unset) rather than None.
    static bool Bouncing(const Engine::Ref<Template::UiDataStorageNodeBounce>& bounce) {
        // Value() is read only once an animation has been assigned; an unset one counts as
        // bouncing.
        return !bounce->animation.Assigned() || bounce->animation.Value() != Bounce::None;
    }
};

// One expected world button. unlockLevel is the number on the button and is compared only for
// locked rows, so the active row's 0.0 is never read.
struct WorldRow {
    const char* name;
    std::size_t world;
    const char* titleKey;
    Unlock state;
    bool pressable;
    double unlockLevel;
};

TEST_F(WorldsMenuTest, WorldButtonsAreTitledAndLockedUntilTheirLevel) {
    // The row names count levels from 0 and the last column from 1, so Level2 shows 3 and Level4
    // shows 5. World 0 is unlocked but not pressable because it is already the current one.
    const WorldRow rows[] = {
        {"Active", 0, "loc_worlds_world_1", Unlock::Unlocked, false, 0.0},
        {"Level2", 1, "loc_worlds_world_2", Unlock::Locked, false, 3.0},
        {"Level4", 2, "loc_worlds_world_3", Unlock::Locked, false, 5.0},
    };
    ASSERT_EQ(Menu().worldButtonList.size(), 3u);
    // As every level-up refreshes them.
    Menu().UpdateUnlockableButtons();
    for (const WorldRow& row : rows) {
        SCOPED_TRACE(row.name);
        Panel::WorldButton& button = World(row.world);
        EXPECT_EQ(button.Cell->customIdentifier, std::to_string(row.world));
        EXPECT_EQ(Key(button.Title), row.titleKey);
        EXPECT_EQ(button.Selector->CurrentState(), row.state);
        EXPECT_EQ(button.UiButton->pressEnabled.Value(), row.pressable);
        if (row.state == Unlock::Locked) {
            EXPECT_EQ(button.UnlockLevel->Number(), row.unlockLevel);
        }
    }
    EXPECT_FALSE(Data().worldsMenuActiveSelector->CurrentBooleanState());
    // The selector's index is the world plus one: world 0 gives 1, and after the switch to world 1
    // it gives 2.
    EXPECT_EQ(Data().worldSelector->index.Value(), 1);
}

TEST_F(WorldsMenuTest, LockedWorldPressSelectsNothing) {
    ASSERT_TRUE(Menu().OpenMenu(MenuState::Worlds));
    Press(World(1).UiButton);
    EXPECT_EQ(economy->World(), 0);
    EXPECT_EQ(Menu().CurrentMenuState(), MenuState::Worlds);
}

TEST_F(WorldsMenuTest, UnlockedWorldPressSwitchesClosesTheMenuAndShowsTheWorld) {
    ReachLevel(2);
    EXPECT_EQ(World(1).Selector->CurrentState(), Unlock::Unlocked);
    EXPECT_TRUE(World(1).UiButton->pressEnabled.Value());
    EXPECT_TRUE(Data().worldsMenuActiveSelector->CurrentBooleanState());
    ASSERT_TRUE(Menu().OpenMenu(MenuState::Worlds));
    Press(World(1).UiButton);
    EXPECT_EQ(economy->World(), 1);
    // Choosing a world closes the menu, unlike a press on a locked one, which leaves it open.
    // Pressability then swaps, so that only the world just left can be chosen again.
    EXPECT_EQ(Menu().CurrentMenuState(), MenuState::None);
    EXPECT_EQ(Data().worldSelector->index.Value(), 2);
    EXPECT_FALSE(World(1).UiButton->pressEnabled.Value());
    EXPECT_TRUE(World(0).UiButton->pressEnabled.Value());
}

TEST_F(WorldsMenuTest, WorldsButtonBouncesUntilTheMenuIsOpenedAndAgainAtAWorldsUnlockLevel) {
    ReachLevel(2);
    EXPECT_TRUE(Bouncing(Data().worldsMenuButtonBounce));
    Press(Data().worldsMenuButton);
    EXPECT_EQ(Menu().CurrentMenuState(), MenuState::Worlds);
    // A stored true means that the bounce is cancelled, not that it is running.
    EXPECT_TRUE(Menu().SaveGameManager()->GetBoolean("IdleGameManager_MainMenu_WorldBounce", false));
    EXPECT_EQ(Data().worldsMenuButtonBounce->animation.Value(), Bounce::None);
    // A level-up that lands on no world's unlock level keeps it still; one that does restarts it.
    Menu().UpdateNextWorld(3);
    Menu().UpdateWorldButtons();
    EXPECT_FALSE(Bouncing(Data().worldsMenuButtonBounce));
    // Counted from 0, the worlds unlock at levels 2 and 4. Level 3 above hits neither and leaves
    // the cancel flag set, while 4 is world 2's level and clears it. The button itself follows
    // only with UpdateWorldButtons.
    Menu().UpdateNextWorld(4);
    EXPECT_FALSE(Menu().CancelWorldsButtonBounce());
    Menu().UpdateWorldButtons();
    EXPECT_TRUE(Bouncing(Data().worldsMenuButtonBounce));
}

TEST_F(WorldsMenuTest, BounceFlagsAreKeptByTheSaveGame) {
    Press(Data().worldsMenuButton);
    Press(Data().closeMenuButton);
    Press(Data().zonesMenuButton);
    Restart();
    // Restart() may fail fatally inside its own body, which does not end this test, so the check
    // stops it before the menu is used again.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Menu().CancelWorldsButtonBounce());
    EXPECT_TRUE(Menu().CancelZonesButtonBounce());
    // Level 3 puts both world 1 and zone 1 within reach, so it is the saved flags that keep the
    // two buttons still. It is not itself a world's unlock level, which would restart the worlds
    // bounce.
    ReachLevel(3);
    EXPECT_FALSE(Bouncing(Data().worldsMenuButtonBounce));
    EXPECT_FALSE(Bouncing(Data().zonesMenuButtonBounce));
}

// level counts from 0, while shownLevel and index count from 1.
struct NextWorldRow {
    const char* name;
    std::int32_t level;
    double shownLevel;
    std::int32_t index;
    const char* nameKey;
};

TEST_F(WorldsMenuTest, NextWorldHintNamesOneWorldForItsLevelIndexAndName) {
    const NextWorldRow rows[] = {
        {"Start", 0, 3.0, 2, "loc_worlds_world_2"},
        {"AtTheSecondWorld", 2, 5.0, 3, "loc_worlds_world_3"},
        {"BeyondTheLast", 4, 5.0, 3, "loc_worlds_world_3"},
    };
    for (const NextWorldRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The hint follows the level passed in; the economy's own level is not changed here. Level
        // 0 points to world 1 (shown level 3, index 2) and level 2 to world 2 (5 and 3). At level
        // 4 no world is left to unlock, and the hint stays on the last one.
        Menu().UpdateNextWorld(row.level);
        EXPECT_EQ(Data().nextWorldLevel->Number(), row.shownLevel);
        EXPECT_EQ(Data().nextWorldSelector->index.Value(), row.index);
        EXPECT_EQ(Key(Data().nextWorldName), row.nameKey);
    }
}

TEST_F(WorldsMenuTest, WorldKeysUseTheWorldIdWhenTheEconomySaysSo) {
    // The argument counts from 0 and the key from 1, so world 2 becomes world_3 and zone 9 becomes
    // zone10.
    EXPECT_EQ(Menu().GetWorldLocalisationKey(2), "loc_worlds_world_3");
    EXPECT_EQ(Panel::GetZoneLocalisationKey(9), "loc_zones_zone10");
    economy->Globals()->useWorldId = true;
    EXPECT_EQ(Menu().GetWorldLocalisationKey(2), "loc_worlds_w3");
    // The expectation above is not fatal, so the flag is put back even when it fails.
    economy->Globals()->useWorldId = false;
}

TEST_F(WorldsMenuTest, ZoneInReachShowsItsPriceAndIsBoughtWhenAffordableThenSelected) {
    ASSERT_EQ(Menu().zoneButtonList.size(), 3u);
    EXPECT_TRUE(Data().topMenuSelector->HasState(Template::IdleTemplateGameManager::MenuLayout::Zones));
    EXPECT_EQ(Key(Zone(1).Title), "loc_zones_zone2");
    EXPECT_EQ(Zone(0).Selector->CurrentState(), Unlock::Unlocked);
    EXPECT_FALSE(Zone(0).UiButton->pressEnabled.Value());
    EXPECT_EQ(Zone(1).Selector->CurrentState(), Unlock::Locked);
    EXPECT_EQ(Zone(1).UnlockLevel->Number(), 4.0);
    EXPECT_FALSE(Zone(1).UiButton->pressEnabled.Value());

    // 100 is below the price of 2500. Reaching the level moves the zone from Locked to Purchase,
    // but the button stays disabled until the money is there.
    economy->SetCurrency(100);
    ReachLevel(3);
    EXPECT_EQ(Zone(1).Selector->CurrentState(), Unlock::Purchase);
    EXPECT_EQ(Zone(1).Cost->Number(), 2500.0);
    EXPECT_FALSE(Zone(1).UiButton->pressEnabled.Value());
    EXPECT_TRUE(Data().zonesMenuActiveSelector->CurrentBooleanState());
    EXPECT_TRUE(Bouncing(Data().zonesMenuButtonBounce));
    ASSERT_TRUE(Menu().OpenMenu(MenuState::Zones));
    // A press on the disabled button must not buy the zone.
    Press(Zone(1).UiButton);
    EXPECT_FALSE(economy->GetZoneUnlocked(1));

    economy->SetCurrency(3000);
    Menu().UpdateZoneButtons();
    EXPECT_TRUE(Zone(1).UiButton->pressEnabled.Value());
    // The first press buys: 3000 - 2500 leaves 500, and the menu stays open on the unlocked zone.
    // Only the second press selects the zone and closes the menu.
    Press(Zone(1).UiButton);
    EXPECT_TRUE(economy->GetZoneUnlocked(1));
    EXPECT_EQ(economy->Currency(), 500);
    EXPECT_EQ(Menu().CurrentMenuState(), MenuState::Zones);
    EXPECT_EQ(Zone(1).Selector->CurrentState(), Unlock::Unlocked);
    Press(Zone(1).UiButton);
    EXPECT_EQ(economy->Zone(), 1);
    EXPECT_EQ(Menu().CurrentMenuState(), MenuState::None);
    EXPECT_FALSE(Zone(1).UiButton->pressEnabled.Value());
}

TEST_F(WorldsMenuTest, ZonesButtonStopsBouncingOnceTheMenuWasOpened) {
    ReachLevel(3);
    EXPECT_TRUE(Bouncing(Data().zonesMenuButtonBounce));
    Press(Data().zonesMenuButton);
    EXPECT_TRUE(Menu().SaveGameManager()->GetBoolean("IdleGameManager_MainMenu_ZoneBounce", false));
    EXPECT_EQ(Data().zonesMenuButtonBounce->animation.Value(), Bounce::None);
    // The badge still shows the economy's number of unused zones after opening the menu has
    // stopped the bounce.
    EXPECT_EQ(Data().zonesMenuButtonBadge->count.Value(), economy->UnusedZoneCount());
}

} // namespace
} // namespace MenuButtonsTesting
