/*
 * Exposes the string constructor and the timelineId field of the end notification to reflection.
 */
#include "framework/core/timeline/NotificationTimelineEnd.h"

#include "engine/lang/Registry.h"

void NotificationTimelineEnd::Reflect(Engine::TypeBuilder<NotificationTimelineEnd>& builder) {
    builder.Constructor<std::string>();
    builder.Field("timelineId", &NotificationTimelineEnd::timelineId);
}
