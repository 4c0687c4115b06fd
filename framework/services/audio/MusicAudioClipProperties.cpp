/*
 * Hands the fixed defaults of a music clip to the base settings and publishes the one-string
 * constructor and two fields to reflection.
 */
#include "framework/services/audio/MusicAudioClipProperties.h"

#include <utility>

#include "engine/lang/Registry.h"

namespace Kestrune::AudioManagement {

MusicAudioClipProperties::MusicAudioClipProperties(std::string clipName) : AudioClipProperties(std::move(clipName), 1.0f, false) {}

void MusicAudioClipProperties::Reflect(Engine::TypeBuilder<MusicAudioClipProperties>& builder) {
    builder.Constructor<std::string>();
    // The string is the reflected name; renaming the C++ member does not change it.
    builder.Field("exposedVolumeParameter", &MusicAudioClipProperties::exposedVolumeParameter);
    builder.Field("regularVolumeValue", &MusicAudioClipProperties::regularVolumeValue);
}

} // namespace Kestrune::AudioManagement
