/*
 * Registers the audio types, with the settings class ahead of the notification that holds a shared
 * pointer to it.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/audio/AudioClipProperties.h"
#include "framework/core/audio/NotificationPlayAudioClip.h"

namespace Kestrune {

void RegisterAudioTypes(Engine::Registry& registry) {
    registry.Class<AudioManagement::AudioClipProperties>();
    registry.Class<AudioManagement::NotificationPlayAudioClip>();
}

} // namespace Kestrune
