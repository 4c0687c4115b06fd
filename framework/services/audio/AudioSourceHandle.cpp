/*
 * Binds one audio clip to one audio source, plays it and reports how the playback ends. The
 * creation functions differ in the parent's type and in whether the clip is loaded or handed over,
 * but a clip that arrives goes through OnClipLoaded, which takes the source from the parent,
 * configures it and carries out a pending play. Play registers the handle for OnUpdate, which
 * watches the source and raises the closing event. The arrival flag and the pending play with its
 * delay let Play and Cancel be called before a load has ended.
 */
#include "framework/services/audio/AudioSourceHandle.h"

#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/execution/UpdateType.h"
#include "framework/services/assetmanagement/AssetManager.h"

namespace Kestrune::AudioManagement {

using Execution::UpdateState;
using Execution::UpdateType;

AudioSourceHandle::AudioSourceHandle() = default;

void AudioSourceHandle::Reflect(Engine::TypeBuilder<AudioSourceHandle>& builder) { static_cast<void>(builder); }

Engine::Ref<AudioSourceHandle> AudioSourceHandle::Create(AssetManagement::AssetManager& assetManager, std::shared_ptr<AudioClipProperties> properties,
                                                         Engine::Ref<Engine::SceneObject> parent, float delay, bool playOnLoad) {
    // T is spelled out because a lambda cannot be deduced as a std::function parameter; the
    // lambda's own parameter type picks the AcquireAudioSource overload.
    return Setup<Engine::Ref<Engine::SceneObject>>(assetManager, std::move(properties), std::move(parent), delay, playOnLoad,
                                                   [](const Engine::Ref<Engine::SceneObject>& target) { return AcquireAudioSource(target); });
}

Engine::Ref<AudioSourceHandle> AudioSourceHandle::Create(AssetManagement::AssetManager& assetManager, std::shared_ptr<AudioClipProperties> properties,
                                                         std::shared_ptr<Hierarchy::IComponentLocator> parent, float delay, bool playOnLoad) {
    return Setup<std::shared_ptr<Hierarchy::IComponentLocator>>(
        assetManager, std::move(properties), std::move(parent), delay, playOnLoad,
        [](const std::shared_ptr<Hierarchy::IComponentLocator>& target) { return AcquireAudioSource(target); });
}

template <typename T>
Engine::Ref<AudioSourceHandle> AudioSourceHandle::Setup(AssetManagement::AssetManager& assetManager, std::shared_ptr<AudioClipProperties> properties,
                                                        T parent, float delay, bool playOnLoad, AcquireAudioSourceDelegate<T> acquireAudioSource) {
    if (!properties) throw Engine::ArgumentNullException("properties");
    Engine::Ref<AudioSourceHandle> handle = Engine::DataObject::CreateInstance<AudioSourceHandle>();
    handle->SetName(properties->clipName);
    // Copied rather than moved, because the clip name is read again for the load request below.
    handle->properties = properties;
    // The play on load is the first play request; Cancel before the clip arrives forgets it.
    handle->playPending_ = playOnLoad;
    // The pending play and the handlers below are in place before LoadAsset is called, so a load
    // that ends during that call still finds them.
    handle->pendingDelay_ = delay;
    auto operation = std::make_shared<DefaultAsynchronousOperation<Engine::Ref<Engine::AudioClip>>>(
        [handle, parent, acquireAudioSource](const Engine::Ref<Engine::AudioClip>& clip) {
            if (handle) handle->OnClipLoaded(clip, parent, acquireAudioSource);
        });
    operation->failedAction += [handle](std::shared_ptr<IError> error) {
        if (error) error->Log();
        if (handle) handle->onClipLoadFailed(handle.Get());
    };
    operation->exceptionAction += [](std::exception_ptr) {};
    // A cancelled load takes the same path as a cancelled handle, so listeners hear of it through
    // onCancel.
    operation->cancelAction += [handle] {
        if (handle) handle->Cancel();
    };
    assetManager.LoadAsset<Engine::AudioClip>(properties->clipName, operation);
    return handle;
}

Engine::Ref<AudioSourceHandle> AudioSourceHandle::CreateWithClip(const Engine::Ref<Engine::AudioClip>& clip, std::shared_ptr<AudioClipProperties> properties,
                                                                 Engine::Ref<Engine::SceneObject> parent, float delay, bool playOnLoad) {
    return SetupWithClip<Engine::Ref<Engine::SceneObject>>(clip, std::move(properties), std::move(parent), delay, playOnLoad,
                                                           [](const Engine::Ref<Engine::SceneObject>& target) { return AcquireAudioSource(target); });
}

Engine::Ref<AudioSourceHandle> AudioSourceHandle::CreateWithClip(const Engine::Ref<Engine::AudioClip>& clip, std::shared_ptr<AudioClipProperties> properties,
                                                                 std::shared_ptr<Hierarchy::IComponentLocator> parent, float delay, bool playOnLoad) {
    return SetupWithClip<std::shared_ptr<Hierarchy::IComponentLocator>>(
        clip, std::move(properties), std::move(parent), delay, playOnLoad,
        [](const std::shared_ptr<Hierarchy::IComponentLocator>& target) { return AcquireAudioSource(target); });
}

// The clip is already in hand, so OnClipLoaded runs before the handle is returned. Properties and
// the pending play must therefore be set first, as it reads both.
template <typename T>
Engine::Ref<AudioSourceHandle> AudioSourceHandle::SetupWithClip(const Engine::Ref<Engine::AudioClip>& clip, std::shared_ptr<AudioClipProperties> properties,
                                                                T parent, float delay, bool playOnLoad, AcquireAudioSourceDelegate<T> acquireAudioSource) {
    if (!properties) throw Engine::ArgumentNullException("properties");
    Engine::Ref<AudioSourceHandle> handle = Engine::DataObject::CreateInstance<AudioSourceHandle>();
    handle->SetName(properties->clipName);
    handle->properties = std::move(properties);
    handle->playPending_ = playOnLoad;
    handle->pendingDelay_ = delay;
    handle->OnClipLoaded(clip, parent, acquireAudioSource);
    return handle;
}

// An existing source is reused, so two handles on the same scene object share one source, and the
// clip that arrives later replaces the earlier clip and its settings.
Engine::Ref<Engine::AudioSource> AudioSourceHandle::AcquireAudioSource(const Engine::Ref<Engine::SceneObject>& parent) {
    if (Engine::Ref<Engine::AudioSource> source = parent->GetComponent<Engine::AudioSource>()) return source;
    return parent->AddComponent<Engine::AudioSource>();
}

Engine::Ref<Engine::AudioSource> AudioSourceHandle::AcquireAudioSource(const std::shared_ptr<Hierarchy::IComponentLocator>& parent) {
    return parent->AcquireComponent<Engine::AudioSource>();
}

namespace {
// These overloads let the OnClipLoaded template test either kind of parent with one call; the
// AcquireAudioSource functions dereference the parent unchecked.
bool Present(const Engine::Ref<Engine::SceneObject>& parent) { return static_cast<bool>(parent); }
bool Present(const std::shared_ptr<Hierarchy::IComponentLocator>& parent) { return parent != nullptr; }
} // namespace

template <typename T>
void AudioSourceHandle::OnClipLoaded(const Engine::Ref<Engine::AudioClip>& clip, const T& parent,
                                     const AcquireAudioSourceDelegate<T>& acquireAudioSource) {
    // Set before the Play call at the end, which would otherwise only record the request again and
    // start nothing.
    clipArrived_ = true;
    if (!Present(parent)) return;
    audioSource = acquireAudioSource(parent);
    if (!audioSource) return;
    // The source may be a reused one, so clip and settings are written before any play starts with
    // them.
    audioSource->SetClip(clip);
    audioSource->SetPlayOnAwake(properties->playOnAwake);
    audioSource->SetLoop(properties->looped);
    audioSource->SetSpatialBlend(properties->spatialBlend);
    audioSource->SetVolume(properties->volume);
    audioSource->SetOutputAudioMixerGroup(properties->audioMixerGroup);
    if (playPending_) Play(pendingDelay_);
}

// Before the clip arrives, the latest request wins: a handle created with a delay of 2 and then
// given Play(0.5) starts 0.5 seconds after arrival.
void AudioSourceHandle::Play(float delay) {
    if (!clipArrived_) {
        playPending_ = true;
        pendingDelay_ = delay;
        return;
    }
    playPending_ = false;
    if (audioSource) StartSource(delay);
    // Registers even without a source, so that OnUpdate can report the missing source through
    // onCancel. The check keeps a repeated Play from registering twice.
    if (!IsRegisteredForUpdate(UpdateType::Update)) RegisterForUpdate(UpdateType::Update);
}

void AudioSourceHandle::StartSource(float delay) {
    // A zero or negative delay starts the source at once.
    if (delay > 0.0f) audioSource->PlayDelayed(delay);
    else audioSource->Play();
}

// False while a play still waits for its clip, since there is no source yet.
bool AudioSourceHandle::IsPlaying() const { return audioSource && audioSource->isPlaying(); }

// Raises onCancel on every call, even when nothing was playing or the handle was cancelled before.
bool AudioSourceHandle::Cancel() {
    playPending_ = false;
    if (audioSource) {
        audioSource->Stop();
        if (properties && properties->releaseClipOnCancel) audioSource->SetClip(nullptr);
    }
    // Unregistering comes before the event, so a listener that calls Play again registers afresh;
    // in the reverse order that new registration would be dropped here.
    if (IsRegisteredForUpdate(UpdateType::Update)) UnregisterForUpdate(UpdateType::Update);
    onCancel(this);
    return true;
}

// Cancelling first lets listeners receive onCancel before the base class disposes of the object.
void AudioSourceHandle::Dispose() {
    Cancel();
    EngineDataObject::Dispose();
}

// Any stop seen here counts as completion, whether the clip ran out or other code stopped the
// source. Cancel unregisters the handle, so its own stop is not reported as onComplete as well.
UpdateState AudioSourceHandle::OnUpdate() {
    if (!audioSource) {
        onCancel(this);
        return UpdateState::Finished;
    }
    if (audioSource->isPlaying()) return UpdateState::Updating;
    onComplete(this);
    return UpdateState::Finished;
}

} // namespace Kestrune::AudioManagement
