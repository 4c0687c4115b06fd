#pragma once

#include <string>
#include <utility>

#include "engine/lang/Reflected.h"
#include "framework/core/notifications/INotification.h"

/// A timeline's end clip was reached; `timelineId` is the name of the timeline's director object.
class NotificationTimelineEnd : public Engine::Reflected, public Kestrune::NotificationManagement::INotification {
    ENGINE_REFLECTED(NotificationTimelineEnd, Engine::Reflected)
    ENGINE_INTERFACES(Kestrune::NotificationManagement::INotification);

public:
    explicit NotificationTimelineEnd(std::string id = std::string()) : timelineId(std::move(id)) {}

    std::string timelineId;

private:
    static void Reflect(Engine::TypeBuilder<NotificationTimelineEnd>& builder);
};
