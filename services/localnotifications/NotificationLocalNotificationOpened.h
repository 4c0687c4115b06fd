/*
 * Defines the message that reports an opened local notification and carries its title.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/lang/Reflected.h"
#include "framework/core/notifications/BaseNotification.h"

namespace Kestrune::LocalNotifications {

/// The player opened a local notification.
class NotificationLocalNotificationOpened : public Kestrune::NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationLocalNotificationOpened, Kestrune::NotificationManagement::BaseNotification)
    static void Reflect(Engine::TypeBuilder<NotificationLocalNotificationOpened>& builder);

public:
    // Leaves title empty, to be filled in through the public field.
    NotificationLocalNotificationOpened() = default;
    // Takes the string by value and moves it, which spares a copy for temporaries; explicit stops
    // a bare string from turning into a notification.
    explicit NotificationLocalNotificationOpened(std::string openedTitle) : title(std::move(openedTitle)) {}

    /// The title of the opened notification.
    std::string title;
};

} // namespace Kestrune::LocalNotifications
