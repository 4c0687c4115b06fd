// The computed members of the touch notifications that carry the touch manager's list.

#include <algorithm>

#include "framework/services/touch/NotificationAdditionalTouchBegun.h"
#include "framework/services/touch/NotificationTouchedLifted.h"

namespace Kestrune {

namespace {
// Every entry is dereferenced without a test, so the list must hold no null pointer; an empty list
// counts 0.
int CountActive(const TouchDataList& touches) {
    return static_cast<int>(std::count_if(touches.begin(), touches.end(), [](const auto& touch) { return touch->IsActive(); }));
}
} // namespace

int NotificationAdditionalTouchBegun::ActiveTouchesCount() const { return CountActive(CurrentTouches()); }

bool NotificationTouchedLifted::NoTouchesRemain() const { return RemainingActiveTouchesCount() == 0; }

int NotificationTouchedLifted::RemainingActiveTouchesCount() const { return CountActive(RemainingTouches()); }

// Looks for a record that is still listed but no longer active, so an id without a record gives
// false. With finger 0 active and finger 1 inactive, id 1 gives true, ids 0 and 2 give false, and
// one active touch remains.
bool NotificationTouchedLifted::WasFingerIdLifted(int fingerId) const {
    const TouchDataList& touches = RemainingTouches();
    return std::any_of(touches.begin(), touches.end(),
                       [fingerId](const auto& touch) { return touch->FingerId == fingerId && !touch->IsActive(); });
}

} // namespace Kestrune
