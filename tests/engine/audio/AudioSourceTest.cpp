/*
 * Checks when an audio source counts as playing and where in its clip it stands, with time moved
 * only by stepping the application. The fixture gives a fresh object a source with a 1 s clip that
 * does not start by itself, and the tests advance it mostly in 0.1 s frames, looking just before
 * and just after the moment a play should end. The closing tests cover the limits on clip lengths
 * and on the listener's volume.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using namespace Engine;

// 0.1 s frames; a 1 s clip on a source of a fresh object.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        clip_ = AudioClip::Create("Jingle", 1.0f);
        holder_ = SceneObject::Create("Speaker");
        source_ = holder_->AddComponent<AudioSource>();
        // Switched off so that a test alone decides when playing starts; the test of play on awake
        // turns it back on.
        source_->SetPlayOnAwake(false);
        source_->SetClip(clip_);
    }

    /// Whether the source plays after each of `frames` frames of 0.1 s.
    std::vector<bool> PlayingPerFrame(int frames) {
        std::vector<bool> playing;
        for (int i = 0; i < frames; ++i) {
            // The step comes before the look, so entry i holds the state at (i + 1) * 0.1 s; the
            // state before the first frame is not in the list.
            Application::Step(0.1);
            playing.push_back(source_->isPlaying());
        }
        return playing;
    }

    TestEngine engine_;
    Ref<AudioClip> clip_;
    Ref<SceneObject> holder_;
    Ref<AudioSource> source_;
};

TEST_F(AudioSourceTest, DelayedSourcePlaysDuringTheDelayAndStopsAfterDelayPlusLength) {
    source_->PlayDelayed(0.5f);
    // A source waiting out its delay already reports that it plays, while its time stays at 0.
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.0f);
    // Playing through t = 1.4; stopped from t = 1.5 (0.5 s delay + 1 s clip) on.
    const std::vector<bool> playing = PlayingPerFrame(16);
    // Fourteen true entries cover t = 0.1 to 1.4; the two false ones are t = 1.5 and 1.6.
    const std::vector<bool> expected = {true, true, true, true, true, true, true, true, true, true, true, true, true, true, false, false};
    EXPECT_EQ(playing, expected);
}

TEST_F(AudioSourceTest, TimeRunsFromTheEndOfTheDelayAtThePitchRate) {
    source_->PlayDelayed(0.2f);
    Application::RunFrames(2, 0.1);
    EXPECT_FLOAT_EQ(source_->time(), 0.0f);
    Application::RunFrames(3, 0.1);
    EXPECT_NEAR(source_->time(), 0.3f, 1e-5f);
    // Twice the rate from here: the remaining 0.7 s of clip take 0.35 s.
    source_->SetPitch(2.0f);
    // Three frames at double rate move the clip from 0.3 to 0.9, still inside it; the fourth would
    // reach 1.1, past the end.
    Application::RunFrames(3, 0.1);
    EXPECT_TRUE(source_->isPlaying());
    Application::Step(0.1);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, LoopedSourceKeepsPlayingUntilStopped) {
    source_->SetLoop(true);
    source_->Play();
    Application::RunFrames(35, 0.1);
    EXPECT_TRUE(source_->isPlaying());
    // 3.5 s is three full laps plus 0.5 s, so the time is that within the lap, not the total
    // played.
    EXPECT_NEAR(source_->time(), 0.5f, 1e-4f);
    source_->Stop();
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, LoopSwitchedOffFinishesTheCurrentLap) {
    source_->SetLoop(true);
    source_->Play();
    Application::RunFrames(23, 0.1); // 2.3 s: 0.3 s into the third lap
    source_->SetLoop(false);
    // Six frames reach 2.9 s and the seventh 3.0 s, the end of the third lap. The two laps already
    // played must not make the source stop at once.
    Application::RunFrames(6, 0.1);
    EXPECT_TRUE(source_->isPlaying());
    Application::Step(0.1);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
    source_->Play();
    Application::RunFrames(8, 0.1);
    source_->Play();
    // Nine frames after the second Play() the clip stands at 0.9. Had it carried on from 0.8, it
    // would have ended two frames after that call.
    Application::RunFrames(9, 0.1);
    EXPECT_TRUE(source_->isPlaying());
    Application::Step(0.1);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, PlaysNothingWithoutAClipOrWhileDisabled) {
    // An empty reference takes the clip away; Play() then does nothing and does not throw.
    source_->SetClip({});
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());

    source_->SetClip(clip_);
    source_->SetEnabled(false);
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrAnotherClipStopsIt) {
    source_->Play();
    source_->SetEnabled(false);
    EXPECT_FALSE(source_->isPlaying());

    source_->SetEnabled(true);
    source_->Play();
    // The new clip does not take over the running play: the source stops and needs another Play().
    source_->SetClip(AudioClip::Create("Other", 5.0f));
    EXPECT_FALSE(source_->isPlaying());

    source_->Play();
    // Deactivating the object stops the source just as disabling the component does. No frame has
    // passed, so the clip cannot simply have run out.
    holder_->SetActive(false);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheSourceBecomesLive) {
    source_->SetPlayOnAwake(true);
    // The source is already live, so it is taken down and brought up again to pass through the
    // moment at which play on awake acts.
    source_->SetEnabled(false);
    source_->SetEnabled(true);
    EXPECT_TRUE(source_->isPlaying());

    // A source added with no clip has nothing to play.
    Ref<AudioSource> empty = SceneObject::Create("Empty")->AddComponent<AudioSource>();
    EXPECT_FALSE(empty->isPlaying());
}

TEST_F(AudioSourceTest, ADestroyedClipEndsThePlay) {
    // Looping rules out the clip's own end as the reason for stopping.
    source_->SetLoop(true);
    source_->Play();
    Object::DestroyImmediate(clip_);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, RefusesADelayThatIsNotFinite) {
    TestSupport::ExpectThrows<ArgumentOutOfRangeException>([&] { source_->PlayDelayed(std::numeric_limits<float>::infinity()); },
                                                           "A delay is a finite number of seconds.", "delaySeconds");
    // The refused call must not have started anything.
    EXPECT_FALSE(source_->isPlaying());
    // A negative delay plays at once.
    source_->PlayDelayed(-3.0f);
    Application::Step(0.5);
    // The clip stands at 0.5 after one 0.5 s step; the 3 s are not skipped ahead, which would give
    // 3.5.
    EXPECT_NEAR(source_->time(), 0.5f, 1e-6f);
}

TEST(AudioClip, RefusesALengthThatIsNegativeOrNotFinite) {
    TestEngine engine;
    // NaN needs its own case, because a plain "less than 0" comparison is false for it.
    for (float length : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(length);
        EXPECT_THROW(AudioClip::Create("Bad", length), ArgumentOutOfRangeException);
    }
    TestSupport::ExpectThrows<ArgumentOutOfRangeException>([] { AudioClip::Create("Bad", -1.0f); },
                                                           "length: a clip lasts a finite number of seconds, 0 or more, not -1",
                                                           "lengthSeconds");
}

TEST(AudioListener, MasterVolumeIsStaticAndChecked) {
    TestEngine engine;
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::SetVolume(0.25f);
    EXPECT_EQ(AudioListener::volume(), 0.25f);
    TestSupport::ExpectThrows<ArgumentOutOfRangeException>([] { AudioListener::SetVolume(-0.5f); },
                                                           "The listener's volume is a finite number, 0 or more.", "volume");
    // The refused volume leaves the earlier 0.25 in place.
    EXPECT_EQ(AudioListener::volume(), 0.25f);
    // The volume belongs to no object and would outlast a test; a reset brings it back to 1.
    Application::Reset();
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

} // namespace
