/*
 * Reports a finished tap on the interface, with the shared record of the finger that made it.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/touch/TouchData.h"

namespace Kestrune {

/// A tap on the UI.
class NotificationSingleUiTouchAndLift : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationSingleUiTouchAndLift, NotificationManagement::BaseNotification)

public:
    explicit NotificationSingleUiTouchAndLift(std::shared_ptr<TouchData> tapTouchData) : tapTouchData_(std::move(tapTouchData)) {}

    // Needs a record that was not null at construction, as nothing is checked here.
    TouchData& TapTouchData() const { return *tapTouchData_; }

private:
    std::shared_ptr<TouchData> tapTouchData_;
};

} // namespace Kestrune
