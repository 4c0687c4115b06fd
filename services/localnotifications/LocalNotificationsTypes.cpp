/*
 * Registers the two local notification messages, scheduled and opened, with the engine's type
 * registry, and exposes the title of each as its one reflected field. The Reflect bodies are kept
 * here so that the message headers need only declare them.
 */
#include "engine/lang/Registry.h"
#include "services/ServicesTypeLists.h"
#include "services/localnotifications/NotificationLocalNotificationOpened.h"
#include "services/localnotifications/NotificationLocalNotificationScheduled.h"

namespace Kestrune::LocalNotifications {

void NotificationLocalNotificationScheduled::Reflect(Engine::TypeBuilder<NotificationLocalNotificationScheduled>& builder) {
    // The string repeats the member's name and must be changed along with it.
    builder.Field("title", &NotificationLocalNotificationScheduled::title);
}

void NotificationLocalNotificationOpened::Reflect(Engine::TypeBuilder<NotificationLocalNotificationOpened>& builder) {
    builder.Field("title", &NotificationLocalNotificationOpened::title);
}

} // namespace Kestrune::LocalNotifications

namespace Template {

void RegisterLocalNotificationsTypes(Engine::Registry& registry) {
    registry.Class<Kestrune::LocalNotifications::NotificationLocalNotificationScheduled>();
    registry.Class<Kestrune::LocalNotifications::NotificationLocalNotificationOpened>();
}

} // namespace Template
