// The timed opportunities on a set device clock: the multiplier chain's hand-over, offer windows and
// lockouts (the clock set backwards among them), the three families' factors and events, acceptances
// that do not start or end without a reward, the state a restart keeps, and the offline factor.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OpportunityFixture.h"
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"

namespace {

using namespace OpportunityTesting;
using Strings = std::vector<std::string>;
using RewardType = Template::MetaDataStorageIdleRewardOpportunity::Type;
using BoostType = Template::MetaDataStorageIdleBoostOpportunity::Type;

// Drives the opportunity manager through a scripted life: a test fills nodes, calls Start(), then
// moves the clock with Frame(), Advance(), SetClockBy() or Restart() and compares what was logged.
// log.Take() empties the event log as it returns it, so an expectation covers just the events
// since the previous Take(); a forgotten Take() makes the next comparison fail on old entries.
// Nodes and the switches read during start-up have to be set before Start(). The numbers given to
// Multiplier, Boost and Reward are the offer window, the running time and the own lockout in
// seconds, then the factor.
class OpportunityManagerTest : public OpportunityFixtureBase {};

// With no nodes configured the manager still has to exist, be subscribed to and answer neutrally.
// The factors are multiplied into credits elsewhere, so the neutral answer is 1 and not 0.
TEST_F(OpportunityManagerTest, IsAcquiredByTheEconomyAfterItAndSubscribedTo) {
    Start();
    EXPECT_EQ(opportunities->OnOfferActivated().Count(), 2U) << "the economy's handler and the test's";
    EXPECT_EQ(opportunities->OnComplete().Count(), 2U);
    // The acquisition order shows who created whom: the economy sits second to last and the
    // opportunity manager last. The size is asserted first because the index size() - 2 would wrap
    // around on a shorter list.
    const std::vector<Engine::Ref<Kestrune::BaseManager>> managers = initialiser->AcquiredManagers();
    ASSERT_GE(managers.size(), 2U);
    EXPECT_TRUE(managers[managers.size() - 2] == economy) << "the economy, then";
    EXPECT_TRUE(managers.back() == opportunities) << "the opportunity manager it acquired: the last of the map";
    EXPECT_FALSE(opportunities->HasMultiplier()) << "no nodes: every check does nothing";
    EXPECT_EQ(opportunities->ProductMultiplier(), 1.0);
    EXPECT_EQ(opportunities->XpMultiplier(), 1);
    EXPECT_EQ(opportunities->SpeedBoostMultiplier(), 1.0);
}

// Follows two chained nodes over one timeline. With T as the first acceptance, node 0 runs from T
// to T+300. Node 1 is accepted at T+100 but is stored as starting at T+300, so it ends at T+900.
// The player therefore loses nothing of the first node's time by accepting early.
TEST_F(OpportunityManagerTest, MultiplierChainHandsOverWhereTheRunningOneWouldEnd) {
    nodes = {Multiplier(0, 60, 300, 0, 2.0f), Multiplier(1, 0, 600, 0, 3.0f)};
    Start();
    EXPECT_EQ(log.Take(), (Strings{"Offer timed_income_boost_0"})) << "SetupScene's check offers the chain's first node";
    // The default of -1 tells a missing key from the stored index 0; with a default of 0 this
    // check would pass without anything being saved.
    EXPECT_EQ(Save().GetInt(IdleTemplateOpportunityManager::OpportunityManagerMultiplierIdKey, -1), 0);
    EXPECT_EQ(Save().GetInt("IdleGameOpportunityManager_Offered_timed_income_boost_0", -1), Now());
    EXPECT_EQ(opportunities->ProductMultiplier(), 1.0) << "offered, not accepted";

    // AcceptMultiplier() returning true means that the placement was started, not that the reward
    // was granted. AttemptingAccept() covers the time between the two, and the accepted time is
    // written only once the placement completes.
    ASSERT_TRUE(opportunities->AcceptMultiplier());
    EXPECT_TRUE(opportunities->AttemptingAccept());
    Frame();  // the bypassed placement completes one frame later
    EXPECT_FALSE(opportunities->AttemptingAccept());
    const std::int32_t started = Now();
    EXPECT_EQ(Save().GetInt("IdleGameOpportunityManager_Accepted_timed_income_boost_0", -1), started);
    EXPECT_EQ(log.Take(), (Strings{"MultiplierHasStarted", "Activated timed_income_boost_0"}));
    EXPECT_EQ(opportunities->ProductMultiplier(), 2.0);
    EXPECT_EQ(opportunities->MultiplierEndTime(), started + 300);
    EXPECT_EQ(economy->OpportunityShownTime(), opportunities->RealEpochSeconds());

    Frame();
    EXPECT_EQ(log.Take(), (Strings{"Offer timed_income_boost_1"})) << "the successor is offered while the first runs";
    ASSERT_EQ(opportunities->NextMultiplier(), opportunities->MultiplierList()[1]);

    // Accepting at T+100 leaves 200 seconds of node 0. They are not dropped: the accepted time of
    // node 1 lies 200 seconds in the future, while its factor of 3 replaces the 2 at once.
    Advance(100);
    ASSERT_TRUE(opportunities->AcceptMultiplier());
    Frame();
    EXPECT_EQ(log.Take(), (Strings{"MultiplierHasStarted", "Activated timed_income_boost_1"}));
    EXPECT_EQ(Save().GetInt("IdleGameOpportunityManager_Accepted_timed_income_boost_1", -1), started + 300)
        << "it starts where the replaced one would have ended";
    EXPECT_EQ(Save().GetInt(IdleTemplateOpportunityManager::OpportunityManagerMultiplierIdKey, -1), 1);
    EXPECT_FALSE(opportunities->NextMultiplier());
    EXPECT_EQ(opportunities->MultiplierEndTime(), started + 300 + 600);
    EXPECT_EQ(opportunities->ProductMultiplier(), 3.0) << "its multiplier applies from the acceptance";
    EXPECT_TRUE(Save().HasKey("IdleGameOpportunityManager_Accepted_timed_income_boost_0")) << "the replaced one's key stays";

    // Cleared so that the list holds the entry of a single frame. At this moment the clock is
    // still 200 seconds before the stored start, which is why the progress has to come out below
    // zero instead of being clamped.
    log.progress.clear();
    Frame();
    ASSERT_EQ(log.progress.size(), 1U);
    // rfind with position 0 can match only at the very beginning, so a result of 0U means that the
    // text starts with this prefix.
    EXPECT_EQ(log.progress[0].rfind("timed_income_boost_1 -", 0), 0U) << log.progress[0] << ": negative until it starts";

    // The clock stands at T+100, so 799 seconds lead to T+899, one second short of the end, and
    // the next second reaches T+900. A multiplier completes as soon as now equals its end time.
    Advance(800 - 1);
    EXPECT_TRUE(log.Take().empty());
    Advance(1);
    EXPECT_EQ(log.Take(), (Strings{"MultiplierHasEnded", "Complete timed_income_boost_1"}));
    EXPECT_FALSE(opportunities->HasMultiplier());
    EXPECT_FALSE(Save().HasKey("IdleGameOpportunityManager_Accepted_timed_income_boost_1"));

    // Back at the chain's start: the replaced node is still announced (it never completed), so taking
    // it up again announces nothing; the next check finds its old acceptance expired and completes
    // it, and only then is it offered afresh.
    Frame();
    EXPECT_TRUE(log.Take().empty());
    EXPECT_TRUE(opportunities->HasMultiplier());
    Frame();
    EXPECT_EQ(log.Take(), (Strings{"MultiplierHasEnded", "Complete timed_income_boost_0"}));
    EXPECT_FALSE(Save().HasKey("IdleGameOpportunityManager_Accepted_timed_income_boost_0"));
    Frame();
    EXPECT_EQ(log.Take(), (Strings{"Offer timed_income_boost_0"}));
}

// The counterpart of the hand-over: here the running node ends before the successor's placement
// completes. Node 0 ends after 100 seconds and the placement completes after 150. Starting at the
// old end would take 50 seconds from the new run, so the start is the moment of completion.
TEST_F(OpportunityManagerTest, SuccessorAcceptedAfterTheRunningOneEndedStartsNow) {
    nodes = {Multiplier(0, 0, 100, 0, 2.0f), Multiplier(1, 0, 600, 0, 3.0f)};
    Start();
    ASSERT_TRUE(opportunities->AcceptMultiplier());
    // Two frames are needed: the first completes the placement of node 0, the second makes the
    // check that offers node 1. Without the second there would be no successor to accept below.
    Frame();
    Frame();
    log.Take();
    // Hold keeps the placement open until the test calls heldComplete(), heldCancelled() or
    // heldFailed(), which lets the clock run on while an acceptance is pending.
    OpportunityEconomyManager::placementMode = Placement::Hold;
    ASSERT_TRUE(opportunities->AcceptMultiplier());
    Advance(150);
    EXPECT_EQ(log.Take(), (Strings{"MultiplierHasEnded", "Complete timed_income_boost_0", "Revoked timed_income_boost_1"}))
        << "the running one completes while the placement is on screen";
    // The offer of node 1 was revoked when node 0 completed, yet the pending acceptance still
    // belongs to node 1. Completing it must start that node and not whatever the chain has picked
    // since.
    economy->heldComplete();
    EXPECT_EQ(log.Take(), (Strings{"MultiplierHasStarted", "Activated timed_income_boost_1"}));
    EXPECT_EQ(opportunities->AcceptedTime(opportunities->MultiplierList()[1]), Now()) << "a full run, not one already over";
    EXPECT_EQ(opportunities->MultiplierEndTime(), static_cast<std::int64_t>(Now()) + 600);
    EXPECT_EQ(opportunities->ProductMultiplier(), 3.0);
}

// Pins both boundaries to the second, and they differ. With the offer at T and a window of 60, the
// boost is still offered at T+60 and is revoked at T+61. The lockout of 30 then counts from T+61
// and is over when now equals T+91.
TEST_F(OpportunityManagerTest, OfferExpiresOnlyAfterItsWindowAndLocksOutEveryFamily) {
    nodes = {Multiplier(0, 0, 300, 0, 2.0f), Boost("Speed", 60, 100, 0, 2.5f), Reward("Random", "", 0, 50, 0, 10.0f)};
    minimumLockout = 30;
    // Rewards are held back at first so that the reward is still waiting for its first offer when
    // the boost is revoked. Once they are allowed again, the shared lockout is the one thing left
    // that can delay it.
    OpportunityEconomyManager::rewardsAllowed = false;
    Start();
    EXPECT_EQ(log.Take(), (Strings{"Offer timed_income_boost_0", "Offer speed_boost"}));
    const std::int32_t offered = Now();

    log.offerProgress.clear();
    Advance(60);
    EXPECT_TRUE(log.Take().empty()) << "not revoked while now equals the end of the window";
    ASSERT_EQ(log.offerProgress.size(), 1U) << "only the boost has an offer window";
    // At 60 of 60 seconds the progress is exactly 1, the last value reported before the revocation
    // one second later.
    EXPECT_EQ(log.offerProgress[0].rfind("speed_boost 1", 0), 0U) << log.offerProgress[0];
    Advance(1);
    EXPECT_EQ(log.Take(), (Strings{"Revoked speed_boost"}));
    EXPECT_FALSE(opportunities->HasBoost());
    EXPECT_EQ(opportunities->PreviousRevokeTime(), offered + 61);

    OpportunityEconomyManager::rewardsAllowed = true;
    Advance(29);
    EXPECT_TRUE(log.Take().empty()) << "the boost's revocation holds every family's offer back for minimumOpportunityLockout";
    Advance(1);
    EXPECT_EQ(log.Take(), (Strings{"Offer speed_boost", "Offer random"}));
    EXPECT_TRUE(opportunities->IsOffered(opportunities->MultiplierList()[0])) << "an offer without a window never expires";
}

// Separates the two lockouts. The shared one of 30 seconds counts from the revocation at T+11, the
// node's own of 600 from the offer at T, so the own one decides and the next offer falls on T+600.
TEST_F(OpportunityManagerTest, ClockSetBackwardsDoesNotReopenALockout) {
    nodes = {Boost("Income", 10, 100, 600, 2.0f)};
    minimumLockout = 30;
    Start();
    const std::int32_t offered = Now();
    Advance(11);
    EXPECT_EQ(log.Take(), (Strings{"Offer income_boost", "Revoked income_boost"}));

    // From T+11 the clock goes back an hour and then forward 600 seconds, to T-2989. Time since
    // the last offer is negative there, and a negative span must count as locked; its size must
    // not be mistaken for elapsed time.
    SetClockBy(-3600);
    Advance(600);
    EXPECT_TRUE(log.Take().empty()) << "an earlier clock only lengthens the lockout";
    // Computed from Now() so that the jump lands on T+599 whatever moves came before, one second
    // short of the end of the lockout.
    SetClockBy(offered + 599 - Now());
    EXPECT_TRUE(log.Take().empty());
    SetClockBy(1);
    EXPECT_EQ(log.Take(), (Strings{"Offer income_boost"})) << "open once the own lockout has passed from the last offer";
    for (const std::string& progress : log.offerProgress) EXPECT_EQ(progress.find("nan"), std::string::npos) << progress;
}

// One boost type with the answers expected while it runs. A row states all three factors, so a
// boost that leaks into a factor of another type fails as well.
struct BoostRow {
    // Becomes the suffix of the test's name, which googletest requires to be unique within the
    // suite and free of spaces and punctuation.
    const char* name;
    const char* type;
    float multiplier;
    // An integer, since the experience factor is truncated: 1.5 gives 1, the same as without a
    // boost.
    std::int32_t xp;
    double product;
    double speed;
    // The events the type adds ahead of the common "Activated" entry; ended does the same for
    // "Complete". Their order is part of the expectation.
    Strings started;
    Strings ended;
};

class BoostFamilies : public OpportunityFixtureBase, public ::testing::WithParamInterface<BoostRow> {};

// Runs a boost from offer to completion. The placement name is read from the manager instead of
// being built from the row's type, so the rows need not repeat the naming rule.
TEST_P(BoostFamilies, FactorWhileActiveAndEventsAtStartAndEnd) {
    const BoostRow& row = GetParam();
    nodes = {Boost(row.type, 0, 100, 0, row.multiplier)};
    Start();
    const std::string placement = opportunities->BoostList()[0]->Placement();
    EXPECT_EQ(log.Take(), (Strings{"Offer " + placement}));
    ASSERT_TRUE(opportunities->AcceptBoost());
    Frame();
    // Copied because GetParam() returns a const reference, and the common last entry has to be
    // appended.
    Strings started = row.started;
    started.push_back("Activated " + placement);
    EXPECT_EQ(log.Take(), started);
    EXPECT_EQ(opportunities->XpMultiplier(), row.xp);
    EXPECT_EQ(opportunities->ProductMultiplier(), row.product);
    EXPECT_EQ(opportunities->SpeedBoostMultiplier(), row.speed);
    // An out parameter that is also written on failure: after the boost has ended, the call
    // returns false and resets it to 0. The exact comparison of float and double holds because
    // 1.5, 2.0 and 2.5 have exact binary forms.
    double active = 0;
    EXPECT_TRUE(opportunities->GetActiveBoost(opportunities->BoostList()[0]->type, active));
    EXPECT_EQ(active, row.multiplier);

    Advance(100);
    Strings ended = row.ended;
    ended.push_back("Complete " + placement);
    EXPECT_EQ(log.Take(), ended);
    EXPECT_FALSE(opportunities->GetActiveBoost(opportunities->BoostList()[0]->type, active));
    EXPECT_EQ(active, 0.0);
    EXPECT_EQ(opportunities->XpMultiplier(), 1);
    EXPECT_EQ(opportunities->ProductMultiplier(), 1.0);
    EXPECT_EQ(opportunities->SpeedBoostMultiplier(), 1.0);
}

// The XP row changes none of the three factors, because 1.5 truncates to 1; its events and
// GetActiveBoost() still show that it ran. The speed row expects a second, more specific event at
// both ends, and the first of these carries the factor.
INSTANTIATE_TEST_SUITE_P(
    Table, BoostFamilies,
    ::testing::Values(BoostRow{"XpTruncated", "XP", 1.5f, 1, 1.0, 1.0, {"BoostHasStarted XP"}, {"BoostHasEnded XP"}},
                      BoostRow{"Income", "Income", 2.0f, 1, 2.0, 1.0, {"BoostHasStarted Income"}, {"BoostHasEnded Income"}},
                      BoostRow{"Speed", "Speed", 2.5f, 1, 1.0, 2.5, {"BoostHasStarted Speed", "SpeedBoostHasStarted 2.5"},
                               {"BoostHasEnded Speed", "SpeedBoostHasEnded"}}),
    [](const ::testing::TestParamInfo<BoostRow>& info) { return std::string(info.param.name); });

// Unlike multipliers and boosts, several rewards can be held together, so accepting needs a type
// to tell them apart. Completing one takes only that one out of the set.
TEST_F(OpportunityManagerTest, RewardsAreHeldSeveralAtATimeAndAcceptedByType) {
    nodes = {Reward("Random", "", 0, 50, 0, 10.0f), Reward("Security", "", 0, 50, 0, 3.0f)};
    Start();
    // A check adds at most one reward, so Start() brings the first and this frame the second.
    // Sorting the events below keeps the test independent of which was picked first.
    Frame();
    Strings offers = log.Take();
    std::sort(offers.begin(), offers.end());
    EXPECT_EQ(offers, (Strings{"Offer random", "Offer security"})) << "one new reward per check";
    EXPECT_EQ(opportunities->RewardSet().size(), 2U);

    EXPECT_FALSE(opportunities->AcceptReward(RewardType::Bus)) << "none of that type is held";
    ASSERT_TRUE(opportunities->AcceptReward(RewardType::Security));
    Frame();
    EXPECT_EQ(log.Take(), (Strings{"Activated security"}));
    EXPECT_TRUE(opportunities->HasActiveReward());

    Advance(50);
    EXPECT_EQ(log.Take(), (Strings{"Complete security"}));
    EXPECT_EQ(opportunities->RewardSet().size(), 1U);
    EXPECT_FALSE(opportunities->HasActiveReward());
    // The finished reward has a lockout of 0 and the other one is still held, so the next check
    // can pick just this one.
    Frame();
    EXPECT_EQ(log.Take(), (Strings{"Offer security"})) << "picked again once no lockout holds it";
}

// The economy's switch has to hold back the offer itself, not merely the acceptance: after ten
// seconds of checks no reward is held and no event has been raised.
TEST_F(OpportunityManagerTest, RewardsWaitForTheGame) {
    nodes = {Reward("Random", "", 0, 50, 0, 10.0f)};
    OpportunityEconomyManager::rewardsAllowed = false;
    Start();
    Advance(10);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_FALSE(opportunities->HasReward());
}

// A reward without a history does not count as offered long ago. The first check stores the
// current time as its offered time, T, so with a lockout of 100 the first real offer comes at
// T+100.
TEST_F(OpportunityManagerTest, RewardNeverOfferedCountsItsLockoutFromTheFirstOfferTest) {
    nodes = {Reward("Gate", "gate_speed", 30, 10, 100, 2.0f)};
    Start();
    const std::int32_t firstTest = Save().GetInt("IdleGameOpportunityManager_Offered_gate_speed", -1);
    EXPECT_EQ(firstTest, Now()) << "its offered time is stored when first asked for";
    EXPECT_TRUE(log.Take().empty());
    // Aims at T+99 from the stored time, so the boundary stays exact whatever time the start has
    // taken.
    Advance(firstTest + 99 - Now());
    EXPECT_TRUE(log.Take().empty());
    Advance(1);
    EXPECT_EQ(log.Take(), (Strings{"Offer gate_speed"}));
}

// Goes through the ways an acceptance can fall short: refused at once, cancelled while open,
// failed while open. In all three the pending state has to be released, otherwise no later
// acceptance could begin, and no accepted time may be stored.
TEST_F(OpportunityManagerTest, AnAcceptanceThatDoesNotStartOrEndsWithoutARewardLeavesTheOffer) {
    nodes = {Multiplier(0, 5, 100, 0, 2.0f), Boost("XP", 5, 100, 0, 2.0f)};
    Start();
    log.Take();

    OpportunityEconomyManager::placementMode = Placement::Refuse;
    EXPECT_FALSE(opportunities->AcceptBoost());
    EXPECT_FALSE(opportunities->AttemptingAccept()) << "a placement that answers false leaves nothing pending";
    EXPECT_EQ(economy->shownPlacements, (Strings{"xp_boost"}));

    OpportunityEconomyManager::placementMode = Placement::Hold;
    ASSERT_TRUE(opportunities->AcceptBoost());
    // The second attempt must be turned away before it reaches a placement. The list of shown
    // placements proves it: one entry from the refused boost and one from the held boost make 2.
    EXPECT_FALSE(opportunities->AcceptMultiplier()) << "one acceptance at a time";
    EXPECT_EQ(economy->shownPlacements.size(), 2U);
    log.offerProgress.clear();
    // Ten seconds exceed both windows of 5. The offers still stay, since revoking one while its
    // placement is on screen would take away what the player is about to earn; the revocations
    // follow on the first check after the cancellation.
    Advance(10);
    EXPECT_TRUE(log.Take().empty()) << "no offer is revoked while an acceptance waits";
    EXPECT_TRUE(log.offerProgress.empty());

    economy->heldCancelled();
    EXPECT_FALSE(opportunities->AttemptingAccept());
    EXPECT_TRUE(log.Take().empty()) << "a cancellation grants nothing";
    Frame();
    EXPECT_EQ(log.Take(), (Strings{"Revoked timed_income_boost_0", "Revoked xp_boost"})) << "the windows passed meanwhile";

    Frame();
    EXPECT_EQ(log.Take(), (Strings{"Offer timed_income_boost_0", "Offer xp_boost"}));
    ASSERT_TRUE(opportunities->AcceptMultiplier());
    economy->heldFailed("no fill");
    EXPECT_FALSE(opportunities->AttemptingAccept());
    EXPECT_TRUE(opportunities->IsOffered(opportunities->MultiplierList()[0]));
    EXPECT_FALSE(opportunities->HasActiveMultiplier());

    ASSERT_TRUE(opportunities->AcceptMultiplier());
    // Three seconds pass between the request and the completion. The accepted time must equal the
    // later moment, so that time spent in the placement is not taken from the running time.
    Advance(3);
    economy->heldComplete();
    EXPECT_EQ(log.Take(), (Strings{"MultiplierHasStarted", "Activated timed_income_boost_0"}));
    EXPECT_EQ(opportunities->AcceptedTime(opportunities->MultiplierList()[0]), Now());
}

// The families differ across a restart. The multiplier resumes from its saved index and accepted
// time and keeps its end, while the boost is picked anew, which clears its saved acceptance even
// though its 1000 seconds were far from over.
TEST_F(OpportunityManagerTest, RestartKeepsTheAcceptedMultiplierAndPicksTheBoostAfresh) {
    nodes = {Multiplier(0, 0, 300, 0, 2.0f), Boost("Speed", 0, 1000, 0, 2.0f)};
    Start();
    ASSERT_TRUE(opportunities->AcceptMultiplier());
    Frame();
    ASSERT_TRUE(opportunities->AcceptBoost());
    Frame();
    const std::int64_t end = opportunities->MultiplierEndTime();
    Advance(50);

    Restart(100);
    EXPECT_EQ(log.Take(), (Strings{"Offer speed_boost"})) << "the boost is offered again, the running multiplier is not";
    EXPECT_TRUE(opportunities->HasActiveMultiplier());
    EXPECT_EQ(opportunities->MultiplierEndTime(), end);
    EXPECT_EQ(opportunities->ProductMultiplier(), 2.0);
    EXPECT_TRUE(opportunities->HasBoost());
    EXPECT_FALSE(opportunities->HasActiveBoost()) << "the picked boost's old acceptance is cleared";
    EXPECT_FALSE(Save().HasKey("IdleGameOpportunityManager_Accepted_speed_boost"));

    // Measured from the end saved before the restart, so the test reaches the last second
    // regardless of how long the restart took.
    Advance(static_cast<double>(end - Now() - 1));
    EXPECT_TRUE(log.Take().empty());
    Advance(1);
    EXPECT_EQ(log.Take(), (Strings{"MultiplierHasEnded", "Complete timed_income_boost_0"}));
}

// The announcement is repeated because a new session's listeners have not heard it, but the
// offered time is kept. Writing a new one would restart windows and lockouts whenever the game is
// reopened.
TEST_F(OpportunityManagerTest, PendingMultiplierIsAnnouncedAgainAfterARestart) {
    nodes = {Multiplier(0, 0, 300, 0, 2.0f)};
    Start();
    const std::int32_t offered = Save().GetInt("IdleGameOpportunityManager_Offered_timed_income_boost_0", -1);
    Restart(20);
    EXPECT_EQ(log.Take(), (Strings{"Offer timed_income_boost_0"}));
    EXPECT_EQ(Save().GetInt("IdleGameOpportunityManager_Offered_timed_income_boost_0", -1), offered) << "no new offered time";
}

// The window of 5 seconds passes during the pause of 10. The clock is not stopped by the pause, so
// the overdue revocation is made by the first check after it.
TEST_F(OpportunityManagerTest, PausedChecksDoNothing) {
    nodes = {Boost("XP", 5, 100, 0, 2.0f)};
    Start();
    log.Take();
    opportunities->TogglePause(true);
    Advance(10);
    EXPECT_TRUE(log.Take().empty());
    opportunities->TogglePause(false);
    Frame();
    EXPECT_EQ(log.Take(), (Strings{"Revoked xp_boost"}));
}

// The factor is the average over the absence. With the acceptance at A the multiplier ends at
// A+1000. An absence from A+500 to A+1500 has 500 seconds at 2 and 500 at 1, which gives (500 x 2
// + 500 x 1) / 1000 = 1.5.
TEST_F(OpportunityManagerTest, OfflineFactorPaysTheUnboostedShareAtTheFullRate) {
    nodes = {Multiplier(0, 0, 1000, 0, 2.0f)};
    Start();
    EXPECT_EQ(opportunities->GetOfflineProductMultiplier(Now(), 600), 1.0) << "without an accepted multiplier";
    ASSERT_TRUE(opportunities->AcceptMultiplier());
    Frame();
    const std::int32_t accepted = opportunities->AcceptedTime(opportunities->MultiplierList()[0]);
    struct Row {
        const char* name;
        std::int32_t offlineFrom;
        std::int32_t duration;
        double factor;
    };
    // The last two rows guard the division by the length of the absence: zero or negative seconds
    // must give the neutral 1.0, not a NaN or a negative factor.
    const Row rows[] = {
        {"running when the player returns", accepted + 100, 500, 2.0},
        {"ended half way through the absence", accepted + 500, 1000, 1.5},
        {"ended before the absence began", accepted + 1200, 600, 1.0},
        {"no absence", accepted, 0, 1.0},
        {"negative absence", accepted, -60, 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(opportunities->GetOfflineProductMultiplier(row.offlineFrom, row.duration), row.factor);
    }
}

} // namespace
