// The video player stand-in on the virtual clock: preparation completing on a later frame, playback
// time, the end of a clip reported once (and once per loop), missing sources reported instead of
// prepared, a change of source stopping the player, and its checked settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/render/VideoClip.h"
#include "engine/render/VideoPlayer.h"
#include "engine/runtime/Application.h"
#include "support/ExpectThrow.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"

namespace {

using namespace Engine;
using Strings = std::vector<std::string>;

// Records the player's three events as strings in one list, so a test can compare their order and
// number in a single check. GoogleTest builds a new fixture for each test, so no events carry
// over.
class VideoPlayerStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        player = SceneObject::Create("Screen")->AddComponent<VideoPlayer>();
        player->prepareCompleted += [this](const Ref<VideoPlayer>&) { events.push_back("prepared"); };
        player->loopPointReached += [this](const Ref<VideoPlayer>&) { events.push_back("end"); };
        // The message itself is stored, so an error appears in the list as its exact text.
        player->errorReceived += [this](const Ref<VideoPlayer>&, const std::string& message) { events.push_back(message); };
    }
    static void Frames(int count) {
        // Four steps make one second. 0.25 is exact in binary, so the sums carry no rounding
        // error.
        for (int i = 0; i < count; ++i) Application::Step(0.25);
    }

    // Declared first, so the engine exists before SetUp creates the scene object and outlives the
    // player Ref.
    TestEngine engine;
    Ref<VideoPlayer> player;
    Strings events;
};

TEST_F(VideoPlayerStandIn, PreparesOnALaterFrameAndReportsTheEndOnce) {
    player->SetClip(VideoClip::Create("Intro", 1.0, 720, 1280));
    player->Play();
    EXPECT_FALSE(player->isPrepared()) << "never inside the call";
    // Play counts as playing at once, even though preparation is still pending.
    EXPECT_TRUE(player->isPlaying());
    Frames(1);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(events, Strings{"prepared"});
    // The frame that completes the preparation also advances playback by its 0.25 seconds.
    EXPECT_DOUBLE_EQ(player->time(), 0.25);
    // Seven frames make 1.75 seconds, well past the 1 second clip, so a repeated end report would
    // show up in the list.
    Frames(6);
    EXPECT_EQ(events, (Strings{"prepared", "end"}));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 1.0) << "held at the end";

    events.clear();
    player->SetIsLooping(true);
    // Stop also drops the preparation, which is why "prepared" appears again after the next Play.
    player->Stop();
    player->Play();
    // Nine frames make 2.25 seconds, which passes the ends at 1.0 and 2.0 but not the one at 3.0.
    Frames(9);
    EXPECT_EQ(events, (Strings{"prepared", "end", "end"})) << "once per loop";
    EXPECT_TRUE(player->isPlaying());

    // Another source stops the run and drops the preparation.
    player->SetUrl("https://example.org/stream.mp4");
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(player->source(), VideoSource::Url);
    player->SetUrlLength(0.5);
    events.clear();
    player->Play();
    // Looping was not turned off. Three frames make 0.75 seconds, past the end at 0.5 but short of
    // a second one at 1.0.
    Frames(3);
    EXPECT_EQ(events, (Strings{"prepared", "end"})) << "a URL video lasts urlLength";
}

TEST_F(VideoPlayerStandIn, ReportsASourceThatCannotPlay) {
    const TestSupport::TemporaryFolder folder;
    // Nothing is written to the new folder, so this path names no file.
    const std::string missing = (folder.Path() / "missing.mp4").string();
    struct Row {
        const char* name;
        std::string url;
        std::string error;
    };
    const std::vector<Row> rows = {
        {"MissingPath", missing, "Cannot read file: " + missing},
        {"MissingFileUrl", "file://" + missing, "Cannot read file: " + missing},
        {"NoUrl", "", "No URL to play."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        events.clear();
        // Puts a different URL in between, so every row is a real change of source whatever the
        // row before left behind.
        player->SetUrl("https://example.org/reset.mp4");
        player->SetUrl(row.url);
        player->Play();
        Frames(2);
        // Exactly one event in two frames: the error is not repeated, and "prepared" never comes.
        EXPECT_EQ(events, Strings{row.error});
        EXPECT_FALSE(player->isPrepared());
        EXPECT_FALSE(player->isPlaying());
    }
    events.clear();
    // Setting a clip, even an empty one, switches the source back from the URL, so the error is
    // about the clip.
    player->SetClip(Ref<VideoClip>());
    player->Prepare();
    Frames(1);
    EXPECT_EQ(events, Strings{"No video clip to play."});

    TestSupport::ExpectThrows<ArgumentOutOfRangeException>([&] { player->SetPlaybackSpeed(-1.0f); },
                                                           "The playback speed must be a finite number of 0 or more.", "value");
    TestSupport::ExpectThrows<ArgumentOutOfRangeException>([&] { player->SetUrlLength(-1.0); }, "The length must be a finite number of 0 or more.",
                                                           "seconds");
}

TEST_F(VideoPlayerStandIn, PlaysOnAwakeAndStopsWhenDisabled) {
    const Ref<SceneObject> object = SceneObject::Create("Wall");
    // The object is inactive while the component is added, so the clip is in place before
    // activation starts playback. On an active object the player could wake with no source.
    object->SetActive(false);
    const Ref<VideoPlayer> wall = object->AddComponent<VideoPlayer>();
    wall->SetClip(VideoClip::Create("Loop", 2.0, 16, 16));
    object->SetActive(true);
    EXPECT_TRUE(wall->isPlaying()) << "playOnAwake with a source";
    Frames(2);
    EXPECT_TRUE(wall->isPrepared());
    wall->SetEnabled(false);
    EXPECT_FALSE(wall->isPlaying());
    // Disabling acts as a stop: the time returns to 0 from 0.5 seconds, unlike reaching the end,
    // where it is held. It also adds one to the stop count.
    EXPECT_DOUBLE_EQ(wall->time(), 0.0);
    EXPECT_EQ(wall->stopCount(), 1);
}

} // namespace
