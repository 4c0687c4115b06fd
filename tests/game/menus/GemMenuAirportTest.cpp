// The gem menu over the committed airport: one cell per hard-currency item, its effect as a
// percentage or as a whole number, its progress and maxed state, and purchases that take gems only
// when the balance covers the economy's price.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Text.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/text/Text.h"
#include "game/menus/AirportMenusFixture.h"
#include "game/menus/CS_Button.h"
#include "game/menus/CS_HCCell.h"
#include "game/menus/CS_HCManager.h"
#include "game/simulation/data/PlanesData.h"
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"

namespace {

using Engine::Ref;

// Buys gem items through their cells in the running game and compares the cell's texts, colours
// and slider with the economy's level, price and balance. Cells are found by item id, since the
// tests name items and not positions. BuyTo supplies the gems for each purchase, so a test can
// reach a level without knowing prices; tests about affordability set the balance themselves.
// Levels only rise within a test, and bought levels stay until it ends.
class CS_HCManagerAirportTest : public AirportMenusTesting::AirportMenusFixture {
protected:
    Ref<Game::CS_HCCell> Cell(const std::string& id) const {
        for (const Ref<Game::CS_HCCell>& cell : menus->HCManager->UpgradeCells)
            if (cell->itemInfo->id == id) return cell;
        // An unknown id gives an empty reference, which the caller has to check before using it.
        return {};
    }
    /// Buys the item's levels with gems given for it, up to `level`.
    void BuyTo(const Ref<Game::CS_HCCell>& cell, std::int32_t level) const {
        // Buying starts from the current level, so a target already reached buys nothing. The
        // guard ends the loop when purchases are refused, and the check after it reports the level
        // that was missed.
        for (int guard = 0; guard < 10 && economy->GetHardCurrencyItemLevel(cell->itemInfo) < level; ++guard) {
            // Adds exactly the cell's current price, read again on every pass because it can
            // change with the level.
            economy->SetHardCurrency(economy->HardCurrency() + cell->dCost);
            cell->Upgrade();
        }
        ASSERT_EQ(economy->GetHardCurrencyItemLevel(cell->itemInfo), level);
    }
};

TEST_F(CS_HCManagerAirportTest, OneCellPerItemInOrderWithItsPictureTitleAndPrice) {
    const auto& items = economy->HardCurrencyItemList();
    const auto& cells = menus->HCManager->UpgradeCells;
    // Both lists are indexed with the same `i` below, so a difference in length must stop the
    // test. The next check keeps an empty list from passing with nothing compared.
    ASSERT_EQ(cells.size(), items.size());
    ASSERT_FALSE(cells.empty());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i]->id);
        EXPECT_EQ(cells[i]->itemInfo, items[i]);
        EXPECT_EQ(cells[i]->Title->text(), economy->GetHCTitle(items[i]->id));
        EXPECT_EQ(cells[i]->ValueText->text(), menus->HCManager->prefix + Engine::Text::ToString(economy->GetHardCurrencyItemUpgradeCost(items[i])));
        EXPECT_EQ(cells[i]->CentreImage->sprite(), menus->HCManager->Images[i].Image);
        EXPECT_EQ(cells[i]->LevelNumber->text(), economy->GetTranslation(std::string("Level")) + " 0");
        EXPECT_EQ(cells[i]->slider->value(), 0.0f);
    }
}

TEST_F(CS_HCManagerAirportTest, TheEffectReadsAsAPercentageOrAWholeNumber) {
    // Most percentages are the multiplier less 1: 1.35 gives +35% and 0.8 gives -20%. The baggage
    // value is taken whole, so 0.25 gives +25% and 1.5 gives +150%. All rows share one game, so
    // rows of the same item must be in order of rising level.
    const struct {
        const char* id;
        std::int32_t level;
        const char* effect;
    } rows[] = {
        {"hc_securityspeed", 0, "+0%"},   // an upgrade's multiplier 1
        {"hc_securityspeed", 3, "+35%"},  // 1.35
        {"hc_ticketvalue", 2, "+25%"},    // a modifier's multiplier 1.25
        {"hc_securitydiscount", 4, "-20%"}, // a discount of 0.8
        {"hc_baggagevalue", 0, "+25%"},   // 0.25 of an identifier: the multiplier itself
        {"hc_baggagevalue", 5, "+150%"},  // the baggage value counts from 0
        {"hc_planeseatcap", 3, "+3"},     // a capacity kind adds seats
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.id) + " level " + std::to_string(row.level));
        const Ref<Game::CS_HCCell> cell = Cell(row.id);
        ASSERT_TRUE(cell);
        BuyTo(cell, row.level);
        EXPECT_EQ(cell->Percentage->text(), row.effect);
        EXPECT_EQ(cell->LevelNumber->text(), economy->GetTranslation(std::string("Level")) + " " + std::to_string(row.level));
    }
    // This flag separates the two forms: seats are shown as a plain number, multipliers as a
    // percentage.
    EXPECT_FALSE(Cell("hc_planeseatcap")->bIsMultiplier);
    EXPECT_TRUE(Cell("hc_baggagevalue")->bIsMultiplier);
}

TEST_F(CS_HCManagerAirportTest, ABoughtLevelTakesTheGemsAndIsSentAsADesignEvent) {
    const Ref<Game::CS_HCCell> cell = Cell("hc_walkspeed");
    const double price = economy->GetHardCurrencyItemUpgradeCost(cell->itemInfo);

    // Too few gems: the cell shows it, and a press does nothing.
    economy->SetHardCurrency(price - 1);
    EXPECT_FALSE(cell->bCanAfford);
    EXPECT_EQ(cell->BackgroundImage->color(), cell->CantAffordBackground);
    Engine::Vibrator::ResetToDefaults();
    cell->button->Press();
    EXPECT_EQ(economy->GetHardCurrencyItemLevel(cell->itemInfo), 0);
    EXPECT_EQ(economy->HardCurrency(), price - 1);
    // Unlike a destination row, a gem cell gives no pulse when the press is refused.
    EXPECT_EQ(HeavyPulses(), 0u);

    // Five gems over the price, so exactly 5 must remain after the purchase.
    economy->SetHardCurrency(price + 5);
    EXPECT_TRUE(cell->bCanAfford);
    EXPECT_EQ(cell->BackgroundImage->color(), cell->CanAffordBackground);
    cell->button->Press();
    EXPECT_EQ(economy->GetHardCurrencyItemLevel(cell->itemInfo), 1);
    EXPECT_DOUBLE_EQ(economy->HardCurrency(), 5);
    EXPECT_EQ(HeavyPulses(), 1u);
    // The event holds the cell's title, the level reached and the player's level. A single entry
    // also shows that the refused press sent nothing.
    EXPECT_EQ(DesignEvents("HCUpgrades"), std::vector<std::string>{"HCUpgrades:" + cell->Title->text() + ":1:" + std::to_string(economy->Level())});
    EXPECT_EQ(cell->ValueText->text(), menus->HCManager->prefix + Engine::Text::ToString(economy->GetHardCurrencyItemUpgradeCost(cell->itemInfo)));
    EXPECT_FLOAT_EQ(cell->slider->value(), 1.0f / 5.0f) << "a fraction, not integer division";
}

TEST_F(CS_HCManagerAirportTest, AnItemIsMaxedOnceItsLastLevelIsBought) {
    const Ref<Game::CS_HCCell> cell = Cell("hc_planespeed");
    const std::int32_t levels = cell->itemInfo->GetMaximumUpgrades();
    ASSERT_EQ(levels, 6);
    // The count includes level 0: six levels run from 0 to 5, so five purchases reach the last
    // one.
    BuyTo(cell, levels - 1);
    EXPECT_TRUE(cell->bAtMax);
    EXPECT_FALSE(Shown(cell->ValueText->sceneObject()));
    EXPECT_FALSE(Shown(cell->UpgradeText->sceneObject()));
    EXPECT_TRUE(Shown(cell->MaxedText->sceneObject()));
    EXPECT_EQ(cell->BackgroundImage->color(), cell->CantAffordBackground);
    // The slider divides by the number of levels less one: 1/5 after the first purchase of six
    // levels, 5/5 at the last. With one level the divisor would be 0, the case checked at the end.
    EXPECT_FLOAT_EQ(cell->slider->value(), 1.0f);
    economy->SetHardCurrency(1e9);
    EXPECT_FALSE(cell->bCanAfford) << "with the gems for any price";
    // Called past the button, so the cell itself must refuse; the unchanged balance shows that no
    // gems were taken.
    cell->Upgrade();
    EXPECT_EQ(economy->HardCurrency(), 1e9);

    // The slider of an item of one level is full, not a division by zero.
    cell->iNumOfUpgrades = 1;
    EXPECT_FLOAT_EQ(cell->Progress(0), 1.0f);
}

TEST_F(CS_HCManagerAirportTest, TheSeatItemUpdatesEveryBoughtPlane) {
    const Ref<Game::CS_Button> hopper = menus->PlaneButtons[0];
    ASSERT_TRUE(hopper->Unlocked());
    const std::string before = hopper->Subtitle->text();
    // Events sent before this point are counted first, so that only the growth is checked. The
    // first plane is the only one bought in a new game, which makes it one event.
    const std::size_t events = DesignEvents("Upgrade Planes").size();
    BuyTo(Cell("hc_planeseatcap"), 1);
    EXPECT_EQ(hopper->Subtitle->text(), Engine::Text::ToString(std::stod(before) + 1)) << "one seat more";
    EXPECT_EQ(economy->GetAvailablePlane(0)->iCurrentSeats, static_cast<std::int32_t>(std::stod(before)) + 1);
    EXPECT_EQ(DesignEvents("Upgrade Planes").size(), events + 1) << "one event per bought plane";
}

} // namespace
