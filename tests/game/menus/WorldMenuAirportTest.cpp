// The worlds menu over the committed airport: one row per world (current, next with its price,
// later ones waiting for the one before), the badge counting the affordable next world, and the
// purchase of the next world, which switches the economy, resets the airport, closes the menu with
// the new-world pop-up and never skips a world on a second tap.

#include <gtest/gtest.h>

#include <string>

#include "engine/lang/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/text/Text.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "game/menus/AirportMenusFixture.h"
#include "game/menus/CS_Button.h"
#include "game/menus/CS_RewardMenu.h"
#include "game/menus/WorldButton.h"
#include "game/menus/WorldCell.h"
#include "game/menus/WorldMenu.h"
#include "game/simulation/MoneyFormat.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"

namespace {

using Engine::Ref;

class WorldMenuAirportTest : public AirportMenusTesting::AirportMenusFixture {
protected:
    Ref<Game::WorldCell> Row(int i) const { return menus->WorldMenu->Cells.at(static_cast<std::size_t>(i)); }
    void OpenWorlds() const {
        Tap(CentreOf(menus->WorldsMenuButton));
        Play(0.6);
    }
};

TEST_F(WorldMenuAirportTest, InTheFirstWorldTheNextRowOffersItsPriceAndLaterOnesWait) {
    OpenWorlds();
    ASSERT_TRUE(Shown(menus->WorldMenu->sceneObject()));
    const auto& worlds = economy->GetWorlds();
    ASSERT_EQ(menus->WorldMenu->Cells.size(), worlds.size());
    ASSERT_GE(worlds.size(), 4u);
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        const Ref<Game::WorldCell> row = menus->WorldMenu->Cells[i];
        SCOPED_TRACE(worlds[i]->id);
        EXPECT_EQ(row->GetTitle(), economy->GetWorldName(worlds[i]->id));
        EXPECT_EQ(row->Flag->sprite()->name(), worlds[i]->id) << "the flag named after the world";
        EXPECT_EQ(row->Earnings->text(), economy->GetTranslation(std::string("Earnings")) + ": x " + Engine::Text::ToString(worlds[i]->productValueMultiplier));
    }
    EXPECT_EQ(Row(0)->UnlockButton->CostText->text(), economy->GetTranslation(std::string("Current")));
    EXPECT_FALSE(Shown(Row(0)->Panel));
    EXPECT_EQ(Row(1)->UnlockButton->CostText->text(), Game::MoneyText(worlds[1]->cost));
    EXPECT_FALSE(Shown(Row(1)->Panel));
    for (std::size_t i = 2; i < worlds.size(); ++i) {
        EXPECT_TRUE(Shown(menus->WorldMenu->Cells[i]->Panel));
        EXPECT_EQ(menus->WorldMenu->Cells[i]->UnlockButton->CostText->text(), economy->GetWaitingForCountry(menus->WorldMenu->Cells[i - 1]->GetTitle()));
    }

    // The badge counts only the next world, and only while its price is covered and its level reached.
    economy->SetCurrency(1e300);
    EXPECT_EQ(menus->WorldMenu->HowManyCanAfford(), 0) << "below the world's unlock level";
    ReachLevel(worlds[1]->unlockLevel);
    economy->SetCurrency(worlds[1]->cost - 1);
    EXPECT_EQ(menus->WorldMenu->HowManyCanAfford(), 0);
    EXPECT_FALSE(Row(1)->UnlockButton->PurchaseButton->interactable());
    economy->SetCurrency(1e300);
    EXPECT_EQ(menus->WorldMenu->HowManyCanAfford(), 1);
    EXPECT_TRUE(Row(1)->UnlockButton->PurchaseButton->interactable());
    EXPECT_FALSE(Row(2)->UnlockButton->PurchaseButton->interactable());
}

TEST_F(WorldMenuAirportTest, BuyingTheNextWorldResetsTheAirportAndShowsTheNewWorldPopUpOnce) {
    // Spain bought in the first world.
    ReachLevel(2);
    economy->SetCurrency(1e9);
    menus->CountryButtons[1]->ButtonPressed();
    ASSERT_TRUE(menus->CountryButtons[1]->Unlocked());

    OpenWorlds();
    const auto& worlds = economy->GetWorlds();
    // Below the world's unlock level the economy would not keep it: refused, the balance kept.
    economy->SetCurrency(worlds[1]->cost * 2);
    Row(1)->UnlockButton->ButtonPressed();
    EXPECT_EQ(economy->World(), 0);
    EXPECT_EQ(economy->Currency(), worlds[1]->cost * 2);
    ReachLevel(worlds[1]->unlockLevel);
    economy->SetCurrency(worlds[1]->cost - 1);
    Row(1)->UnlockButton->ButtonPressed();
    EXPECT_EQ(economy->World(), 0) << "short of the price";

    economy->SetCurrency(worlds[1]->cost);
    Row(1)->UnlockButton->PurchaseButton->Press();
    EXPECT_EQ(economy->World(), 1);
    EXPECT_EQ(economy->Currency(), worlds[1]->initialCurrency) << "the new world starts from its own currency";
    // A second tap while the menu closes, with the balance for any world, buys nothing more.
    economy->SetCurrency(1e300);
    Row(1)->UnlockButton->ButtonPressed();
    Row(2)->UnlockButton->ButtonPressed();
    EXPECT_EQ(economy->World(), 1);

    Play(0.3);
    EXPECT_FALSE(Shown(menus->WorldMenu->sceneObject()));
    ASSERT_TRUE(Shown(menus->WorldPopUp->sceneObject()));
    EXPECT_EQ(menus->WorldPopUp->Title->text(), economy->GetTranslation(std::string("New World")));
    EXPECT_EQ(menus->WorldPopUp->BodyText->text(), economy->GetTranslation(std::string("Welcome")) + " " + economy->GetWorldName(worlds[1]->id) + "!");
    EXPECT_EQ(menus->WorldPopUp->Image->sprite()->name(), worlds[1]->id);

    // The rows moved one step; Spain waits to be bought again in this world.
    EXPECT_EQ(Row(0)->UnlockButton->CostText->text(), economy->GetTranslation(std::string("Sold")));
    EXPECT_EQ(Row(1)->UnlockButton->CostText->text(), economy->GetTranslation(std::string("Current")));
    EXPECT_EQ(Row(2)->UnlockButton->CostText->text(), Game::MoneyText(worlds[2]->cost));
    // The rows reload from the new world's keys (the world reset's call into the menus).
    menus->ResetButtonData();
    EXPECT_FALSE(menus->CountryButtons[1]->Unlocked());
    EXPECT_TRUE(menus->CountryButtons[0]->Unlocked()) << "a destination of level 0 is bought in every world";
    EXPECT_EQ(economy->SaveGame().GetInt("CountryButton1world0", 0), 1);
    EXPECT_EQ(economy->SaveGame().GetInt("CountryButton1world1", 0), 0);
}

TEST_F(WorldMenuAirportTest, ThePopUpsFlagFallsBackToTheWorldsNameWhenFlagsAreShort) {
    const Ref<Game::WorldMenu> menu = menus->WorldMenu;
    ASSERT_GE(menu->Flags.size(), 2u);
    const Game::Flag island = menu->Flags[1];
    menu->Flags = {Game::Flag{"elsewhere", {}}, island};
    ReachLevel(economy->GetWorlds()[1]->unlockLevel);
    economy->SetCurrency(1e300);
    OpenWorlds();
    Row(1)->UnlockButton->ButtonPressed();
    ASSERT_EQ(economy->World(), 1);
    EXPECT_EQ(menu->GetCurrentFlag(), island.Image);
    menu->Flags = {island};
    EXPECT_EQ(menu->GetCurrentFlag(), island.Image) << "past the end of Flags, by name";
    menu->Flags = {};
    EXPECT_FALSE(menu->GetCurrentFlag());
}

} // namespace
