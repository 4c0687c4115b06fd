// Coin labels over the committed airport: a boarding, a bag and a bus ticket each show one label of
// the shared money form and credit exactly the amount shown, the income multiplier included for
// boarding and tickets and left out for bags; a bag worth more than any 32-bit integer is paid and
// shown in full.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/lang/Value.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineError.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Text.h"
#include "game/simulation/AirportGameFixture.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/MoneyFormat.h"
#include "game/simulation/PooledObject.h"
#include "game/simulation/stations/CS_Board.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"

namespace {

using Engine::Ref;
using Game::CS_Gamemanager;
using Game::CS_People;

// Loads the "Game" scene, waits for its director, then pays through the director's own methods and
// compares what the label shows, what the economy reports as credited and how far the balance
// moved. SetUp attaches a listener that fills `credited`; ShownBy blanks the labels and that list
// before it runs a payment, so both hold only what that payment caused. Expected amounts are
// worked out from the economy's product values, so the tests follow changes in the economy data.
constexpr double kFrame = 1.0 / 30.0;

class CoinLabelAirportTest : public AirportSceneTesting::AirportGameFixture {
protected:
    Ref<CS_Gamemanager> director;
    Ref<Game::IdleGameManager> economy;
    Ref<CS_People> person;
    // One entry per product-processed event, holding count times value. ShownBy clears it before
    // each payment, so read it after ShownBy and before the next one.
    std::vector<double> credited;

    void SetUp() override {
        AirportGameFixture::SetUp();
        // A fatal failure in the base set-up returns from that function only; without this check
        // the scene would be loaded on a half-built fixture.
        if (HasFatalFailure()) return;
        Engine::SceneRegistry::LoadSceneAsync("Game");
        // The scene loads asynchronously, so frames are stepped until the director exists and is
        // active. The limit of 600 frames is 20 simulated seconds; running out of them is reported
        // by the assertion below.
        for (int frame = 0; frame < 600 && !(director && director->isActiveAndEnabled()); ++frame) {
            Engine::Application::Step(kFrame);
            director = CS_Gamemanager::Instance();
        }
        ASSERT_TRUE(director && director->isActiveAndEnabled());
        economy = director->GetIdleManager();
        ASSERT_TRUE(economy);
        ASSERT_FALSE(economy->SupportsBank()) << "the credits below go to the currency";
        person = director->CreatePerson();
        ASSERT_TRUE(person);
        economy->ProductHasProcessed().Add([this](std::int32_t count, double value, const Engine::Value&) { credited.push_back(count * value); });
    }
    void TearDown() override {
        // Errors collected by the engine fail the test even when all its own expectations held.
        // They are read before the base tear-down runs.
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
        AirportGameFixture::TearDown();
    }

    // Only direct children of the canvas that carry a PooledObject count as labels, which keeps
    // other texts on the canvas out of the check. Each child gives at most one text.
    std::vector<Ref<Engine::UI::Text>> Labels() const {
        std::vector<Ref<Engine::UI::Text>> labels;
        const Ref<Engine::Transform> canvas = director->UICanvas->transform();
        for (std::int32_t i = 0; i < canvas->childCount(); ++i) {
            const Ref<Engine::SceneObject> child = canvas->GetChild(i)->sceneObject();
            if (child->GetComponent<Game::PooledObject>())
                if (const auto text = child->GetComponentInChildren<Engine::UI::Text>(true)) labels.push_back(text);
        }
        return labels;
    }
    /// What the labels show after `pay`, which must use exactly one of them.
    std::string ShownBy(const std::function<void()>& pay) {
        const auto labels = Labels();
        EXPECT_EQ(labels.size(), 10u) << "the director's pool of coin labels";
        // A non-empty text afterwards marks a label the payment used; text left over from an
        // earlier payment would be counted as well.
        for (const auto& label : labels) label->SetText("");
        credited.clear();
        pay();
        std::vector<std::string> shown;
        for (const auto& label : labels)
            if (!label->text().empty()) shown.push_back(label->text());
        // A non-void function cannot use the ASSERT macros, so the check continues and the return
        // below avoids calling front() on an empty list.
        EXPECT_EQ(shown.size(), 1u);
        return shown.empty() ? std::string() : shown.front();
    }
    // Expected product values depend on the country: the departure board's current one when the
    // director has a board, otherwise the economy's own.
    std::int32_t Country() const { return director->DepartureBoard ? director->DepartureBoard->GetCurrentCountry() : economy->Country(); }
};

TEST_F(CoinLabelAirportTest, BoardingAndBusTicketsShowAndCreditTheValueTimesTheIncomeMultiplier) {
    const auto opportunities = economy->OpportunityManager();
    ASSERT_TRUE(opportunities && opportunities->AcceptMultiplier());
    Engine::Application::Step(kFrame);
    const double multiplier = opportunities->ProductMultiplier();
    // With a factor of 1 the multiplied and plain amounts would be equal, and the bag check at the
    // end could not show that the multiplier is left out.
    ASSERT_DOUBLE_EQ(multiplier, 2.0);

    const double boarding = economy->GetProductValue(economy->Zone(), Country()) * multiplier;
    double before = economy->Currency();
    EXPECT_EQ(ShownBy([&] { director->AddCoins(person); }), Game::MoneyText(boarding));
    // Comparing whole vectors demands a single credit of exactly this amount. The balance is
    // compared with a tolerance, because subtracting two doubles may round.
    EXPECT_EQ(credited, std::vector<double>{boarding});
    EXPECT_DOUBLE_EQ(economy->Currency() - before, boarding);

    const double ticket = economy->GetBusProductValue(economy->Zone(), 0) * multiplier;
    before = economy->Currency();
    EXPECT_EQ(ShownBy([&] { director->AddBusCoins(person, 0); }), Game::MoneyText(ticket));
    EXPECT_EQ(credited, std::vector<double>{ticket});
    EXPECT_DOUBLE_EQ(economy->Currency() - before, ticket);

    // The bag leaves the income multiplier out.
    director->bCanPayForBag = true;
    director->dBagValue = 10.0;
    // The bag value is a factor on the product value and the result is rounded down: a product
    // value of 2.55 would pay 25, not 25.5.
    const double bag = std::floor(economy->GetProductValue(economy->Zone(), Country()) * 10.0);
    EXPECT_EQ(ShownBy([&] { director->BagMoney(person); }), Game::MoneyText(bag));
    EXPECT_EQ(credited, std::vector<double>{bag});
}

TEST_F(CoinLabelAirportTest, ProductAndGemCreditsWithoutALabel) {
    const double value = economy->GetProductValue(economy->Zone(), Country());
    const double currency = economy->Currency();
    const double gems = economy->HardCurrency();
    EXPECT_EQ(ShownBy([&] {
                  director->AddMoney();
                  director->AddGem(person, 3);
                  // A label proves the check sees one: the row expects exactly one.
                  director->AddCertainCoins(person, 1);
              }),
              "$1");
    // AddMoney accounts for `value` and the labelled coin for 1.0; the three gems must reach the
    // hard currency alone.
    EXPECT_DOUBLE_EQ(economy->Currency() - currency, value + 1.0);
    EXPECT_DOUBLE_EQ(economy->HardCurrency() - gems, 3.0);
}

TEST_F(CoinLabelAirportTest, ABagWorthMoreThanAnyIntegerIsShownAndPaidInFull) {
    director->bCanPayForBag = true;
    const double value = economy->GetProductValue(economy->Zone(), Country());
    // The factor is derived so that the bag is worth about 3e20 whatever the product value is: for
    // a value of 2 it is 1.5e20.
    director->dBagValue = 3e20 / value;
    // Dividing and multiplying back may round, so the expected amount repeats the multiplication
    // instead of using 3e20, as the credit is compared exactly.
    const double bag = std::floor(value * director->dBagValue);
    const double before = economy->Currency();
    // 3e20 is 300 times 10^18, and that is the step at which the money form writes BB.
    EXPECT_EQ(ShownBy([&] { director->BagMoney(person); }), "$300BB");
    EXPECT_EQ(credited, std::vector<double>{bag});
    EXPECT_DOUBLE_EQ(economy->Currency() - before, bag);
}

} // namespace
