/*
 * Hands listeners shared ownership of the gesture's zoom record.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/touch/TouchData.h"

namespace Kestrune {

class InputZoomData;

/// The zoom of each two-finger frame.
class NotificationInputZoom : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationInputZoom, NotificationManagement::BaseNotification)

public:
    explicit NotificationInputZoom(std::shared_ptr<InputZoomData> zoomData) : ZoomData(std::move(zoomData)) {}

    // This is the record itself, not a snapshot: later updates to it show through a pointer kept
    // from here.
    std::shared_ptr<InputZoomData> ZoomData;
};

} // namespace Kestrune
