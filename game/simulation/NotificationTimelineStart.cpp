/*
 * Builds the record from its timeline id and describes its one-string constructor and its field to
 * the engine's reflection, under the name "timelineId".
 */
#include "game/simulation/NotificationTimelineStart.h"

#include <utility>

#include "engine/lang/Registry.h"

namespace Game {

NotificationTimelineStart::NotificationTimelineStart(std::string timelineId) : timelineId(std::move(timelineId)) {}

void NotificationTimelineStart::Reflect(Engine::TypeBuilder<NotificationTimelineStart>& builder) {
    builder.Constructor<std::string>();
    builder.Field("timelineId", &NotificationTimelineStart::timelineId);
}

} // namespace Game
