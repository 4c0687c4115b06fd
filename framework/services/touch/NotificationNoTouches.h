#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/touch/TouchData.h"

namespace Kestrune {

/// No active touch; carries the time without one before this frame.
class NotificationNoTouches : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationNoTouches, NotificationManagement::BaseNotification)

public:
    explicit NotificationNoTouches(float inactivityTimeInSeconds) : inactivityTimeInSeconds_(inactivityTimeInSeconds) {}

    float InactivityTimeInSeconds() const { return inactivityTimeInSeconds_; }

private:
    float inactivityTimeInSeconds_;
};

} // namespace Kestrune
