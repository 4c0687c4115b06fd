#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"
#include "engine/lang/Registry.h"

namespace Engine {

void AudioMixerGroup::Reflect(TypeBuilder<AudioMixerGroup>& builder) {
    // A property, not a field: the unused-asset sweep must not count a group, which lives as long
    // as its mixer, as a user of that mixer (sources count through their own field).
    builder.Property("audioMixer", &AudioMixerGroup::audioMixer);
    builder.Property("path", &AudioMixerGroup::path);
}

} // namespace Engine
