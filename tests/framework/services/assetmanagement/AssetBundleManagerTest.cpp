/*
 * Runs the asset bundle manager one frame at a time against a scripted downloader and checks which
 * callbacks its callers hear, in what order, and how often a bundle is downloaded. A test usually
 * sets the manager up with a generated build, starts loads whose recorders collect events as
 * strings, steps some frames, then compares those strings and the download counts. Callbacks
 * arrive during later frames or during an explicit report from the downloader, so the number and
 * place of the frame steps matter. Bundles can be held back, failed or cancelled by name to stop a
 * load halfway. The last tests use load requests and entries directly, without the manager's frame
 * loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "framework/core/assetmanagement/NotificationDownloadOfAssetBundlesFailed.h"
#include "framework/services/assetmanagement/AssetBundleFixture.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"

namespace {

using namespace AssetBundleTesting;
using Engine::TextAsset;
using Strings = std::vector<std::string>;

// The text a caller hears, after the prefix "exception: ", when it asked for an ordinary asset
// name before set-up had run.
const std::string kMappingNotLoaded =
    "Cannot get an asset name before the asset mapping data has been loaded. Check 'Ready' before loading assets.";

// The refusals of a manager in the wrong state.
using Refused = Engine::InvalidOperationException;
using TestSupport::ExpectThrows;

// ---- Set-up ----

TEST_F(BundleManagerTest, IsCreatedDisabledAndSetsUpFromTheManifestThenTheMapping) {
    // The checks before Setup fix the starting state: the component is disabled, the manifest name
    // is already known, and a query is refused by exception rather than answered with false.
    const auto build = TestBuild();
    EXPECT_FALSE(Manager().enabled()) << "no per-frame pass before Setup";
    EXPECT_FALSE(Manager().Ready());
    EXPECT_EQ(Manager().ManifestAssetBundleName(), "Android");
    ExpectThrows<Refused>([&] { Manager().ContainsAsset("notes"); }, "AssetBundleManager is not yet ready");

    // The CRC is taken from the same bytes that are served later, so the check on the manifest
    // bundle can pass.
    const std::uint32_t crc = Engine::BundleChecksum::Crc(build.at("Android"));
    Manager().Setup<ScriptedDownloader>(kBaseUrl, crc);
    EXPECT_TRUE(Manager().enabled());
    ScriptedDownloader& downloader = *ScriptedDownloader::current;
    // Serving the manifest alone stops set-up between its two steps. That makes the order visible:
    // the mapping download has started, yet the manager is not ready.
    downloader.Serve("Android", build.at("Android"));
    Frames(5);
    EXPECT_FALSE(Manager().Ready()) << "the mapping bundle is not served yet";
    ASSERT_EQ(downloader.Started("Android"), 1);
    EXPECT_EQ(downloader.Of("Android")[0]->crc, crc) << "the manifest bundle is checked by the CRC given to Setup";
    ASSERT_EQ(downloader.Started("assetbundle_mapping"), 1) << "the mapping follows the manifest";
    EXPECT_EQ(downloader.Of("assetbundle_mapping")[0]->hash,
              Engine::BundleBuilder::Describe("assetbundle_mapping", build.at("assetbundle_mapping")).hash.ToString())
        << "every other bundle is checked by its hash from the manifest";
    // One base URL is recorded per download, so two entries match the manifest and the mapping.
    EXPECT_EQ(downloader.baseUrls, (Strings{kBaseUrl, kBaseUrl}));

    downloader.Serve("assetbundle_mapping", build.at("assetbundle_mapping"));
    Frames(5);
    ASSERT_TRUE(Manager().Ready());
    EXPECT_TRUE(Manager().ContainsAsset("notes"));
    EXPECT_TRUE(Manager().ContainsAsset("ghost")) << "mapped, even though no manifest lists its bundle";
    EXPECT_TRUE(Manager().ContainsAsset("AssetBundleManifest"));
    EXPECT_FALSE(Manager().ContainsAsset("unknown"));

    // Both forms of Setup, with and without a downloader type, must refuse a second call. The
    // pointer comparison below shows that the refusal comes before a new downloader could replace
    // the current one.
    ExpectThrows<Refused>([&] { Manager().Setup<ScriptedDownloader>(kBaseUrl, crc); }, "Asset Bundle Manager has already been set up");
    ExpectThrows<Refused>([&] { Manager().Setup(kBaseUrl, crc); }, "Asset Bundle Manager has already been set up");
    EXPECT_EQ(ScriptedDownloader::current, &downloader) << "no second downloader is made";
}

// Readiness of the downloader holds back its own update pass but not the manager's handling of
// requests. The download is therefore registered while updates stand still, and it finishes once
// the downloader is ready again.
TEST_F(BundleManagerTest, ADownloaderThatIsNotReadyIsNotStepped) {
    ScriptedDownloader& downloader = SetUpReady();
    // Set-up has already stepped the downloader, so the count is compared with this snapshot
    // rather than with zero.
    const int updates = downloader.updates;
    downloader.ready = false;
    auto notes = Load<TextAsset>("notes", "notes");
    Frames(5);
    EXPECT_EQ(downloader.updates, updates);
    EXPECT_EQ(downloader.Started("characters"), 1) << "the requests still start downloads";
    downloader.ready = true;
    Frames(3);
    EXPECT_EQ(notes->events, Strings{"complete"});
}

// ---- Loading ----

TEST_F(BundleManagerTest, LoadsAnAssetOnceItsBundleAndDependenciesHaveArrived) {
    ScriptedDownloader& downloader = SetUpReady();
    auto notes = Load<TextAsset>("notes", "notes");
    EXPECT_TRUE(notes->events.empty()) << "nothing inside the call";
    Frames(4);
    ASSERT_EQ(notes->events, Strings{"complete"});
    EXPECT_EQ(notes->assets[0]->text(), "hello bundles");
    EXPECT_EQ(downloader.Started("characters"), 1);
    EXPECT_EQ(downloader.Started("shared"), 1);

    // A later request takes the loaded bundle.
    auto again = Load<TextAsset>("notes", "again");
    // This asset lives in the bundle that came in as a dependency of the first load. Its download
    // count staying at 1 shows that a bundle fetched as a dependency also serves direct requests.
    auto palette = Load<TextAsset>("palette", "palette");
    Frames(3);
    ASSERT_EQ(again->events, Strings{"complete"});
    // Comparing the references, not the text, proves that both loads hand out the same object and
    // not two equal copies.
    EXPECT_TRUE(again->assets[0] == notes->assets[0]);
    ASSERT_EQ(palette->events, Strings{"complete"});
    EXPECT_EQ(palette->assets[0]->text(), "red green blue");
    EXPECT_EQ(downloader.Started("characters"), 1);
    EXPECT_EQ(downloader.Started("shared"), 1);
}

// Cancelling works per caller: it withdraws one entry from the shared request and leaves the
// others waiting. Cancel returns true just once, and returns false when the request has already
// ended.
TEST_F(BundleManagerTest, TwoCallersOfOneNameShareTheRequestAndCancellingTheFirstLeavesTheSecond) {
    ScriptedDownloader& downloader = SetUpReady();
    std::shared_ptr<Kestrune::IHandle> first;
    std::shared_ptr<Kestrune::IHandle> second;
    auto one = Load<TextAsset>("notes", "one", &first);
    auto two = Load<TextAsset>("notes", "two", &second);
    Frame();
    // One frame has run, so the request is under way but has not completed when the first caller
    // withdraws.
    EXPECT_TRUE(first->Cancel());
    EXPECT_FALSE(first->Cancel()) << "withdrawn once";
    EXPECT_EQ(one->events, Strings{"cancel"});
    Frames(4);
    EXPECT_EQ(one->events, Strings{"cancel"});
    EXPECT_EQ(two->events, Strings{"complete"});
    EXPECT_EQ(downloader.Started("characters"), 1);
    EXPECT_FALSE(second->Cancel()) << "the request has ended";
    // Withdrawing a caller must not travel down to the transfers, because the second caller still
    // depends on them.
    for (const auto& transfer : downloader.downloads) EXPECT_EQ(transfer->cancelCalls, 0);
}

TEST_F(BundleManagerTest, CancellingEveryCallerDoesNotStopTheRequest) {
    // The names in the second argument are bundles held back by the downloader until the test
    // serves them. Here this keeps the request pending while both callers withdraw.
    ScriptedDownloader& downloader = SetUpReady(TestBuild(), {"characters"});
    std::shared_ptr<Kestrune::IHandle> first;
    std::shared_ptr<Kestrune::IHandle> second;
    auto one = Load<TextAsset>("notes", "one", &first);
    auto two = Load<TextAsset>("notes", "two", &second);
    Frame();
    EXPECT_TRUE(first->Cancel());
    EXPECT_TRUE(second->Cancel());
    const auto build = TestBuild();
    // The bytes arrive when nobody is listening any more. The request still runs to its end, and
    // the recorders must not gain a second event.
    downloader.Serve("characters", build.at("characters"));
    Frames(4);
    EXPECT_EQ(one->events, Strings{"cancel"});
    EXPECT_EQ(two->events, Strings{"cancel"});
    EXPECT_EQ(downloader.Of("characters")[0]->cancelCalls, 0) << "the download went on";

    // Its bundle stays: a new caller is served without a second download.
    auto three = Load<TextAsset>("notes", "three");
    Frames(3);
    EXPECT_EQ(three->events, Strings{"complete"});
    EXPECT_EQ(downloader.Started("characters"), 1);
}

// A bundle counts as usable when it and its dependencies are loaded. Serving the dependent bundle
// first is the harder order, since its own data is there while the asset must still be withheld.
TEST_F(BundleManagerTest, ABundleIsNotHandedOutWhileADependencyIsMissing) {
    const auto build = TestBuild();
    ScriptedDownloader& downloader = SetUpReady(build, {"characters", "shared"});
    auto notes = Load<TextAsset>("notes", "notes");
    Frame();
    EXPECT_EQ(downloader.Started("characters"), 1) << "the bundle and its missing dependency download side by side";
    EXPECT_EQ(downloader.Started("shared"), 1);

    downloader.Serve("characters", build.at("characters"));
    // Ten frames are far more than the three that complete the load below, so silence here means
    // waiting and not slowness.
    Frames(10);
    EXPECT_TRUE(notes->events.empty()) << "the bundle is loaded, its dependency is not";

    downloader.Serve("shared", build.at("shared"));
    Frames(3);
    EXPECT_EQ(notes->events, Strings{"complete"});
}

// Two kinds of failure are told apart by prefix: "failed: " carries an error message for the
// caller, while "exception: " in other tests carries an exception. All five loads run together, so
// one failure must not disturb the others.
TEST_F(BundleManagerTest, FailuresReachTheCallersWithTheirErrors) {
    SetUpReady();
    auto unknown = Load<TextAsset>("unknown", "unknown");
    auto lost = Load<TextAsset>("lost", "lost");
    // The requested type is checked when the asset is handed to its caller. The bundle and the
    // asset load normally, and the conversion is what fails.
    auto wrongType = Load<Crate>("notes", "notes as crate");
    auto templateAsComponent = Load<Crate>("crate", "crate as crate");
    auto asTemplate = Load<Engine::SceneObjectTemplate>("crate", "crate as template");
    Frames(5);
    EXPECT_EQ(unknown->events, Strings{"failed: request unknown"}) << "a name the mapping does not know";
    EXPECT_EQ(lost->events, Strings{"failed: request lost"}) << "an asset its bundle does not hold";
    EXPECT_EQ(wrongType->events, Strings{"failed: Cannot convert requested object type: Requested type: Crate: Recieved type: TextAsset"});
    // Bundled object templates are documents, not scene objects: there is no component to hand out.
    EXPECT_EQ(templateAsComponent->events,
              Strings{"failed: Cannot convert requested object type: Requested type: Crate: Recieved type: SceneObjectTemplate"});
    ASSERT_EQ(asTemplate->events, Strings{"complete"});
    EXPECT_EQ(asTemplate->assets[0]->RootName(), "Crate");
}

// The load is asked for before Setup and does not throw at the call; the error reaches the
// recorder instead. Set-up succeeding afterwards does not rescue the request.
TEST_F(BundleManagerTest, ANormalNameAskedForBeforeTheMappingFailsByException) {
    auto early = Load<TextAsset>("notes", "early");
    SetUpReady();
    Frames(3);
    EXPECT_EQ(early->events, Strings{"exception: " + kMappingNotLoaded});
}

// Starting a load of a name from within its own completion raises an exception, and that exception
// ends the shared request for its callers. The first caller has already heard "complete" by then,
// so it hears two events, while the second never gets the asset.
TEST_F(BundleManagerTest, LoadingTheSameNameFromItsOwnCallbackFailsEveryCaller) {
    SetUpReady();
    auto reentrant = Load<TextAsset>("notes", "reentrant");
    auto other = Load<TextAsset>("notes", "other");
    // The hook can be installed after Load because no callback runs inside that call.
    reentrant->onComplete = [&] { Load<TextAsset>("notes", "inner"); };
    Frames(4);
    const std::string error = "exception: It's not possible to load an asset during its own operation actions";
    EXPECT_EQ(reentrant->events, (Strings{"complete", error})) << "a caller that heard the asset also hears the exception";
    EXPECT_EQ(other->events, Strings{error});

    // The name can be loaded again once its request has ended.
    auto later = Load<TextAsset>("notes", "later");
    Frames(3);
    EXPECT_EQ(later->events, Strings{"complete"});
}

// A cancelled transfer ends the requests that need the bundle, whether directly or through a
// dependency. A request for an unrelated bundle carries on, and the cancelled bundle can be
// fetched again later.
TEST_F(BundleManagerTest, ACancelledDownloadCancelsTheRequestsThatNeedIt) {
    ScriptedDownloader& downloader = SetUpReady(TestBuild(), {"shared"});
    auto notes = Load<TextAsset>("notes", "notes");
    auto palette = Load<TextAsset>("palette", "palette");
    auto late = Load<TextAsset>("late", "late");
    Frame();
    // No frame runs between this report and the two checks after it, so the cancel must reach the
    // waiting callers within the call itself.
    downloader.ReportCancelled("shared");
    EXPECT_EQ(notes->events, Strings{"cancel"}) << "through its bundle's dependency";
    EXPECT_EQ(palette->events, Strings{"cancel"});
    Frames(3);
    EXPECT_EQ(late->events, Strings{"complete"});

    // The bundle is no longer marked as downloading: a new request fetches it again.
    const auto build = TestBuild();
    downloader.Serve("shared", build.at("shared"));
    // This second attempt raises the download count to 2. If the bundle were still marked as
    // downloading, the new request would wait for a transfer that had already ended.
    auto again = Load<TextAsset>("palette", "again");
    Frames(4);
    EXPECT_EQ(again->events, Strings{"complete"});
    EXPECT_EQ(downloader.Started("shared"), 2);
}

TEST_F(BundleManagerTest, ACancelledManifestDownloadCancelsTheSetUpLoad) {
    // The manifest bundle is not served in this test, so the CRC given here has no data to be
    // compared with.
    Manager().Setup<ScriptedDownloader>(kBaseUrl, 1u);
    ScriptedDownloader& downloader = *ScriptedDownloader::current;
    Frame();
    ASSERT_EQ(downloader.Started("Android"), 1);
    downloader.ReportCancelled("Android");
    // The extra frames give the manager the chance to start the manifest again. The count staying
    // at 1 shows that a cancel, unlike a failure, is not followed by a new attempt.
    Frames(3);
    EXPECT_FALSE(Manager().Ready());
    EXPECT_EQ(downloader.Started("Android"), 1) << "nothing waits for it any more";
}

// ---- Manifests that cannot be followed ----

TEST_F(BundleManagerTest, DependenciesThatFormACycleFailTheRequestWithoutDownloading) {
    // The flag gives a build in which the two bundles need each other. Each reported path starts
    // at the bundle that was asked for, so the same cycle reads differently for the two requests.
    ScriptedDownloader& downloader = SetUpReady(TestBuild(true));
    auto notes = Load<TextAsset>("notes", "notes");
    auto palette = Load<TextAsset>("palette", "palette");
    Frames(3);
    EXPECT_EQ(notes->events, Strings{"exception: Asset bundle dependencies form a cycle: characters -> shared -> characters"});
    EXPECT_EQ(palette->events, Strings{"exception: Asset bundle dependencies form a cycle: shared -> characters -> shared"});
    // Counts of zero show that the cycle is found before the first transfer starts, so no bundle
    // is left half fetched.
    EXPECT_EQ(downloader.Started("characters"), 0);
    EXPECT_EQ(downloader.Started("shared"), 0);

    auto late = Load<TextAsset>("late", "late");
    Frames(3);
    EXPECT_EQ(late->events, Strings{"complete"}) << "other bundles are unaffected";
}

TEST_F(BundleManagerTest, ABundleTheManifestDoesNotListIsNeverFetched) {
    ScriptedDownloader& downloader = SetUpReady();
    // The mapping knows this name and points it at the bundle "phantom". The mapping lookup
    // therefore succeeds, and it is the manifest check that fails.
    auto ghost = Load<TextAsset>("ghost", "ghost");
    Frames(3);
    EXPECT_EQ(ghost->events, Strings{"exception: Asset bundle: phantom: is not listed in the manifest"});
    EXPECT_EQ(downloader.Started("phantom"), 0);
}

/// A manifest shape that a naive walk would never finish: characters needs every bundle below.
struct ManifestShape {
    const char* label;
    /// The generated bundles with their dependencies; characters depends on the first `roots`.
    std::vector<Listing> bundles;
    // Must not exceed the number of generated bundles, as the test indexes that far. The lattice
    // uses 2, for a0 and b0, and the chain uses 1, for c0.
    std::size_t roots;
};

/// `levels` levels of two bundles, each needing both bundles of the next level: 2^levels paths.
ManifestShape Lattice(int levels) {
    // With 3 levels, a0 and b0 both need a1 and b1, which both need a2 and b2. That is 6 bundles
    // but 2 * 2 * 2 = 8 paths from top to bottom.
    ManifestShape shape{"a lattice shared by every path", {}, 2};
    for (int level = 0; level < levels; ++level) {
        std::vector<std::string> next;
        // The last level gets an empty list, which ends the graph and keeps it free of cycles.
        if (level + 1 < levels) next = {"a" + Engine::Text::ToString(level + 1), "b" + Engine::Text::ToString(level + 1)};
        // The bytes stay empty here; the test fills them in before it builds the manifest.
        for (const char* side : {"a", "b"}) shape.bundles.push_back({side + Engine::Text::ToString(level), {}, next});
    }
    return shape;
}

/// One chain of `length` bundles, each needing the next.
ManifestShape Chain(int length) {
    // With a length of 3 this gives c0 needing c1, c1 needing c2, and c2 needing nothing.
    ManifestShape shape{"a long chain", {}, 1};
    for (int i = 0; i < length; ++i) {
        std::vector<std::string> next;
        if (i + 1 < length) next = {"c" + Engine::Text::ToString(i + 1)};
        shape.bundles.push_back({"c" + Engine::Text::ToString(i), {}, next});
    }
    return shape;
}

struct ShapeCase {
    const char* name;
    // Holding a function instead of a finished shape means that the large graphs are built when
    // the test runs, not when the cases are registered.
    ManifestShape (*make)();
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name
// instead of its raw bytes.
void PrintTo(const ShapeCase& row, std::ostream* out) { *out << row.name; }

class BundleManifestShapes : public BundleManagerTest, public ::testing::WithParamInterface<ShapeCase> {};

// The dependency walk has to remember the bundles it has seen. Without that the lattice would be
// walked path by path, and a shared bundle could be requested more than once.
TEST_P(BundleManifestShapes, EveryBundleIsVisitedOnceAndFetchedOnce) {
    const ManifestShape shape = GetParam().make();
    auto build = TestBuild();
    // The generated bundles can share the same bytes because no asset is loaded from them; they
    // just have to arrive.
    const std::string filler = Engine::BundleBuilder("filler").AddText("filler.txt", "x").Build();
    std::vector<std::string> charactersNeed{"shared"};
    // The roots are added next to "shared", so the ordinary dependency of the test build remains
    // in place.
    for (std::size_t i = 0; i < shape.roots; ++i) charactersNeed.push_back(shape.bundles[i].name);
    std::vector<Listing> listings{{"assetbundle_mapping", build.at("assetbundle_mapping"), {}},
                                  {"characters", build.at("characters"), charactersNeed},
                                  {"shared", build.at("shared"), {}}};
    // The loop takes a copy because the shape is const and the bytes must be filled in. The name
    // is used as a key before the listing is moved away.
    for (Listing listing : shape.bundles) {
        listing.bytes = filler;
        build[listing.name] = filler;
        listings.push_back(std::move(listing));
    }
    // This replaces the manifest that came with the test build, and has to happen before set-up
    // reads it.
    build["Android"] = ManifestBundle(listings);

    ScriptedDownloader& downloader = SetUpReady(build);
    auto notes = Load<TextAsset>("notes", "notes");
    // Four frames must do for the chain of 10000 as well, so the manager cannot advance by just
    // one dependency level per frame.
    Frames(4);
    EXPECT_EQ(notes->events, Strings{"complete"});
    std::map<std::string, int> started;
    for (const auto& download : downloader.downloads) ++started[download->name];
    // For the lattice this is 80 + 4 = 84 names, and for the chain 10000 + 4 = 10004.
    EXPECT_EQ(started.size(), shape.bundles.size() + 4) << "the generated bundles, characters, shared, the manifest and the mapping";
    EXPECT_TRUE(std::all_of(started.begin(), started.end(), [](const auto& pair) { return pair.second == 1; }));
}

// The plus sign turns a lambda without captures into the plain function pointer that the row
// stores. Forty levels give 80 bundles but 2^40 paths, about 1.1 trillion, while the chain tests
// depth instead of branching.
INSTANTIATE_TEST_SUITE_P(Manifests, BundleManifestShapes,
                         ::testing::Values(ShapeCase{"lattice", +[] { return Lattice(40); }},
                                           ShapeCase{"chain", +[] { return Chain(10000); }}),
                         TestSupport::RowName{});

// ---- Callback timing ----

TEST_F(BundleManagerTest, NoCallbackRunsInsideTheCallThatStartsALoad) {
    // The first load brings the bundles and the asset in. The later loads could then be answered
    // on the spot, which is exactly when a callback inside the call would be tempting.
    SetUpReady();
    auto notes = Load<TextAsset>("notes", "notes");
    Frames(4);
    ASSERT_EQ(notes->events, Strings{"complete"});

    // Its bundle, its dependency and the asset itself are all at hand now.
    std::shared_ptr<Recorder<TextAsset>> inner;
    // The placeholder tells a callback that did not run from one that ran and saw no events. Both
    // would otherwise leave an empty list.
    Strings innerRightAfterItsCall{"(not called)"};
    auto again = Load<TextAsset>("notes", "again");
    EXPECT_TRUE(again->events.empty());
    again->onComplete = [&] {
        inner = Load<TextAsset>("palette", "inner");
        // The copy is taken inside the callback, straight after the nested call. Later frames add
        // events to the recorder and would hide an early one.
        innerRightAfterItsCall = inner->events;
    };
    auto unknown = Load<TextAsset>("unknown", "unknown");
    EXPECT_TRUE(unknown->events.empty()) << "not even a failure";
    Frames(4);
    EXPECT_EQ(again->events, Strings{"complete"});
    EXPECT_EQ(innerRightAfterItsCall, Strings{}) << "a load started from a callback";
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->events, Strings{"complete"});
    EXPECT_EQ(unknown->events, Strings{"failed: request unknown"});
}

// ---- Failed downloads ----

/// How a failing download reports: on the downloader's next pass, or inside the Download call.
struct RetryCase {
    const char* name;
    // Chooses the moment of the failure, which must agree with the lag given in the same row.
    ScriptedDownloader::Answer answer;
    /// Seconds from a start to its failure.
    double failureLag;
};

void PrintTo(const RetryCase& row, std::ostream* out) { *out << row.name; }

class BundleRetries : public BundleManagerTest, public ::testing::WithParamInterface<RetryCase> {};

// The wait is measured from the failure to the next start, doubles from 1 second and stops growing
// at 60. The caller hears nothing of these failures and is served once an attempt succeeds.
TEST_P(BundleRetries, AFailingDownloadIsTriedAgainAfterADelayThatDoublesUpToAMinute) {
    // Half a second divides the expected delays evenly, so a retry falls on a frame. It is also
    // the 0.5 second lag of the row that fails on the next pass.
    const double frame = 0.5;
    ScriptedDownloader& downloader = SetUpReady(TestBuild(), {"characters"});
    downloader.answers["characters"] = GetParam().answer;
    auto notes = Load<TextAsset>("notes", "notes");
    while (downloader.Started("characters") < 9) Frame(frame);

    // Nine starts give eight gaps. In the row with a lag of 0.5, a start at 0 fails at 0.5 and is
    // retried at 1.5, so the first gap is 1.5 - 0.5 = 1. Rounding to thousandths removes
    // floating-point noise before the text comparison.
    Strings gaps;
    const auto transfers = downloader.Of("characters");
    for (std::size_t i = 1; i < transfers.size(); ++i)
        gaps.push_back(Engine::Text::ToString(std::round((transfers[i]->startTime - transfers[i - 1]->startTime - GetParam().failureLag) * 1000.0) / 1000.0));
    // The step after 32 would be 64, which the limit cuts to 60; the repeated 60 shows that it
    // stays there.
    EXPECT_EQ(gaps, (Strings{"1", "2", "4", "8", "16", "32", "60", "60"}));
    EXPECT_TRUE(notes->events.empty()) << "the request waits meanwhile";

    const auto build = TestBuild();
    downloader.Serve("characters", build.at("characters"));
    // The next attempt can be a full minute away. Two hundred frames of 0.5 seconds give 100
    // seconds, which covers that wait, and the loop still ends if the load does not complete.
    for (int i = 0; i < 200 && notes->events.empty(); ++i) Frame(frame);
    EXPECT_EQ(notes->events, Strings{"complete"});
}

INSTANTIATE_TEST_SUITE_P(Failures, BundleRetries,
                         ::testing::Values(RetryCase{"on the next pass", ScriptedDownloader::Answer::Fail, 0.5},
                                           RetryCase{"inside the call", ScriptedDownloader::Answer::FailAtOnce, 0.0}),
                         TestSupport::RowName{});

class BundleErrorHandling : public BundleManagerTest {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp, so the choice is already
    // made when the fixture prepares a test.
    BundleErrorHandling() { withInitialiser_ = true; }
};

// With a handler in place the automatic retry is off: the handler gets the message, the manager
// and a recovery action, and the download rests until that action is called. A notification goes
// out for the failure as well.
TEST_F(BundleErrorHandling, AHandlerHearsOfTheFailureAndDecidesWhenToTryAgain) {
    auto handler = std::make_shared<RecordingErrorHandler>();
    Manager().SetDownloadErrorHandler(handler);
    ExpectThrows<Refused>([&] { Manager().SetDownloadErrorHandler(std::make_shared<RecordingErrorHandler>()); },
                          "Download error handler has already been set");
    // Passing null clears the handler, after which a new one is accepted. Without this step a
    // second handler is refused, as the check above shows.
    Manager().SetDownloadErrorHandler(nullptr);
    Manager().SetDownloadErrorHandler(handler);

    Listener listener;
    int notified = 0;
    initialiser_->NotificationManager()->Listen<Kestrune::AssetManagement::NotificationDownloadOfAssetBundlesFailed>(
        &listener, Engine::Action<Kestrune::AssetManagement::NotificationDownloadOfAssetBundlesFailed&>([&](auto&) { ++notified; }));

    ScriptedDownloader& downloader = SetUpReady(TestBuild(), {"characters"});
    downloader.answers["characters"] = ScriptedDownloader::Answer::Fail;
    auto notes = Load<TextAsset>("notes", "notes");
    Frames(3);
    ASSERT_EQ(handler->messages, Strings{"Download of asset bundle failed: characters"});
    EXPECT_EQ(handler->managers[0], &Manager());
    EXPECT_EQ(notified, 1);

    // These frames cover 200 seconds, well beyond the 60 second limit of the automatic delay, so a
    // timed retry would have shown itself.
    Frames(200, 1.0);
    EXPECT_EQ(downloader.Started("characters"), 1) << "no new attempt until the handler allows it";
    EXPECT_TRUE(notes->events.empty());

    const auto build = TestBuild();
    // The data is served before the recovery action runs, so the new attempt succeeds and does not
    // call the handler again.
    downloader.Serve("characters", build.at("characters"));
    handler->recoveries[0]();
    Frames(4);
    EXPECT_EQ(downloader.Started("characters"), 2);
    EXPECT_EQ(notes->events, Strings{"complete"});
    // Calling the used action again must do nothing, even though the bundle has been loaded in the
    // meantime.
    handler->recoveries[0]();
    Frames(3);
    EXPECT_EQ(downloader.Started("characters"), 2) << "a recovery action acts once";
    EXPECT_EQ(handler->messages.size(), 1u);
    EXPECT_EQ(notified, 1);
}

// ---- Shutdown ----

TEST_F(BundleManagerTest, ShutdownCancelsRequestsThenDownloadsThenUnloadsTheBundlesKeepingTheirAssets) {
    // The held-back bundle leaves two callers and one transfer pending at shutdown, next to
    // bundles that are already loaded. All three stages of the shutdown then have something to act
    // on.
    ScriptedDownloader& downloader = SetUpReady(TestBuild(), {"extras"});
    auto notes = Load<TextAsset>("notes", "notes");
    Frames(4);
    ASSERT_EQ(notes->events, Strings{"complete"});
    auto late = Load<TextAsset>("late", "late");
    auto lateToo = Load<TextAsset>("late", "late too");
    Frame();
    ASSERT_EQ(downloader.Started("extras"), 1);
    // Clears what the earlier loads logged, so the comparison below covers just the order of the
    // shutdown.
    Log().clear();

    {
        Kestrune::BaseManager::Activation activation(Manager());
        activation.ShutdownInitialiser();
        activation.Complete();
    }
    // Callers are told first, in the order they asked, and the transfer is cancelled after them.
    // The callers hear one cancel each although the transfer's own cancel follows.
    EXPECT_EQ(Log(), (Strings{"late: cancel", "late too: cancel", "download extras: cancel"}));
    EXPECT_EQ(downloader.Of("extras")[0]->cancelCalls, 1);
    EXPECT_FALSE(downloader.bundles["characters"]) << "loaded bundles are unloaded";
    EXPECT_FALSE(downloader.bundles["Android"]);
    ASSERT_TRUE(notes->assets[0]) << "what was loaded from them stays";
    EXPECT_EQ(notes->assets[0]->text(), "hello bundles");
    EXPECT_FALSE(Manager().enabled());
}

// ---- Load entries ----

TEST_F(BundleManagerTest, AComponentTypeEntryTakesTheComponentOfASceneObject) {
    // The entries are completed by hand with live scene objects, which the bundles of these tests
    // do not deliver. A component type is looked up on the object, while a request for the scene
    // object itself passes it through.
    auto request = std::make_shared<AssetBundleManager::LoadRequest>("crate");
    Engine::Ref<Engine::SceneObject> withCrate = Engine::SceneObject::Create("Crate");
    Engine::Ref<Crate> crate = withCrate->AddComponent<Crate>();
    Engine::Ref<Engine::SceneObject> bare = Engine::SceneObject::Create("Bare");

    auto found = std::make_shared<Recorder<Crate>>("found");
    AssetBundleManager::LoadEntry<Crate>(request, found).OnComplete(Engine::Ref<Engine::Object>(withCrate));
    ASSERT_EQ(found->events, Strings{"complete"});
    EXPECT_TRUE(found->assets[0] == crate);

    auto missing = std::make_shared<Recorder<Crate>>("missing");
    AssetBundleManager::LoadEntry<Crate>(request, missing).OnComplete(Engine::Ref<Engine::Object>(bare));
    EXPECT_EQ(missing->events, Strings{"failed: Cannot find component of type: Crate: on SceneObject"});

    auto object = std::make_shared<Recorder<Engine::SceneObject>>("object");
    AssetBundleManager::LoadEntry<Engine::SceneObject>(request, object).OnComplete(Engine::Ref<Engine::Object>(bare));
    EXPECT_EQ(object->events, Strings{"complete"}) << "a scene object asked for as one is handed out as it is";
}

// An entry may be held by its caller for longer than its request exists. Cancelling it then has to
// return false instead of reaching for the request that is gone.
TEST_F(BundleManagerTest, AnEntryOutlivingItsRequestCancelsNothing) {
    auto recorder = std::make_shared<Recorder<TextAsset>>("entry");
    std::shared_ptr<AssetBundleManager::LoadEntry<TextAsset>> entry;
    {
        auto request = std::make_shared<AssetBundleManager::LoadRequest>("notes");
        entry = std::make_shared<AssetBundleManager::LoadEntry<TextAsset>>(request, recorder);
        request->AddLoadEntry(entry);
        // The first cancel tells the entries and ends the request. A second one reports false, and
        // adding an entry to the ended request throws.
        EXPECT_TRUE(request->OnCancel());
        EXPECT_FALSE(request->OnCancel());
        EXPECT_THROW(request->AddLoadEntry(entry), Engine::InvalidOperationException);
    }
    // The request went out of scope with the block above. The single "cancel" in the recorder came
    // from the request, and this call adds no other.
    EXPECT_FALSE(entry->Cancel());
    EXPECT_EQ(recorder->events, Strings{"cancel"});
}

} // namespace
