/*
 * Gives each audio test an engine whose time moves on when the test calls Frames. SetUp resets the
 * mute state and writes the mixers and clips as JSON resources, Start creates the initialiser and
 * fetches the audio manager, and StartLoaded also loads the mixers. The mute state and withAudio
 * are static and outlive a test, which is why SetUp puts both back.
 */
#pragma once
// Shared by the audio tests: an initialiser that acquires the scene manager, the asset manager and
// the audio manager, over a data folder holding a master mixer, a music mixer and two clips.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/scenemanagement/SceneManager.h"
#include "framework/services/ServicesTestRegistry.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "framework/services/audio/AudioManager.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"

namespace AudioTesting {

using Kestrune::AudioManagement::AudioManager;

/// The audio manager with its asset step opened for the tests.
class TestAudioManager : public AudioManager {
    ENGINE_COMPONENT(TestAudioManager, AudioManager)

public:
    // Lets a test choose when the mixers load, and so act on a manager that has none yet.
    void LoadSceneAssets() { OnLoadSceneAssets(nullptr); }

protected:
    // These names must match the mixer files that SetUp writes under "resources".
    std::vector<std::string> AudioMixerAssetNames() const override { return {"MasterMixer", "MusicMixer"}; }
};

class AudioInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(AudioInitialiser, Kestrune::Initialiser)

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        AcquireManager<Kestrune::SceneManager>();
        AcquireManager<Kestrune::AssetManagement::AssetManager>();
        if (withAudio) AcquireManager<TestAudioManager>();
    }

public:
    // AddComponent creates the initialiser without arguments, so the choice is passed through a
    // static. It is read in OnInitialise and has to be set before Start.
    static inline bool withAudio = true;
};

inline Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    // A static local is initialised once, so the first call registers the test classes and seals
    // the registry, and later calls skip it. The comma operator turns the call into the value
    // true.
    static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<TestAudioManager>("Test.TestAudioManager");
        r.Class<AudioInitialiser>("Test.AudioInitialiser");
    }), true);
    static_cast<void>(ready);
    return registry;
}

/// A clean engine on the test's data folder; Start() makes the initialiser.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioManager::ForgetMuteState();
        AudioInitialiser::withAudio = true;
        // The volumes start at 0, so a muted level of -80 shows up as a change.
        Write("resources/MasterMixer.json", R"({"class": "Engine.AudioMixer", "fields": {
            "groups": ["Master", "Master/MasterSfx", "Master/MasterMusic"],
            "exposedParameters": {"MasterVolume": 0, "MasterSfxVolume": 0, "MasterMusicVolume": 0}}})");
        Write("resources/MusicMixer.json", R"({"class": "Engine.AudioMixer", "fields": {
            "groups": ["Music", "Music/Theme"], "exposedParameters": {"ThemeVolume": 0, "CalmVolume": 0}}})");
        Write("resources/Beep.json", R"({"class": "Engine.AudioClip", "fields": {"length": 0.5}})");
        Write("resources/Theme.json", R"({"class": "Engine.AudioClip", "fields": {"length": 10}})");
        Write("resources/Calm.json", R"({"class": "Engine.AudioClip", "fields": {"length": 10}})");
        Engine::Resources::Initialise(folder_.Path());
    }
    void TearDown() override { AudioManager::ForgetMuteState(); }

    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = folder_ / relative;
        // An ofstream does not create folders; without this the write would fail with no error
        // shown.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    void Start() {
        initialiser_ = Engine::SceneObject::Create("Initialiser")->AddComponent<AudioInitialiser>();
        Frames(2);
        if (AudioInitialiser::withAudio) {
            // With withAudio false, manager_ stays null, so Master, MasterValue and StartLoaded
            // must not be used.
            manager_ = initialiser_->GetManager<TestAudioManager>();
            ASSERT_TRUE(manager_);
        }
    }
    /// Starts, loads the mixers and lets them arrive.
    void StartLoaded() {
        Start();
        manager_->LoadSceneAssets();
        Frames(3);
        ASSERT_TRUE(Master());
    }

    static void Frames(int count, double seconds = kFrame) {
        for (int index = 0; index < count; ++index) Engine::Application::Step(seconds);
    }

    Engine::Ref<Engine::AudioMixer> Master() const { return manager_->GetMixer("MasterMixer"); }
    // Dereferences the mixer and the value without a check, so the mixers must be loaded and the
    // parameter must be one the master mixer exposes.
    float MasterValue(const std::string& parameter) const { return *Master()->GetFloat(parameter); }

    // Seconds of engine time in a frame: Frames(30) advances 0.6 s.
    static constexpr double kFrame = 0.02;

    // The order of these members matters. The registry scope is entered before the engine is made
    // and left after the engine is gone, and the references, declared last, are released first.
    Engine::Registry::Scope scope_{TestRegistry()};
    TestSupport::LoggerStateGuard logger_;
    TestSupport::TemporaryFolder folder_;
    Engine::TestEngine engine_;
    Engine::Ref<AudioInitialiser> initialiser_;
    Engine::Ref<TestAudioManager> manager_;
};

} // namespace AudioTesting
