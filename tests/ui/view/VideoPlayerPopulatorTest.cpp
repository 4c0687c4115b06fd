// The video view over the player stand-in and a loopback HTTP server: values held before set-up
// applied at set-up, the player's prepared and end events reaching the node, an empty URL handed
// over without playing, a complete cache file played without a request, a download played from its
// cache file, a newer value aborting a download, failures playing nothing and the same address
// tried again, downloads only over http or https, and a destroyed view aborting its download and
// removing the partial file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/web/LoopbackServer.h"
#include "engine/render/VideoClip.h"
#include "engine/render/VideoPlayer.h"
#include "engine/resources/ApplicationFolders.h"
#include "engine/runtime/Application.h"
#include "framework/services/cache/CacheUrl.h"
#include "support/RecordingLogHandler.h"
#include "support/TemporaryFolder.h"
#include "ui/view/UiVideoPlayerPopulator.h"
#include "ui/view/ViewFixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::VideoPlayer;
using Kestrune::CacheUrl;
using namespace Kestrune::Ui;
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Drives a video view through its node's values and checks what the player ends up playing. SetUp
// leaves the view's object inactive, so a test can put values on the node first; Start activates
// it and runs the frame in which the view sets itself up. From there a value goes to the player
// directly, or through a download from the loopback server into a cache file that Playing looks
// for by its path. Downloads take an unknown number of frames, so tests step until a condition
// holds instead of counting frames.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class UiVideoPlayerPopulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any test makes a cache URL, so that what is stored under the persistent data
        // path stays inside this test's own folder.
        Engine::ApplicationFolders::SetPersistentDataPath(folder.Path().string());
        asset->Initialise(manager);
        // Both handlers write to one list, so a test can check the order of the two events and
        // that neither came twice.
        node->VideoClipIsReady += [this] { events.push_back("ready"); };
        node->VideoClipHasReachedEnd += [this] { events.push_back("end"); };
        view = MakeView(node);
        player = view->videoPlayer;
    }

    /// An inactive screen whose player has an authored URL and does not play by itself.
    Ref<UiVideoPlayerPopulator> MakeView(const Ref<UiDataStorageNodeVideoPlayer>& data) {
        const Ref<SceneObject> object = SceneObject::Create("Screen");
        // The references below are assigned while the object is inactive, so the view cannot set
        // itself up half wired. Start activates it later.
        object->SetActive(false);
        const Ref<VideoPlayer> made = object->AddComponent<VideoPlayer>();
        made->SetPlayOnAwake(false);
        // Gives the player a recognisable URL, so a test can tell a view that left it alone from
        // one that overwrote it.
        made->SetUrl("https://example.org/authored.mp4");
        const Ref<UiVideoPlayerPopulator> madeView = object->AddComponent<UiVideoPlayerPopulator>();
        madeView->videoPlayer = made;
        madeView->videoPlayerData = data;
        return madeView;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Application::Step(0.1);
    }
    // Returns void because ASSERT_TRUE needs that. A failed set-up leaves Start only; the calling
    // test carries on with the failure recorded.
    void Start() {
        view->sceneObject()->SetActive(true);
        Frames(1);
        ASSERT_TRUE(view->WasSetup());
    }
    std::shared_ptr<CacheUrl> Cache(const std::string& path) const { return std::make_shared<CacheUrl>(server.Url(path)); }
    // Both halves are needed: the URL alone would also match a player that was handed the file but
    // not started, and isPlaying alone would match one still playing an earlier video.
    bool Playing(const CacheUrl& cache) const { return player->url() == cache.Path() && player->isPlaying(); }

    // The order of these members matters. The registry scope and the engine must exist before the
    // initialisers of manager, asset and node create objects, and the folder and server are
    // destroyed after all of them.
    TestSupport::TemporaryFolder folder;
    WebTesting::LoopbackServer server;
    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
    Ref<UiDataTesting::TestUiManager> manager = SceneObject::Create("Ui")->AddComponent<UiDataTesting::TestUiManager>();
    Ref<UiDataTesting::TestAsset> asset = Engine::DataObject::CreateInstance<UiDataTesting::TestAsset>();
    Ref<UiDataStorageNodeVideoPlayer> node = asset->Author<UiDataStorageNodeVideoPlayer>("intro");
    Ref<UiVideoPlayerPopulator> view;
    Ref<VideoPlayer> player;
    Strings events;
};

TEST_F(UiVideoPlayerPopulatorTest, AppliesHeldValuesAtSetUpAndReportsReadyAndEnd) {
    // The clip lasts 0.3 s and a frame 0.1 s, so it is ready but not over after the first check,
    // and the five frames after that (0.5 s) are enough to reach its end.
    const Ref<Engine::VideoClip> clip = Engine::VideoClip::Create("Intro", 0.3, 720, 1280);
    node->videoClip.SetValue(clip);
    const Ref<UiDataStorageNodeVideoPlayer> quiet = asset->Author<UiDataStorageNodeVideoPlayer>("quiet");
    const Ref<UiVideoPlayerPopulator> untouched = MakeView(quiet);
    // Activated before Start, so the one frame in Start sets up both views.
    untouched->sceneObject()->SetActive(true);
    Start();
    EXPECT_EQ(player->clip(), clip) << "the clip held before set-up";
    EXPECT_EQ(player->source(), Engine::VideoSource::VideoClip);
    EXPECT_EQ(untouched->videoPlayer->url(), "https://example.org/authored.mp4") << "no node value: the authored URL is left alone";
    EXPECT_EQ(untouched->videoPlayer->playCount(), 0);

    Frames(1);
    EXPECT_EQ(events, Strings{"ready"});
    Frames(5);
    EXPECT_EQ(events, (Strings{"ready", "end"}));
    EXPECT_FALSE(player->isPlaying());

    // Taken after the clip has ended, so the check below sees only what the empty URL does,
    // however many plays came before.
    const int plays = player->playCount();
    node->url.SetValue("");
    EXPECT_EQ(player->url(), "") << "an empty URL is handed over";
    EXPECT_EQ(player->playCount(), plays) << "and not played";
    node->url.SetValue("https://example.org/stream.mp4");
    EXPECT_EQ(player->url(), "https://example.org/stream.mp4");
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(server.Requests("/stream.mp4"), 0) << "a streamed URL is the player's";
}

TEST_F(UiVideoPlayerPopulatorTest, PlaysACompleteCacheFileAtOnceAndADownloadFromItsFile) {
    const std::shared_ptr<CacheUrl> cached = Cache("/cached.mp4");
    // An ofstream does not create missing folders, so the cache file's folder has to be there
    // first.
    fs::create_directories(fs::path(cached->Path()).parent_path());
    // The unnamed stream closes at the end of this statement, so the file is fully written before
    // the view looks at it.
    std::ofstream(cached->Path()) << "frames";
    Start();
    node->cacheUrl.SetValue(cached);
    EXPECT_TRUE(Playing(*cached));
    EXPECT_EQ(server.Requests("/cached.mp4"), 0) << "no request for a complete file";

    server.Serve("/clip.mp4", "video bytes");
    const std::shared_ptr<CacheUrl> clip = Cache("/clip.mp4");
    node->cacheUrl.SetValue(clip);
    // No frame has run since the value was set: the request starts inside SetValue.
    EXPECT_TRUE(view->WebRequest());
    EXPECT_FALSE(Playing(*clip)) << "not before the file is there";
    ASSERT_TRUE(WebTesting::StepUntil([&] { return Playing(*clip); }));
    EXPECT_EQ(ReadFile(clip->Path()), "video bytes");
    EXPECT_FALSE(clip->Incomplete()) << "the download file became the cache file";
    EXPECT_FALSE(view->WebRequest());
    EXPECT_EQ(server.Requests("/clip.mp4"), 1);
}

TEST_F(UiVideoPlayerPopulatorTest, ANewValueAbortsTheDownloadAndOnlyTheNewOnePlays) {
    server.ServeSlowly("/slow.mp4", 300);
    server.Serve("/fast.mp4", "fast");
    const std::shared_ptr<CacheUrl> slow = Cache("/slow.mp4");
    const std::shared_ptr<CacheUrl> fast = Cache("/fast.mp4");
    Start();
    node->cacheUrl.SetValue(slow);
    // Waits for the first bytes, so that the next value interrupts a transfer that is really under
    // way and has something to clean up.
    ASSERT_TRUE(WebTesting::StepUntil([&] { return view->WebRequest() && view->WebRequest()->downloadedBytes() > 0; }));
    node->cacheUrl.SetValue(fast);
    ASSERT_TRUE(WebTesting::StepUntil([&] { return Playing(*fast); }));
    // Needs a wait of its own, because the new video can be playing before the aborted transfer
    // has removed its file.
    ASSERT_TRUE(WebTesting::StepUntil([&] { return !slow->Incomplete(); })) << "the aborted transfer removed what it wrote";
    EXPECT_FALSE(slow->Complete());
    // A few more frames give a late end of the aborted download the chance to take over the
    // player, which it must not.
    Frames(3);
    EXPECT_TRUE(Playing(*fast)) << "the aborted download never plays";
}

TEST_F(UiVideoPlayerPopulatorTest, AnAddressBackBeforeItsAbortedDownloadEndedWaitsForIt) {
    server.ServeSlowly("/again.mp4", 300);
    server.Serve("/other.mp4", "other");
    const std::shared_ptr<CacheUrl> again = Cache("/again.mp4");
    Start();
    node->cacheUrl.SetValue(again);
    ASSERT_TRUE(WebTesting::StepUntil([&] { return view->WebRequest() && view->WebRequest()->downloadedBytes() > 0; }));
    // Away and back within one frame: the aborted transfer still owns the download file.
    node->cacheUrl.SetValue(Cache("/other.mp4"));
    // Changes the answer for the same address after the first request was made. Reading "whole"
    // from the cache file therefore proves a second, complete transfer and not leftovers of the
    // slow one.
    server.Serve("/again.mp4", "whole");
    node->cacheUrl.SetValue(again);
    EXPECT_FALSE(view->WebRequest()) << "no second transfer into the same file yet";
    ASSERT_TRUE(WebTesting::StepUntil([&] { return Playing(*again); }));
    EXPECT_EQ(ReadFile(again->Path()), "whole");
    // One request for the aborted transfer and one for the attempt that waited for it.
    EXPECT_EQ(server.Requests("/again.mp4"), 2);
    EXPECT_EQ(player->playCount(), 1) << "the abandoned address never played";
}

TEST_F(UiVideoPlayerPopulatorTest, FailuresPlayNothingAndTheSameAddressCanBeTriedAgain) {
    server.Serve("/later.mp4", "not yet", 404);
    const std::shared_ptr<CacheUrl> later = Cache("/later.mp4");
    Start();
    node->cacheUrl.SetValue(later);
    // A failed attempt shows no file to wait for, so the end of the request is the signal.
    ASSERT_TRUE(WebTesting::StepUntil([&] { return !view->WebRequest(); }));
    EXPECT_EQ(player->playCount(), 0) << "a server error plays nothing";
    EXPECT_FALSE(later->Complete());
    EXPECT_FALSE(later->Incomplete());

    // The same value again is a new attempt, and one already downloading is not restarted.
    server.Serve("/later.mp4", "now");
    // The first of these two calls starts a new attempt and the second finds it running. With the
    // 404 before, that makes the 2 requests checked below; a restart would make it 3.
    node->cacheUrl.SetValue(later);
    node->cacheUrl.SetValue(later);
    ASSERT_TRUE(WebTesting::StepUntil([&] { return Playing(*later); }));
    EXPECT_EQ(server.Requests("/later.mp4"), 2);
    EXPECT_EQ(ReadFile(later->Path()), "now");

    // A file address would copy a local file into the cache: refused before any request.
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    const fs::path secret = folder.Path() / "secret.mp4";
    // The file really exists, so the refusal comes from the address's scheme and not from a
    // missing source.
    std::ofstream(secret) << "private";
    const auto local = std::make_shared<CacheUrl>("file://" + secret.string());
    node->cacheUrl.SetValue(local);
    Frames(3);
    EXPECT_FALSE(view->WebRequest());
    EXPECT_FALSE(local->Complete());
    EXPECT_EQ(log.Texts(), Strings{"Warning: A video's cache URL is downloaded only over http or https; it is not played"});

    node->cacheUrl.SetValue(std::make_shared<CacheUrl>());
    EXPECT_FALSE(player->isPlaying()) << "an empty cache URL stops the player";
}

TEST_F(UiVideoPlayerPopulatorTest, ADestroyedViewAbortsItsDownloadAndRemovesThePartialFile) {
    server.ServeSlowly("/long.mp4", 300);
    const std::shared_ptr<CacheUrl> longer = Cache("/long.mp4");
    Start();
    node->cacheUrl.SetValue(longer);
    ASSERT_TRUE(WebTesting::StepUntil([&] { return view->WebRequest() && view->WebRequest()->downloadedBytes() > 0; }));
    // Without this, the check below that the partial file is gone would also pass if there had
    // never been one.
    ASSERT_TRUE(longer->Incomplete());
    Engine::Object::DestroyImmediate(view->sceneObject());
    // Polled and not checked once, since the file may still be there when DestroyImmediate
    // returns.
    EXPECT_TRUE(WebTesting::WaitUntil([&] { return !longer->Incomplete(); })) << "no partial file is left behind";
    EXPECT_TRUE(WebTesting::WaitUntil([&] { return server.ClientLeft("/long.mp4"); })) << "the transfer stopped";
    Frames(3);
    EXPECT_FALSE(longer->Complete());
}

} // namespace
