#pragma once
// The manager of the UI's short sounds: a button kind maps to an authored clip, and each play takes
// a free two-dimensional audio source on the manager's own object.
//
// Taking a source: the first source of the map that is not playing is reused (the Sound it last
// carried loses it); when all play, a new source is added. The source outputs to the mixer group,
// plays the clip at once, and the map remembers the new Sound on it; its volume is the sound's
// volume times the master volume. While Enabled is false every play answers a silent sound (no
// source) and no listener is looked for.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/Scene.h"
#include "framework/core/managers/Manager.h"

namespace Engine {
class AudioClip;
class AudioListener;
class AudioMixerGroup;
class AudioSource;
} // namespace Engine

namespace Kestrune::Ui {

/// The UI's sound manager (see the top of this header).
class UiSoundManager : public Kestrune::Manager {
    ENGINE_COMPONENT(UiSoundManager, Kestrune::Manager)

public:
    /// The kinds of button sound; button nodes and sound triggers default to Click.
    enum class ButtonSound : std::int32_t { None = 0, Click = 1, Tap = 2, Open = 3, Close = 4 };

    /// An authored clip for a button kind.
    struct ButtonSoundData {
        ButtonSound sound = ButtonSound::None;
        Engine::Ref<Engine::AudioClip> clip;
        static void Reflect(Engine::TypeBuilder<ButtonSoundData>& builder);
    };

    /// What a play answers.
    class ISound {
    public:
        virtual ~ISound() = default;
        virtual bool Playing() const = 0;
        virtual float Volume() const = 0;
        virtual void SetVolume(float value) = 0;
    };

    /// One play: the source it runs on (none for a silent sound or once the source was stopped or
    /// taken for another sound) and its own volume.
    class Sound : public ISound {
    public:
        Sound(Engine::Ref<UiSoundManager> manager, Engine::Ref<Engine::AudioSource> audioSource) : Manager(std::move(manager)), source(std::move(audioSource)) {}

        /// The source exists and plays.
        bool Playing() const override;
        float Volume() const override { return volume; }
        /// Stores the value and sets the source's volume to it times the master volume.
        void SetVolume(float value) override;
        /// Stops the source and drops it.
        void Stop();
        /// Drops the source without stopping it.
        void Clear() { source = nullptr; }
        /// The source, or none.
        const Engine::Ref<Engine::AudioSource>& Source() const { return source; }

        Engine::Ref<UiSoundManager> Manager;

    private:
        Engine::Ref<Engine::AudioSource> source;
        float volume = 1.0f;
    };

    /// Plays the clip mapped to the kind; a silent sound when none is.
    std::shared_ptr<ISound> Play(ButtonSound sound, float volume);
    /// Plays the clip on a free source; a silent sound while disabled.
    std::shared_ptr<ISound> Play(const Engine::Ref<Engine::AudioClip>& clip, float volume);
    /// The master factor of every UI sound.
    float Volume() const { return volume; }
    /// Stores the master factor and applies it to every sound in the map.
    void SetVolume(float value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    /// Maps (or re-maps) a clip.
    void SetButtonSound(ButtonSound sound, const Engine::Ref<Engine::AudioClip>& clip);
    /// Stores the group and applies it to every source in the map.
    void SetOutputAudioMixerGroup(const Engine::Ref<Engine::AudioMixerGroup>& group);
    /// Stops every sound in the map.
    void StopAll();

    /// The authored clips.
    std::vector<ButtonSoundData> buttonSoundList;

protected:
    /// The base step; maps the authored clips (a later entry for a kind wins) and watches scene loads.
    void OnInitialise() override;
    /// Stops every sound, destroys their sources, stops watching scene loads, then the base step.
    void OnShutdown() override;

private:
    static void Reflect(Engine::TypeBuilder<UiSoundManager>& builder);
    /// A new scene may bring its own listener: the private one goes and the next play looks again.
    void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
    void EnsureListener();
    Engine::Ref<Engine::AudioSource> TakeSource();
    std::shared_ptr<Sound> SilentSound();

    Engine::Ref<Engine::AudioListener> audioListener;
    Engine::Ref<Engine::AudioListener> privateAudioListener;
    Engine::Ref<Engine::AudioMixerGroup> outputAudioMixerGroup;
    /// Each source and the Sound last played on it, in the order the sources were added.
    std::vector<std::pair<Engine::Ref<Engine::AudioSource>, std::shared_ptr<Sound>>> audioSourceMap;
    std::vector<std::pair<ButtonSound, Engine::Ref<Engine::AudioClip>>> buttonClipMap;
    float volume = 1.0f;
    bool enabled_ = true;
    bool watchingScenes = false;
};

} // namespace Kestrune::Ui
