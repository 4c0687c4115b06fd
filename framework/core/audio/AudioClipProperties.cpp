/*
 * Builds the playback settings of a clip and describes them to the reflection system, one
 * constructor and every data field.
 */
#include "framework/core/audio/AudioClipProperties.h"

#include <utility>

#include "engine/lang/Registry.h"
#include "framework/core/reflection/TypeHelper.h"

namespace Kestrune::AudioManagement {

// The parameters run blend then loop, but the initialisers follow the members' declaration order.
// Float and bool convert into each other, so swapped arguments can still compile: ("a", true,
// 0.5f) gives a blend of 1 and a looping clip. Volume, playOnAwake and the rest keep their header
// defaults.
AudioClipProperties::AudioClipProperties(std::string clipName, float spatialBlend, bool looped)
    : clipName(std::move(clipName)), looped(looped), spatialBlend(spatialBlend) {}

std::string AudioClipProperties::ToString() const { return TypeHelper::GetDebugString(*this); }

void AudioClipProperties::Reflect(Engine::TypeBuilder<AudioClipProperties>& builder) {
    builder.Constructor<std::string, float, bool>();
    builder.Field("clipName", &AudioClipProperties::clipName);
    builder.Field("playOnAwake", &AudioClipProperties::playOnAwake);
    builder.Field("looped", &AudioClipProperties::looped);
    builder.Field("volume", &AudioClipProperties::volume);
    builder.Field("spatialBlend", &AudioClipProperties::spatialBlend);
    builder.Field("releaseClipOnCancel", &AudioClipProperties::releaseClipOnCancel);
    builder.Field("audioMixer", &AudioClipProperties::audioMixer);
    builder.Field("audioMixerGroup", &AudioClipProperties::audioMixerGroup);
}

} // namespace Kestrune::AudioManagement
