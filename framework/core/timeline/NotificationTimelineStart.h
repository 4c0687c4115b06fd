#pragma once

#include <string>
#include <utility>

#include "engine/lang/Reflected.h"
#include "framework/core/notifications/INotification.h"

/// A timeline's start clip was reached; `timelineId` is the name of the timeline's director object.
class NotificationTimelineStart : public Engine::Reflected, public Kestrune::NotificationManagement::INotification {
    ENGINE_REFLECTED(NotificationTimelineStart, Engine::Reflected)
    ENGINE_INTERFACES(Kestrune::NotificationManagement::INotification);

public:
    explicit NotificationTimelineStart(std::string id = std::string()) : timelineId(std::move(id)) {}

    std::string timelineId;

private:
    static void Reflect(Engine::TypeBuilder<NotificationTimelineStart>& builder);
};
