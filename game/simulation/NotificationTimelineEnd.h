#pragma once

#include <string>

#include "engine/lang/Reflected.h"

namespace Game {

/// A record naming the timeline that ended; the game never creates one.
class NotificationTimelineEnd : public Engine::Reflected {
    ENGINE_REFLECTED(NotificationTimelineEnd, Engine::Reflected)
    static void Reflect(Engine::TypeBuilder<NotificationTimelineEnd>& builder);

public:
    explicit NotificationTimelineEnd(std::string timelineId);

    std::string timelineId;
};

} // namespace Game
