/*
 * Registers the five classes of the audio model with the registry passed in, so that one call
 * makes them all known to it.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/lang/Registry.h"

namespace Engine {

void RegisterAudioTypes(Registry& registry) {
    registry.Class<AudioClip>();
    registry.Class<AudioMixer>();
    registry.Class<AudioMixerGroup>();
    registry.Class<AudioSource>();
    registry.Class<AudioListener>();
}

} // namespace Engine
