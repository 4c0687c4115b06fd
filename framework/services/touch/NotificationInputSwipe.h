/*
 * Hands listeners the finished swipe's record, which this notification co-owns.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/touch/TouchData.h"

namespace Kestrune {

class InputSwipeData;

/// A swipe, raised at lift.
class NotificationInputSwipe : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationInputSwipe, NotificationManagement::BaseNotification)

public:
    explicit NotificationInputSwipe(std::shared_ptr<InputSwipeData> swipeData) : swipeData_(std::move(swipeData)) {}

    // Returns a reference to the member, so copy the pointer to keep the swipe beyond the
    // notification's life.
    const std::shared_ptr<InputSwipeData>& SwipeData() const { return swipeData_; }

private:
    std::shared_ptr<InputSwipeData> swipeData_;
};

} // namespace Kestrune
