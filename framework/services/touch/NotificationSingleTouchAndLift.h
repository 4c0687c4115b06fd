#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/touch/TouchData.h"

namespace Kestrune {

/// A tap off the UI; whether the hit test at lift found a touchable object.
class NotificationSingleTouchAndLift : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationSingleTouchAndLift, NotificationManagement::BaseNotification)

public:
    NotificationSingleTouchAndLift(std::shared_ptr<TouchData> tapTouchData, bool touchedObjectOrUi) : tapTouchData_(std::move(tapTouchData)), touchedObjectOrUi_(touchedObjectOrUi) {}

    TouchData& TapTouchData() const { return *tapTouchData_; }
    bool TouchedObjectOrUi() const { return touchedObjectOrUi_; }

private:
    std::shared_ptr<TouchData> tapTouchData_;
    bool touchedObjectOrUi_;
};

} // namespace Kestrune
