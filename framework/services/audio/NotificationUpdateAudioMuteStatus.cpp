/*
 * Publishes the notification's category and mute flag to reflection under fixed names, which do
 * not follow a rename of the C++ members.
 */
#include "framework/services/audio/NotificationUpdateAudioMuteStatus.h"

#include "engine/lang/Registry.h"

namespace Kestrune::AudioManagement {
void NotificationUpdateAudioMuteStatus::Reflect(Engine::TypeBuilder<NotificationUpdateAudioMuteStatus>& builder) {
    builder.Field("audioCategory", &NotificationUpdateAudioMuteStatus::audioCategory);
    builder.Field("mute", &NotificationUpdateAudioMuteStatus::mute);
}
} // namespace Kestrune::AudioManagement
