/*
 * Resolves the scene initialiser, creates the chosen timeline notification and gives both to a
 * NotificationTriggerPlayable. The notification carries the name of the director's scene object as
 * its timeline id.
 */
#include "framework/services/timeline/NotificationTriggerPlayableAsset.h"

#include "engine/animation/timeline/PlayableDirector.h"
#include "engine/lang/Registry.h"
#include "framework/core/timeline/NotificationTimelineEnd.h"
#include "framework/core/timeline/NotificationTimelineStart.h"
#include "framework/services/timeline/NotificationTriggerPlayable.h"

namespace Kestrune::Timeline {

void NotificationTriggerPlayableAsset::Reflect(Engine::TypeBuilder<NotificationTriggerPlayableAsset>& builder) {
    builder.Field("initialiser", &NotificationTriggerPlayableAsset::initialiser);
    builder.Field("notification", &NotificationTriggerPlayableAsset::notification);
}

std::shared_ptr<Engine::PlayableBehaviour> NotificationTriggerPlayableAsset::CreatePlayable(Engine::PlayableDirector& director) {
    auto playable = std::make_shared<NotificationTriggerPlayable>();
    const Engine::Ref<Kestrune::Initialiser> resolved = initialiser.Resolve<Kestrune::Initialiser>(director);
    // Without an initialiser nothing is set up, and the playable's own check makes its clip start
    // do nothing.
    if (!resolved) return playable;
    // A fixed mapping from the enumeration to the two classes of the same names.
    const std::string timelineId = director.sceneObject()->name();
    std::shared_ptr<NotificationManagement::INotification> made;
    // Any value other than TimelineEnd produces a start notification, including a number that
    // matches no enumerator.
    if (notification == NotificationType::TimelineEnd) made = std::make_shared<::NotificationTimelineEnd>(timelineId);
    else made = std::make_shared<::NotificationTimelineStart>(timelineId);
    playable->Setup(resolved, std::move(made));
    return playable;
}

} // namespace Kestrune::Timeline
