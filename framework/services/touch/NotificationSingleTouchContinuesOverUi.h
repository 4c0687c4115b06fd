/*
 * Reports a lone touch held over the interface, handing over the shared record without any hit
 * test result.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/touch/TouchData.h"

namespace Kestrune {

/// One touch over the UI, neither began nor ended.
class NotificationSingleTouchContinuesOverUi : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationSingleTouchContinuesOverUi, NotificationManagement::BaseNotification)

public:
    explicit NotificationSingleTouchContinuesOverUi(std::shared_ptr<TouchData> continuedTouch) : continuedTouch_(std::move(continuedTouch)) {}

    // The pointer is dereferenced unchecked, so the notification must be built with a record.
    TouchData& ContinuedTouch() const { return *continuedTouch_; }

private:
    std::shared_ptr<TouchData> continuedTouch_;
};

} // namespace Kestrune
