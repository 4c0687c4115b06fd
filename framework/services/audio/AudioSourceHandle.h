#pragma once
// The handle of one clip bound to one audio source. Create asks for the clip (the asset manager
// loads it asynchronously); when it arrives the source is taken from the parent (a scene object's
// audio source, added when missing, or a component locator's), given the clip and the authored
// settings, and played when asked to play on load. While playing, a per-frame call watches the
// source: it stops playing -> onComplete; it was destroyed -> onCancel.
//
// Before the clip has arrived there is no source: Play remembers the request and plays on arrival,
// and Cancel forgets any pending play (the clip, when it comes, only gets the source ready). A clip
// load that fails is logged and leaves the handle idle for good.

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "framework/core/audio/AudioClipProperties.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/core/hierarchy/IComponentLocator.h"
#include "framework/services/audio/IAudioHandle.h"

namespace Kestrune::AssetManagement {
class AssetManager;
} // namespace Kestrune::AssetManagement

namespace Kestrune::AudioManagement {

/// What the asset-cache forms need of an asset cache: a loaded clip by name, at once (empty when it
/// has none). Any cache with that query serves.
template <typename TCache>
concept AudioClipCache = requires(TCache& cache, const std::string& name) {
    { cache.template GetAsset<Engine::AudioClip>(name) } -> std::convertible_to<Engine::Ref<Engine::AudioClip>>;
};

/// One clip on one audio source (see the top of this header).
class AudioSourceHandle : public EngineWrapper::EngineDataObject, public IAudioHandle {
    ENGINE_REFLECTED(AudioSourceHandle, EngineWrapper::EngineDataObject)
    ENGINE_INTERFACES(IAudioHandle, IHandle);
    static void Reflect(Engine::TypeBuilder<AudioSourceHandle>& builder);

public:
    /// A function from a parent of type T to the audio source it carries.
    template <typename T>
    using AcquireAudioSourceDelegate = std::function<Engine::Ref<Engine::AudioSource>(const T& parent)>;

    AudioSourceHandle();

    /// A handle for `properties`' clip on `parent`'s audio source, loaded through the asset manager.
    static Engine::Ref<AudioSourceHandle> Create(AssetManagement::AssetManager& assetManager, std::shared_ptr<AudioClipProperties> properties,
                                                 Engine::Ref<Engine::SceneObject> parent, float delay = 0.0f, bool playOnLoad = true);
    /// The same on the audio source that the locator acquires.
    static Engine::Ref<AudioSourceHandle> Create(AssetManagement::AssetManager& assetManager, std::shared_ptr<AudioClipProperties> properties,
                                                 std::shared_ptr<Hierarchy::IComponentLocator> parent, float delay = 0.0f,
                                                 bool playOnLoad = true);

    /// A handle for `properties`' clip taken from an asset cache at once, on `parent`'s audio source.
    template <AudioClipCache TCache>
    static Engine::Ref<AudioSourceHandle> Create(TCache& assetCacheQuerying, std::shared_ptr<AudioClipProperties> properties,
                                                 Engine::Ref<Engine::SceneObject> parent, float delay = 0.0f, bool playOnLoad = true) {
        if (!properties) throw Engine::ArgumentNullException("properties");
        const Engine::Ref<Engine::AudioClip> clip = assetCacheQuerying.template GetAsset<Engine::AudioClip>(properties->clipName);
        return CreateWithClip(clip, std::move(properties), std::move(parent), delay, playOnLoad);
    }
    /// The same on the audio source that the locator acquires.
    template <AudioClipCache TCache>
    static Engine::Ref<AudioSourceHandle> Create(TCache& assetCacheQuerying, std::shared_ptr<AudioClipProperties> properties,
                                                 std::shared_ptr<Hierarchy::IComponentLocator> parent, float delay = 0.0f, bool playOnLoad = true) {
        if (!properties) throw Engine::ArgumentNullException("properties");
        const Engine::Ref<Engine::AudioClip> clip = assetCacheQuerying.template GetAsset<Engine::AudioClip>(properties->clipName);
        return CreateWithClip(clip, std::move(properties), std::move(parent), delay, playOnLoad);
    }
    /// The asset-cache forms once the clip is in hand.
    static Engine::Ref<AudioSourceHandle> CreateWithClip(const Engine::Ref<Engine::AudioClip>& clip, std::shared_ptr<AudioClipProperties> properties,
                                                         Engine::Ref<Engine::SceneObject> parent, float delay, bool playOnLoad);
    static Engine::Ref<AudioSourceHandle> CreateWithClip(const Engine::Ref<Engine::AudioClip>& clip, std::shared_ptr<AudioClipProperties> properties,
                                                         std::shared_ptr<Hierarchy::IComponentLocator> parent, float delay, bool playOnLoad);

    void AddOnCancel(Engine::Action<IAudioHandle*> action) override { onCancel += std::move(action); }
    void RemoveOnCancel(Engine::Action<IAudioHandle*> action) override { onCancel -= action; }
    void AddOnComplete(Engine::Action<IAudioHandle*> action) override { onComplete += std::move(action); }
    void RemoveOnComplete(Engine::Action<IAudioHandle*> action) override { onComplete -= action; }

    /// Starts the source after `delay` seconds; before the clip has arrived, on its arrival.
    void Play(float delay) override;
    bool IsPlaying() const override;
    /// Stops the source (detaching the clip when the properties ask for it), forgets a pending play,
    /// ends the per-frame call and raises onCancel. Always true.
    bool Cancel() override;
    /// Cancel, then the data object's own disposal.
    void Dispose() override;

    Execution::UpdateState OnUpdate() override;

    const std::shared_ptr<AudioClipProperties>& Properties() const { return properties; }
    /// The source, empty until the clip has arrived.
    const Engine::Ref<Engine::AudioSource>& AudioSource() const { return audioSource; }
    /// Whether a play waits for the clip.
    bool IsPlayPending() const { return playPending_; }

private:
    template <typename T>
    static Engine::Ref<AudioSourceHandle> Setup(AssetManagement::AssetManager& assetManager, std::shared_ptr<AudioClipProperties> properties,
                                                T parent, float delay, bool playOnLoad, AcquireAudioSourceDelegate<T> acquireAudioSource);
    template <typename T>
    static Engine::Ref<AudioSourceHandle> SetupWithClip(const Engine::Ref<Engine::AudioClip>& clip, std::shared_ptr<AudioClipProperties> properties,
                                                        T parent, float delay, bool playOnLoad, AcquireAudioSourceDelegate<T> acquireAudioSource);
    template <typename T>
    void OnClipLoaded(const Engine::Ref<Engine::AudioClip>& clip, const T& parent, const AcquireAudioSourceDelegate<T>& acquireAudioSource);
    static Engine::Ref<Engine::AudioSource> AcquireAudioSource(const Engine::Ref<Engine::SceneObject>& parent);
    static Engine::Ref<Engine::AudioSource> AcquireAudioSource(const std::shared_ptr<Hierarchy::IComponentLocator>& parent);
    void StartSource(float delay);

    std::shared_ptr<AudioClipProperties> properties;
    Engine::Event<IAudioHandle*> onCancel;
    Engine::Event<IAudioHandle*> onComplete;
    Engine::Ref<Engine::AudioSource> audioSource;

public:
    /// Raised once when the clip's load failed (after the error was logged): the handle stays idle.
    Engine::Event<IAudioHandle*> onClipLoadFailed;

private:
    bool clipArrived_ = false;
    bool playPending_ = false;
    float pendingDelay_ = 0.0f;
};

} // namespace Kestrune::AudioManagement
