/*
 * Carries the new touch's record and the information on the objects it touched to the listeners.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/touch/TouchManager.h"

namespace Kestrune {

/// A single touch began off the UI.
class NotificationFirstTouchBegun : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationFirstTouchBegun, NotificationManagement::BaseNotification)

public:
    NotificationFirstTouchBegun(std::shared_ptr<TouchData> newTouch, TouchManager::TouchedObjectsInfo touchedObjectsInfo) : newTouch_(std::move(newTouch)), touchedObjectsInfo_(std::move(touchedObjectsInfo)) {}

    // Needs a non-null record. The reference is good for as long as this notification or another
    // owner holds the record; keeping the notification's address alone does not extend that.
    TouchData& NewTouch() const { return *newTouch_; }
    const TouchManager::TouchedObjectsInfo& TouchedObjectsInfo() const { return touchedObjectsInfo_; }

private:
    std::shared_ptr<TouchData> newTouch_;
    TouchManager::TouchedObjectsInfo touchedObjectsInfo_;
};

} // namespace Kestrune
