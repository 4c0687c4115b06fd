/*
 * Runs the advert manager against a scripted mediation SDK and identifier plugin, from activation
 * and consent through requests and display to the stored reward history. A test usually scripts
 * the SDK, starts the manager, activates it and passes consent, then runs frames so that queued
 * answers reach the main thread. Where the script holds answers back, they arrive only after an
 * explicit delivery, which lets a test look at the state in between. The SDK, the plugin and the
 * clock are process-wide state that the fixture resets around each test. Several suites are
 * aliases of that one fixture and differ only in name.
 */
#include "services/adverts/AdvertManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AdvertFixture.h"
#include "engine/lang/Exception.h"
#include "framework/services/locale/Locale.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"

namespace AdvertTesting {
namespace {

// Compares the whole recorded text, argument included, so "SetDoNotSell true" does not match a
// call with false. It tells whether the call was made, not when or how often.
bool Called(const std::string& call) {
    const std::vector<std::string> calls = Engine::MediationSdk::Calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

using AdvertManagerActivation = AdvertFixture;

TEST_F(AdvertManagerActivation, CompletesInsideTheWaitOnlyWhenReadyAndAfterItAtOnce) {
    // Holds the SDK's answer until `Deliver()`, which opens the gap between a started and a
    // finished activation that this test examines.
    Script([](Engine::MediationSdkScript& script) { script.answerAtOnce = false; });
    TestAdvertManager& manager = Start();
    int first = 0, waiting = 0, late = 0;
    ASSERT_TRUE(manager.Activate([&first] { ++first; }, nullptr));
    EXPECT_TRUE(manager.Available());
    ASSERT_TRUE(manager.Activate([&waiting] { ++waiting; }, nullptr));
    Drain();
    EXPECT_FALSE(manager.Activated()) << "the SDK has not answered";

    Engine::MediationSdk::Deliver();
    Drain();
    EXPECT_TRUE(manager.Activated());
    EXPECT_EQ(first, 0) << "completions inside the wait need readiness";
    EXPECT_EQ(waiting, 0);
    // The manager is activated here but has no consent yet, so it is not ready. The two earlier
    // completions keep waiting, while this one runs inside the call.
    ASSERT_TRUE(manager.Activate([&late] { ++late; }, nullptr));
    EXPECT_EQ(late, 1) << "after activation a call completes at once, even before ready";

    // No frame runs between this call and the checks, so readiness and both waiting completions
    // must come about inside `UpdateConsent` itself. The late completion must not run a second
    // time.
    manager.UpdateConsent(true, true);
    EXPECT_TRUE(manager.Ready());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(waiting, 1);
    EXPECT_EQ(late, 1);
}

// Both activation calls return false, and neither completion runs even after further frames. A
// caller has to go by the return value, because no callback reports the failure.
TEST_F(AdvertManagerActivation, WithoutAdvertServiceIsUnavailableAndFailsLaterCallsAtOnce) {
    Script([](Engine::MediationSdkScript& script) { script.serviceAvailable = false; });
    TestAdvertManager& manager = Start();
    int completed = 0;
    EXPECT_FALSE(manager.Activate([&completed] { ++completed; }, nullptr));
    EXPECT_FALSE(manager.Available());
    EXPECT_FALSE(manager.Activate([&completed] { ++completed; }, nullptr));
    Drain();
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(manager.RequestAdvert(AdType::VideoReward));
    // Start-up must skip the consent hand-over here: it is refused.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { manager.UpdateConsent(true, true); },
                                                                 "UpdateConsent should not be called before Activate()");
}

// `Start()` creates the manager without activating it, so there is no platform to take these
// calls. Each must throw with its own message, and the texts are part of what is checked.
TEST_F(AdvertManagerActivation, ConsentCallsBeforeAPlatformExistsThrow) {
    TestAdvertManager& manager = Start();
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { manager.UpdateConsent(true, true); },
                                                                 "UpdateConsent should not be called before Activate()");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { manager.UpdateCcpa(true); },
                                                                 "UpdateCcpa should not be called before Activate()");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { manager.RequestConsent(); },
                                                                 "RequestConsent should not be called before Activate()");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { (void)manager.GdprApplicable(); },
                                                                 "AdvertManager is not activated - unable to obtain GdprApplicable status");
}

// One answer of the SDK on whether GDPR applies, the consent the player gave, and what should
// reach the platform as a result.
struct ConsentRow {
    const char* name;
    Engine::MediationConsentDialogState state;
    bool consentGiven;
    bool expectedSdkConsent;
    bool expectedGdprApplicable;
};

class AdvertManagerConsent : public AdvertFixture, public ::testing::WithParamInterface<ConsentRow> {};

// Consent and the CCPA choice are handed over while the SDK's answer is still held back. The
// manager must keep them, send nothing yet, and pass them on once activation completes.
TEST_P(AdvertManagerConsent, ReachesThePlatformOnlyOnceActivated) {
    const ConsentRow row = GetParam();
    Script([&row](Engine::MediationSdkScript& script) {
        script.answerAtOnce = false;
        script.consentState = row.state;
    });
    TestAdvertManager& manager = Start();
    ASSERT_TRUE(manager.Activate(nullptr, nullptr));
    manager.UpdateConsent(false, row.consentGiven);
    manager.UpdateCcpa(true);
    Drain();
    // Rules out both values, since even a refusal must not reach the SDK before activation.
    EXPECT_FALSE(Called("SetHasUserConsent true") || Called("SetHasUserConsent false")) << "consent before activation";
    EXPECT_FALSE(Called("SetDoNotSell true"));
    EXPECT_FALSE(manager.Ready());

    Engine::MediationSdk::Deliver();
    Drain();
    EXPECT_TRUE(manager.Ready());
    // Where GDPR does not apply, the platform gets true whatever the player chose: the
    // `DoesNotApply` row passes false for both arguments and still expects SDK consent and a
    // confirmed age. Where it applies, the given values go through unchanged.
    EXPECT_EQ(Engine::MediationSdk::HasUserConsent(), row.expectedSdkConsent);
    EXPECT_EQ(manager.Platform()->GdprAgeConfirmed(), !row.expectedGdprApplicable);
    EXPECT_TRUE(Engine::MediationSdk::IsDoNotSell());
    EXPECT_EQ(manager.GdprApplicable(), row.expectedGdprApplicable);
    // Depends on the region of the machine running the test, so the expectation is computed from
    // the locale and not stored in the row.
    EXPECT_EQ(manager.CcpaApplicable(), !row.expectedGdprApplicable && Kestrune::Locale::CcpaRegion());
}

INSTANTIATE_TEST_SUITE_P(Rows, AdvertManagerConsent,
                         ::testing::Values(ConsentRow{"AppliesWithoutConsent", Engine::MediationConsentDialogState::Applies, false, false, true},
                                           ConsentRow{"AppliesWithConsent", Engine::MediationConsentDialogState::Applies, true, true, true},
                                           ConsentRow{"DoesNotApply", Engine::MediationConsentDialogState::DoesNotApply, false, true, false}),
                         TestSupport::RowName{});

// Expected callback counts for one displayed advert. Exactly one of complete, cancelled and failed
// is 1 in each row; rewards are counted apart because a watched interstitial completes without
// giving one.
struct OutcomeRow {
    const char* name;
    AdType type;
    Engine::MediationDisplayOutcome outcome;
    int complete;
    int cancelled;
    int failed;
    int rewards;
};

class AdvertManagerDisplay : public AdvertFixture, public ::testing::WithParamInterface<OutcomeRow> {};

TEST_P(AdvertManagerDisplay, GivesExactlyOneOutcomePerDisplayedAdvert) {
    const OutcomeRow row = GetParam();
    Script([&row](Engine::MediationSdkScript& script) {
        script.displayOutcome = row.outcome;
        // With answers coming from a worker thread, the outcome has to pass through the main
        // thread's queue. The advert therefore still counts as displaying until `Drain()` runs
        // frames.
        script.answerOnWorkerThread = true;
    });
    TestAdvertManager& manager = Start();
    MakeReady(manager);
    Load(manager, row.type);
    int complete = 0, cancelled = 0, failed = 0, rewards = 0, completedEvents = 0;
    std::vector<bool> visibility;
    manager.AdvertHasCompleted().Add([&completedEvents](AdType) { ++completedEvents; });
    manager.AdvertVisiblityHasChanged().Add([&visibility](bool visible) { visibility.push_back(visible); });
    ASSERT_TRUE(manager.DisplayAdvert(row.type, [&] { ++complete; }, [&] { ++cancelled; }, [&](std::string) { ++failed; },
                                      [&](std::string, double) { ++rewards; }, "placement"));
    EXPECT_TRUE(manager.DisplayingAdvert(row.type));
    // The refused call must also leave the advert on screen undisturbed: the callbacks of the
    // first call still have to add up to one outcome below.
    EXPECT_FALSE(manager.DisplayAdvert(AdType::Interstitial, nullptr, nullptr, nullptr, nullptr, "")) << "a conflicting advert is on screen";
    Drain();
    EXPECT_EQ(complete, row.complete);
    EXPECT_EQ(cancelled, row.cancelled);
    EXPECT_EQ(failed, row.failed);
    EXPECT_EQ(rewards, row.rewards);
    EXPECT_EQ(complete + cancelled + failed, 1);
    EXPECT_EQ(completedEvents, row.complete);
    EXPECT_FALSE(manager.DisplayingAdvert(row.type));
    // Equal bounds still cover the whole hour they fall in. The fixture's 1,700,000,000 seconds
    // lie 800 seconds into epoch hour 472222, so a completed rewarded video in that hour counts as
    // 1, and a cancelled or failed one as 0.
    EXPECT_EQ(manager.GetVideoRewardCount(Setup::epochSeconds, Setup::epochSeconds), row.type == AdType::VideoReward ? row.complete : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AdvertManagerDisplay,
    ::testing::Values(OutcomeRow{"RewardedWatched", AdType::VideoReward, Engine::MediationDisplayOutcome::Watched, 1, 0, 0, 1},
                      OutcomeRow{"RewardedClosedBeforeReward", AdType::VideoReward, Engine::MediationDisplayOutcome::Closed, 0, 1, 0, 0},
                      OutcomeRow{"RewardedFails", AdType::VideoReward, Engine::MediationDisplayOutcome::Fails, 0, 0, 1, 0},
                      OutcomeRow{"InterstitialWatched", AdType::Interstitial, Engine::MediationDisplayOutcome::Watched, 1, 0, 0, 0},
                      OutcomeRow{"InterstitialFails", AdType::Interstitial, Engine::MediationDisplayOutcome::Fails, 0, 0, 1, 0}),
    TestSupport::RowName{});

using AdvertManagerThreads = AdvertFixture;

// Each callback notes the thread it runs on. The identifier action is registered before activation
// and the load action is passed with the request, so all four kinds of answer are covered in one
// run.
TEST_F(AdvertManagerThreads, WorkerThreadAnswersArriveOnTheMainThread) {
    Script([](Engine::MediationSdkScript& script) { script.answerOnWorkerThread = true; });
    const std::thread::id mainThread = std::this_thread::get_id();
    TestAdvertManager& manager = Start();
    std::vector<std::thread::id> threads;
    manager.RegisterIdentifierReadyAction([&threads] { threads.push_back(std::this_thread::get_id()); });
    manager.AdvertHasBecomeAvailable().Add([&threads](AdType, bool) { threads.push_back(std::this_thread::get_id()); });
    ASSERT_TRUE(manager.Activate([&threads] { threads.push_back(std::this_thread::get_id()); }, nullptr));
    manager.UpdateConsent(true, true);
    EXPECT_FALSE(manager.Activated()) << "the answer waits for the main thread's queue";
    Drain();
    ASSERT_TRUE(manager.Ready());
    ASSERT_TRUE(manager.RequestAdvert(AdType::VideoReward, [&threads] { threads.push_back(std::this_thread::get_id()); }));
    // The count drops only when the answer is handled on the main thread, so it is still 1 here
    // even if the worker has already answered.
    EXPECT_EQ(manager.RequestCount(), 1);
    Drain();
    EXPECT_EQ(manager.RequestCount(), 0);
    EXPECT_EQ(manager.Identifier(), std::optional<std::string>(Engine::AdvertisingIdentifierPlugin::DefaultIdentifier));
    // Fixes the number of callbacks first; without this the loop below would also pass on an empty
    // list.
    ASSERT_EQ(threads.size(), 4u) << "identifier, activation, load, availability";
    for (const std::thread::id thread : threads) EXPECT_EQ(thread, mainThread);
}

// The plugin's messages in the order they are sent, and the state they should leave behind. An
// empty `identifier` means that the plugin reported none.
struct IdentifierRow {
    const char* name;
    std::vector<Engine::PluginAnswer> answers;
    std::optional<std::string> identifier;
    bool tracking;
};

class AdvertManagerIdentifierAnswers : public AdvertFixture, public ::testing::WithParamInterface<IdentifierRow> {};

TEST_P(AdvertManagerIdentifierAnswers, SetTheIdentifierInALaterFrame) {
    const IdentifierRow& row = GetParam();
    Engine::AdvertisingIdentifierPlugin::SetAnswers(row.answers);
    TestAdvertManager& manager = Start();
    int calls = 0;
    manager.RegisterIdentifierReadyAction([&calls] { ++calls; });
    EXPECT_FALSE(manager.IdentifierReady()) << "the answer comes in a later frame";
    EXPECT_TRUE(manager.IdentifierSupported());
    Drain();
    // Three frames have run, yet the plugin was asked once: waiting for an answer must not repeat
    // the question.
    EXPECT_EQ(Engine::AdvertisingIdentifierPlugin::RequestCount(), 1);
    EXPECT_TRUE(manager.IdentifierReady());
    EXPECT_EQ(manager.Identifier(), row.identifier);
    EXPECT_EQ(manager.TrackingEnabled(), row.tracking);
    EXPECT_EQ(calls, 1);
    int late = 0;
    manager.RegisterIdentifierReadyAction([&late] { ++late; });
    EXPECT_EQ(late, 1) << "ready already: runs at once";
}

// Being ready means that an answer has come, not that there is an identifier: the `Unavailable`
// row is ready with none. A limited answer still supplies an identifier but turns tracking off,
// and the `Log` message before it must not count as the answer.
INSTANTIATE_TEST_SUITE_P(Rows, AdvertManagerIdentifierAnswers,
                         ::testing::Values(IdentifierRow{"Available", {{"OnAvailable", "id-1"}}, "id-1", true},
                                           IdentifierRow{"Limited", {{"Log", "asking"}, {"OnLimited", "id-2"}}, "id-2", false},
                                           IdentifierRow{"Unavailable", {{"OnUnavailable", "no services"}}, std::nullopt, false}),
                         TestSupport::RowName{});

using AdvertManagerIdentifier = AdvertFixture;

TEST_F(AdvertManagerIdentifier, EveryResumeAsksAgainAndKeepsTheCallbacks) {
    TestAdvertManager& manager = Start();
    int calls = 0;
    manager.RegisterIdentifierReadyAction([&calls] { ++calls; });
    Drain();
    ASSERT_EQ(calls, 1);
    // Set after the first answer has arrived, so only the request made on resume can return this
    // identifier.
    Engine::AdvertisingIdentifierPlugin::SetAnswers({{"OnLimited", "id-after-resume"}});
    // Pausing and resuming discards the earlier readiness at once, and the new answer arrives in a
    // later frame. Code that needs the identifier has to allow for it becoming unready again.
    Engine::Application::Pause(true);
    Engine::Application::Pause(false);
    EXPECT_FALSE(manager.IdentifierReady());
    Drain();
    EXPECT_EQ(Engine::AdvertisingIdentifierPlugin::RequestCount(), 2);
    EXPECT_TRUE(manager.IdentifierReady());
    EXPECT_EQ(manager.Identifier(), std::optional<std::string>("id-after-resume"));
    EXPECT_FALSE(manager.TrackingEnabled());
    EXPECT_EQ(calls, 2) << "identifier callbacks stay registered";
}

// With no messages scripted the identifier never becomes ready, while `MakeReady` still succeeds.
// Advert readiness must not wait for the identifier.
TEST_F(AdvertManagerIdentifier, APluginThatNeverAnswersLeavesTheIdentifierNotReady) {
    Engine::AdvertisingIdentifierPlugin::SetAnswers({});
    TestAdvertManager& manager = Start();
    int calls = 0;
    manager.RegisterIdentifierReadyAction([&calls] { ++calls; });
    MakeReady(manager);
    EXPECT_FALSE(manager.IdentifierReady());
    EXPECT_EQ(manager.Identifier(), std::nullopt);
    EXPECT_EQ(calls, 0);
}

TEST_F(AdvertManagerThreads, AnswersAfterASceneChangeReachNobodyAndTheCountStays) {
    TestAdvertManager& manager = Start();
    MakeReady(manager);
    // Comes after `MakeReady`, which runs frames but never calls `Deliver()` and would fail if
    // activation were held back. `Script` starts from the defaults each time, so it replaces the
    // earlier script and does not add to it.
    Script([](Engine::MediationSdkScript& script) { script.answerAtOnce = false; });
    int completed = 0, queued = 0;
    ASSERT_TRUE(manager.RequestAdvert(AdType::VideoReward, [&completed] { ++completed; }));
    EXPECT_GT(manager.DeactivatableActionCount(), 0u);
    // Empties the set of actions that a scene change can switch off. The SDK still owes its answer
    // to the request, and that answer must no longer reach the old scene's callback.
    manager.SceneChange();
    EXPECT_EQ(manager.DeactivatableActionCount(), 0u);
    manager.RegisterReadyAction([&queued] { ++queued; });
    Engine::MediationSdk::Deliver();
    Drain();
    EXPECT_EQ(completed, 0);
    // The answer that would have lowered the count was dropped with its action, so the count stays
    // at 1 even after delivery.
    EXPECT_EQ(manager.RequestCount(), 1) << "the dropped request keeps its count";
    EXPECT_EQ(queued, 1) << "ready already: actions registered after the hand-over run at once";
}

TEST_F(AdvertManagerThreads, ShutdownUnsubscribesAndLateAnswersFromAWorkerFindNobody) {
    Script([](Engine::MediationSdkScript& script) { script.answerOnWorkerThread = true; });
    TestAdvertManager& manager = Start();
    MakeReady(manager);
    int identifierCalls = 0;
    // The identifier arrived during `MakeReady`, so this action runs on registration. The final
    // count of 1 then shows that nothing calls it after the shutdown.
    manager.RegisterIdentifierReadyAction([&identifierCalls] { ++identifierCalls; });
    EXPECT_EQ(Engine::MediationSdk::ListenerCount(), 1);
    manager.Shutdown();
    // Ends the life of the object behind `manager`, so the checks from here on use only the SDK's
    // static state and the local counter.
    Engine::Object::DestroyImmediate(manager.sceneObject());
    EXPECT_EQ(Engine::MediationSdk::ListenerCount(), 0) << "the platform went with the manager";
    // A late load event for the rewarded unit that the fixture configures. With the listener gone,
    // raising it and running frames must have no effect.
    Engine::MediationSdkEvent loaded;
    loaded.kind = Engine::MediationSdkEvent::Kind::RewardedLoaded;
    loaded.unit = "rv-1";
    Engine::MediationSdk::Raise(loaded);
    Drain();
    EXPECT_EQ(identifierCalls, 1);
}

using AdvertManagerSafeActions = AdvertFixture;
using SafeBool = Kestrune::Utilities::Adverts::AdvertManager::SafeActionOf<bool>;
using SafeCall = Kestrune::Utilities::Adverts::AdvertManager::SafeAction;

// An action holds one pending value: true is overwritten by false before a frame runs, and the
// callback then runs once with false. Callers cannot count on one run for each call.
TEST_F(AdvertManagerSafeActions, TwoCallsFromAWorkerBeforeARunDeliverTheLaterOnce) {
    TestAdvertManager& manager = Start();
    std::vector<bool> values;
    std::vector<std::thread::id> threads;
    auto action = SafeBool::Create(manager, [&](bool value) {
        values.push_back(value);
        threads.push_back(std::this_thread::get_id());
    });
    EXPECT_EQ(manager.DeactivatableActionCount(), 1u);
    std::thread worker([&action] {
        action->Invoke(true);
        action->Invoke(false);
    });
    // Waits until both calls are made, so the main thread reads the results without a race and the
    // later value is settled before the first frame.
    worker.join();
    EXPECT_TRUE(values.empty()) << "nothing runs on the worker";
    Drain();
    EXPECT_EQ(values, std::vector<bool>({false}));
    EXPECT_EQ(threads, std::vector<std::thread::id>({std::this_thread::get_id()}));
    // Creating the action put it in the set, and its first run took it out. An action that never
    // runs stays there until a scene change clears it.
    EXPECT_EQ(manager.DeactivatableActionCount(), 0u) << "the first run leaves the set";
}

TEST_F(AdvertManagerSafeActions, NullCallbacksAndSwitchedOffActionsRunNothing) {
    TestAdvertManager& manager = Start();
    auto empty = SafeCall::Create(manager, nullptr);
    empty->Invoke();
    int calls = 0;
    auto action = SafeCall::Create(manager, [&calls] { ++calls; });
    // The run is queued but no frame has passed, so the scene change that follows still comes in
    // time to stop it.
    action->Invoke();
    manager.SceneChange();
    Drain();
    EXPECT_EQ(calls, 0) << "switched off before its run";
    // A null action must be accepted and do nothing. The count of 1 below can then come only from
    // the call with a value.
    manager.SafeInvoke(Engine::Action<>());
    manager.SafeInvoke(true, Engine::Action<bool>([&calls](bool) { ++calls; }));
    Drain();
    EXPECT_EQ(calls, 1) << "SafeInvoke is never switched off";
}

using AdvertManagerRequests = AdvertFixture;

// Walks one kind through its states and tries a second request in each. The count is checked along
// the way because a refused request must not change it.
TEST_F(AdvertManagerRequests, RefusesAKindAlreadyRequestedLoadedOrDisplaying) {
    TestAdvertManager& manager = Start();
    EXPECT_FALSE(manager.RequestAdvert(AdType::VideoReward)) << "not ready";
    MakeReady(manager);
    Script([](Engine::MediationSdkScript& script) { script.answerAtOnce = false; });
    ASSERT_TRUE(manager.RequestAdvert(AdType::VideoReward));
    EXPECT_FALSE(manager.RequestAdvert(AdType::VideoReward)) << "requested";
    EXPECT_EQ(manager.RequestCount(), 1);
    Engine::MediationSdk::Deliver();
    Drain();
    EXPECT_FALSE(manager.RequestAdvert(AdType::VideoReward)) << "loaded";
    EXPECT_EQ(manager.RequestCount(), 0);
    // The script still holds answers back and no delivery follows, so the advert stays on screen
    // for the next check.
    ASSERT_TRUE(manager.DisplayAdvert(AdType::VideoReward, nullptr, nullptr, nullptr, nullptr, ""));
    EXPECT_FALSE(manager.RequestAdvert(AdType::VideoReward)) << "displaying";
    EXPECT_EQ(manager.RequestCount(), 0);
}

TEST_F(AdvertManagerRequests, BannerToggleAndUnchangedReportsRaiseNothingTwice) {
    TestAdvertManager& manager = Start();
    MakeReady(manager);
    Load(manager, AdType::Banner);
    int toggles = 0, heights = 0;
    // Added after the banner has loaded, so events raised during loading are not counted.
    manager.BannerAdvertHasToggled().Add([&toggles](bool) { ++toggles; });
    manager.BannerHeightHasChanged().Add([&heights](float) { ++heights; });
    manager.HideBannerAdvert(true);
    // Asks for the state the banner is already in, which must not raise the event again.
    manager.HideBannerAdvert(true);
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(Called("HideBanner bn-1"));
    Drain();
    EXPECT_EQ(heights, 0) << "the banner height equals the stored 50";
}

using AdvertManagerHistory = AdvertFixture;

TEST_F(AdvertManagerHistory, CountsRewardedVideosPerHourAndDropsWindowsAWeekOld) {
    TestAdvertManager& manager = Start();
    EXPECT_TRUE(manager.DailyVideoRewardCount().empty());
    // Storing with no history writes an empty list, not an empty string.
    manager.StoreTrackingWindowList();
    EXPECT_EQ(initialiser->SaveGameManager()->GetString(Kestrune::Utilities::Adverts::AdvertManager::TrackingWindowListKey, ""), "[]");

    const double hour = 3600.0;
    // A start on a whole hour keeps the window arithmetic exact: 10:59 falls into epoch hour
    // 472232 and 11:00 into 472233.
    const double start = 472222.0 * hour; // whole hours since the epoch
    Setup::epochSeconds = start + 10 * hour + 59 * 60;
    manager.TrackDebugAdvert(AdType::VideoReward);
    Setup::epochSeconds = start + 11 * hour;
    manager.TrackDebugAdvert(AdType::VideoReward);
    // An interstitial must leave the rewarded history alone; the counts below would be one higher
    // otherwise.
    manager.TrackDebugAdvert(AdType::Interstitial);
    ASSERT_EQ(manager.TrackingWindowList().size(), 2u) << "10:59 and 11:00 fall into two windows";
    // A range from 11:00 to 11:00 takes in that one window, so both ends are inclusive. The wider
    // range takes in both windows.
    EXPECT_EQ(manager.GetVideoRewardCount(start + 11 * hour, start + 11 * hour), 1);
    EXPECT_EQ(manager.GetVideoRewardCount(start, start + 12 * hour), 2);

    Setup::epochSeconds = start + 10 * hour + 167 * hour; // the 10:00 window is 167 hours old
    manager.StoreTrackingWindowList();
    EXPECT_EQ(manager.TrackingWindowList().size(), 2u);
    // The key is the age in whole days. The windows are 167 and 166 hours old, and both divided by
    // 24 give 6, so their two views share one entry.
    EXPECT_EQ(manager.DailyVideoRewardCount(), (std::map<std::int32_t, std::int32_t>{{6, 2}}));
    // At 168 hours, exactly seven days, the 10:00 window is dropped from the list and from the
    // saved text. The 11:00 window is now 167 hours old and stays, so the limit itself is already
    // too old.
    Setup::epochSeconds += hour; // now 168 hours old
    manager.StoreTrackingWindowList();
    ASSERT_EQ(manager.TrackingWindowList().size(), 1u);
    EXPECT_EQ(manager.TrackingWindowList().front().EpochHour, 472222 + 11);
    EXPECT_EQ(initialiser->SaveGameManager()->GetString(Kestrune::Utilities::Adverts::AdvertManager::TrackingWindowListKey, ""),
              "[{\"EpochHour\":472233,\"RewardedCount\":1}]");
}

TEST_F(AdvertManagerHistory, AWatchedRewardedVideoSetsTheCompletionTime) {
    TestAdvertManager& manager = Start();
    MakeReady(manager);
    Load(manager, AdType::VideoReward);
    // Passes no callbacks, so the completion time and the history must be kept by the manager
    // itself and not depend on a caller listening.
    ASSERT_TRUE(manager.DisplayAdvert(AdType::VideoReward, nullptr, nullptr, nullptr, nullptr, ""));
    Drain();
    // The test's clock stands still unless it is set, so exact comparison works, and 90.5 is exact
    // in binary as well. The view was made in the current hour, which puts it under day 0.
    EXPECT_EQ(manager.VideoRewardCompleteTime(), Setup::epochSeconds);
    Setup::epochSeconds += 90.5;
    EXPECT_EQ(manager.TimeSinceVideoRewardComplete(), 90.5);
    EXPECT_EQ(manager.DailyVideoRewardCount(), (std::map<std::int32_t, std::int32_t>{{0, 1}}));
}

} // namespace
} // namespace AdvertTesting
