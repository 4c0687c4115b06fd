/*
 * Passes the stored notification to the manager at clip start, doing nothing if the initialiser,
 * the notification or the manager is absent.
 */
#include "framework/services/timeline/NotificationTriggerPlayable.h"

#include "framework/core/notifications/NotificationManager.h"

namespace Kestrune::Timeline {

void NotificationTriggerPlayable::OnClipStart(const Engine::ClipFrameInfo& info) {
    static_cast<void>(info);
    if (!initialiser || !notification) return;
    if (const auto manager = initialiser->GetManager<NotificationManagement::NotificationManager>()) manager->Trigger(*notification);
}

} // namespace Kestrune::Timeline
