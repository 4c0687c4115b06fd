/*
 * Carries the title of a scheduled local notification as a reflected notification type, with no
 * behaviour of its own.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/lang/Reflected.h"
#include "framework/core/notifications/BaseNotification.h"

namespace Kestrune::LocalNotifications {

/// A local-notification service scheduled a notification.
class NotificationLocalNotificationScheduled : public Kestrune::NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationLocalNotificationScheduled, Kestrune::NotificationManagement::BaseNotification)
    static void Reflect(Engine::TypeBuilder<NotificationLocalNotificationScheduled>& builder);

public:
    NotificationLocalNotificationScheduled() = default;
    // Taken by value and moved, so a temporary string is not copied; explicit keeps a plain string
    // from turning into a notification unasked.
    explicit NotificationLocalNotificationScheduled(std::string scheduledTitle) : title(std::move(scheduledTitle)) {}

    /// The title of the scheduled notification.
    std::string title;
};

} // namespace Kestrune::LocalNotifications
