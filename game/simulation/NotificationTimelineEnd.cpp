/*
 * Builds the record from its timeline id and describes its constructor and field to the engine's
 * reflection, under the name "timelineId".
 */
#include "game/simulation/NotificationTimelineEnd.h"

#include <utility>

#include "engine/lang/Registry.h"

namespace Game {

NotificationTimelineEnd::NotificationTimelineEnd(std::string timelineId) : timelineId(std::move(timelineId)) {}

void NotificationTimelineEnd::Reflect(Engine::TypeBuilder<NotificationTimelineEnd>& builder) {
    builder.Constructor<std::string>();
    builder.Field("timelineId", &NotificationTimelineEnd::timelineId);
}

} // namespace Game
