/*
 * Downloads asset bundles over HTTP from a loopback server and checks the recorded events, the
 * server's request counts and the bundle cache. Some tests go through the manager, which fetches
 * the manifest and the mapping before it is ready; others own a DefaultDownloader and call its
 * Update themselves. Downloads finish some frames later, so the tests step until an event shows
 * up. The parameterised suite at the end runs a 404 and a wrong hash, each with and without an
 * error handler.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/platform/web/LoopbackServer.h"
#include "engine/resources/ApplicationFolders.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/bundles/BundleCache.h"
#include "engine/resources/bundles/Hash128.h"
#include "framework/services/assetmanagement/AssetBundleFixture.h"
#include "support/ExpectThrow.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace AssetBundleTesting;
using Engine::TextAsset;
using Strings = std::vector<std::string>;
using WebTesting::LoopbackServer;
using WebTesting::StepUntil;

/// The manager with its real downloader, fetching from a loopback server into a private download cache.
class BundleDownloads : public BundleManagerTest {
protected:
    // GoogleTest makes a new fixture for each test, so the folder is new as well. A bundle cached
    // by one test therefore cannot answer a download in another and upset its request counts.
    void SetUp() override { Engine::ApplicationFolders::SetPersistentDataPath((folder_.Path() / "persistent").string()); }
    // The path is static state that outlives the fixture, so it is put back while folder_ still
    // exists.
    void TearDown() override { Engine::ApplicationFolders::ResetToDefaults(); }

    /// Serves every bundle of the build under "/bundles/".
    void ServeAll(const std::map<std::string, std::string>& build) {
        for (const auto& [name, bytes] : build) server_.Serve("/bundles/" + name, bytes);
    }
    std::string BaseUrl() const { return server_.Url("/bundles"); }
    /// Sets the manager up with the default downloader and runs frames until it is ready.
    void SetUpReady(const std::map<std::string, std::string>& build) {
        // The manifest is the bundle named "Android", and its CRC is taken from the build passed
        // in. That must be the build being served, or the manager will not become ready.
        Manager().Setup(BaseUrl(), Engine::BundleChecksum::Crc(build.at("Android")));
        // ASSERT_TRUE returns from this helper only. After a timeout the test counts as failed,
        // but its body carries on.
        ASSERT_TRUE(StepUntil([&] { return Manager().Ready(); }));
    }

    TestSupport::TemporaryFolder folder_;
    LoopbackServer server_;
};

TEST_F(BundleDownloads, DownloadsTheManifestTheMappingAndAnAssetEndToEnd) {
    const auto build = TestBuild();
    ServeAll(build);
    SetUpReady(build);
    auto notes = Load<TextAsset>("notes", "notes");
    ASSERT_TRUE(StepUntil([&] { return !notes->events.empty(); }));
    ASSERT_EQ(notes->events, Strings{"complete"});
    EXPECT_EQ(notes->assets[0]->text(), "hello bundles");
    // "notes" lives in "characters", which depends on "shared", so both are fetched once, after
    // the manifest and the mapping. Nothing loaded here needs "extras", so it must not be
    // requested.
    for (const std::string name : {"Android", "assetbundle_mapping", "characters", "shared"}) EXPECT_EQ(server_.Requests("/bundles/" + name), 1) << name;
    EXPECT_EQ(server_.Requests("/bundles/extras"), 0);
    // The cache entry is found by the full address together with the hash of the bundle's bytes.
    EXPECT_TRUE(Engine::BundleCache::IsVersionCached(BaseUrl() + "/characters", Engine::BundleBuilder::Describe("characters", build.at("characters")).hash));
}

TEST_F(BundleDownloads, TheDefaultDownloaderRunsOneDownloadPerAddressAndCancelsIt) {
    const auto build = TestBuild();
    ServeAll(build);
    // The slow answer keeps this download unfinished until the test cancels it.
    server_.ServeSlowly("/bundles/slow", 200);
    AssetBundleManager::DefaultDownloader downloader;
    EXPECT_TRUE(downloader.Ready());
    EXPECT_EQ(AssetBundleManager::DefaultDownloader::GetDownloadUrl("https://cdn.example.org/b", "shared"), "https://cdn.example.org/b/shared");

    auto shared = std::make_shared<Recorder<Engine::AssetBundle>>("shared");
    const std::string hash = Engine::BundleBuilder::Describe("shared", build.at("shared")).hash.ToString();
    downloader.Download(BaseUrl(), "shared", hash, shared);
    // The address alone decides what counts as a duplicate: this call passes a number instead of a
    // hash and is still refused. The first download is not disturbed and completes below.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { downloader.Download(BaseUrl(), "shared", 7u, std::make_shared<Recorder<Engine::AssetBundle>>("again")); },
        "Already downloading from: " + BaseUrl() + "/shared");
    // This downloader belongs to the test and not to the manager, so the loop has to call Update
    // itself.
    ASSERT_TRUE(StepUntil([&] {
        downloader.Update();
        return !shared->events.empty();
    }));
    ASSERT_EQ(shared->events, Strings{"complete"});
    EXPECT_EQ(shared->assets[0]->name(), "shared");

    auto slow = std::make_shared<Recorder<Engine::AssetBundle>>("slow");
    std::shared_ptr<Kestrune::IHandle> handle = downloader.Download(BaseUrl(), "slow", hash, slow);
    // Cancel tells whether it ended anything, so the second call returns false. The "cancel" event
    // is recorded during the first call, with no Update in between, and is not repeated.
    EXPECT_TRUE(handle->Cancel());
    EXPECT_FALSE(handle->Cancel());
    EXPECT_EQ(slow->events, Strings{"cancel"});
    // The cast to a reference throws std::bad_cast if the handle is not the downloader's own
    // Entry. The web request has to be disposed by Cancel itself, as no Update has run since.
    EXPECT_TRUE(dynamic_cast<AssetBundleManager::DefaultDownloader::Entry&>(*handle).www->isDisposed());
    // The condition stays false on purpose, so this runs to the bound given as the last argument
    // and gives a late event the chance to arrive.
    StepUntil([&] {
        downloader.Update();
        return false;
    }, 20);
    EXPECT_EQ(slow->events, Strings{"cancel"}) << "nothing after the cancel";
}

/// A download the default downloader refuses: `error` is the web request's error text, with
/// "<url>" standing for the address asked for.
struct RefusedDownload {
    // Shown in the failure trace, but also read by the test: a label containing "does not have"
    // makes it ask for the bundle "missing" instead of "shared". Rewording that label changes the
    // case.
    const char* label;
    /// Where the bundle is fetched from (empty: the loopback server).
    std::string baseUrl;
    // Copied to the downloader before its download starts.
    std::uint64_t maxBytes;
    /// The manifest's hash for it belongs to other bytes.
    bool wrongHash;
    std::string error;
};

TEST_F(BundleDownloads, TheDefaultDownloaderFailsBundlesItMustNotTakeAndCachesNoneOfThem) {
    const auto build = TestBuild();
    ServeAll(build);
    const std::string sharedHash = Engine::BundleBuilder::Describe("shared", build.at("shared")).hash.ToString();
    const std::string extrasHash = Engine::BundleBuilder::Describe("extras", build.at("extras")).hash.ToString();
    // In the hash row the server sends "shared" while the download asks for the hash of "extras",
    // hence "expected" names the hash of extras and "got" that of shared.
    const std::vector<RefusedDownload> rows{
        {"plain http to another host", "http://cdn.example.org/bundles", AssetBundleManager::DefaultDownloader::DefaultMaxBytes, false,
         "Insecure connection refused: plain http is allowed only to 127.0.0.1, ::1 and localhost, not to 'cdn.example.org'."},
        {"a body over the size limit", "", 64, false, "The response is larger than the limit of 64 bytes."},
        {"bytes that do not match the hash", "", AssetBundleManager::DefaultDownloader::DefaultMaxBytes, true,
         "The asset bundle from '<url>' does not match its hash: expected " + extrasHash + ", got " + sharedHash + "."},
        {"a bundle the server does not have", "", AssetBundleManager::DefaultDownloader::DefaultMaxBytes, false, "HTTP/1.1 404 Not Found"},
    };
    for (const RefusedDownload& row : rows) {
        SCOPED_TRACE(row.label);
        const std::string baseUrl = row.baseUrl.empty() ? BaseUrl() : row.baseUrl;
        const std::string name = std::string(row.label).find("does not have") != std::string::npos ? "missing" : "shared";
        const std::string hash = row.wrongHash ? extrasHash : sharedHash;
        // The rows share one server, so a later check compares with the count at the start of the
        // row and not with zero.
        const int requestsBefore = server_.Requests("/bundles/" + name);
        // A new downloader for each row keeps the size limit of one row from reaching the next.
        AssetBundleManager::DefaultDownloader downloader;
        downloader.maxBytes = row.maxBytes;
        auto operation = std::make_shared<Recorder<Engine::AssetBundle>>("download");
        downloader.Download(baseUrl, name, hash, operation);
        ASSERT_TRUE(StepUntil([&] {
            downloader.Update();
            return !operation->events.empty();
        }));
        std::string error = row.error;
        // The address asked for depends on the row, so it is filled in here; 5 is the length of
        // "<url>". Rows without the marker keep their text as it is.
        if (const std::size_t at = error.find("<url>"); at != std::string::npos) error.replace(at, 5, baseUrl + "/" + name);
        EXPECT_EQ(operation->events, Strings{"failed: www " + error});
        // The lookup uses the hash that was asked for, so in the wrong-hash row it checks that the
        // bytes were not stored under the hash they failed to match.
        EXPECT_FALSE(Engine::BundleCache::IsVersionCached(baseUrl + "/" + name, Engine::Hash128::Parse(hash)));
        if (!row.baseUrl.empty()) {
            EXPECT_EQ(server_.Requests("/bundles/" + name), requestsBefore) << "refused before any connection";
        }
    }
}

TEST_F(BundleDownloads, AManifestBundleThatDoesNotMatchTheCrcIsNeitherCachedNorUsed) {
    const auto build = TestBuild();
    ServeAll(build);
    auto handler = std::make_shared<RecordingErrorHandler>();
    Manager().SetDownloadErrorHandler(handler);
    // Flipping the lowest bit gives a checksum that is certain to differ from the real one.
    const std::uint32_t wrongCrc = Engine::BundleChecksum::Crc(build.at("Android")) ^ 1u;
    Manager().Setup(BaseUrl(), wrongCrc);
    // The test waits for the error message, because Ready is expected to stay false here.
    ASSERT_TRUE(StepUntil([&] { return !handler->messages.empty(); }));
    EXPECT_EQ(handler->messages, Strings{"Download of asset bundle failed: Android"});
    EXPECT_FALSE(Manager().Ready());
    // The manifest is looked up by version 0 and CRC, unlike the other bundles in these tests,
    // which are looked up by hash.
    EXPECT_FALSE(Engine::BundleCache::IsVersionCached(BaseUrl() + "/Android", 0, wrongCrc));
    EXPECT_EQ(server_.Requests("/bundles/assetbundle_mapping"), 0) << "nothing is followed from an unverified manifest";
}

/// A download that fails: a bundle the server does not have, or one that does not match its hash.
struct DownloadFailure {
    const char* label;
    // False makes the server answer 404 for "characters".
    bool served;
    // True makes the manifest list "characters" with the hash of other bytes, while the server
    // still sends the real bundle.
    bool wrongHash;
};

// GoogleTest finds this function through the type of its argument and prints the label instead of
// the raw bytes of the struct.
void PrintTo(const DownloadFailure& row, std::ostream* out) { *out << row.label; }

class BundleDownloadFailures : public BundleDownloads, public ::testing::WithParamInterface<DownloadFailure> {
protected:
    /// The test build with characters failing as the row says.
    std::map<std::string, std::string> FailingBuild() {
        // The wrong hash comes from a rebuilt manifest that describes "characters" with the bytes
        // of "extras"; the bundle itself stays intact. The new manifest replaces "Android" in the
        // returned build, so SetUpReady takes its CRC from the bytes really served and the manager
        // still gets ready.
        auto build = TestBuild();
        if (GetParam().wrongHash)
            build["Android"] = ManifestBundle({{"assetbundle_mapping", build.at("assetbundle_mapping"), {}},
                                               {"characters", build.at("extras"), {"shared"}},
                                               {"shared", build.at("shared"), {}},
                                               {"extras", build.at("extras"), {}}});
        ServeAll(build);
        // This must follow ServeAll, which would otherwise put the good bundle back at the same
        // address.
        if (!GetParam().served) server_.Serve("/bundles/characters", "not here", 404);
        return build;
    }
};

TEST_P(BundleDownloadFailures, ReachTheErrorHandler) {
    const auto build = FailingBuild();
    auto handler = std::make_shared<RecordingErrorHandler>();
    Manager().SetDownloadErrorHandler(handler);
    SetUpReady(build);
    auto notes = Load<TextAsset>("notes", "notes");
    ASSERT_TRUE(StepUntil([&] { return !handler->messages.empty(); }));
    EXPECT_EQ(handler->messages, Strings{"Download of asset bundle failed: characters"});
    // The load has neither completed nor failed at this point: it waits for the recovery action.
    EXPECT_TRUE(notes->events.empty());
    EXPECT_FALSE(Engine::BundleCache::IsVersionCached(BaseUrl() + "/characters",
                                                      Engine::BundleBuilder::Describe("characters", build.at("characters")).hash));

    // The recovery action lets the request fetch it again: a bundle that has appeared loads, bytes
    // that do not match their hash fail again.
    if (!GetParam().served) server_.Serve("/bundles/characters", build.at("characters"));
    handler->recoveries[0]();
    if (GetParam().wrongHash) {
        ASSERT_TRUE(StepUntil([&] { return handler->messages.size() == 2; }));
        EXPECT_TRUE(notes->events.empty());
    } else {
        ASSERT_TRUE(StepUntil([&] { return !notes->events.empty(); }));
        EXPECT_EQ(notes->events, Strings{"complete"});
    }
    // One request for the first failure and one for the recovery, in both cases. The second hash
    // failure does not start a third by itself.
    EXPECT_EQ(server_.Requests("/bundles/characters"), 2);
}

TEST_P(BundleDownloadFailures, AreTriedAgainAfterADelayWithoutAHandler) {
    const auto build = FailingBuild();
    SetUpReady(build);
    auto notes = Load<TextAsset>("notes", "notes");
    // Frames of a tenth of a second, with short sleeps for the network threads.
    double firstSeen = -1.0;
    // At 0.1 s a frame, 600 frames allow a minute of engine time, while the sleeps add only about
    // 1.2 s of real time. The loop ends early once the second request is seen.
    for (int frame = 0; frame < 600 && server_.Requests("/bundles/characters") < 2; ++frame) {
        // Notes the engine time at which the first request was noticed; -1 means not yet, so later
        // frames do not overwrite it.
        if (firstSeen < 0.0 && server_.Requests("/bundles/characters") == 1) firstSeen = Engine::Time::unscaledTimeAsDouble();
        Frame(0.1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(server_.Requests("/bundles/characters"), 2);
    ASSERT_GE(firstSeen, 0.0);
    // The bound of 0.9 leaves one frame of 0.1 s as slack, since requests are only noticed between
    // frames.
    EXPECT_GE(Engine::Time::unscaledTimeAsDouble() - firstSeen, 0.9) << "not again in the next frames, but a second after the failure";
    EXPECT_TRUE(notes->events.empty());
}

// The label becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores. The two flags are `served` and then `wrongHash`.
INSTANTIATE_TEST_SUITE_P(Downloads, BundleDownloadFailures,
                         ::testing::Values(DownloadFailure{"NotFound", false, false}, DownloadFailure{"WrongHash", true, true}),
                         [](const ::testing::TestParamInfo<DownloadFailure>& info) { return std::string(info.param.label); });

} // namespace
