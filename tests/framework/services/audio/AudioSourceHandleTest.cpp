/*
 * Drives a real audio source handle frame by frame and checks what its listeners hear. Make builds
 * a handle on the shared carrier object and subscribes callbacks that append to events_, so a test
 * reads the outcome as an ordered list of strings. The clip arrives some frames after creation,
 * hence the calls made before Frames exercise the waiting state and those after it exercise a
 * handle that has its source.
 */
#include "framework/services/audio/AudioFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "framework/services/audio/AudioSourceHandle.h"

namespace AudioTesting {
namespace {

using Kestrune::AudioManagement::AudioClipProperties;
using Kestrune::AudioManagement::AudioSourceHandle;
using Kestrune::AudioManagement::IAudioHandle;

class AudioHandleTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // The flag is static and has to be set before Start() for the start to see it.
        AudioInitialiser::withAudio = false;
        Start();
        assets_ = initialiser_->GetManager<Kestrune::AssetManagement::AssetManager>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so Make can dereference
        // assets_ without its own check.
        ASSERT_TRUE(assets_);
        carrier_ = Engine::SceneObject::Create("Carrier");
    }
    // Replaces properties_ on each call, so that field belongs to the newest handle. The callbacks
    // are added after Create returns, which means an event raised inside Create would not be
    // recorded.
    Engine::Ref<AudioSourceHandle> Make(bool playOnLoad, const std::string& clip = "Beep") {
        properties_ = std::make_shared<AudioClipProperties>(clip, 0.0f, false);
        properties_->volume = 0.5f;
        Engine::Ref<AudioSourceHandle> handle = AudioSourceHandle::Create(*assets_, properties_, carrier_, 0.0f, playOnLoad);
        handle->AddOnCancel(Engine::Action<IAudioHandle*>([this](IAudioHandle*) { events_.push_back("cancel"); }));
        handle->AddOnComplete(Engine::Action<IAudioHandle*>([this](IAudioHandle*) { events_.push_back("complete"); }));
        return handle;
    }

    Engine::Ref<Kestrune::AssetManagement::AssetManager> assets_;
    Engine::Ref<Engine::SceneObject> carrier_;
    std::shared_ptr<AudioClipProperties> properties_;
    std::vector<std::string> events_;
};

TEST_F(AudioHandleTest, ClipArrivalSetsTheSourceUpAndPlaysOnLoad) {
    const Engine::Ref<AudioSourceHandle> handle = Make(true);
    EXPECT_EQ(handle->name(), "Beep");
    EXPECT_FALSE(handle->IsPlaying());
    Frames(2);
    const Engine::Ref<Engine::AudioSource> source = carrier_->GetComponent<Engine::AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(handle->AudioSource(), source);
    EXPECT_EQ(source->clip()->name(), "Beep");
    EXPECT_EQ(source->volume(), 0.5f);
    EXPECT_EQ(source->spatialBlend(), 0.0f);
    EXPECT_TRUE(handle->IsPlaying());
    // Enough frames for the clip to run out. The list must then hold one "complete" and no
    // "cancel".
    Frames(30);
    EXPECT_EQ(events_, std::vector<std::string>{"complete"});
}

TEST_F(AudioHandleTest, WithoutPlayOnLoadItWaitsForPlay) {
    const Engine::Ref<AudioSourceHandle> handle = Make(false);
    Frames(2);
    ASSERT_TRUE(handle->AudioSource());
    EXPECT_FALSE(handle->IsPlaying());
    handle->Play(0.0f);
    EXPECT_TRUE(handle->IsPlaying());
}

TEST_F(AudioHandleTest, PlayBeforeTheClipArrivesStartsItOnArrival) {
    const Engine::Ref<AudioSourceHandle> handle = Make(false);
    handle->Play(0.0f);
    EXPECT_TRUE(handle->IsPlayPending());
    Frames(2);
    EXPECT_TRUE(handle->IsPlaying());
}

TEST_F(AudioHandleTest, CancelBeforeTheClipArrivesClearsThePlayOnLoad) {
    const Engine::Ref<AudioSourceHandle> handle = Make(true);
    // Cancel succeeds although nothing plays yet, and it still raises its event.
    EXPECT_TRUE(handle->Cancel());
    Frames(2);
    ASSERT_TRUE(handle->AudioSource());
    EXPECT_FALSE(handle->IsPlaying());
    EXPECT_EQ(events_, std::vector<std::string>{"cancel"});
}

TEST_F(AudioHandleTest, CancelKeepsOrReleasesTheClip) {
    for (bool release : {false, true}) {
        SCOPED_TRACE(release ? "release" : "keep");
        events_.clear();
        const Engine::Ref<AudioSourceHandle> handle = Make(true);
        // Has to follow Make, which creates the properties object. The test relies on the handle
        // reading the flag from that shared object when it cancels.
        properties_->releaseClipOnCancel = release;
        Frames(2);
        EXPECT_TRUE(handle->Cancel());
        EXPECT_FALSE(handle->IsPlaying());
        EXPECT_EQ(static_cast<bool>(handle->AudioSource()->clip()), !release);
        // Cancelling an idle handle again still returns true and raises a second event.
        EXPECT_TRUE(handle->Cancel());
        EXPECT_EQ(events_, (std::vector<std::string>{"cancel", "cancel"}));
        handle->Play(0.0f);
        // With release false the clip is still there and Play restarts it; with release true the
        // source has no clip, so Play leaves the handle silent.
        EXPECT_EQ(handle->IsPlaying(), !release);
        // Stops the restarted sound before the next pass reuses the same carrier; its event is
        // dropped by the clear at the top of the loop.
        handle->Cancel();
    }
}

TEST_F(AudioHandleTest, DestroyingTheParentWhilePlayingCancels) {
    const Engine::Ref<AudioSourceHandle> handle = Make(true, "Theme");
    Frames(2);
    ASSERT_TRUE(handle->IsPlaying());
    Engine::Object::Destroy(carrier_);
    Frames(2);
    EXPECT_EQ(events_, std::vector<std::string>{"cancel"});
}

TEST_F(AudioHandleTest, FailedClipLoadLeavesTheHandleIdleForGood) {
    const Engine::Ref<AudioSourceHandle> handle = Make(true, "Missing");
    int failures = 0;
    // Subscribed after creation, so the failure must be reported in a later frame to be counted.
    handle->onClipLoadFailed += [&](IAudioHandle*) { ++failures; };
    Frames(3);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(handle->AudioSource());
    EXPECT_TRUE(events_.empty());
}

} // namespace
} // namespace AudioTesting
