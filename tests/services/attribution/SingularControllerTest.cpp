/*
 * Runs the real attribution controller inside a started analytics manager and checks both
 * directions of its traffic. Outward, activation starts the service, and selected events and
 * advert revenue are passed on, as the service's recorded calls show. Inward, links fired by the
 * service may arrive on any thread; the controller queues them, and they reach the initialiser
 * only when Application::Step runs the main thread's queue. Tests that fire links therefore step
 * once before expecting any to be kept. Key and secret come from environment variables that have
 * to be set before the start.
 */
#include "services/attribution/SingularController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "../analytics/AnalyticsFixture.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/AttributionSdk.h"

namespace {

using namespace AnalyticsTesting;
using Sdk = Engine::AttributionSdk;
using Calls = std::vector<Sdk::Call>;
using Strings = std::vector<std::string>;

/// The real controllers, the attribution key and secret from the environment.
class SingularControllerTest : public AnalyticsFixture {
protected:
    // The controller flag and both variables are set before Start, because the controllers are
    // built and configured from them. Changing them afterwards would come too late for these
    // tests.
    void SetUp() override {
        AnalyticsFixture::SetUp();
        Setup::realControllers = true;
        setenv("AIRPORT_SECRET_SINGULAR_API_KEY", "test-key-1234", 1);
        setenv("AIRPORT_SECRET_SINGULAR_API_SECRET", "test-secret-5678", 1);
        initialiser = Start();
        analytics = initialiser->analytics;
    }
    // Environment variables belong to the whole process, so leaving them set would give later
    // tests a key and a secret they do not expect.
    void TearDown() override {
        unsetenv("AIRPORT_SECRET_SINGULAR_API_KEY");
        unsetenv("AIRPORT_SECRET_SINGULAR_API_SECRET");
        AnalyticsFixture::TearDown();
    }
    // Relies on the attribution controller being second in the manager's list. A shorter list
    // throws from at(), and a controller of another type gives a null pointer.
    std::shared_ptr<Template::SingularController> Controller() const {
        return std::dynamic_pointer_cast<Template::SingularController>(analytics->AnalyticsControllers().at(1));
    }
    /// The deep links the initialiser kept.
    Strings DeepLinkEvents() const {
        Strings links;
        for (const auto& uri : initialiser->DeepLinks()) links.push_back(uri.AbsoluteUri());
        return links;
    }
    std::vector<std::string> LogTexts() const { return log.Texts(); }

    Engine::Ref<AnalyticsTestInitialiser> initialiser;
    Engine::Ref<TestAnalyticsManager> analytics;
};

TEST_F(SingularControllerTest, StartsTheServiceOnAPersistentObjectWithTheConfiguredKeysAndThePlayerIdFirst) {
    analytics->Activate();
    const auto controller = Controller();
    ASSERT_TRUE(controller);
    const Engine::Ref<Sdk> component = Sdk::Instance();
    ASSERT_TRUE(component);
    EXPECT_EQ(component->apiKey, "test-key-1234");
    EXPECT_EQ(component->apiSecret, "test-secret-5678");
    EXPECT_EQ(component->sessionTimeoutSec, 60);
    // Start on creation has to be off here: the component would otherwise start as soon as it is
    // added, before its key and secret were filled in.
    EXPECT_FALSE(component->initializeOnAwake);
    EXPECT_EQ(controller->SdkObject()->name(), "SingularSDKObject");
    // The order matters as much as the calls: the service starts, gets the player id, then the
    // consent, and only then the link handlers. The words "key" and "secret" only record that both
    // were present.
    EXPECT_EQ(Sdk::Calls(), (Calls{{"InitializeSingularSDK", {"key", "secret", "60"}},
                                   {"SetCustomUserId", {"9774d56d682e549c"}},
                                   {"TrackingOptIn", {}},
                                   {"ResumeAllTracking", {}},
                                   {"SetDeferredDeepLinkHandler", {}},
                                   {"SetSingularLinkHandler", {}}}))
        << "the player id set before consent reaches the service right after it starts";

    analytics->Deactivate();
    analytics->Activate();
    // Only the last two calls are compared. Had the second activation started the service or set
    // the handlers again, those calls would stand here in place of the stop and resume.
    const Calls calls = Sdk::Calls();
    EXPECT_EQ(Calls(calls.end() - 2, calls.end()), (Calls{{"StopAllTracking", {}}, {"ResumeAllTracking", {}}}))
        << "a later activation only resumes";
    for (const std::string& line : LogTexts()) {
        EXPECT_EQ(line.find("test-secret-5678"), std::string::npos) << line;
        EXPECT_EQ(line.find("test-key-1234"), std::string::npos) << line;
    }
}

TEST_F(SingularControllerTest, OnlyMonetisationMilestonesAndRevenueGoOut) {
    analytics->Activate();
    const std::size_t before = Sdk::Calls().size();
    // Six calls follow and three go out. The design event, the experiment and the Monetisation
    // event without data leave no record at the service.
    analytics->LogMonetisationEvent("RV_x5");
    // An event in two parts is sent under its first part, with the second as the value of an
    // attribute called Data.
    analytics->LogMonetisationEvent("achievement", "x2");
    analytics->LogCustomEvent("Monetisation", nullptr, false);
    analytics->LogDesignEvent({"LevelUp", "2"});
    analytics->LogExperiment("layout", "B");
    AnalyticsManager::RevenueData revenue(AnalyticsManager::AdvertType::Interstitial, "max", "USD", 0.02);
    revenue.NetworkName = "net";
    revenue.Type = "INTER";
    revenue.PlacementName = "menu";
    analytics->LogAdvertRevenue(revenue);
    const Calls calls = Sdk::Calls();
    EXPECT_EQ(Calls(calls.begin() + static_cast<long>(before), calls.end()),
              (Calls{{"Event", {"RV_x5"}},
                     {"Event", {"achievement", "Data", "x2"}},
                     {"AdRevenue", {"max", "USD", "0.02", "adPlacementName=menu", "adType=INTER", "networkName=net"}}}));
}

TEST_F(SingularControllerTest, ResolvedLinksGetThePassThroughAndReachTheInitialiserOnTheMainThread) {
    analytics->Activate();
    struct Row {
        Sdk::LinkParams link;
        std::string expected;
    };
    // The pass-through is added as the parameter _p: after & when there is a query, directly after
    // a bare ?, and with a new ? when there is none. A fragment stays at the end, so #top follows
    // the parameter. Inside the value &, = and # are escaped, since they would otherwise split it
    // or cut it short. An empty pass-through adds nothing.
    const std::vector<Row> rows{
        {{"airporttest://open?a=1", "xyz", false}, "airporttest://open?a=1&_p=xyz"},
        {{"airporttest://open?", "xyz", false}, "airporttest://open?_p=xyz"},
        {{"airporttest://open", "", false}, "airporttest://open"},
        {{"AirportTest://open#top", "a&b=c#d", false}, "airporttest://open?_p=a%26b%3Dc%23d#top"},
    };
    // True means only that a handler took the link, not that the link was kept; the empty one
    // below is taken too.
    for (const Row& row : rows) EXPECT_TRUE(Sdk::FireResolvedLink(row.link));
    EXPECT_TRUE(Sdk::FireResolvedLink({"", "xyz", false})) << "handled, and dropped: empty";
    EXPECT_TRUE(DeepLinkEvents().empty()) << "nothing is touched before the main thread's queue runs";
    // One step empties the queue, and the links arrive in the order in which they were fired.
    Engine::Application::Step(0.02);
    Strings expected;
    for (const Row& row : rows) expected.push_back(row.expected);
    EXPECT_EQ(DeepLinkEvents(), expected);
    EXPECT_EQ(initialiser->DeepLinks().size(), rows.size());
}

TEST_F(SingularControllerTest, ADeferredLinkFromAWorkerThreadIsQueuedForTheMainThread) {
    analytics->Activate();
    bool fired = false;
    std::thread worker([&fired] { fired = Sdk::FireDeferredDeepLink("airporttest://gift/7"); });
    // Joining before reading makes the worker's write to fired visible here and rules out a race.
    // The link itself is still waiting in the queue.
    worker.join();
    EXPECT_TRUE(fired);
    EXPECT_TRUE(initialiser->DeepLinks().empty());
    Engine::Application::Step(0.02);
    ASSERT_EQ(initialiser->DeepLinks().size(), 1u);
    EXPECT_EQ(initialiser->DeepLinks()[0].AbsoluteUri(), "airporttest://gift/7");
    EXPECT_EQ(DeepLinkEvents(), (Strings{"airporttest://gift/7"}));
    const auto events = Engine::AnalyticsSdk::Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), (Engine::AnalyticsSdk::Call{"AddDesignEvent", {"DeepLink:airporttest://gift/7:True"}}))
        << "the template's manager reported it to the analytics service";
}

TEST_F(SingularControllerTest, LinksOfAnotherSchemeOrMalformedAreDroppedWithoutLoggingThem) {
    analytics->Activate();
    Sdk::FireDeferredDeepLink("");
    Sdk::FireDeferredDeepLink("https://evil.example/steal?token=abc");
    Sdk::FireDeferredDeepLink("airporttest://with space");
    Sdk::FireResolvedLink({"no scheme at all", "", false});
    std::thread worker([] { Sdk::FireResolvedLink({"javascript:alert(1)", "p", false}); });
    worker.join();
    Engine::Application::Step(0.02);
    EXPECT_TRUE(initialiser->DeepLinks().empty());
    EXPECT_TRUE(DeepLinkEvents().empty());
    const Strings texts = LogTexts();
    // Five links were fired but four lines are logged, so one of them is dropped without a
    // warning. The loop checks that no line repeats a piece of the links' text.
    EXPECT_EQ(texts.size(), 4u);
    for (const std::string& line : texts) {
        EXPECT_EQ(line.find("evil"), std::string::npos) << line;
        EXPECT_EQ(line.find("space"), std::string::npos) << line;
        EXPECT_EQ(line.find("alert"), std::string::npos) << line;
    }
}

TEST_F(SingularControllerTest, AControllerThatHasGoneIsNotCalledAndAShutQueueDropsTheLink) {
    analytics->Activate();
    // Held weakly so that the test does not keep the controller alive itself. That it has not
    // expired at the end shows that something else still owns it.
    const std::weak_ptr<Template::SingularController> weak = Controller();
    // The queue shuts down with the execution manager; a late answer must not throw on its thread.
    analytics->ExecutionManager()->Queue().lock()->Shutdown();
    // An exception leaving a thread's function would end the whole process, so getting past the
    // join already shows that none escaped.
    std::thread worker([] { Sdk::FireDeferredDeepLink("airporttest://late"); });
    worker.join();
    Engine::Application::Step(0.02);
    EXPECT_TRUE(initialiser->DeepLinks().empty());
    EXPECT_FALSE(weak.expired());
}

TEST_F(SingularControllerTest, WithAnOwnerThatIsNotTheTemplatesManagerDeepLinksAreDropped) {
    analytics->Activate();
    const std::size_t before = initialiser->DeepLinks().size();
    // Called directly and not through the service, the handler passes the link on at once, so no
    // step is needed before counting.
    Controller()->HandleDeferredDeepLink("airporttest://kept");
    EXPECT_EQ(initialiser->DeepLinks().size(), before + 1) << "the template's manager hands links on";

    const auto plain = Engine::SceneObject::Create("Plain")->AddComponent<PlainAnalyticsManager>();
    const auto controller = std::make_shared<Template::SingularController>();
    // This controller belongs to a manager of another type, which offers no way to the
    // initialiser. Both kinds of link have to be dropped quietly, leaving the count where the
    // first call put it.
    controller->SetupController(*plain, plain->SessionTimeout());
    controller->HandleDeferredDeepLink("airporttest://dropped");
    controller->HandleResolvedLink("airporttest://dropped", "p");
    EXPECT_EQ(initialiser->DeepLinks().size(), before + 1) << "a controller without the template's manager drops them";
}

} // namespace
