#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/touch/TouchManager.h"

namespace Kestrune {

/// A touch began while another is active; also right after every NotificationFirstTouchBegun.
class NotificationAdditionalTouchBegun : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationAdditionalTouchBegun, NotificationManagement::BaseNotification)

public:
    explicit NotificationAdditionalTouchBegun(const TouchDataList& currentTouches) : currentTouches_(&currentTouches) {}

    const TouchDataList& CurrentTouches() const { return *currentTouches_; }
    /// The number of active records in the list.
    int ActiveTouchesCount() const;

private:
    const TouchDataList* currentTouches_;
};

} // namespace Kestrune
