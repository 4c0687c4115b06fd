#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/touch/TouchManager.h"

namespace Kestrune {

/// Off the UI, at least one touch moved or stationary.
class NotificationMultiTouchContinues : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationMultiTouchContinues, NotificationManagement::BaseNotification)

public:
    explicit NotificationMultiTouchContinues(const TouchDataList& touches) : touches_(&touches) {}

    const TouchDataList& Touches() const { return *touches_; }

private:
    const TouchDataList* touches_;
};

} // namespace Kestrune
