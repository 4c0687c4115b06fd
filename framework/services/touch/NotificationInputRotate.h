/*
 * Hands listeners shared ownership of the gesture's rotation record.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/touch/TouchData.h"

namespace Kestrune {

// A declaration is enough to hold the shared_ptr; code that reads the delta must include
// InputRotateData.h.
class InputRotateData;

/// The rotation of each two-finger frame.
class NotificationInputRotate : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationInputRotate, NotificationManagement::BaseNotification)

public:
    explicit NotificationInputRotate(std::shared_ptr<InputRotateData> rotateData) : RotateData(std::move(rotateData)) {}

    std::shared_ptr<InputRotateData> RotateData;
};

} // namespace Kestrune
