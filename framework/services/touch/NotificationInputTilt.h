/*
 * Hands listeners shared ownership of the gesture's tilt record.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/touch/TouchData.h"

namespace Kestrune {

class InputTiltData;

/// The tilt of each two-finger frame.
class NotificationInputTilt : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationInputTilt, NotificationManagement::BaseNotification)

public:
    explicit NotificationInputTilt(std::shared_ptr<InputTiltData> tiltData) : TiltData(std::move(tiltData)) {}

    // Holding this does not keep the linked zoom and rotate records alive, because those links are
    // weak.
    std::shared_ptr<InputTiltData> TiltData;
};

} // namespace Kestrune
