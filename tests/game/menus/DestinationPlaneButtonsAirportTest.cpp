// The destination and plane rows over the committed airport: built from the economy's nodes, locked
// until the player's level reaches them, then offering their unlock price, then their upgrade, until
// maxed; purchases checked by the economy, once per frame, saved per world and restored after a
// restart; a row is never bought by its own set-up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Text.h"
#include "engine/object/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/text/Text.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "game/menus/CS_Button.h"
#include "game/menus/TabCell.h"
#include "game/scaffolds/GameIdleTemplateInitialiser.h"
#include "game/simulation/MoneyFormat.h"
#include "game/simulation/data/PlanesData.h"
#include "game/menus/AirportMenusFixture.h"

namespace {

using Engine::Ref;
using Template::IdleUpgrade;

// Plays the destination and plane rows through level-ups, balance changes and presses in the
// fixture's running game, and compares three things: what the row shows, what the economy holds
// and what the save records. Expected prices are read from the economy at the moment of the check,
// because a row changes from its unlock price to its upgrade price once it is bought. The helpers
// look up `menus` and `economy` at each call, so they follow the fixture when it is bound again
// after a restart. Frames matter: two presses with no frame played between them count as one
// purchase.
class CS_ButtonAirportTest : public AirportMenusTesting::AirportMenusFixture {
protected:
    Ref<Game::CS_Button> Country(int i) const { return menus->CountryButtons.at(static_cast<std::size_t>(i)); }
    Ref<Game::CS_Button> Plane(int i) const { return menus->PlaneButtons.at(static_cast<std::size_t>(i)); }
    // The upgrade level is separate from being bought: a freshly unlocked row is still at level 0,
    // and a level can be in the save for a row that was never bought.
    std::int32_t CountryLevel(int i) const { return economy->GetUpgradeLevel(IdleUpgrade::Product, economy->World(), economy->Zone(), i); }
    // A key that was never written reads as 0, so it counts as not bought. The keys join the row's
    // kind, its index and the world, as in "CountryButton1world0".
    bool Saved(const std::string& key) const { return economy->SaveGame().GetInt(key, 0) == 1; }
    /// Opens the destinations menu with a tap on its side tab.
    void OpenDestinations() const {
        // Tests call this before they press a row's engine button; calls to ButtonPressed go
        // straight to the row and do without it. The time played lets the menu come into view. A
        // failed ASSERT here leaves only this helper, not the test that called it.
        Tap(CentreOf(menus->CountryTab->sceneObject()));
        Play(0.6);
        ASSERT_TRUE(Shown(menus->CountryButtons[0]->sceneObject()));
    }
};

TEST_F(CS_ButtonAirportTest, RowsStartLockedUnlessTheirLevelIsZero) {
    ASSERT_EQ(menus->CountryButtons.size(), 12u);
    ASSERT_EQ(menus->PlaneButtons.size(), 5u);
    // The checks below hold only for a new game, so the test stops here if the player starts at
    // another level.
    ASSERT_EQ(economy->Level(), 0);

    // Unlock level 0: bought from the start, showing the upgrade price.
    const Ref<Game::CS_Button> france = Country(0);
    EXPECT_TRUE(france->Unlocked());
    EXPECT_EQ(france->NameText->text(), "France");
    EXPECT_EQ(france->Flag->sprite()->name(), "France") << "the flag named after the country";
    EXPECT_TRUE(ShownSelf(france->PurchaseButton->sceneObject()));
    EXPECT_FALSE(ShownSelf(france->UnlockButton->sceneObject()));
    EXPECT_FALSE(ShownSelf(france->LockedImage));
    const double price = economy->GetUpgradeCost(IdleUpgrade::Product, economy->World(), economy->Zone(), 0);
    EXPECT_EQ(france->dCost, price);
    EXPECT_EQ(france->PriceText->text(), Game::MoneyText(price));
    // A destination's subtitle is the value of its product, while a plane's is its number of
    // seats.
    EXPECT_EQ(france->Subtitle->text(), Game::MoneyText(economy->GetProductValue(economy->Zone(), 0)));
    EXPECT_TRUE(Saved("CountryButton0world0"));
    EXPECT_TRUE(economy->IsUnlocked("France"));

    // Unlock level 2: the overlay names the level it needs, 1-based.
    const Ref<Game::CS_Button> spain = Country(1);
    EXPECT_FALSE(spain->Unlocked());
    EXPECT_TRUE(ShownSelf(spain->LockedImage));
    EXPECT_TRUE(ShownSelf(spain->Panel));
    EXPECT_FALSE(ShownSelf(spain->PurchaseButton->sceneObject()));
    EXPECT_FALSE(ShownSelf(spain->UnlockButton->sceneObject()));
    EXPECT_EQ(spain->LockedImage->GetComponentInChildren<Engine::UI::Text>(true)->text(), economy->GetTranslation(std::string("Level")) + " 3");
    EXPECT_FALSE(Saved("CountryButton1world0"));

    // The first plane is bought from the start and shows its seats, which the simulation's plane takes.
    const Ref<Game::CS_Button> hopper = Plane(0);
    EXPECT_TRUE(hopper->Unlocked());
    EXPECT_TRUE(hopper->bPlaneButton);
    // The shown seats are the economy's display value for the row's level plus 5: a display value
    // of 3 would read as 8.
    const double seats = economy->GetUpgradeLevelDisplay(IdleUpgrade::ProcessingCapacity1, economy->World(), economy->Zone(), hopper->iLevel) + 5;
    EXPECT_EQ(hopper->Subtitle->text(), Engine::Text::ToString(seats));
    ASSERT_TRUE(economy->GetAvailablePlane(0));
    // The simulation holds whole seats, so the expected number is cut to an integer before it is
    // compared.
    EXPECT_EQ(economy->GetAvailablePlane(0)->iCurrentSeats, static_cast<std::int32_t>(seats));
    EXPECT_TRUE(Saved("PlaneButton0world0"));
    EXPECT_FALSE(Plane(1)->Unlocked());
}

TEST_F(CS_ButtonAirportTest, AnUnlockTakesExactlyTheShownPriceOncePerFrameAndOnlyWhenAffordable) {
    const Ref<Game::CS_Button> spain = Country(1);
    // Spain unlocks at level 2. Reaching it only swaps the overlay for the unlock button; the row
    // stays unbought until it is pressed.
    ReachLevel(2);
    EXPECT_TRUE(ShownSelf(spain->UnlockButton->sceneObject())) << "the level-up offers the unlock";
    EXPECT_FALSE(ShownSelf(spain->LockedImage));
    // The unlock price comes from GetInitialCost, the price of later upgrades from GetUpgradeCost.
    // The row keeps whichever applies in `dCost`.
    const double price = economy->GetInitialCost(1);
    EXPECT_EQ(spain->dCost, price);
    EXPECT_EQ(spain->UnlockText->text(), Game::MoneyText(price));

    // Short by a little: greyed at the currency change, and a press buys nothing.
    economy->SetCurrency(price * 0.99);
    EXPECT_FALSE(spain->UnlockButton->interactable());
    // Clears the pulses counted so far, so that the count below belongs to the next press alone.
    Engine::Vibrator::ResetToDefaults();
    // Called on the row itself, past the greyed engine button, so that the refusal has to come
    // from the purchase check and not from the button's state.
    spain->ButtonPressed();
    EXPECT_EQ(HeavyPulses(), 1u) << "a refused press still gives its pulse";
    EXPECT_FALSE(spain->Unlocked());
    EXPECT_EQ(economy->Currency(), price * 0.99);
    EXPECT_TRUE(DesignEvents("Upgrade Destinations").empty());

    // Affordable: two presses in one frame unlock once, at the unlock price.
    OpenDestinations();
    // Three times the price leaves enough for a second purchase, so lack of money can't be what
    // stops the second press.
    economy->SetCurrency(price * 3);
    EXPECT_TRUE(spain->UnlockButton->interactable());
    spain->UnlockButton->Press();
    // No frame is played between the two presses. If both counted, the balance would fall below
    // twice the price or the upgrade level would leave 0.
    spain->UnlockButton->Press();
    EXPECT_TRUE(spain->Unlocked());
    EXPECT_DOUBLE_EQ(economy->Currency(), price * 2);
    EXPECT_EQ(CountryLevel(1), 0) << "the unlock buys no upgrade";
    EXPECT_TRUE(Saved("CountryButton1world0"));
    EXPECT_TRUE(economy->IsUnlocked("Spain"));
    EXPECT_FALSE(ShownSelf(spain->UnlockButton->sceneObject()));
    EXPECT_TRUE(ShownSelf(spain->PurchaseButton->sceneObject()));
    // Buying the row must also refresh its cached price, from the unlock price to that of the
    // first upgrade.
    EXPECT_EQ(spain->dCost, economy->GetUpgradeCost(IdleUpgrade::Product, economy->World(), economy->Zone(), 1));
    // The number after the country is its upgrade level: 0 for an unlock, 1 after a first upgrade.
    // Comparing the whole list also proves that the second press sent no event.
    EXPECT_EQ(DesignEvents("Upgrade Destinations"),
              std::vector<std::string>{"Upgrade Destinations:Spain:0:Player Level " + std::to_string(economy->Level())});
}

TEST_F(CS_ButtonAirportTest, AnUpgradeIsBoughtAtTheEconomysPriceUntilMaxed) {
    const Ref<Game::CS_Button> france = Country(0);
    const double price = economy->GetUpgradeCost(IdleUpgrade::Product, economy->World(), economy->Zone(), 0);
    // A stale cached price below the real one sells nothing.
    france->dCost = price / 2;
    // With a real price of 100 the cached one is 50 and the balance 75: enough for the cached
    // price, not for the real one. The refusal shows that the economy's own price decides.
    economy->SetCurrency(price * 0.75);
    france->ButtonPressed();
    EXPECT_EQ(CountryLevel(0), 0);
    EXPECT_EQ(economy->Currency(), price * 0.75);

    OpenDestinations();
    economy->SetCurrency(price * 3);
    Play(AirportMenusTesting::kFrame);
    france->PurchaseButton->Press();
    EXPECT_EQ(CountryLevel(0), 1);
    EXPECT_DOUBLE_EQ(economy->Currency(), price * 2);
    const double next = economy->GetUpgradeCost(IdleUpgrade::Product, economy->World(), economy->Zone(), 0);
    EXPECT_EQ(france->dCost, next);
    EXPECT_EQ(france->PriceText->text(), Game::MoneyText(next));
    EXPECT_EQ(DesignEvents("Upgrade Destinations"),
              std::vector<std::string>{"Upgrade Destinations:France:1:Player Level " + std::to_string(economy->Level())});

    const std::int32_t top = economy->GetMaximumUpgradeLevel(IdleUpgrade::Product);
    // The bound allows a few presses more than there are levels, so a row that never reports its
    // maximum ends the loop and fails the check after it instead of running forever.
    for (int press = 0; press < top + 5 && !france->AtMax(); ++press) {
        // Refilled before each press, so that a rising price can't end the run early.
        economy->SetCurrency(1e300);
        // Each press needs a frame of its own, since a row sells once per frame.
        Play(AirportMenusTesting::kFrame);
        france->ButtonPressed();
    }
    ASSERT_TRUE(france->AtMax());
    EXPECT_EQ(CountryLevel(0), top);
    EXPECT_EQ(france->PriceText->text(), economy->TranslateLocal("loc_titles_maxed"));
    EXPECT_FALSE(france->PurchaseButton->interactable());
    EXPECT_EQ(france->Center->color(), france->DisabledColor);
    const double balance = economy->Currency();
    Play(AirportMenusTesting::kFrame);
    france->ButtonPressed();
    economy->SetCurrency(balance + 1);
    EXPECT_EQ(economy->Currency(), balance + 1) << "nothing more is taken";
    EXPECT_FALSE(france->PurchaseButton->interactable()) << "a currency change keeps the maxed look";
}

TEST_F(CS_ButtonAirportTest, ASetUpNeverBuysARowThatIsNotBought) {
    // Spain's upgrade saved at its top level, but Spain never bought.
    ReachLevel(2);
    const std::int32_t top = economy->GetMaximumUpgradeLevel(IdleUpgrade::Product);
    // Writes the level straight into the save, which buys nothing. The check after it confirms
    // that the economy reads its level from this same key.
    economy->SaveGame().SetInt(economy->DestinationUpgradeLevelKey(IdleUpgrade::Product, economy->World(), economy->Zone(), 1), top);
    ASSERT_EQ(CountryLevel(1), top);
    const Ref<Game::CS_Button> spain = Country(1);
    // Clears the row and sets it up again with its own index and unlock level, so that the set-up
    // meets the saved top level.
    spain->ResetUnlock();
    spain->SetButtonData(1, spain->dUnlockLevel);
    EXPECT_FALSE(spain->Unlocked());
    // The saved level is the top one, yet a row counts as maxed only once it is bought.
    EXPECT_FALSE(spain->AtMax());
    EXPECT_FALSE(Saved("CountryButton1world0"));
    EXPECT_FALSE(economy->IsUnlocked("Spain"));
    EXPECT_TRUE(ShownSelf(spain->UnlockButton->sceneObject())) << "it still offers its unlock";
    EXPECT_EQ(spain->dCost, economy->GetInitialCost(1));
}

TEST_F(CS_ButtonAirportTest, PurchasesAreSavedPerWorldAndRestoredAfterARestart) {
    // Level 4 is high enough for both Spain and the second plane to be sold.
    ReachLevel(4);
    economy->SetCurrency(1e12);
    Country(1)->ButtonPressed();
    Play(AirportMenusTesting::kFrame);
    Plane(1)->ButtonPressed();
    ASSERT_TRUE(Country(1)->Unlocked());
    ASSERT_TRUE(Plane(1)->Unlocked());
    EXPECT_TRUE(Saved("CountryButton1world0"));
    EXPECT_TRUE(Saved("PlaneButton1world0"));
    EXPECT_EQ(economy->GetAvailablePlane(1)->displayName, "Commuter");

    const auto initialisers = Engine::Object::FindObjectsOfType<Game::GameIdleTemplateInitialiser>(true);
    // The restart goes through the first object found, so the test must stop here if the list is
    // empty.
    ASSERT_EQ(initialisers.size(), 1u);
    initialisers.front()->Restart();
    // After the restart the fixture has to be bound to the started game before the helpers are
    // used, or they would still read the objects of the previous run.
    Bind(Started(director));
    EXPECT_TRUE(Country(1)->Unlocked());
    EXPECT_TRUE(Plane(1)->Unlocked());
    // This row was never pressed, so a restart must not bring it back as bought.
    EXPECT_FALSE(Country(2)->Unlocked());
    EXPECT_TRUE(economy->IsUnlocked("Spain"));
    EXPECT_EQ(economy->GetAvailablePlane(1)->displayName, "Commuter") << "the simulation flies the bought plane again";
}

TEST_F(CS_ButtonAirportTest, TheControllerForwardsTheEconomysEventsToLiveRowsOnly) {
    const Ref<Game::CS_Button> spain = Country(1);
    // Leaves a destroyed row among the others; the level-up and currency events sent later must
    // pass over it and still reach Spain.
    Engine::Object::Destroy(Country(5)->sceneObject());
    Play(AirportMenusTesting::kFrame);
    ReachLevel(2);
    EXPECT_TRUE(ShownSelf(spain->UnlockButton->sceneObject())) << "a level-up reaches a row of a closed menu";
    // One below the price greys the button and exactly the price enables it, so the limit itself
    // is affordable.
    economy->SetCurrency(spain->dCost - 1);
    EXPECT_FALSE(spain->UnlockButton->interactable());
    economy->SetCurrency(spain->dCost);
    EXPECT_TRUE(spain->UnlockButton->interactable()) << "so does a currency change";
}

} // namespace
