#include "services/analytics/GameAnalyticsController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsSdk.h"
#include "engine/lang/Text.h"
#include "support/ParamName.h"

namespace {

using Kestrune::Analytics::AnalyticsManager;
using Kestrune::Analytics::EventData;
using Kestrune::Analytics::GameAnalyticsController;
using Call = Engine::AnalyticsSdk::Call;
using Calls = std::vector<Call>;
using Engine::Value;

class GameAnalyticsControllerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::AnalyticsSdk::ResetToDefaults(); }
    void TearDown() override { Engine::AnalyticsSdk::ResetToDefaults(); }

    Calls Send(const std::string& name, EventData data) {
        Engine::AnalyticsSdk::ResetToDefaults();
        controller.LogCustomEvent(name, std::make_shared<EventData>(std::move(data)));
        return Engine::AnalyticsSdk::Events();
    }

    GameAnalyticsController controller;
};

// One event and the service calls it must lead to. An empty expected list means that nothing may
// be sent.
struct EventRow {
    const char* name;
    std::string eventName;
    // The kind of a Value matters as much as its content: 120.0f is a float and is sent as a
    // design value, 120.0 is a double and is left out.
    EventData data;
    Calls expected;
};

class GameAnalyticsEvents : public GameAnalyticsControllerTest, public ::testing::WithParamInterface<EventRow> {};

// Design joins the string parts under "0", "1" and so on with colons until a key is missing. A
// part that is not a string is skipped without ending the search, so A, 7, C gives A:C, while A
// under "0" and C under "2" gives just A. Monetisation becomes a design event with its own name as
// the first part.
TEST_P(GameAnalyticsEvents, BecomeTheServicesTypedEvents) { EXPECT_EQ(Send(GetParam().eventName, GetParam().data), GetParam().expected); }

constexpr float kMax = std::numeric_limits<float>::max();
const std::string kMaxText = Engine::Text::ToString(kMax);

// Progression sends Start, Complete and Fail as 1, 2 and 3 and an unknown status as 0; it needs a
// string First, takes Third only along with Second, and a score only as an int32. Resource sends
// Source as 1 and Sink as 2, and is dropped when the amount is a double or the currency is
// missing. With NaN a design event goes out without its value, but a resource event is not sent.
// Infinities become the largest float with their sign.
INSTANTIATE_TEST_SUITE_P(
    Rows, GameAnalyticsEvents,
    ::testing::Values(
        EventRow{"DesignPartsJoinedWithColonAndFloatValue", "Design",
                 {{"0", Value(std::string("LevelUp"))}, {"1", Value(std::string("4"))}, {"Value", Value(120.0f)}},
                 {{"AddDesignEvent", {"LevelUp:4", "120"}}}},
        EventRow{"DesignValueAsDoubleIsLeftOut", "Design",
                 {{"0", Value(std::string("LevelUp"))}, {"1", Value(std::string("4"))}, {"Value", Value(120.0)}},
                 {{"AddDesignEvent", {"LevelUp:4"}}}},
        EventRow{"DesignNumericPartSkippedLaterPartsCount", "Design",
                 {{"0", Value(std::string("A"))}, {"1", Value(std::int32_t{7})}, {"2", Value(std::string("C"))}},
                 {{"AddDesignEvent", {"A:C"}}}},
        EventRow{"DesignPartsStopAtFirstMissingKey", "Design",
                 {{"0", Value(std::string("A"))}, {"2", Value(std::string("C"))}},
                 {{"AddDesignEvent", {"A"}}}},
        EventRow{"DesignWithoutPartsSendsNothing", "Design", {{"Value", Value(1.0f)}}, {}},
        EventRow{"DesignInfiniteValueSaturates", "Design",
                 {{"0", Value(std::string("Upgrade"))}, {"Value", Value(std::numeric_limits<float>::infinity())}},
                 {{"AddDesignEvent", {"Upgrade", kMaxText}}}},
        EventRow{"DesignNaNValueIsLeftOut", "Design",
                 {{"0", Value(std::string("Upgrade"))}, {"Value", Value(std::numeric_limits<float>::quiet_NaN())}},
                 {{"AddDesignEvent", {"Upgrade"}}}},
        EventRow{"MonetisationFirstOnly", "Monetisation", {{"First", Value(std::string("RV"))}},
                 {{"AddDesignEvent", {"Monetisation:RV"}}}},
        EventRow{"MonetisationAllParts", "Monetisation",
                 {{"First", Value(std::string("RV_x5"))}, {"Second", Value(std::string("b"))},
                  {"Currency", Value(std::string("USD"))}, {"Value", Value(0.5f)}},
                 {{"AddDesignEvent", {"Monetisation:RV_x5:b:USD", "0.5"}}}},
        EventRow{"ProgressionOneLevel", "Progression",
                 {{"Status", Value(std::string("Start"))}, {"First", Value(std::string("game"))}, {"Level", Value(std::string("0007"))}},
                 {{"AddProgressionEvent", {"1", "game"}}}},
        EventRow{"ProgressionThreeLevelsAndScore", "Progression",
                 {{"Status", Value(std::string("Complete"))}, {"First", Value(std::string("game"))},
                  {"Second", Value(std::string("b"))}, {"Third", Value(std::string("c"))}, {"Score", Value(std::int32_t{42})}},
                 {{"AddProgressionEvent", {"2", "game", "b", "c", "42"}}}},
        EventRow{"ProgressionThirdNeedsSecondAndScoreMustBeInt32", "Progression",
                 {{"Status", Value(std::string("Fail"))}, {"First", Value(std::string("game"))},
                  {"Third", Value(std::string("c"))}, {"Score", Value(std::int64_t{42})}},
                 {{"AddProgressionEvent", {"3", "game"}}}},
        EventRow{"ProgressionInvalidStatusIsUndefined", "Progression",
                 {{"Status", Value(std::string("Paused"))}, {"First", Value(std::string("game"))}},
                 {{"AddProgressionEvent", {"0", "game"}}}},
        EventRow{"ProgressionWithoutStringFirstSendsNothing", "Progression", {{"First", Value(std::int32_t{1})}}, {}},
        EventRow{"ResourceComplete", "Resource",
                 {{"FlowType", Value(std::string("Sink"))}, {"ItemType", Value(std::string("Upgrade"))},
                  {"ItemID", Value(std::string("Security"))}, {"Amount", Value(12.5f)}, {"Currency", Value(std::string("Coins"))}},
                 {{"AddResourceEvent", {"2", "Coins", "12.5", "Upgrade", "Security"}}}},
        EventRow{"ResourceAmountAsDoubleSendsNothing", "Resource",
                 {{"FlowType", Value(std::string("Source"))}, {"ItemType", Value(std::string("Upgrade"))},
                  {"ItemID", Value(std::string("Security"))}, {"Amount", Value(12.5)}, {"Currency", Value(std::string("Coins"))}},
                 {}},
        EventRow{"ResourceInfiniteAmountSaturates", "Resource",
                 {{"FlowType", Value(std::string("Source"))}, {"ItemType", Value(std::string("Offline"))},
                  {"ItemID", Value(std::string("Reward"))}, {"Amount", Value(-std::numeric_limits<float>::infinity())},
                  {"Currency", Value(std::string("Coins"))}},
                 {{"AddResourceEvent", {"1", "Coins", Engine::Text::ToString(-kMax), "Offline", "Reward"}}}},
        EventRow{"ResourceNaNAmountSendsNothing", "Resource",
                 {{"FlowType", Value(std::string("Source"))}, {"ItemType", Value(std::string("Offline"))},
                  {"ItemID", Value(std::string("Reward"))}, {"Amount", Value(std::numeric_limits<float>::quiet_NaN())},
                  {"Currency", Value(std::string("Coins"))}},
                 {}},
        EventRow{"ResourceMissingCurrencySendsNothing", "Resource",
                 {{"FlowType", Value(std::string("Sink"))}, {"ItemType", Value(std::string("Upgrade"))},
                  {"ItemID", Value(std::string("Security"))}, {"Amount", Value(1.0f)}},
                 {}},
        EventRow{"DebugValueAsText", "Debug", {{"Value", Value(std::int32_t{12})}}, {{"AddErrorEvent", {"1", "12"}}}},
        EventRow{"DebugWithoutValueSendsNothing", "Debug", {}, {}},
        EventRow{"OtherNamesAreNotSent", "Start_MiniGame", {{"Score", Value(std::int32_t{1})}}, {}}),
    TestSupport::RowName{});

TEST_F(GameAnalyticsControllerTest, ActivateSwitchesSubmissionOnOnceAndDeactivateOff) {
    Engine::AnalyticsSdk::Initialize(false);
    controller.Activate();
    controller.Activate();
    EXPECT_TRUE(Engine::AnalyticsSdk::EventSubmissionEnabled());
    controller.Deactivate();
    controller.Deactivate();
    EXPECT_FALSE(Engine::AnalyticsSdk::EventSubmissionEnabled());
    // Repeated calls to Activate or Deactivate add no second record. Calls is read instead of
    // Events because it also holds Initialize and the switch itself.
    EXPECT_EQ(Engine::AnalyticsSdk::Calls(), (Calls{{"Initialize", {"False"}},
                                                    {"SetEnabledEventSubmission", {"True"}},
                                                    {"SetEnabledEventSubmission", {"False"}}}));
}

TEST_F(GameAnalyticsControllerTest, PlayerExperimentAndSegmentAreTheUserIdAndDimensions) {
    // These settings reach the service without Activate; the experiment takes dimension 01 and the
    // segment dimension 02.
    controller.SetPlayerId("player");
    controller.SetExperiment("exp");
    controller.SetSegment("seg");
    EXPECT_EQ(Engine::AnalyticsSdk::Calls(),
              (Calls{{"SetCustomId", {"player"}}, {"SetCustomDimension01", {"exp"}}, {"SetCustomDimension02", {"seg"}}}));
}

TEST_F(GameAnalyticsControllerTest, AdvertRecordsMapModeAndType) {
    using Type = AnalyticsManager::AdvertType;
    using Mode = AnalyticsManager::AdvertMode;
    // The service takes the action before the advert type, the reverse of LogAdvert's parameters:
    // a shown banner becomes 2, then 6. The manager's enum values cannot be passed through
    // unchanged; Interstitial is 1 there and 4 here.
    controller.LogAdvert(Type::Banner, Mode::Shown, "applovin", "a");
    controller.LogAdvert(Type::Interstitial, Mode::Failure, "applovin", "b");
    controller.LogAdvert(Type::VideoReward, Mode::Clicked, "applovin", "c");
    controller.LogAdvert(Type::OfferWall, Mode::Reward, "applovin", "d");
    // Values without a mapping become 0, and the event is still sent.
    controller.LogAdvert(static_cast<Type>(9), static_cast<Mode>(9), "applovin", "e");
    EXPECT_EQ(Engine::AnalyticsSdk::Events(), (Calls{{"AddAdEvent", {"2", "6", "applovin", "a"}},
                                                     {"AddAdEvent", {"3", "4", "applovin", "b"}},
                                                     {"AddAdEvent", {"1", "2", "applovin", "c"}},
                                                     {"AddAdEvent", {"4", "5", "applovin", "d"}},
                                                     {"AddAdEvent", {"0", "0", "applovin", "e"}}}));
}

// In C++ a plain cast of a finite double beyond float's range is undefined behaviour, so the limit
// has to be applied before the conversion.
TEST(AnalyticsFloats, DoublesSaturateAtTheFloatRange) {
    using Kestrune::Analytics::SaturateToFloat;
    EXPECT_EQ(SaturateToFloat(1e300), std::numeric_limits<float>::max());
    // lowest() is the most negative float; min() would be the smallest positive normal one.
    EXPECT_EQ(SaturateToFloat(-1e300), std::numeric_limits<float>::lowest());
    EXPECT_EQ(SaturateToFloat(std::numeric_limits<double>::infinity()), std::numeric_limits<float>::max());
    EXPECT_EQ(SaturateToFloat(2.5), 2.5f);
    // NaN is kept instead of being clamped to either end. It compares unequal even to itself, so
    // the check needs isnan.
    EXPECT_TRUE(std::isnan(SaturateToFloat(std::nan(""))));
}

} // namespace
