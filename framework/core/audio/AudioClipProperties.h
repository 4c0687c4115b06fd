#pragma once
// The authored playback settings of one clip, shared by the UI's audio-clip nodes, the notification
// that asks for a clip to be played and the audio service that plays it. It lives in the core so
// that the core's notification can carry it. The mixer and mixer-group references join it once the
// platform layer has audio mixers.

#include <string>

#include "engine/lang/Reflected.h"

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

private:
    static void Reflect(Engine::TypeBuilder<AudioClipProperties>& builder);
};

} // namespace Kestrune::AudioManagement
