/*
 * Exposes the string constructor and the timelineId field of the start notification to reflection.
 */
#include "framework/core/timeline/NotificationTimelineStart.h"

#include "engine/lang/Registry.h"

void NotificationTimelineStart::Reflect(Engine::TypeBuilder<NotificationTimelineStart>& builder) {
    builder.Constructor<std::string>();
    builder.Field("timelineId", &NotificationTimelineStart::timelineId);
}
