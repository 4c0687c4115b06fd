/*
 * Carries a request to play a clip from its sender to its receiver, and exposes its three parts to
 * reflection under their member names.
 */
#include "framework/core/audio/NotificationPlayAudioClip.h"

#include <utility>

#include "engine/lang/Registry.h"

namespace Kestrune::AudioManagement {

// Stores the arguments unchecked, so null settings or a negative delay reach the receiver as
// given. Moving the pointer shares the settings object, so later edits to it show here too.
NotificationPlayAudioClip::NotificationPlayAudioClip(std::shared_ptr<AudioClipProperties> properties,
                                                     Engine::Ref<Engine::SceneObject> parent, float delay)
    : properties(std::move(properties)), parent(std::move(parent)), delay(delay) {}

void NotificationPlayAudioClip::Reflect(Engine::TypeBuilder<NotificationPlayAudioClip>& builder) {
    builder.Constructor<std::shared_ptr<AudioClipProperties>, Engine::Ref<Engine::SceneObject>, float>();
    builder.Field("properties", &NotificationPlayAudioClip::properties);
    builder.Field("parent", &NotificationPlayAudioClip::parent);
    builder.Field("delay", &NotificationPlayAudioClip::delay);
}

} // namespace Kestrune::AudioManagement
