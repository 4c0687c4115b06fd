// The UI sound manager: sources reused once free, silent sounds for kinds without a clip and while
// disabled, the master volume over every sound, and the UI manager's button sounds at volume 1.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "UiManagerFixture.h"

namespace {

using namespace UiManagerTesting;
using ButtonSound = UiSoundManager::ButtonSound;
using Sound = UiSoundManager::Sound;

// Drives the sound manager through Play and looks at the audio sources it creates on its own scene
// object. A played sound is a handle that holds a source for as long as the manager lets it; once
// the clip has ended, a later Play may take that source over and leave the old handle empty. The
// fixture gives a clip to Click and to no other kind, and the tests advance frames to let the
// short clip run out.
class UiSoundManagerTest : public UiManagerTest {
protected:
    void SetUp() override {
        UiManagerTest::SetUp();
        sounds_ = initialiser()->GetManager<UiSoundManager>();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use sounds() without checking it.
        ASSERT_TRUE(sounds_);
        clip = Engine::AudioClip::Create("click", 0.1f);
        sounds().SetButtonSound(ButtonSound::Click, clip);
    }

    UiSoundManager& sounds() { return *sounds_; }
    // Play returns the interface, which does not offer the source here. The cast relies on the
    // returned object being a Sound, which holds for silent sounds too: theirs is a Sound with an
    // empty source.
    static Engine::Ref<Engine::AudioSource> SourceOf(const std::shared_ptr<UiSoundManager::ISound>& sound) {
        return std::dynamic_pointer_cast<Sound>(sound)->Source();
    }
    std::size_t SourceCount() { return sounds().sceneObject()->GetComponents<Engine::AudioSource>().size(); }

    Engine::Ref<UiSoundManager> sounds_;
    Engine::Ref<Engine::AudioClip> clip;
};

TEST_F(UiSoundManagerTest, PlaysOnFreeSourcesAndReusesThemOnceEnded) {
    const auto first = sounds().Play(ButtonSound::Click, 1.0f);
    const auto second = sounds().Play(ButtonSound::Click, 1.0f);
    EXPECT_TRUE(first->Playing());
    EXPECT_TRUE(second->Playing());
    EXPECT_NE(SourceOf(first), SourceOf(second)) << "the first still plays, so the second gets a source of its own";
    EXPECT_EQ(SourceCount(), 2u);
    const Engine::Ref<Engine::AudioSource> firstSource = SourceOf(first);
    EXPECT_EQ(firstSource->spatialBlend(), 0.0f);
    EXPECT_FALSE(firstSource->playOnAwake());
    EXPECT_EQ(firstSource->clip(), clip);

    Frames(10); // both 0.1 s clips have ended
    // Both sources are free now and no third one is made: the search finds the one created first.
    // Taking it over empties the handle that held it, so the first sound must report neither
    // playing nor a source.
    const auto third = sounds().Play(ButtonSound::Click, 1.0f);
    EXPECT_EQ(SourceOf(third), firstSource) << "the first free source is reused";
    EXPECT_EQ(SourceCount(), 2u);
    EXPECT_TRUE(third->Playing());
    EXPECT_FALSE(first->Playing()) << "the sound that carried the source lost it";
    EXPECT_FALSE(SourceOf(first));
}

TEST_F(UiSoundManagerTest, SilentSoundsForNoneMissingClipsAndWhileDisabled) {
    struct Row {
        const char* what;
        ButtonSound sound;
        bool enabled;
    };
    const std::vector<Row> rows = {{"none", ButtonSound::None, true}, {"no clip", ButtonSound::Tap, true}, {"disabled", ButtonSound::Click, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row sets the flag itself, so the disabled row does not depend on what ran before
        // it. Click has a clip, which leaves the flag as the one reason for its silence.
        sounds().SetEnabled(row.enabled);
        const auto sound = sounds().Play(row.sound, 1.0f);
        EXPECT_FALSE(sound->Playing());
        EXPECT_FALSE(SourceOf(sound));
        sound->SetVolume(0.3f); // a silent sound takes a volume and does nothing with it
        EXPECT_EQ(sound->Volume(), 0.3f);
    }
    // A silent sound must cost nothing in the scene: neither a source nor the listener that a real
    // sound brings with it.
    EXPECT_EQ(SourceCount(), 0u);
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<Engine::AudioListener>().empty());
}

TEST_F(UiSoundManagerTest, MasterVolumeScalesEverySoundPlayingOrNot) {
    const auto loud = sounds().Play(ButtonSound::Click, 1.0f);
    const auto quiet = sounds().Play(clip, 0.5f);
    // The clips end, but nothing has taken their sources, so both handles still hold them and the
    // master volume must reach them as well.
    Frames(10);
    EXPECT_FALSE(loud->Playing());
    sounds().SetVolume(0.5f);
    EXPECT_EQ(SourceOf(loud)->volume(), 0.5f);
    // The source gets the sound's own volume times the master volume, here 0.5 x 0.5. The 0.8 set
    // below becomes 0.4 in the same way.
    EXPECT_EQ(SourceOf(quiet)->volume(), 0.25f);
    loud->SetVolume(0.8f);
    EXPECT_EQ(SourceOf(loud)->volume(), 0.4f);
    // Volume() answers the sound's own volume, not the scaled one of 0.5 that its source would
    // have.
    EXPECT_EQ(sounds().Play(ButtonSound::Click, 1.0f)->Volume(), 1.0f);
}

TEST_F(UiSoundManagerTest, ListenerAndMixerGroupAndStopAll) {
    // Without a listener in the scenes the manager adds its own; a later scene load drops it.
    EXPECT_FALSE(sounds().GetComponent<Engine::AudioListener>());
    sounds().Play(ButtonSound::Click, 1.0f);
    EXPECT_TRUE(sounds().GetComponent<Engine::AudioListener>());

    const Engine::Ref<Engine::AudioMixerGroup> group = Engine::DataObject::CreateInstance<Engine::AudioMixerGroup>();
    // The group is set before the next Play, whose source must then carry it.
    sounds().SetOutputAudioMixerGroup(group);
    const auto sound = sounds().Play(ButtonSound::Click, 1.0f);
    EXPECT_EQ(SourceOf(sound)->outputAudioMixerGroup(), group);
    // Stopping also takes the source away from the handle, unlike a clip that runs out, whose
    // handle keeps its source until it is reused.
    sounds().StopAll();
    EXPECT_FALSE(sound->Playing());
    EXPECT_FALSE(SourceOf(sound));
}

TEST_F(UiSoundManagerTest, TriggerSoundRaisesAndPlaysAtVolumeOne) {
    std::vector<std::pair<ButtonSound, std::string>> raised;
    ui().SoundHasTriggered += [&](ButtonSound sound, const std::string& identifier) { raised.emplace_back(sound, identifier); };
    // None neither raises the event nor plays, which is why one entry and one source are expected
    // after two calls.
    ui().TriggerSound(ButtonSound::None, "nothing");
    ui().TriggerSound(ButtonSound::Click, "play");
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], std::make_pair(ButtonSound::Click, std::string("play")));
    const auto sources = sounds().sceneObject()->GetComponents<Engine::AudioSource>();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_EQ(sources[0]->volume(), 1.0f);
}

} // namespace
