// Production credit under a running experience boost: its factor, truncated to a whole number,
// multiplies the experience of products and gems.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "OpportunityFixture.h"
#include "engine/lang/Value.h"

namespace {

using OpportunityTesting::Boost;

class ProductionUnderOpportunities : public OpportunityTesting::OpportunityFixtureBase {};

TEST_F(ProductionUnderOpportunities, ExperienceBoostMultipliesTheExperienceOfProductsAndGems) {
    nodes = {Boost("XP", 0, 100, 0, 3.5f)};
    Start();
    ASSERT_TRUE(opportunities->AcceptBoost());
    Frame();
    ASSERT_EQ(opportunities->XpMultiplier(), 3);
    economy->SetXp(0);
    economy->ProcessProduct(4, Engine::Value());
    economy->ProcessGem(2, Engine::Value());
    EXPECT_EQ(economy->Xp(), std::min(3 + 6, economy->LevelUpXp())) << "a fixed-value product counts one product";
}

} // namespace
