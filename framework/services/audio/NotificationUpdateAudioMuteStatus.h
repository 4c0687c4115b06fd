/*
 * Carries one audio category and its mute state as a notification; the constructor fills both
 * fields and Reflect makes them known by name.
 */
#pragma once

#include "engine/lang/Reflected.h"
#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/audio/AudioManager.h"

namespace Kestrune::AudioManagement {

/// A category's combined mute state has changed.
class NotificationUpdateAudioMuteStatus : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationUpdateAudioMuteStatus, NotificationManagement::BaseNotification)

public:
    // Both arguments have defaults, so this is also the default constructor (Sfx, not muted), and
    // a lone category converts implicitly with mute false.
    NotificationUpdateAudioMuteStatus(AudioManager::AudioCategory updatedAudioCategory = AudioManager::AudioCategory::Sfx, bool updatedMute = false)
        : audioCategory(updatedAudioCategory), mute(updatedMute) {}

    AudioManager::AudioCategory audioCategory;
    bool mute;

private:
    static void Reflect(Engine::TypeBuilder<NotificationUpdateAudioMuteStatus>& builder);
};

} // namespace Kestrune::AudioManagement
