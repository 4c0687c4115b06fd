/*
 * Builds a notification's text from the object itself, so derived classes can share this ToString.
 */
#include "framework/core/notifications/BaseNotification.h"

#include "framework/core/reflection/TypeHelper.h"

namespace Kestrune::NotificationManagement {

std::string BaseNotification::ToString() const { return TypeHelper::GetDebugString(*this); }

} // namespace Kestrune::NotificationManagement
