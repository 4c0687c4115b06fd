#pragma once

#include <memory>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "framework/core/audio/AudioClipProperties.h"
#include "framework/core/notifications/BaseNotification.h"

namespace Kestrune::AudioManagement {

/// Asks whoever plays audio to play a clip, optionally attached to a scene object, after a delay.
class NotificationPlayAudioClip : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationPlayAudioClip, NotificationManagement::BaseNotification)

public:
    /// The request for `properties`' clip, on `parent` (may be empty), `delay` seconds from now.
    NotificationPlayAudioClip(std::shared_ptr<AudioClipProperties> properties, Engine::Ref<Engine::SceneObject> parent, float delay);

    /// The settings of the clip to play (shared with their author, as the caller passed them).
    std::shared_ptr<AudioClipProperties> properties;
    /// The scene object to attach the sound to; empty for none.
    Engine::Ref<Engine::SceneObject> parent;
    /// Seconds before the clip starts.
    float delay;

private:
    static void Reflect(Engine::TypeBuilder<NotificationPlayAudioClip>& builder);
};

} // namespace Kestrune::AudioManagement
