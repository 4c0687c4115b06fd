/*
 * Carries a lone touch to listeners together with the touchable objects the hit test found under
 * it, so that a listener need not cast the ray again.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/touch/TouchManager.h"

namespace Kestrune {

/// One active touch off the UI, neither began nor ended.
class NotificationSingleTouchContinues : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationSingleTouchContinues, NotificationManagement::BaseNotification)

public:
    // The hit result is moved in and owned here, so it outlasts the frame's test; the touch record
    // stays shared.
    NotificationSingleTouchContinues(std::shared_ptr<TouchData> continuedTouch, TouchManager::TouchedObjectsInfo touchedObjectsInfo) : continuedTouch_(std::move(continuedTouch)), touchedObjectsInfo_(std::move(touchedObjectsInfo)) {}

    TouchData& ContinuedTouch() const { return *continuedTouch_; }
    const TouchManager::TouchedObjectsInfo& TouchedObjectsInfo() const { return touchedObjectsInfo_; }

private:
    std::shared_ptr<TouchData> continuedTouch_;
    TouchManager::TouchedObjectsInfo touchedObjectsInfo_;
};

} // namespace Kestrune
