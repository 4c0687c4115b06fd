/*
 * Follows a deep link from the initialiser to the analytics manager and on to later subscribers,
 * and shows which links are refused on the way. Links are fed in through the manager or the
 * initialiser, and the tests compare the manager's held events, the subscribers' replays and the
 * exact warnings in the log.
 */
#include "services/analytics/TemplateAnalyticsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "template/idle/DeepLinkUri.h"

namespace {

using namespace AnalyticsTesting;
using Strings = std::vector<std::string>;

class TemplateAnalyticsDeepLinkTest : public AnalyticsFixture {};

TEST_F(TemplateAnalyticsDeepLinkTest, KeptLinksAreReportedAsEventsAndReplayedToLaterSubscribers) {
    const auto initialiser = Start();
    const auto analytics = initialiser->analytics;
    // Start-up logs events of its own, so their number is taken first and that many lines are cut
    // from the front before comparing.
    const std::size_t startUp = Held(analytics).size();
    analytics->OnDeepLink("AirportTest://shop?item=3");
    initialiser->RegisterDeepLink("otherscheme://shop");
    Strings logged = HeldLines(analytics);
    logged.erase(logged.begin(), logged.begin() + static_cast<long>(startUp));
    // One link gives two events, and its scheme is put in lower case while the rest of the address
    // is kept.
    EXPECT_EQ(logged, (Strings{"Deep_Link First=True Session_Count=1 URL=airporttest://shop?item=3",
                               "Design 0=DeepLink 1=airporttest://shop?item=3 2=True"}))
        << "the manager subscribed at its activation; another scheme is dropped";
    EXPECT_EQ(log.Texts(), (Strings{"Warning: Template.BaseTemplateInitialiser: A deep link of another scheme was dropped"}));

    Strings replayed;
    const Engine::Action<const Template::DeepLinkUri&, bool> action(
        [&replayed](const Template::DeepLinkUri& uri, bool first) { replayed.push_back(uri.AbsoluteUri() + (first ? " first" : "")); });
    // Registering replays the kept link at once, still flagged as first. The named action is used
    // again to unregister, after which the third link no longer reaches it.
    initialiser->RegisterDeepLinkAction(action);
    EXPECT_EQ(replayed, (Strings{"airporttest://shop?item=3 first"}));
    initialiser->RegisterDeepLink("airporttest://second");
    initialiser->UnregisterDeepLinkAction(action);
    initialiser->RegisterDeepLink("airporttest://third");
    EXPECT_EQ(replayed, (Strings{"airporttest://shop?item=3 first", "airporttest://second first"}));
}

TEST_F(TemplateAnalyticsDeepLinkTest, AMalformedLinkIsDroppedAndOnlyItsLengthIsLogged) {
    const auto initialiser = Start();
    // The line break in this link would start a second log line if the text were logged as it
    // came. The warning gives only the length: 15 characters, 2 for the break and 14 after it make
    // 31.
    initialiser->RegisterDeepLink("airporttest://a\r\nInjected: line");
    EXPECT_TRUE(initialiser->DeepLinks().empty());
    EXPECT_EQ(log.Texts(), (Strings{"Warning: Template.BaseTemplateInitialiser: A deep link that is not an absolute address was dropped "
                                    "(31 characters)"}));
}

} // namespace
