// Production credit: boardings and bus passengers credited at their value times the opportunity
// multiplier, fixed-value products and gems, the experience they grant, the product batch reported
// once before a spending or at a pause, the bank taking the credit when the game has one, and the
// inputs refused before anything changes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "LevelsFixture.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "support/ExpectThrow.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"

namespace {

using LevelsTesting::LevelsEconomyManager;
using LevelsTesting::LevelsFixture;
using Template::IdleUpgrade;

/// Every event a credit raises, in order.
class CreditEvents {
public:
    // Turns six events of the manager into one list of strings, so that a test can check their
    // values and their order in a single comparison. The handlers capture this, so the object must
    // stay where it was built and live for as long as the manager can raise events. It is created
    // after the start values are set, which keeps set-up changes out of the list.
    explicit CreditEvents(Template::IdleTemplateGameManager& manager) {
        manager.CurrencyHasChanged().Add([this](double from, double to) {
            entries.push_back("Currency " + Engine::Text::ToString(from) + ">" + Engine::Text::ToString(to));
        });
        manager.BankCurrencyHasChanged().Add([this](double from, double to) {
            entries.push_back("Bank " + Engine::Text::ToString(from) + ">" + Engine::Text::ToString(to));
        });
        manager.HardCurrencyHasChanged().Add([this](double from, double to) {
            entries.push_back("Gems " + Engine::Text::ToString(from) + ">" + Engine::Text::ToString(to));
        });
        manager.PlayerHasGainedXp().Add([this](std::int32_t from, std::int32_t to) {
            entries.push_back("Xp " + std::to_string(from) + ">" + std::to_string(to));
        });
        // The value is that of a single product, while the currency entry shows the whole credit.
        // A default reference prints as nothing, which leaves the trailing space seen in "Product
        // 3 60 ".
        manager.ProductHasProcessed().Add([this](std::int32_t count, double value, const Engine::Value& reference) {
            entries.push_back("Product " + std::to_string(count) + " " + Engine::Text::ToString(value) + " " + reference.ToString());
        });
        manager.GemHasProcessed().Add([this](std::int32_t count, double amount, const Engine::Value& reference) {
            entries.push_back("Gem " + std::to_string(count) + " " + Engine::Text::ToString(amount) + " " + reference.ToString());
        });
    }
    std::vector<std::string> entries;
};

using Production = LevelsFixture;

TEST_F(Production, BoardingCreditsItsValueTimesTheMultiplierAndGrantsExperience) {
    // Destination 0's value: 5 x 2.0; the opportunities' factor is set to 3.
    ASSERT_DOUBLE_EQ(economy->GetProductValue(0, 0), 10);
    // The credit becomes 10 x 3 = 30. The money is credited first, then the experience, and the
    // product event comes last, so its listeners already see both new amounts.
    economy->productMultiplier = 3.0;
    CreditEvents events(*economy);
    economy->ProcessProduct(1, Engine::Value(std::string("gate")), 0, 0);
    EXPECT_EQ(events.entries, (std::vector<std::string>{"Currency 1000>1030", "Xp 0>1", "Product 1 30 gate"}));
    // The whole credit of several products; the event carries the value of one.
    economy->xpMultiplier = 2;
    events.entries.clear();
    // Three products at 60 each credit 180, so 1030 becomes 1210, and 3 x 2 = 6 experience takes 1
    // to 7. The batch now holds 1 + 3 = 4 products worth 30 + 180 = 210.
    economy->ProcessProduct(3, Engine::Value(), 0, 1);
    EXPECT_EQ(events.entries, (std::vector<std::string>{"Currency 1030>1210", "Xp 1>7", "Product 3 60 "}));
    EXPECT_EQ(economy->accumulatedProduct, 4);
    EXPECT_EQ(economy->accumulatedCurrency, 210);
}

// Takes the factor from the real opportunity manager instead of setting it on the economy. The
// same boarding must give the same three events as a directly set factor of 3.
TEST_F(Production, RunningMultiplierAndIncomeBoostScaleTheCredit) {
    const Engine::Ref<Template::IdleTemplateOpportunityManager> opportunities = economy->OpportunityManager();
    ASSERT_TRUE(opportunities);
    // The frame after each acceptance completes its placement; the second acceptance would be
    // turned away while the first is pending.
    ASSERT_TRUE(opportunities->AcceptMultiplier());
    Frame();
    ASSERT_TRUE(opportunities->AcceptBoost());
    Frame();
    ASSERT_DOUBLE_EQ(opportunities->ProductMultiplier(), 3.0);
    CreditEvents events(*economy);
    economy->ProcessProduct(1, Engine::Value(std::string("gate")), 0, 0);
    EXPECT_EQ(events.entries, (std::vector<std::string>{"Currency 1000>1030", "Xp 0>1", "Product 1 30 gate"}));
}

TEST_F(Production, BusPassengersCreditTheirStationsValue) {
    const double value = economy->GetBusProductValue(0, 0);
    ASSERT_DOUBLE_EQ(value, 3);
    economy->productMultiplier = 2.0;
    CreditEvents events(*economy);
    // The count is the second argument here. Two passengers at 3 x 2 = 6 credit 12, and the event
    // again carries the value of one.
    economy->ProcessBusProduct(0, 2, Engine::Value(std::string("bus")), 0);
    EXPECT_EQ(events.entries, (std::vector<std::string>{"Currency 1000>1012", "Xp 0>2", "Product 2 6 bus"}));
}

// This overload takes a value, not a count: 7 is credited as one product worth 7. The money stays
// free of the factor 3, while the experience is still multiplied, 1 x 4 = 4.
TEST_F(Production, FixedValueIgnoresEveryMultiplier) {
    economy->productMultiplier = 3.0;
    economy->xpMultiplier = 4;
    CreditEvents events(*economy);
    economy->ProcessProduct(7, Engine::Value(std::string("tap")));
    EXPECT_EQ(events.entries, (std::vector<std::string>{"Currency 1000>1007", "Xp 0>4", "Product 1 7 tap"}));
    EXPECT_EQ(economy->accumulatedProduct, 1);
    EXPECT_EQ(economy->accumulatedCurrency, 7);
}

TEST_F(Production, GemsAreCreditedReportedAndKeptOutOfTheBatch) {
    economy->xpMultiplier = 3;
    CreditEvents events(*economy);
    // Empties the reports made so far, so that the comparison below sees just the gem's own. Gems
    // are reported at once, whereas products wait in the batch.
    Reports();
    economy->ProcessGem(2, Engine::Value(std::string("plane")));
    EXPECT_EQ(events.entries, (std::vector<std::string>{"Gems 25>27", "Xp 0>6", "Gem 2 2 plane"}));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Resource Amount=2 Currency=HardCurrency FlowType=Source ItemID=ProcessGem ItemType=Earn"}));
    EXPECT_EQ(economy->accumulatedProduct, 0);
}

TEST_F(Production, BatchIsReportedOnceBeforeTheNextSpending) {
    for (int boarding = 0; boarding < 5; ++boarding) economy->ProcessProduct(1, Engine::Value(), 0, 0);
    EXPECT_TRUE(Reports().empty());
    // The spending must send the collected income first, so that the reports never show money
    // being spent before it was earned. Five boardings at 10 give 50, and the batch report carries
    // the count 5 as its item.
    economy->Upgrade(IdleUpgrade::Product, 0, 0, 0);
    const std::vector<std::string> reports = Reports();
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[0], "Resource Amount=50 Currency=SoftCurrency FlowType=Source ItemID=5 ItemType=Product");
    EXPECT_EQ(reports[1], "Resource Amount=50 Currency=SoftCurrency FlowType=Sink ItemID=Product ItemType=Upgrade");
    EXPECT_EQ(economy->accumulatedProduct, 0);
    // The upgrade raised the product's value from 10 to 12, so the 12 below proves two things: the
    // old 50 is gone and the new value is in use.
    EXPECT_EQ(economy->accumulatedCurrency, 0);
    // The next batch starts empty.
    economy->ProcessProduct(1, Engine::Value(), 0, 0);
    EXPECT_EQ(economy->accumulatedCurrency, 12);
}

TEST_F(Production, PauseReportsTheBatchAndNothingWhenItIsEmpty) {
    // With nothing collected a pause must not send a report of zero products. Other reports may
    // occur, so the loop looks for the product type alone.
    economy->OnPause(true);
    economy->OnPause(false);
    for (const std::string& report : Reports()) EXPECT_EQ(report.find("ItemType=Product"), std::string::npos) << report;
    economy->AccumulateProduct(2, 15);
    economy->OnPause(true);
    std::vector<std::string> products;
    for (const std::string& report : Reports())
        if (report.find("ItemType=Product") != std::string::npos) products.push_back(report);
    EXPECT_EQ(products, (std::vector<std::string>{"Resource Amount=15 Currency=SoftCurrency FlowType=Source ItemID=2 ItemType=Product"}));
    EXPECT_EQ(economy->accumulatedProduct, 0);
}

// 150 boardings would grant 150 experience, but the bar ends at 100 and the surplus is dropped.
// The largest count times the largest factor does not fit into 32 bits, so the cap has to be
// applied without a wrapped intermediate result.
TEST_F(Production, ExperienceFromProductionStopsAtTheBarsCap) {
    economy->ProcessProduct(150, Engine::Value(), 0, 0);
    EXPECT_EQ(economy->Xp(), 100);
    EXPECT_TRUE(economy->LevelUpAvailable());
    // A huge count neither overflows the experience nor the batch.
    economy->xpMultiplier = std::numeric_limits<std::int32_t>::max();
    economy->ProcessGem(std::numeric_limits<std::int32_t>::max(), Engine::Value());
    EXPECT_EQ(economy->Xp(), 100);
    // The batch already holds 150 products, so adding the largest count would overflow; it stays
    // at the largest value instead.
    economy->AccumulateProduct(std::numeric_limits<std::int32_t>::max(), 1);
    EXPECT_EQ(economy->accumulatedProduct, std::numeric_limits<std::int32_t>::max());
}

// The checks have to run before the first change, as a credit touches currency, experience, batch
// and events in turn. A late refusal would leave some of them altered.
TEST_F(Production, BadInputIsRefusedBeforeAnythingChanges) {
    CreditEvents events(*economy);
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { economy->ProcessProduct(-1, Engine::Value(), 0, 0); },
                                                                   "The count is negative: -1");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { economy->ProcessBusProduct(0, -2, Engine::Value(), 0); },
                                                                   "The count is negative: -2");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { economy->ProcessGem(-3, Engine::Value()); },
                                                                   "The count is negative: -3");
    // The NaN enters through the factor: 10 times NaN is NaN. Once added to the currency it would
    // spoil all later sums, so the value is tested after the multiplication.
    economy->productMultiplier = std::nan("");
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { economy->ProcessProduct(1, Engine::Value(), 0, 0); },
                                                         "The value is not a number: value");
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { economy->AccumulateProduct(1, std::nan("")); },
                                                         "The amount is not a number");
    EXPECT_TRUE(events.entries.empty());
    EXPECT_EQ(economy->Currency(), 1000);
    EXPECT_EQ(economy->Xp(), 0);
    EXPECT_EQ(economy->accumulatedProduct, 0);
    // An infinite multiplier credits the largest finite amount rather than an infinity.
    economy->productMultiplier = std::numeric_limits<double>::infinity();
    // The start amount of 1000 is far smaller than the rounding step at that size, so the sum is
    // still exactly the largest finite double.
    economy->ProcessProduct(1, Engine::Value(), 0, 0);
    EXPECT_EQ(economy->Currency(), std::numeric_limits<double>::max());
    EXPECT_TRUE(std::isfinite(economy->accumulatedCurrency));
}

class ProductionWithBank : public LevelsFixture {
protected:
    void SetUp() override {
        // Has to be set before the base set-up, because that call leaves the economy ready for the
        // test; a later change would come after the choice between bank and currency.
        LevelsEconomyManager::nextBank = true;
        LevelsFixture::SetUp();
    }
};

TEST_F(ProductionWithBank, CreditGoesToTheBank) {
    CreditEvents events(*economy);
    // Two boardings at 10 bring the bank to 20 and the fixed value of 5 to 25. Experience and
    // product events are the same as without a bank; just the destination of the money differs,
    // and the currency stays at 1000 until the bank is collected.
    economy->ProcessProduct(2, Engine::Value(), 0, 0);
    economy->ProcessProduct(5, Engine::Value());
    EXPECT_EQ(events.entries, (std::vector<std::string>{"Bank 0>20", "Xp 0>2", "Product 2 10 ", "Bank 20>25", "Xp 2>3", "Product 1 5 "}));
    EXPECT_EQ(economy->Currency(), 1000);
    EXPECT_TRUE(economy->BankCollectAvailable());
}

} // namespace
