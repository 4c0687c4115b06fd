/*
 * Drives the audio manager through muting, mixer transitions, single clips, cached pools and
 * music. A typical test calls StartLoaded, acts on the manager, steps frames, and reads back the
 * mixer value, handle or scene object that should have changed. Mute choices live in static state,
 * in the preference store and in the master mixer, so the tests that touch them also delete the
 * stored keys. Levels are in decibels, with -80 for muted and 0 for unmuted.
 */
#include "framework/services/audio/AudioFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/lang/Exception.h"
#include "engine/object/Transform.h"
#include "framework/core/audio/NotificationPlayAudioClip.h"
#include "framework/core/notifications/NotificationManager.h"
#include "framework/services/audio/NotificationUpdateAudioMuteStatus.h"
#include "support/ExpectThrow.h"

namespace AudioTesting {
namespace {

using Kestrune::AudioManagement::AudioClipProperties;
using Kestrune::AudioManagement::AudioSourceHandle;
using Kestrune::AudioManagement::MusicAudioClipProperties;
using Kestrune::AudioManagement::NotificationUpdateAudioMuteStatus;
using Category = AudioManager::AudioCategory;

// Adds nothing to the interface: the tests only need an object to register their callbacks with.
struct Listener : Kestrune::NotificationManagement::INotificationListener {};

TEST_F(AudioTest, CategoryNamesAndStoredKeys) {
    struct Row {
        const char* name;
        Category category;
        const char* key;
        const char* parameter;
    } rows[] = {
        {"Sfx", Category::Sfx, "muteSfxKey", "MasterSfxVolume"},
        {"Music", Category::Music, "muteMusicKey", "MasterMusicVolume"},
        {"All", Category::All, "muteAllKey", "MasterVolume"},
    };
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    StartLoaded();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Removes an earlier value, so that the check below sees what the setter wrote.
        store.DeleteKey(row.key);
        switch (row.category) {
        case Category::Sfx: manager_->SetSfxMuted(true); break;
        case Category::Music: manager_->SetMusicMuted(true); break;
        case Category::All: manager_->SetAllMuted(true); break;
        }
        // The default of -1 tells a missing key apart from a stored 0.
        EXPECT_EQ(store.GetInt(row.key, -1), 1);
        EXPECT_EQ(MasterValue(row.parameter), -80.0f);
        // The player's own setting is held as one mute reason among others, under the name
        // "PlayerPreferences". Clearing that reason by name brings the mixer back to 0, just as
        // the setter would.
        EXPECT_TRUE(AudioManager::IsCategoryMuted(row.category, "PlayerPreferences"));
        AudioManager::SetCategoryMuted(row.category, "PlayerPreferences", false);
        EXPECT_EQ(MasterValue(row.parameter), 0.0f);
        store.DeleteKey(row.key);
    }
    // A value outside the three categories throws and does not count as unmuted.
    TestSupport::ExpectThrows<Engine::ArgumentException>([] { AudioManager::IsCategoryMuted(static_cast<Category>(7)); }, "Invalid category=7");
}

TEST_F(AudioTest, StoredChoicesAreReadOnFirstUse) {
    struct Row {
        const char* name;
        int stored;  // -1: no key
        bool muted;
    } rows[] = {{"Absent", -1, false}, {"StoredZero", 0, false}, {"StoredOne", 1, true}, {"StoredOther", 5, true}};
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Makes the next question read the store again, so each row sees its own stored value. No
        // manager is started in this test: the static functions work without one.
        AudioManager::ForgetMuteState();
        store.DeleteKey("muteSfxKey");
        // A missing key and a stored 0 both mean unmuted, while 5 counts as muted just as 1 does.
        if (row.stored >= 0) store.SetInt("muteSfxKey", row.stored);
        EXPECT_EQ(AudioManager::IsCategoryMuted(Category::Sfx), row.muted);
    }
    store.DeleteKey("muteSfxKey");
}

TEST_F(AudioTest, ReasonsCombineAndOnlyChangesNotify) {
    StartLoaded();
    std::vector<std::string> heard;
    Listener listener;
    initialiser_->NotificationManager()->Listen<NotificationUpdateAudioMuteStatus>(
        &listener, Engine::Action<NotificationUpdateAudioMuteStatus&>([&](NotificationUpdateAudioMuteStatus& n) {
            heard.push_back(std::to_string(static_cast<int>(n.audioCategory)) + (n.mute ? " muted" : " unmuted"));
        }));
    Engine::PreferenceStore::Instance().DeleteKey("muteMusicKey");
    manager_->SetMusicMuted(true);
    // The return value tells whether the set of reasons changed, not whether the sound did: music
    // is already muted by the player, yet adding "Cutscene" gives true. Adding it again, or
    // removing "Other", which was not there, changes nothing and gives false.
    EXPECT_TRUE(AudioManager::SetCategoryMuted(Category::Music, "Cutscene", true));
    EXPECT_FALSE(AudioManager::SetCategoryMuted(Category::Music, "Cutscene", true));
    EXPECT_FALSE(AudioManager::SetCategoryMuted(Category::Music, "Other", false));
    EXPECT_TRUE(AudioManager::SetCategoryMuted(Category::Music, "Cutscene", false));
    // "Cutscene" is gone, but the player's own reason still holds the music at -80.
    EXPECT_EQ(MasterValue("MasterMusicVolume"), -80.0f);
    EXPECT_TRUE(AudioManager::IsCategoryMuted(Category::Music));
    manager_->SetMusicMuted(false);
    EXPECT_EQ(MasterValue("MasterMusicVolume"), 0.0f);
    // Four calls changed a reason, so there are four notifications. `mute` carries the resulting
    // state of the category: removing "Cutscene" still reports "1 muted", because the player's
    // reason remains. Only the last removal reports "1 unmuted".
    EXPECT_EQ(heard, (std::vector<std::string>{"1 muted", "1 muted", "1 muted", "1 unmuted"}));
    AudioManager::SetCategoryMuted(Category::Music, "Cutscene", true);
    // MusicMuted reports the player's own choice alone, so a mute for "Cutscene" does not show in
    // it.
    EXPECT_FALSE(manager_->MusicMuted());
    Engine::PreferenceStore::Instance().DeleteKey("muteMusicKey");
}

TEST_F(AudioTest, MuteBeforeTheMixerLoadsIsAppliedByTheLoad) {
    Engine::PreferenceStore::Instance().DeleteKey("muteMusicKey");
    AudioInitialiser::withAudio = false;
    // The choice is kept in static state, so the manager that Start creates later can still apply
    // it.
    AudioManager::SetCategoryMuted(Category::Music, "PlayerPreferences", true);  // no instance yet
    AudioInitialiser::withAudio = true;
    Start();
    int heard = 0;
    Listener listener;
    initialiser_->NotificationManager()->Listen<NotificationUpdateAudioMuteStatus>(
        &listener, Engine::Action<NotificationUpdateAudioMuteStatus&>([&](NotificationUpdateAudioMuteStatus&) { ++heard; }));
    // An instance without its mixer: the change is kept and notified, the load applies it.
    EXPECT_TRUE(AudioManager::SetCategoryMuted(Category::Sfx, "Cutscene", true));
    EXPECT_EQ(heard, 1);
    std::vector<std::string> loaded;
    // Subscribed before the load, so that neither of the two mixers is missed.
    manager_->OnMixerLoaded += [&](const Engine::Ref<Engine::AudioMixer>& mixer) { loaded.push_back(mixer->name()); };
    manager_->LoadSceneAssets();
    Frames(3);
    EXPECT_EQ(loaded.size(), 2u);
    // Music was muted before a manager existed and Sfx before the mixer was there; the load brings
    // both to -80. Nobody muted the All category, so its parameter stays at 0.
    EXPECT_EQ(MasterValue("MasterMusicVolume"), -80.0f);
    EXPECT_EQ(MasterValue("MasterSfxVolume"), -80.0f);
    EXPECT_EQ(MasterValue("MasterVolume"), 0.0f);
}

TEST_F(AudioTest, MixerTransitionsRunEveryFrameAndRefuseNegativeRates) {
    StartLoaded();
    int completions = 0;
    // Without a speed the value is set at once, which gives the transition below a known start.
    manager_->SetMixerParameterFloat("MasterMixer", "MasterVolume", -80.0f);
    manager_->SetMixerParameterFloat("MasterMixer", "MasterVolume", 0.0f, 160.0f, Engine::Action<>([&] { ++completions; }));
    Frames(1, 0.25);
    // At 160 dB per second a frame of 0.25 s moves the value by 40, so it goes from -80 to -40 and
    // then to 0. The completion action runs once, on arrival.
    EXPECT_EQ(MasterValue("MasterVolume"), -40.0f);
    Frames(1, 0.25);
    EXPECT_EQ(MasterValue("MasterVolume"), 0.0f);
    EXPECT_EQ(completions, 1);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { manager_->SetMixerParameterFloat("MasterMixer", "MasterVolume", -80.0f, -1.0f); },
        "Cannot transition audio mixer parameter with a delta speed of less than '0'. The value will not change. Mixer: MasterMixer. Parameter: MasterVolume");
    // A speed of exactly 0 is accepted, unlike a negative one, but the value does not move.
    manager_->SetMixerParameterFloat("MasterMixer", "MasterVolume", -80.0f, 0.0f);
    Frames(2);
    EXPECT_EQ(MasterValue("MasterVolume"), 0.0f);
    EXPECT_THROW(manager_->SetMixerParameterFloat("Nope", "MasterVolume", 0.0f), Engine::KeyNotFoundException);
    // Groups are looked up by the last part of their path: the full path "Master/MasterSfx" is
    // refused, while "MasterSfx" finds that same group.
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { manager_->GetMixerGroup("MasterMixer", "Master/MasterSfx"); },
                                                                    "Cannot find mixer-group Master/MasterSfx");
    EXPECT_EQ(manager_->GetMixerGroup("MasterMixer", "MasterSfx")->path(), "Master/MasterSfx");
}

TEST_F(AudioTest, ParentlessPlayMakesAnObjectAndDestroysItWhenTheHandleEnds) {
    StartLoaded();
    auto properties = std::make_shared<AudioClipProperties>("Beep");
    const Engine::Ref<AudioSourceHandle> handle = manager_->PlayAudioClip(properties);
    // The properties were passed without a group. Playing fills in the effects group on the
    // caller's own shared object, so the change is visible here.
    EXPECT_EQ(properties->audioMixerGroup, manager_->GetMixerGroup("MasterMixer", "MasterSfx"));
    EXPECT_EQ(manager_->Handles().size(), 1u);
    // The clip is loaded by name, so the handle exists before its source does and needs these
    // frames.
    Frames(2);
    ASSERT_TRUE(handle->AudioSource());
    const Engine::Ref<Engine::SceneObject> carrier = handle->AudioSource()->sceneObject();
    EXPECT_EQ(carrier->name(), "Beep");
    EXPECT_TRUE(handle->IsPlaying());
    // 30 frames of 0.02 s make 0.6 s, which is past the end of the clip.
    Frames(30);  // the 0.5 s clip ends
    EXPECT_TRUE(manager_->Handles().empty());
    // The reference tests false once its object has been destroyed, even though this variable
    // still refers to it.
    EXPECT_FALSE(carrier);
}

TEST_F(AudioTest, NotificationWithoutParentPlaysThroughTheParentlessForm) {
    StartLoaded();
    auto properties = std::make_shared<AudioClipProperties>("Beep");
    initialiser_->NotificationManager()->Trigger(Kestrune::AudioManagement::NotificationPlayAudioClip(properties, nullptr, 0.0f));
    // The handle is listed before any frame has run. The assertion also keeps front() from being
    // called on an empty list.
    ASSERT_EQ(manager_->Handles().size(), 1u);
    const Engine::Ref<AudioSourceHandle> handle = manager_->Handles().front();
    Frames(2);
    EXPECT_TRUE(handle->IsPlaying());
}

TEST_F(AudioTest, HandleWhoseClipFailsToLoadLeavesTheList) {
    StartLoaded();
    // SetUp writes no resource of this name. The caller gets a handle before the load fails, so
    // the handle itself has to report that nothing is playing.
    auto properties = std::make_shared<AudioClipProperties>("Missing");
    const Engine::Ref<AudioSourceHandle> handle = manager_->PlayAudioClip(properties);
    Frames(3);
    EXPECT_TRUE(manager_->Handles().empty());
    EXPECT_FALSE(handle->IsPlaying());
}

TEST_F(AudioTest, PoolsPickTheFirstIdleHandle) {
    StartLoaded();
    auto properties = std::make_shared<AudioClipProperties>("Beep");
    manager_->CacheClip(properties, 2);
    // A second call adds to the pool and does not replace it, so there are four objects. The
    // number in the name starts again at 0 with each call, which makes the names repeat.
    manager_->CacheClip(properties, 2);
    const Engine::Ref<Engine::Transform> cached = manager_->CachedAudioParent();
    ASSERT_EQ(cached->childCount(), 4);
    std::vector<std::string> names;
    for (int index = 0; index < 4; ++index) names.push_back(cached->GetChild(index)->sceneObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"CachedAudio_Beep_0", "CachedAudio_Beep_1", "CachedAudio_Beep_0", "CachedAudio_Beep_1"}));
    // Unlike PlayAudioClip, caching leaves the caller's properties without a group.
    EXPECT_FALSE(properties->audioMixerGroup);
    Frames(2);
    const auto& pool = manager_->CachedHandles("Beep");
    // Handles already playing are passed over, so four calls return the pool in order. With none
    // idle, the fifth returns a null reference and does not grow the pool.
    for (int index = 0; index < 4; ++index) EXPECT_EQ(manager_->PlayCachedClip("Beep"), pool[static_cast<std::size_t>(index)]);
    EXPECT_FALSE(manager_->PlayCachedClip("Beep"));
    // Cancelling makes this handle idle again, and as the only idle one it is picked next.
    pool[2]->Cancel();
    EXPECT_EQ(manager_->PlayCachedClip("Beep"), pool[2]);
    // A name that was not cached throws, whereas a pool that is merely busy gives null.
    EXPECT_THROW(manager_->PlayCachedClip("Other"), Engine::KeyNotFoundException);
}

TEST_F(AudioTest, MusicPlaysFadesAndStops) {
    StartLoaded();
    auto theme = std::make_shared<MusicAudioClipProperties>("Theme");
    theme->audioMixer = manager_->GetMixer("MusicMixer");
    theme->audioMixerGroup = manager_->GetMixerGroup("MusicMixer", "Theme");
    theme->exposedVolumeParameter = "ThemeVolume";
    auto calm = std::make_shared<MusicAudioClipProperties>("Calm");
    calm->audioMixer = manager_->GetMixer("MusicMixer");
    calm->exposedVolumeParameter = "CalmVolume";
    calm->audioMixerGroup = manager_->GetMixerGroup("MusicMixer", "Music");
    // Music needs InitialiseMusic first, and even stopping a track throws before that.
    TestSupport::ExpectThrows<Engine::NullReferenceException>(
        [&] { manager_->StopMusic("Theme"); }, "Trying to stop music: Theme but AudioManager.InitialiseMusic() has not been called yet");
    manager_->InitialiseMusic({theme, calm});
    // One child object for each of the two tracks, made before either of them plays.
    EXPECT_EQ(manager_->MusicParentObject()->transform()->childCount(), 2);
    EXPECT_FALSE(manager_->IsMusicPlaying("Theme"));

    // Starts at -80 dB and rises by 40 dB per second.
    manager_->PlayMusic("Theme", -80.0f, 40.0f);
    manager_->PlayMusic("Calm");
    Frames(2);
    EXPECT_TRUE(manager_->IsMusicPlaying("Theme"));
    // The test did not set this: the manager marks the shared properties as looped.
    EXPECT_TRUE(theme->looped);
    Frames(1, 0.25);
    // 0.04 s then 0.25 s at 40 dB per second from -80.
    EXPECT_FLOAT_EQ(*manager_->GetMixer("MusicMixer")->GetFloat("ThemeVolume"), -68.4f);

    const std::vector<std::string> keep{"Calm"};
    // The names in the list are spared. Theme falls by 20 dB per second, or 5 dB a frame of 0.25
    // s: from -68.4 to -73.4 and -78.4, where it still plays. The third frame would pass -80, so
    // the value ends there and the track stops.
    manager_->StopAllMusic(20.0f, &keep);
    Frames(2, 0.25);
    EXPECT_TRUE(manager_->IsMusicPlaying("Theme"));
    Frames(1, 0.25);
    EXPECT_EQ(*manager_->GetMixer("MusicMixer")->GetFloat("ThemeVolume"), -80.0f);
    EXPECT_FALSE(manager_->IsMusicPlaying("Theme"));
    EXPECT_TRUE(manager_->IsMusicPlaying("Calm"));
    // With no fade speed and no list of names to keep, the remaining track stops at once, without
    // a frame.
    manager_->StopAllMusic(nullptr);
    EXPECT_FALSE(manager_->IsMusicPlaying("Calm"));
}

} // namespace
} // namespace AudioTesting

namespace AudioTesting {
namespace {

/// The least of an asset cache: clips by name, at once.
struct ClipCache {
    // T is not used in the search, so this compiles only where a reference to an AudioClip
    // converts to a reference to T.
    template <typename T>
    Engine::Ref<T> GetAsset(const std::string& name) const {
        for (const Engine::Ref<Engine::AudioClip>& clip : clips)
            if (clip->name() == name) return clip;
        // An unknown name gives a null reference.
        return nullptr;
    }
    std::vector<Engine::Ref<Engine::AudioClip>> clips;
};

TEST_F(AudioTest, AssetCacheFormsPlayAtOnce) {
    StartLoaded();
    ClipCache cache{{Engine::AudioClip::Create("Chime", 0.1f)}};
    const Engine::Ref<Engine::SceneObject> parent = Engine::SceneObject::Create("Speaker");
    const auto handle = manager_->PlayAudioClip(cache, std::make_shared<Kestrune::AudioManagement::AudioClipProperties>("Chime"), parent);
    // No frame has run since the call: the cache hands over the clip directly, so playing need not
    // wait for a load.
    EXPECT_TRUE(handle->IsPlaying());
    // With a parent given, the source sits on that very object; without one, a carrier named after
    // the clip is made, as below.
    EXPECT_EQ(handle->AudioSource()->sceneObject(), parent);
    const auto parentless = manager_->PlayAudioClip(cache, std::make_shared<Kestrune::AudioManagement::AudioClipProperties>("Chime"));
    const Engine::Ref<Engine::SceneObject> carrier = parentless->AudioSource()->sceneObject();
    EXPECT_EQ(carrier->name(), "Chime");
    // 10 frames of 0.02 s make 0.2 s, twice the length of the clip, so both handles have ended.
    Frames(10);
    EXPECT_TRUE(manager_->Handles().empty());
    EXPECT_FALSE(carrier);
}

} // namespace
} // namespace AudioTesting
