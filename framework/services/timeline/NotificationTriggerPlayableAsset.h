/*
 * Stores the initialiser reference and the kind of notification; the notification object itself is
 * created only in CreatePlayable, which knows the director.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/animation/timeline/ExposedReference.h"
#include "engine/animation/timeline/PlayableAsset.h"
#include "engine/lang/Reflected.h"

namespace Kestrune::Timeline {

/// The notification-trigger clip's authored values: the scene initialiser and which notification.
class NotificationTriggerPlayableAsset : public Engine::PlayableAsset {
    ENGINE_REFLECTED(NotificationTriggerPlayableAsset, Engine::PlayableAsset)
    static void Reflect(Engine::TypeBuilder<NotificationTriggerPlayableAsset>& builder);

public:
    // The explicit numbers keep each name's value fixed if the enumerators are reordered.
    enum class NotificationType : std::int32_t { TimelineStart = 0, TimelineEnd = 1 };

    NotificationTriggerPlayableAsset() = default;
    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::PlayableDirector& director) override;

    Engine::ExposedReference initialiser;
    NotificationType notification = NotificationType::TimelineStart;
};

} // namespace Kestrune::Timeline
