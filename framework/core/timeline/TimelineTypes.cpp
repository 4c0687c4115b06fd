/*
 * Registers the two timeline notifications; the leading :: names them in the global namespace,
 * where they are declared, outside Kestrune.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/timeline/NotificationTimelineEnd.h"
#include "framework/core/timeline/NotificationTimelineStart.h"

namespace Kestrune {

void RegisterTimelineNotificationTypes(Engine::Registry& registry) {
    registry.Class<::NotificationTimelineStart>();
    registry.Class<::NotificationTimelineEnd>();
}

} // namespace Kestrune
