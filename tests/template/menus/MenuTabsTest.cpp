// The idle main menu's tab pages: labelled once, filled on demand into the one tab list, emptied
// (cells, buttons and handlers) on every change, with a badge per tab; authoring errors are logged
// and never stop the set-up.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "template/idle/economy/MetaDataStorageIdleTab.h"
#include "template/idle/menus/UiDataStorageNodeSelectorIdleTab.h"
#include "template/menus/MenuButtonsFixture.h"
#include "ui/data/UiDataStorageNodeSelectorToggle.h"
#include "ui/widgets/UiDataStorageNodeBadge.h"
#include "ui/widgets/UiDataStorageNodeTabView.h"

namespace MenuButtonsTesting {
namespace {

using TabType = Template::MetaDataStorageIdleTab::TabType;

class MenuTabsTest : public MenuButtonsFixture {
protected:
    Template::UiDataStorageNodeTabView& View() { return *Data().menuTabView; }
    /// The bound tab view shows tab `index` (as a player's tap on it reports).
    void ShowTab(std::int32_t index) { View().RegisterInstance("tabs", index); }
    /// The buttons of the tab page in the panel's maps.
    std::size_t PageButtons() {
        std::size_t count = 0;
        for (const auto& [kind, buttons] : Menu().upgradeButtonMap)
            for (const auto& button : buttons) count += button->List == Data().menuTabList ? 1 : 0;
        for (const auto& [key, buttons] : Menu().ornamentButtonMap)
            for (const auto& button : buttons) count += button->List == Data().menuTabList ? 1 : 0;
        return count;
    }
    std::vector<std::string> TabsRaised;
    void AfterStart() override {
        MenuButtonsFixture::AfterStart();
        economy->TabHasChanged().Add([this](Engine::Ref<Template::MetaDataStorageIdleTab> tab) { TabsRaised.push_back(tab ? tab->id : "null"); });
    }
};

TEST_F(MenuTabsTest, SetupCountsAndLabelsTheTabsAndTheFirstTabFillsThePage) {
    EXPECT_EQ(View().count.Value(), 3);
    EXPECT_EQ(View().current.Value(), 0);
    EXPECT_EQ(Key(Data().tabList.at(0).text), "loc_idle_tab_security");
    EXPECT_EQ(Key(Data().tabList.at(1).text), "loc_idle_tab_decor");
    EXPECT_EQ(Key(Data().tabList.at(2).text), "loc_idle_tab_gems");
    ShowTab(0);
    EXPECT_EQ(Data().menuTabSelector->CurrentState(), TabType::Upgrade);
    EXPECT_EQ(Data().menuTabList->Count(), 2);
    EXPECT_EQ(PageButtons(), 2u);
    EXPECT_FALSE(View().minimised.Value());
    EXPECT_EQ(TabsRaised, std::vector<std::string>{"security"});
}

TEST_F(MenuTabsTest, ChangingTabsRetiresThePreviousPageWithItsButtons) {
    ShowTab(0);
    const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> oldNode = Menu().upgradeButtonMap.at(IdleUpgrade::InputRate).back()->UiButton;
    ShowTab(1);
    Frames(1);
    // The side menu's InputRate button stays; the page's left the map and its cell left the panel.
    ASSERT_EQ(Menu().upgradeButtonMap.at(IdleUpgrade::InputRate).size(), 1u);
    EXPECT_EQ(Menu().upgradeButtonMap.at(IdleUpgrade::InputRate).front()->List, Data().sideMenu1List);
    EXPECT_FALSE(oldNode);
    // The ornament tab lists statue and bench; its id without an ornament builds nothing.
    EXPECT_EQ(Data().menuTabSelector->CurrentState(), TabType::Ornament);
    EXPECT_EQ(Data().menuTabList->Count(), 2);
    EXPECT_EQ(PageButtons(), 2u);
    // A tab page's ornament is bought at once.
    economy->SetCurrency(1000);
    Press(OrnamentButton("statue", 0)->UiButton);
    EXPECT_EQ(economy->GetOrnamentLevel("statue", 0), 1);
    EXPECT_EQ(economy->Currency(), 990);
    EXPECT_EQ(OrnamentButton("statue", 0)->BaseLevel->Number(), 2.0);
    EXPECT_TRUE(OrnamentButton("statue", 0)->Cost->bypassFormatting);
    EXPECT_EQ(TabsRaised, (std::vector<std::string>{"security", "decor"}));
}

TEST_F(MenuTabsTest, CustomTabEmptiesThePageAndStillReportsTheChange) {
    ShowTab(0);
    ShowTab(2);
    EXPECT_EQ(Data().menuTabSelector->CurrentState(), TabType::Custom);
    EXPECT_EQ(Data().menuTabList->Count(), 0);
    EXPECT_EQ(PageButtons(), 0u);
    EXPECT_EQ(TabsRaised, (std::vector<std::string>{"security", "gems"}));
}

TEST_F(MenuTabsTest, BadgesCountWhatCanBeBoughtNowOnEachTab) {
    // 30 pays InputRate (25) but not InputCapacity1 (40); statue (10) is unlocked, bench (1) is not.
    economy->SetCurrency(30);
    Menu().UpdateUpgradeButtons();
    Menu().UpdateOrnamentButtons();
    EXPECT_EQ(View().GetBadgeCount(0), 1);
    EXPECT_EQ(View().GetBadgeCount(1), 1);
    EXPECT_EQ(View().GetBadgeCount(2), 0);
    // The side menu's button counts what its menu offers now.
    Menu().UpdateUpgradeMenuButtons();
    EXPECT_EQ(Data().upgradeMenu1ButtonBadge->count.Value(), 1);
    EXPECT_TRUE(Data().upgradeMenu1ActiveSelector->CurrentBooleanState());
    EXPECT_FALSE(Data().upgradeMenu2ActiveSelector->CurrentBooleanState());
    economy->SetCurrency(1000);
    Menu().UpdateOrnamentButtons();
    // The upgrade badges follow the upgrade refresh, not the balance alone.
    EXPECT_EQ(View().GetBadgeCount(0), 1);
    EXPECT_EQ(View().GetBadgeCount(1), 1);
    Menu().UpdateUpgradeButtons();
    EXPECT_EQ(View().GetBadgeCount(0), 2);
}

TEST_F(MenuTabsTest, ShortLabelListIsLoggedAndTheTabsStillWork) {
    Data().tabList.resize(1);
    View().count.SetValue(0);
    Menu().SetupTabs();
    EXPECT_EQ(Logged("The main menu's tabList"),
              std::vector<std::string>{MenuError("The main menu's tabList has 1 labels for 3 tabs: the others are left unlabelled")});
    EXPECT_EQ(View().count.Value(), 3);
    ShowTab(1);
    EXPECT_EQ(Data().menuTabList->Count(), 2);
}

TEST_F(MenuTabsTest, UpgradeKindWithoutASpriteIsLoggedAndItsButtonStillBuilt) {
    const auto button = Menu().SetupIdleUpgradeButton(Data().menuTabList, IdleUpgrade::ProductBus);
    EXPECT_TRUE(button);
    const std::vector<std::string> lines = log.Texts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Error: The main menu has no upgrade sprite: Upgrade type: ProductBus: is not yet implemented"), 1);
}

} // namespace
} // namespace MenuButtonsTesting
