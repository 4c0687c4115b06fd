#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/touch/TouchManager.h"

namespace Kestrune {

/// A touch ended or was cancelled.
class NotificationTouchedLifted : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationTouchedLifted, NotificationManagement::BaseNotification)

public:
    explicit NotificationTouchedLifted(const TouchDataList& remainingTouches) : remainingTouches_(&remainingTouches) {}

    const TouchDataList& RemainingTouches() const { return *remainingTouches_; }
    /// Every record in the list is ended or cancelled (also when the list is empty).
    bool NoTouchesRemain() const;
    /// The number of active records in the list.
    int RemainingActiveTouchesCount() const;
    /// A record with that finger id is in the list and is not active.
    bool WasFingerIdLifted(int fingerId) const;

private:
    const TouchDataList* remainingTouches_;
};

} // namespace Kestrune
