/*
 * Carries no data, so its type alone is the message; details of the touches have to come from
 * elsewhere.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/touch/TouchData.h"

namespace Kestrune {

/// At least one active touch.
class NotificationIsTouchingScreen : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationIsTouchingScreen, NotificationManagement::BaseNotification)

public:
    NotificationIsTouchingScreen() = default;

};

} // namespace Kestrune
