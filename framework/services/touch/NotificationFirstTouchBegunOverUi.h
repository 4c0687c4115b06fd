/*
 * Carries only the touch's record, with no touched-object information.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/touch/TouchData.h"

namespace Kestrune {

/// A single touch began over the UI.
class NotificationFirstTouchBegunOverUi : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationFirstTouchBegunOverUi, NotificationManagement::BaseNotification)

public:
    explicit NotificationFirstTouchBegunOverUi(std::shared_ptr<TouchData> newTouchOverUi) : newTouchOverUi_(std::move(newTouchOverUi)) {}

    // Needs a non-null record, which this notification co-owns; a reference kept longer than every
    // owner would dangle.
    TouchData& NewTouchOverUi() const { return *newTouchOverUi_; }

private:
    std::shared_ptr<TouchData> newTouchOverUi_;
};

} // namespace Kestrune
