/*
 * Plays short clips through a pool of audio sources kept on the manager's own object. A play by
 * button kind looks up its clip and passes it to the play by clip, which makes sure a listener
 * exists, takes an idle source and returns a Sound as the caller's handle. The pool pairs each
 * source with its latest Sound, so master volume changes and StopAll reach sounds already started.
 * When a source is reused, its old Sound loses it, and a stale handle cannot disturb the new clip.
 */
#include "ui/data/UiSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/lang/Registry.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneRegistry.h"

namespace Kestrune::Ui {

// ---- Sound ----

bool UiSoundManager::Sound::Playing() const { return source && source->isPlaying(); }

void UiSoundManager::Sound::SetVolume(float value) {
    // The sound's own volume is stored unscaled so that the product can be recomputed later: 0.5
    // under a master volume of 0.4 sets the source to 0.2.
    volume = value;
    if (!source) return;
    const UiSoundManager* manager = Manager.TryGet();
    source->SetVolume(volume * (manager != nullptr ? manager->Volume() : 1.0f));
}

void UiSoundManager::Sound::Stop() {
    if (!source) return;
    source->Stop();
    // Once the source is dropped, further calls on this handle leave the source alone, even after
    // the pool gives it to another sound.
    source = nullptr;
}

// ---- UiSoundManager ----

void UiSoundManager::ButtonSoundData::Reflect(Engine::TypeBuilder<ButtonSoundData>& builder) {
    builder.Field("sound", &ButtonSoundData::sound);
    builder.Field("clip", &ButtonSoundData::clip);
}

void UiSoundManager::Reflect(Engine::TypeBuilder<UiSoundManager>& builder) {
    builder.Field("buttonSoundList", &UiSoundManager::buttonSoundList);
    builder.Field("outputAudioMixerGroup", &UiSoundManager::outputAudioMixerGroup).Stored();
}

void UiSoundManager::OnInitialise() {
    Manager::OnInitialise();
    audioSourceMap.clear();
    buttonClipMap.clear();
    for (const ButtonSoundData& data : buttonSoundList)
        if (data.clip) SetButtonSound(data.sound, data.clip);
    // The flag keeps a repeated initialisation from adding the scene handler twice.
    if (!watchingScenes) {
        Engine::SceneRegistry::sceneLoaded() += Engine::Action<Engine::Scene, Engine::LoadSceneMode>(this, &UiSoundManager::OnSceneLoaded);
        watchingScenes = true;
    }
}

void UiSoundManager::OnShutdown() {
    StopAll();
    for (const auto& [source, sound] : audioSourceMap) {
        // Callers may hold a Sound longer than the map does, so it gives up its source before that
        // source is destroyed.
        if (sound) sound->Clear();
        if (source) Engine::Object::Destroy(source);
    }
    audioSourceMap.clear();
    if (watchingScenes) {
        Engine::SceneRegistry::sceneLoaded() -= Engine::Action<Engine::Scene, Engine::LoadSceneMode>(this, &UiSoundManager::OnSceneLoaded);
        watchingScenes = false;
    }
    Manager::OnShutdown();
}

void UiSoundManager::OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode) {
    static_cast<void>(scene);
    static_cast<void>(mode);
    // Only the listener this manager added is destroyed; one found elsewhere is merely forgotten.
    if (privateAudioListener) Engine::Object::Destroy(privateAudioListener);
    privateAudioListener = nullptr;
    audioListener = nullptr;
}

// Callers get a usable handle instead of null: it reports that it is not playing and still stores
// a volume.
std::shared_ptr<UiSoundManager::Sound> UiSoundManager::SilentSound() {
    return std::make_shared<Sound>(Engine::Ref<UiSoundManager>(this), Engine::Ref<Engine::AudioSource>());
}

std::shared_ptr<UiSoundManager::ISound> UiSoundManager::Play(ButtonSound sound, float playVolume) {
    for (const auto& [kind, clip] : buttonClipMap)
        if (kind == sound && clip) return Play(clip, playVolume);
    return SilentSound();
}

std::shared_ptr<UiSoundManager::ISound> UiSoundManager::Play(const Engine::Ref<Engine::AudioClip>& clip, float playVolume) {
    // This comes before the listener and source steps, so a silent play adds no components.
    if (!enabled_ || !clip) return SilentSound();
    EnsureListener();
    const Engine::Ref<Engine::AudioSource> source = TakeSource();
    source->SetOutputAudioMixerGroup(outputAudioMixerGroup);
    source->SetSpatialBlend(0.0f);
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    source->Play();
    const std::shared_ptr<Sound> played = std::make_shared<Sound>(Engine::Ref<UiSoundManager>(this), source);
    for (auto& entry : audioSourceMap)
        if (entry.first == source) entry.second = played;
    // A reused source still carries the volume of its previous sound, so the volume is set on
    // every play, even at 1.
    played->SetVolume(playVolume);
    return played;
}

Engine::Ref<Engine::AudioSource> UiSoundManager::TakeSource() {
    // Entries whose source was destroyed elsewhere go first, because the loop below calls each
    // source without checking it.
    std::erase_if(audioSourceMap, [](const auto& entry) { return !entry.first; });
    for (auto& [source, sound] : audioSourceMap) {
        if (source->isPlaying()) continue;
        if (sound) sound->Clear();
        sound = nullptr;
        return source;
    }
    const Engine::Ref<Engine::AudioSource> added = sceneObject()->AddComponent<Engine::AudioSource>();
    // The entry has no Sound until Play fills it in.
    audioSourceMap.emplace_back(added, nullptr);
    return added;
}

void UiSoundManager::EnsureListener() {
    if (audioListener && audioListener->isActiveAndEnabled()) return;
    audioListener = nullptr;
    for (const Engine::Ref<Engine::AudioListener>& listener : Engine::Object::FindObjectsOfType<Engine::AudioListener>())
        if (listener && listener->isActiveAndEnabled()) {
            audioListener = listener;
            return;
        }
    // A listener is added here only when the search finds no active one; OnSceneLoaded removes it
    // again.
    privateAudioListener = sceneObject()->AddComponent<Engine::AudioListener>();
    audioListener = privateAudioListener;
}

void UiSoundManager::SetVolume(float value) {
    volume = value;
    // Handing each sound its own volume recomputes the product: a sound at 0.5 goes from 0.5 to
    // 0.1 when the master drops from 1 to 0.2.
    for (const auto& [source, sound] : audioSourceMap)
        if (sound) sound->SetVolume(sound->Volume());
}

void UiSoundManager::SetButtonSound(ButtonSound sound, const Engine::Ref<Engine::AudioClip>& clip) {
    for (auto& entry : buttonClipMap)
        if (entry.first == sound) {
            // Replacing in place keeps one entry per kind. An empty clip is accepted and makes
            // that kind silent.
            entry.second = clip;
            return;
        }
    buttonClipMap.emplace_back(sound, clip);
}

void UiSoundManager::SetOutputAudioMixerGroup(const Engine::Ref<Engine::AudioMixerGroup>& group) {
    outputAudioMixerGroup = group;
    for (const auto& [source, sound] : audioSourceMap)
        if (source) source->SetOutputAudioMixerGroup(group);
}

void UiSoundManager::StopAll() {
    // The sources stay in the pool, ready for the next play.
    for (const auto& [source, sound] : audioSourceMap)
        if (sound) sound->Stop();
}

} // namespace Kestrune::Ui
