/*
 * Enters the audio-management types in the registry: the handle interface, the classes behind
 * playback and music, and the mute notification.
 */
#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/services/audio/AudioSourceHandle.h"
#include "framework/services/audio/IAudioHandle.h"
#include "framework/services/audio/MusicAudioClipProperties.h"
#include "framework/services/audio/NotificationUpdateAudioMuteStatus.h"

namespace Kestrune {

void RegisterAudioManagementTypes(Engine::Registry& registry) {
    using namespace AudioManagement;
    registry.Interface<IAudioHandle>();
    registry.Class<MusicAudioClipProperties>();
    registry.Class<AudioSourceHandle>();
    registry.Class<AudioManager>();
    // AudioCategory is nested in AudioManager; its value names are listed here by hand, so a new
    // category must be added to this list too.
    registry.Enum<AudioManager::AudioCategory>(ENGINE_ENUM_NAMES(Sfx, Music, All));
    registry.Class<NotificationUpdateAudioMuteStatus>();
}


} // namespace Kestrune
