#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"
#include "engine/lang/Registry.h"

namespace Engine {

void AudioMixerGroup::Reflect(TypeBuilder<AudioMixerGroup>& builder) {
    // A registered field, so that a source's group keeps its mixer from being unloaded as unused.
    builder.Field("audioMixer", &AudioMixerGroup::audioMixer_).Private();
    builder.Property("path", &AudioMixerGroup::path);
}

} // namespace Engine
