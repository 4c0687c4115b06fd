#pragma once
// The authored playback settings of one clip, shared by the UI's audio-clip nodes, the notification
// that asks for a clip to be played and the audio service that plays it. It lives in the core so
// that the core's notification can carry it.

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"

namespace Kestrune::AudioManagement {

/// The playback settings of one clip (see the top of this header).
class AudioClipProperties : public Engine::Reflected {
    ENGINE_REFLECTED(AudioClipProperties, Engine::Reflected)

public:
    /// Settings for the clip of that name; the default arguments are also the data files' defaults.
    explicit AudioClipProperties(std::string clipName = std::string(), float spatialBlend = 1.0f, bool looped = false);

    /// The debug string of the settings.
    std::string ToString() const override;

    /// The name under which the clip is loaded.
    std::string clipName;
    /// Copied onto the audio source when the clip arrives.
    bool playOnAwake = true;
    /// Whether the source loops the clip.
    bool looped = false;
    /// The source's volume.
    float volume = 1.0f;
    /// 0 is fully two-dimensional, 1 fully three-dimensional.
    float spatialBlend = 1.0f;
    /// Whether a cancelled handle also detaches the clip from its source.
    bool releaseClipOnCancel = false;
    /// The mixer the source's output goes to (none: the audio manager's master mixer).
    Engine::Ref<Engine::AudioMixer> audioMixer;
    /// The group the source's output goes to; the audio manager fills in a missing one.
    Engine::Ref<Engine::AudioMixerGroup> audioMixerGroup;

    /// The name of `audioMixer`: its key in the audio manager (empty without a mixer).
    std::string AudioMixerKey() const { return audioMixer ? audioMixer->name() : std::string(); }

private:
    static void Reflect(Engine::TypeBuilder<AudioClipProperties>& builder);
};

} // namespace Kestrune::AudioManagement
