#pragma once

#include <string>

#include "engine/lang/Reflected.h"
#include "framework/core/audio/AudioClipProperties.h"

namespace Kestrune::AudioManagement {

/// The settings of a music clip: the exposed mixer parameter that fades it and its regular level.
class MusicAudioClipProperties : public AudioClipProperties {
    ENGINE_REFLECTED(MusicAudioClipProperties, AudioClipProperties)

public:
    /// Spatial blend 1, not looped.
    explicit MusicAudioClipProperties(std::string clipName = std::string());

    /// The exposed mixer parameter that fades this music.
    std::string exposedVolumeParameter;
    /// Decibels: the value a fade-in moves the parameter to.
    float regularVolumeValue = 0.0f;

private:
    static void Reflect(Engine::TypeBuilder<MusicAudioClipProperties>& builder);
};

} // namespace Kestrune::AudioManagement
