#pragma once

#include <string>

#include "engine/lang/Reflected.h"

namespace Game {

/// A record naming the timeline that started; the game never creates one.
class NotificationTimelineStart : public Engine::Reflected {
    ENGINE_REFLECTED(NotificationTimelineStart, Engine::Reflected)
    static void Reflect(Engine::TypeBuilder<NotificationTimelineStart>& builder);

public:
    explicit NotificationTimelineStart(std::string timelineId);

    std::string timelineId;
};

} // namespace Game
