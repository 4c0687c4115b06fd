#pragma once
// The framework's audio service.
//
// - Mute state (class-wide, lives as long as the process): per category a set of reasons; muted while
//   any remains. The user's stored choice is the reason "PlayerPreferences", read from the preference
//   store on first use and written there by AllMuted/SfxMuted/MusicMuted. A change of the combined
//   state sets the category's volume on "MasterMixer" at once (when that mixer has loaded; otherwise
//   its load applies the state) and triggers NotificationUpdateAudioMuteStatus.
// - Mixers: loaded with the scene's assets the first time, one control each (MixerParameterControl),
//   advanced every frame.
// - Clips: PlayAudioClip makes an AudioSourceHandle, kept in `handles` until it completes, is
//   cancelled or its clip fails to load. The parentless forms make a scene object named after the
//   clip and destroy it when the handle ends. CacheClip keeps pools of idle handles that
//   PlayCachedClip picks from.
// - Music: entries by clip name under the object "Music", played, faded and stopped.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "framework/core/audio/AudioClipProperties.h"
#include "framework/core/hierarchy/IComponentLocator.h"
#include "framework/core/managers/Manager.h"
#include "framework/services/audio/AudioSourceHandle.h"
#include "framework/services/audio/IAudioHandle.h"
#include "framework/services/audio/MixerParameterControl.h"
#include "framework/services/audio/MusicAudioClipProperties.h"

namespace Kestrune::AssetManagement {
class AssetManager;
} // namespace Kestrune::AssetManagement

namespace Kestrune::AudioManagement {

class NotificationPlayAudioClip;

/// The audio service (see the top of this header).
class AudioManager : public Manager {
    ENGINE_COMPONENT(AudioManager, Manager)
    static void Reflect(Engine::TypeBuilder<AudioManager>& builder);

public:
    enum class AudioCategory : std::int32_t { Sfx = 0, Music = 1, All = 2 };

    /// A set of reasons that mute one category.
    class MuteReasons {
    public:
        virtual ~MuteReasons() = default;
        bool isMuted() const { return !reasons.empty(); }
        /// True when the set changed.
        virtual bool AddReason(const std::string& reason) { return reasons.insert(reason).second; }
        /// True when the set changed.
        virtual bool RemoveReason(const std::string& reason) { return reasons.erase(reason) > 0; }
        bool SetReason(const std::string& reason, bool muted) { return muted ? AddReason(reason) : RemoveReason(reason); }
        bool IsMutedForReason(const std::string& reason) const { return reasons.count(reason) > 0; }

        std::set<std::string> reasons;
    };

    /// One music entry: the object carrying its source, its settings and the handle of its latest play.
    struct MusicSourceInfo {
        Engine::Ref<Engine::SceneObject> sourceSceneObject;
        std::shared_ptr<MusicAudioClipProperties> clipProperties;
        Engine::Ref<AudioSourceHandle> audioHandle;
    };

    static constexpr const char* MasterMixerName = "MasterMixer";
    static constexpr const char* MasterMixerGroupName = "Master";
    static constexpr const char* MasterSfxMixerGroupName = "MasterSfx";
    static constexpr const char* MasterMusicMixerGroupName = "MasterMusic";
    static constexpr const char* MasterVolumeParameterKey = "MasterVolume";
    static constexpr const char* MasterMusicVolumeParameterKey = "MasterMusicVolume";
    static constexpr const char* MasterSfxVolumeParameterKey = "MasterSfxVolume";
    static constexpr float MixerMutedVolume = -80.0f;
    static constexpr float MixerRegularVolume = 0.0f;
    static constexpr const char* muteReason = "PlayerPreferences";

    AudioManager();
    ~AudioManager() override;

    // Mute state.
    static bool SetCategoryMuted(AudioCategory category, const std::string& reason, bool muted);
    static bool IsCategoryMuted(AudioCategory category);
    static bool IsCategoryMuted(AudioCategory category, const std::string& reason);
    bool AllMuted() const { return IsCategoryMuted(AudioCategory::All, muteReason); }
    void SetAllMuted(bool value) { SetPreferencesCategoryMuted(AudioCategory::All, value); }
    bool SfxMuted() const { return IsCategoryMuted(AudioCategory::Sfx, muteReason); }
    void SetSfxMuted(bool value) { SetPreferencesCategoryMuted(AudioCategory::Sfx, value); }
    bool MusicMuted() const { return IsCategoryMuted(AudioCategory::Music, muteReason); }
    void SetMusicMuted(bool value) { SetPreferencesCategoryMuted(AudioCategory::Music, value); }
    /// Forgets the class-wide mute state; the next use reads the preference store again.
    static void ForgetMuteState();
    /// The manager between its initialisation and its shut-down.
    static Engine::Ref<AudioManager> Instance() { return instance; }

    // Mixers.
    void SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter, float floatValue);
    void SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter, float floatValue, float transitionDeltaPerSecond,
                                Engine::Action<> onComplete = nullptr);
    void SetAllMixersParameterFloat(const std::string& parameter, float floatValue, float transitionDeltaPerSecond,
                                    Engine::Action<> onComplete = nullptr);
    Engine::Ref<Engine::AudioMixer> GetMixer(const std::string& mixerName) const;
    static Engine::Ref<Engine::AudioMixerGroup> GetMixerGroup(const Engine::Ref<Engine::AudioMixer>& mixer, const std::string& mixerGroupName);
    Engine::Ref<Engine::AudioMixerGroup> GetMixerGroup(const std::string& mixerName, const std::string& mixerGroupName) const;
    Engine::Event<const Engine::Ref<Engine::AudioMixer>&> OnMixerLoaded;

    // Clips from an asset cache, at once.
    template <AudioClipCache TCache>
    Engine::Ref<AudioSourceHandle> PlayAudioClip(TCache& assetCacheQuerying, const std::shared_ptr<AudioClipProperties>& properties, float delay = 0.0f) {
        if (!properties) throw Engine::ArgumentNullException("properties");
        const Engine::Ref<Engine::SceneObject> carrier = CreateCarrier(properties->clipName);
        try {
            return CreateAudioHandle(
                properties, [&] { return AudioSourceHandle::Create(assetCacheQuerying, properties, carrier, delay, true); }, carrier);
        } catch (...) {
            DestroyCarrier(carrier);
            throw;
        }
    }
    template <AudioClipCache TCache>
    Engine::Ref<AudioSourceHandle> PlayAudioClip(TCache& assetCacheQuerying, const std::shared_ptr<AudioClipProperties>& properties,
                                                 const Engine::Ref<Engine::SceneObject>& parent, float delay = 0.0f) {
        return CreateAudioHandle(properties, [&] { return AudioSourceHandle::Create(assetCacheQuerying, properties, parent, delay, true); });
    }
    template <AudioClipCache TCache>
    Engine::Ref<AudioSourceHandle> PlayAudioClip(TCache& assetCacheQuerying, const std::shared_ptr<AudioClipProperties>& properties,
                                                 const std::shared_ptr<Hierarchy::IComponentLocator>& parent, float delay = 0.0f) {
        return CreateAudioHandle(properties, [&] { return AudioSourceHandle::Create(assetCacheQuerying, properties, parent, delay, true); });
    }

    // Clips through the asset manager.
    Engine::Ref<AudioSourceHandle> PlayAudioClip(const std::shared_ptr<AudioClipProperties>& properties, float delay = 0.0f);
    Engine::Ref<AudioSourceHandle> PlayAudioClip(const std::shared_ptr<AudioClipProperties>& properties,
                                                 const Engine::Ref<Engine::SceneObject>& parent, float delay = 0.0f);
    Engine::Ref<AudioSourceHandle> PlayAudioClip(const std::shared_ptr<AudioClipProperties>& properties,
                                                 const std::shared_ptr<Hierarchy::IComponentLocator>& parent, float delay = 0.0f);
    void CacheClip(const std::shared_ptr<AudioClipProperties>& properties, int numberOfInstances);
    /// The first idle pooled handle of the clip, played; empty when every one plays.
    Engine::Ref<AudioSourceHandle> PlayCachedClip(const std::string& clipName, float delay = 0.0f);
    void WipeCache();

    // Music.
    void InitialiseMusic(const std::vector<std::shared_ptr<MusicAudioClipProperties>>& allMusicAudioClipProperties);
    void PlayMusic(const std::string& musicName, bool loop = true);
    void PlayMusic(const std::string& musicName, float fadeDeltaPerSecond, bool loop = true);
    void PlayMusic(const std::string& musicName, float fromVolume, float fadeDeltaPerSecond, bool loop = true);
    void StopMusic(const std::string& musicName);
    virtual void StopAllMusic(const std::vector<std::string>* excludeList);
    void StopAllMusic(float fadeDeltaPerSecond = 0.0f, const std::vector<std::string>* excludeList = nullptr);
    bool IsMusicPlaying(const std::string& musicName) const;

    Engine::Ref<Engine::SceneObject> MusicParentObject() const { return musicParentObject_; }
    /// The handles of PlayAudioClip that are still running (or waiting for their clip).
    const std::vector<Engine::Ref<AudioSourceHandle>>& Handles() const { return handles; }
    /// The pooled handles of one clip (KeyNotFoundException when none were cached).
    const std::vector<Engine::Ref<AudioSourceHandle>>& CachedHandles(const std::string& clipName) const;
    Engine::Ref<Engine::Transform> CachedAudioParent() const { return cachedAudioParent; }

    Execution::UpdateState OnUpdate() override;

protected:
    virtual std::vector<std::string> AudioMixerAssetNames() const { return {MasterMixerName}; }
    virtual void OnNotificationPlayAudioClip(NotificationPlayAudioClip& notification);

    void OnInitialise() override;
    void OnShutdown() override;
    void OnLoadSceneAssets(const std::shared_ptr<AssetManagement::IAssetManagerHandle>& parentHandle) override;

private:
    static std::string GetMasterMixerGroupName(AudioCategory category);
    static std::string GetMasterMixerVolumeParameterKey(AudioCategory category);
    static std::string GetKeyForCategory(AudioCategory category);
    static std::map<AudioCategory, MuteReasons>& muteReasonsByCategory();
    static void SetPreferencesCategoryMuted(AudioCategory category, bool muted);
    void UpdateMasterMixerMute(AudioCategory category, bool muted);
    void LoadAndCacheAudioMixers(const std::shared_ptr<AssetManagement::IAssetManagerHandle>& parentHandle);
    void OnAudioMixerLoaded(const std::string& assetName, const Engine::Ref<Engine::AudioMixer>& mixer);
    void InitialiseCache();
    Engine::Ref<AudioSourceHandle> CreateAudioHandle(const std::shared_ptr<AudioClipProperties>& properties,
                                                     const std::function<Engine::Ref<AudioSourceHandle>()>& factory,
                                                     Engine::Ref<Engine::SceneObject> ownedParent = nullptr);
    void ForgetHandle(IAudioHandle* handle);
    static Engine::Ref<Engine::SceneObject> CreateCarrier(const std::string& clipName);
    static void DestroyCarrier(const Engine::Ref<Engine::SceneObject>& carrier);
    MixerParameterControl& Control(const std::string& mixerKey) const;
    MusicSourceInfo& MusicEntry(const std::string& musicName);
    const MusicSourceInfo& MusicEntry(const std::string& musicName) const;
    AssetManagement::AssetManager& Assets() const;

    std::map<std::string, std::vector<Engine::Ref<AudioSourceHandle>>> cachedAudioHandles;
    Engine::Ref<Engine::Transform> cachedAudioParent;
    std::optional<std::map<std::string, std::unique_ptr<MixerParameterControl>>> mixerParameterControls;
    int mixersLoaded_ = 0;
    Engine::Ref<Engine::SceneObject> musicParentObject_;
    std::optional<std::map<std::string, MusicSourceInfo>> musicSourceInfos;
    std::vector<Engine::Ref<AudioSourceHandle>> handles;
    Engine::Ref<AssetManagement::AssetManager> assetManager;

    static inline Engine::Ref<AudioManager> instance;
    static inline std::optional<std::map<AudioCategory, MuteReasons>> internalMuteReasonsByCategory;
};

} // namespace Kestrune::AudioManagement
