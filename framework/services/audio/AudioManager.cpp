/*
 * Plays clips, pooled clips and music, and controls mixer volumes and muting. Starting a clip
 * returns a handle, which the manager holds until it is cancelled, completes or fails to load its
 * clip. Mixers load with the first scene's assets, and their controls are then updated by
 * OnUpdate; mixer calls before that throw or do nothing. Mute state is kept per category as a set
 * of reasons, read from the preference store on first use and applied once the mixers are in.
 * Music needs InitialiseMusic first, and its fades are transitions of a mixer parameter.
 */
#include "framework/services/audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/audio/NotificationPlayAudioClip.h"
#include "framework/core/execution/UpdateType.h"
#include "framework/core/hierarchy/HierarchyHelper.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "framework/services/audio/NotificationUpdateAudioMuteStatus.h"

namespace Kestrune::AudioManagement {

using Execution::UpdateState;
using Execution::UpdateType;

AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

// The manager adds nothing to the builder; the cast marks the parameter as deliberately unused.
void AudioManager::Reflect(Engine::TypeBuilder<AudioManager>& builder) { static_cast<void>(builder); }

// ---- categories ----

namespace {
[[noreturn]] void ThrowInvalidCategory(AudioManager::AudioCategory category) {
    // The category is printed as its number, since a value that gets here has no name. Because
    // this never returns, the switches that end in it need no return after them.
    throw Engine::ArgumentException("Invalid category=" + Engine::Text::ToString(static_cast<std::int32_t>(category)));
}
} // namespace

std::string AudioManager::GetMasterMixerGroupName(AudioCategory category) {
    switch (category) {
    case AudioCategory::Sfx: return MasterSfxMixerGroupName;
    case AudioCategory::Music: return MasterMusicMixerGroupName;
    case AudioCategory::All: return MasterMixerGroupName;
    }
    ThrowInvalidCategory(category);
}

std::string AudioManager::GetMasterMixerVolumeParameterKey(AudioCategory category) {
    switch (category) {
    case AudioCategory::Sfx: return MasterSfxVolumeParameterKey;
    case AudioCategory::Music: return MasterMusicVolumeParameterKey;
    case AudioCategory::All: return MasterVolumeParameterKey;
    }
    ThrowInvalidCategory(category);
}

// These strings are the keys under which the mute settings are stored, so changing one leaves
// settings saved under the old key unread.
std::string AudioManager::GetKeyForCategory(AudioCategory category) {
    switch (category) {
    case AudioCategory::Sfx: return "muteSfxKey";
    case AudioCategory::Music: return "muteMusicKey";
    case AudioCategory::All: return "muteAllKey";
    }
    ThrowInvalidCategory(category);
}

// ---- mute state ----

std::map<AudioManager::AudioCategory, AudioManager::MuteReasons>& AudioManager::muteReasonsByCategory() {
    // Built on first use and assigned as a whole at the end, so an exception halfway leaves the
    // optional empty and the next call starts again.
    if (!internalMuteReasonsByCategory) {
        std::map<AudioCategory, MuteReasons> built;
        Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
        for (AudioCategory category : {AudioCategory::All, AudioCategory::Music, AudioCategory::Sfx}) {
            // The lookup creates an entry even when nothing is stored for the category. ReasonsOf
            // depends on that, as it treats a missing entry as an invalid category.
            MuteReasons& reasons = built[category];
            const std::string key = GetKeyForCategory(category);
            if (store.HasKey(key)) reasons.SetReason(muteReason, store.GetInt(key) != 0);
        }
        internalMuteReasonsByCategory = std::move(built);
    }
    return *internalMuteReasonsByCategory;
}


// The next access builds the map from the preference store again, so reasons other than the stored
// one are lost.
void AudioManager::ForgetMuteState() { internalMuteReasonsByCategory.reset(); }

namespace {
AudioManager::MuteReasons& ReasonsOf(std::map<AudioManager::AudioCategory, AudioManager::MuteReasons>& map, AudioManager::AudioCategory category) {
    // Uses find rather than the index operator, which would quietly add an entry for an invalid
    // category.
    const auto found = map.find(category);
    if (found == map.end()) ThrowInvalidCategory(category);
    return found->second;
}
} // namespace

bool AudioManager::SetCategoryMuted(AudioCategory category, const std::string& reason, bool muted) {
    MuteReasons& reasons = ReasonsOf(muteReasonsByCategory(), category);
    // Setting a reason to the state it already has changes nothing: no mixer is touched, no
    // notification goes out and the result is false.
    if (reasons.IsMutedForReason(reason) == muted) return false;
    reasons.SetReason(reason, muted);
    // The mixer gets the combined state and not `muted`, because clearing one reason may leave the
    // category muted by another. Without an instance the reason is still recorded.
    if (instance) instance->UpdateMasterMixerMute(category, IsCategoryMuted(category));
    return true;
}

bool AudioManager::IsCategoryMuted(AudioCategory category) { return ReasonsOf(muteReasonsByCategory(), category).isMuted(); }

bool AudioManager::IsCategoryMuted(AudioCategory category, const std::string& reason) {
    return ReasonsOf(muteReasonsByCategory(), category).IsMutedForReason(reason);
}

void AudioManager::SetPreferencesCategoryMuted(AudioCategory category, bool muted) {
    // Stored as 1 or 0 and read back with a test against zero. The store is written even if the
    // reason already has this state.
    Engine::PreferenceStore::Instance().SetInt(GetKeyForCategory(category), muted ? 1 : 0);
    SetCategoryMuted(category, muteReason, muted);
}

void AudioManager::UpdateMasterMixerMute(AudioCategory category, bool muted) {
    // Before the master mixer has loaded there is nothing to set: its load applies the combined state.
    if (mixerParameterControls) {
        const auto found = mixerParameterControls->find(MasterMixerName);
        if (found != mixerParameterControls->end())
            found->second->SetParameterValue(GetMasterMixerVolumeParameterKey(category), muted ? MixerMutedVolume : MixerRegularVolume);
    }
    // The notification does not depend on the mixer: it is sent even when no volume could be set.
    if (notificationManager()) Trigger(NotificationUpdateAudioMuteStatus(category, muted));
}

// ---- lifecycle ----

void AudioManager::OnInitialise() {
    // The base class goes first. A null asset manager is not rejected here; Assets() throws when
    // one is first needed.
    Manager::OnInitialise();
    instance = Engine::Ref<AudioManager>(this);
    assetManager = Initialiser()->GetManager<AssetManagement::AssetManager>();
    // Creates the "CachedAudio" parent, under which CacheClip puts its carriers.
    WipeCache();
    if (notificationManager())
        Listen<NotificationPlayAudioClip>(this, Engine::Action<NotificationPlayAudioClip&>(this, &AudioManager::OnNotificationPlayAudioClip));
    // OnUpdate gets its calls through this registration; without it no mixer control would be
    // updated.
    RegisterForUpdate(UpdateType::Update);
}

void AudioManager::OnShutdown() {
    // Clears the shared reference only if it still names this manager, so shutting down an older
    // one does not drop a newer one that has taken its place.
    if (instance.TryGet() == this) instance = nullptr;
    Manager::OnShutdown();
}

void AudioManager::OnLoadSceneAssets(const std::shared_ptr<AssetManagement::IAssetManagerHandle>& parentHandle) {
    Manager::OnLoadSceneAssets(parentHandle);
    LoadAndCacheAudioMixers(parentHandle);
}

AssetManagement::AssetManager& AudioManager::Assets() const {
    if (!assetManager) throw Engine::InvalidOperationException("AudioManager needs an AssetManager acquired by its initialiser");
    return *assetManager;
}

void AudioManager::LoadAndCacheAudioMixers(const std::shared_ptr<AssetManagement::IAssetManagerHandle>& parentHandle) {
    // An engaged map means that loading has been started, not that it has finished, so later
    // scenes do not load the mixers again.
    if (mixerParameterControls) return;
    // The map must exist before the first LoadAsset call, because OnAudioMixerLoaded dereferences
    // it without a check and a load might complete at once.
    mixerParameterControls.emplace();
    mixersLoaded_ = 0;
    // The callbacks test this reference before using it, since a load can finish after the manager
    // is gone.
    const Engine::Ref<AudioManager> self(this);
    for (const std::string& name : AudioMixerAssetNames()) {
        Assets().LoadAsset<Engine::AudioMixer>(
            name, std::make_shared<DefaultAsynchronousOperation<Engine::Ref<Engine::AudioMixer>>>([self, name](const Engine::Ref<Engine::AudioMixer>& mixer) {
                if (self) self->OnAudioMixerLoaded(name, mixer);
            }),
            parentHandle);
    }
}

void AudioManager::OnAudioMixerLoaded(const std::string& assetName, const Engine::Ref<Engine::AudioMixer>& mixer) {
    (*mixerParameterControls)[assetName] = std::make_unique<MixerParameterControl>(mixer);
    ++mixersLoaded_;
    // Mixers can arrive in any order, so the saved mute state waits for the last one, when the
    // master mixer is present too. AudioMixerAssetNames must include MasterMixerName: with a
    // category muted, Control throws KeyNotFoundException otherwise. Categories that are not muted
    // keep the volume the mixer came with.
    if (mixersLoaded_ == static_cast<int>(AudioMixerAssetNames().size())) {
        for (AudioCategory category : {AudioCategory::Sfx, AudioCategory::Music, AudioCategory::All})
            if (IsCategoryMuted(category)) Control(MasterMixerName).SetParameterValue(GetMasterMixerVolumeParameterKey(category), MixerMutedVolume);
    }
    // Runs for each mixer; for the last one the mute volumes are already set.
    OnMixerLoaded(mixer);
}

UpdateState AudioManager::OnUpdate() {
    if (mixerParameterControls)
        for (auto& [key, control] : *mixerParameterControls) control->Update();
    return UpdateState::Updating;
}

// ---- mixers ----

MixerParameterControl& AudioManager::Control(const std::string& mixerKey) const {
    // A mixer that is still loading and a name that does not exist end in the same exception.
    if (mixerParameterControls) {
        const auto found = mixerParameterControls->find(mixerKey);
        if (found != mixerParameterControls->end()) return *found->second;
    }
    throw Engine::KeyNotFoundException("The given key '" + mixerKey + "' was not present in the dictionary.");
}

void AudioManager::SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter, float floatValue) {
    // Sets the value directly; the overload with a rate makes a transition of it.
    Control(mixerKey).SetParameterValue(parameter, floatValue);
}

void AudioManager::SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter, float floatValue, float transitionDeltaPerSecond,
                                          Engine::Action<> onComplete) {
    // The rate is tested before the mixer is looked up, so a negative one is reported even for an
    // unknown mixer. Zero passes this test.
    if (transitionDeltaPerSecond < 0.0f) throw Engine::InvalidOperationException(MixerParameterControl::NegativeRateMessage(mixerKey, parameter));
    Control(mixerKey).TransitionParameterFloat(parameter, floatValue, transitionDeltaPerSecond, std::move(onComplete));
}

void AudioManager::SetAllMixersParameterFloat(const std::string& parameter, float floatValue, float transitionDeltaPerSecond,
                                              Engine::Action<> onComplete) {
    // Before loading has started there are no mixers, and onComplete is not run.
    if (!mixerParameterControls) return;
    // The keys are copied first so that the loop does not depend on the map staying unchanged
    // while transitions are started. Each mixer gets its own copy of onComplete, so it belongs to
    // each transition and not to the set as a whole.
    std::vector<std::string> keys;
    for (const auto& [key, control] : *mixerParameterControls) keys.push_back(key);
    for (const std::string& key : keys) SetMixerParameterFloat(key, parameter, floatValue, transitionDeltaPerSecond, onComplete);
}

Engine::Ref<Engine::AudioMixer> AudioManager::GetMixer(const std::string& mixerName) const { return Control(mixerName).AudioMixer(); }

Engine::Ref<Engine::AudioMixerGroup> AudioManager::GetMixerGroup(const Engine::Ref<Engine::AudioMixer>& mixer, const std::string& mixerGroupName) {
    // The search may return groups that merely match, so the name is compared exactly. A null
    // mixer ends in the same exception as a missing group.
    if (mixer)
        for (const Engine::Ref<Engine::AudioMixerGroup>& group : mixer->FindMatchingGroups(mixerGroupName))
            if (group && group->name() == mixerGroupName) return group;
    throw Engine::ArgumentOutOfRangeException("mixerGroupName", "Cannot find mixer-group " + mixerGroupName);
}

Engine::Ref<Engine::AudioMixerGroup> AudioManager::GetMixerGroup(const std::string& mixerName, const std::string& mixerGroupName) const {
    return GetMixerGroup(GetMixer(mixerName), mixerGroupName);
}

// ---- clips ----

void AudioManager::ForgetHandle(IAudioHandle* handle) {
    // Dead references are swept out along with the handle that ended. The held handle is converted
    // to IAudioHandle* before comparing, as that is the pointer type the ending callbacks pass.
    std::erase_if(handles, [handle](const Engine::Ref<AudioSourceHandle>& held) {
        return !held || static_cast<IAudioHandle*>(held.TryGet()) == handle;
    });
}

Engine::Ref<AudioSourceHandle> AudioManager::CreateAudioHandle(const std::shared_ptr<AudioClipProperties>& properties,
                                                               const std::function<Engine::Ref<AudioSourceHandle>()>& factory,
                                                               Engine::Ref<Engine::SceneObject> ownedParent) {
    // The mixer group is settled before the factory runs, because the handle is made from these
    // properties. It is written into the caller's object, so a later play with the same properties
    // uses it again. Without a mixer of its own the clip uses the master mixer, which must have
    // loaded by then.
    if (!properties) throw Engine::ArgumentNullException("properties");
    if (!properties->audioMixerGroup)
        properties->audioMixerGroup =
            GetMixerGroup(properties->audioMixer ? properties->audioMixer : GetMixer(MasterMixerName), MasterSfxMixerGroupName);
    // If the factory throws, nothing has been hooked up or stored yet, and the caller sees the
    // exception.
    Engine::Ref<AudioSourceHandle> handle = factory();
    const Engine::Ref<AudioManager> self(this);
    // The object a parentless play made is the handle's alone: it goes when the handle ends.
    const Engine::Action<IAudioHandle*> ended([self, ownedParent](IAudioHandle* ending) {
        if (self) self->ForgetHandle(ending);
        if (ownedParent) Hierarchy::HierarchyHelper::Destroy(ownedParent);
    });
    // The same action is attached to all three ways a handle can end. It holds ownedParent itself,
    // so the object is destroyed even if the manager no longer exists.
    handle->AddOnCancel(ended);
    handle->AddOnComplete(ended);
    handle->onClipLoadFailed += ended;
    handles.push_back(handle);
    return handle;
}

Engine::Ref<Engine::SceneObject> AudioManager::CreateCarrier(const std::string& clipName) { return Hierarchy::HierarchyHelper::CreateSceneObject(clipName); }

void AudioManager::DestroyCarrier(const Engine::Ref<Engine::SceneObject>& carrier) { Hierarchy::HierarchyHelper::Destroy(carrier); }

Engine::Ref<AudioSourceHandle> AudioManager::PlayAudioClip(const std::shared_ptr<AudioClipProperties>& properties, float delay) {
    // Checked here as well as in CreateAudioHandle, because the clip name is read before that
    // call.
    if (!properties) throw Engine::ArgumentNullException("properties");
    const Engine::Ref<Engine::SceneObject> carrier = CreateCarrier(properties->clipName);
    try {
        return CreateAudioHandle(
            properties, [&] { return AudioSourceHandle::Create(Assets(), properties, carrier, delay, true); }, carrier);
    } catch (...) {
        // No handle exists to destroy the carrier when it ends, so it has to be removed here
        // before the exception goes on.
        DestroyCarrier(carrier);
        throw;
    }
}

Engine::Ref<AudioSourceHandle> AudioManager::PlayAudioClip(const std::shared_ptr<AudioClipProperties>& properties,
                                                           const Engine::Ref<Engine::SceneObject>& parent, float delay) {
    // The parent belongs to the caller. It is not passed as ownedParent and therefore outlives the
    // handle.
    return CreateAudioHandle(properties, [&] { return AudioSourceHandle::Create(Assets(), properties, parent, delay, true); });
}

Engine::Ref<AudioSourceHandle> AudioManager::PlayAudioClip(const std::shared_ptr<AudioClipProperties>& properties,
                                                           const std::shared_ptr<Hierarchy::IComponentLocator>& parent, float delay) {
    return CreateAudioHandle(properties, [&] { return AudioSourceHandle::Create(Assets(), properties, parent, delay, true); });
}

void AudioManager::OnNotificationPlayAudioClip(NotificationPlayAudioClip& notification) {
    // Without a parent a handle would have nowhere to play: the parentless form makes one.
    if (notification.parent) PlayAudioClip(notification.properties, notification.parent, notification.delay);
    else PlayAudioClip(notification.properties, notification.delay);
}

// ---- pools ----

void AudioManager::InitialiseCache() {
    // The pools are emptied before the parent of their carriers is destroyed, so no pool is left
    // with handles whose objects are going away. On the first call there is no parent to destroy.
    cachedAudioHandles.clear();
    if (cachedAudioParent) Hierarchy::HierarchyHelper::Destroy(cachedAudioParent->sceneObject());
    const Engine::Ref<Engine::SceneObject> cached = Hierarchy::HierarchyHelper::CreateSceneObject("CachedAudio", transform());
    cached->transform()->SetLocalPosition(Engine::Vector3::zero());
    cachedAudioParent = cached->transform();
}

void AudioManager::WipeCache() { InitialiseCache(); }

void AudioManager::CacheClip(const std::shared_ptr<AudioClipProperties>& properties, int numberOfInstances) {
    if (!properties) throw Engine::ArgumentNullException("properties");
    // The lookup creates the pool even for zero instances, after which PlayCachedClip returns null
    // for this clip instead of throwing. Further calls add to the pool.
    std::vector<Engine::Ref<AudioSourceHandle>>& pool = cachedAudioHandles[properties->clipName];
    for (int index = 0; index < numberOfInstances; ++index) {
        // For a clip "hit" and two instances the carriers are CachedAudio_hit_0 and
        // CachedAudio_hit_1. These handles bypass CreateAudioHandle, so no ending action removes
        // them or destroys their carrier, and they can be played again.
        const Engine::Ref<Engine::SceneObject> carrier = Hierarchy::HierarchyHelper::CreateSceneObject(
            "CachedAudio_" + properties->clipName + "_" + Engine::Text::ToString(index), cachedAudioParent);
        pool.push_back(AudioSourceHandle::Create(Assets(), properties, carrier, 0.0f, false));
    }
}

const std::vector<Engine::Ref<AudioSourceHandle>>& AudioManager::CachedHandles(const std::string& clipName) const {
    const auto found = cachedAudioHandles.find(clipName);
    if (found == cachedAudioHandles.end()) throw Engine::KeyNotFoundException("The given key '" + clipName + "' was not present in the dictionary.");
    return found->second;
}

Engine::Ref<AudioSourceHandle> AudioManager::PlayCachedClip(const std::string& clipName, float delay) {
    // Takes the first handle that still exists and is idle. The pool does not grow: null means
    // that all are busy or gone, while a clip that was never cached throws KeyNotFoundException.
    for (const Engine::Ref<AudioSourceHandle>& handle : CachedHandles(clipName)) {
        if (handle && !handle->IsPlaying()) {
            handle->Play(delay);
            return handle;
        }
    }
    return nullptr;
}

// ---- music ----

void AudioManager::InitialiseMusic(const std::vector<std::shared_ptr<MusicAudioClipProperties>>& allMusicAudioClipProperties) {
    musicParentObject_ = Hierarchy::HierarchyHelper::CreateSceneObject("Music");
    musicParentObject_->transform()->SetParent(transform());
    // Entries are collected locally and moved into the member at the end, so a null or duplicate
    // item throws without replacing the previous entries. The clip name is the key for all later
    // music calls.
    std::map<std::string, MusicSourceInfo> entries;
    for (const std::shared_ptr<MusicAudioClipProperties>& properties : allMusicAudioClipProperties) {
        if (!properties) throw Engine::ArgumentNullException("allMusicAudioClipProperties");
        if (entries.count(properties->clipName) > 0)
            throw Engine::ArgumentException("An item with the same key has already been added. Key: " + properties->clipName);
        const Engine::Ref<Engine::SceneObject> carrier =
            Hierarchy::HierarchyHelper::CreateSceneObject(properties->clipName, musicParentObject_->transform());
        // The handle stays null until PlayMusic is called for this entry.
        entries.emplace(properties->clipName, MusicSourceInfo{carrier, properties, nullptr});
    }
    musicSourceInfos = std::move(entries);
}

AudioManager::MusicSourceInfo& AudioManager::MusicEntry(const std::string& musicName) {
    // The const overload does the lookup and the checks. Casting const away is valid because this
    // object is not const here.
    return const_cast<MusicSourceInfo&>(static_cast<const AudioManager&>(*this).MusicEntry(musicName));
}

const AudioManager::MusicSourceInfo& AudioManager::MusicEntry(const std::string& musicName) const {
    // A disengaged map means InitialiseMusic has not run, which is reported differently from an
    // unknown name.
    if (!musicSourceInfos) throw Engine::NullReferenceException("Trying to use music: " + musicName + " but AudioManager.InitialiseMusic() has not been called yet");
    const auto found = musicSourceInfos->find(musicName);
    if (found == musicSourceInfos->end()) throw Engine::KeyNotFoundException("The given key '" + musicName + "' was not present in the dictionary.");
    return found->second;
}

void AudioManager::PlayMusic(const std::string& musicName, bool loop) {
    MusicSourceInfo& entry = MusicEntry(musicName);
    // The loop flag has to be set before the handle is created from these properties. The entry's
    // own scene object serves as the parent, so it survives the handle and is there for the next
    // play.
    entry.clipProperties->looped = loop;
    entry.audioHandle = PlayAudioClip(entry.clipProperties, entry.sourceSceneObject, 0.0f);
}

void AudioManager::PlayMusic(const std::string& musicName, float fadeDeltaPerSecond, bool loop) {
    const MusicSourceInfo& entry = MusicEntry(musicName);
    // The transition is requested before the clip starts. A negative rate or a mixer that has not
    // loaded throws here, so no music is started in that case.
    SetMixerParameterFloat(entry.clipProperties->AudioMixerKey(), entry.clipProperties->exposedVolumeParameter, entry.clipProperties->regularVolumeValue,
                           fadeDeltaPerSecond);
    PlayMusic(musicName, loop);
}

void AudioManager::PlayMusic(const std::string& musicName, float fromVolume, float fadeDeltaPerSecond, bool loop) {
    const MusicSourceInfo& entry = MusicEntry(musicName);
    // Sets the starting volume at once; the overload called next then moves it to the regular
    // volume and plays the clip. With fromVolume -40 and a regular volume of 0, the parameter goes
    // to -40 first and then towards 0.
    SetMixerParameterFloat(entry.clipProperties->AudioMixerKey(), entry.clipProperties->exposedVolumeParameter, fromVolume);
    PlayMusic(musicName, fadeDeltaPerSecond, loop);
}

void AudioManager::StopMusic(const std::string& musicName) {
    // Tested ahead of MusicEntry so that the message speaks of stopping.
    if (!musicSourceInfos)
        throw Engine::NullReferenceException("Trying to stop music: " + musicName + " but AudioManager.InitialiseMusic() has not been called yet");
    const MusicSourceInfo& entry = MusicEntry(musicName);
    // Music that was never played has a null handle, and stopping it does nothing. The local copy
    // keeps a reference of its own during Cancel.
    if (const Engine::Ref<AudioSourceHandle> handle = entry.audioHandle) handle->Cancel();
}

namespace {
bool Excluded(const std::vector<std::string>* excludeList, const std::string& name) {
    // A null list excludes nothing.
    return excludeList != nullptr && std::find(excludeList->begin(), excludeList->end(), name) != excludeList->end();
}
} // namespace

void AudioManager::StopAllMusic(const std::vector<std::string>* excludeList) {
    if (!musicSourceInfos) throw Engine::NullReferenceException("Trying to stop all music but AudioManager.InitialiseMusic() has not been called yet");
    // Cancel runs callbacks, so the handles are gathered first and the map is not being walked if
    // one of them changes it. Each handle is tested again, because an earlier Cancel may have
    // ended it.
    std::vector<Engine::Ref<AudioSourceHandle>> stopping;
    for (const auto& [name, entry] : *musicSourceInfos)
        if (entry.audioHandle && !Excluded(excludeList, name)) stopping.push_back(entry.audioHandle);
    for (const Engine::Ref<AudioSourceHandle>& handle : stopping)
        if (handle) handle->Cancel();
}

void AudioManager::StopAllMusic(float fadeDeltaPerSecond, const std::vector<std::string>* excludeList) {
    if (!musicSourceInfos)
        throw Engine::NullReferenceException("Trying to fade and stop all music but AudioManager.InitialiseMusic() has not been called yet");
    const Engine::Ref<AudioManager> self(this);
    // Names are gathered before any transition starts, since completion actions may reach back
    // into the music entries. Music that is not playing is included; for an entry never played,
    // the StopMusic at the end has no effect.
    std::vector<std::string> names;
    for (const auto& [name, entry] : *musicSourceInfos)
        if (!Excluded(excludeList, name)) names.push_back(name);
    for (const std::string& name : names) {
        const MusicSourceInfo& entry = MusicEntry(name);
        // The action keeps the name and not the entry, so StopMusic looks the entry up again when
        // the fade is complete.
        SetMixerParameterFloat(entry.clipProperties->AudioMixerKey(), entry.clipProperties->exposedVolumeParameter, MixerMutedVolume, fadeDeltaPerSecond,
                               Engine::Action<>([self, name] {
                                   if (self) self->StopMusic(name);
                               }));
    }
}

bool AudioManager::IsMusicPlaying(const std::string& musicName) const {
    const MusicSourceInfo& entry = MusicEntry(musicName);
    // Music that was never played gives false, but an unknown name or a missing InitialiseMusic
    // throws in MusicEntry.
    return entry.audioHandle && entry.audioHandle->IsPlaying();
}

} // namespace Kestrune::AudioManagement
