/*
 * Carries one authentication result as plain data: the platform concerned, which the shared
 * pointer keeps alive as long as the notification exists, and whether signing in succeeded.
 */
#pragma once

#include <memory>

#include "engine/lang/Reflected.h"
#include "framework/core/notifications/BaseNotification.h"

namespace Kestrune::Social {

class SocialPlatform;

/// Announces an authentication result of a platform to listeners.
class NotificationAuthenticatedSocialPlatform : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationAuthenticatedSocialPlatform, NotificationManagement::BaseNotification)

public:
    NotificationAuthenticatedSocialPlatform() = default;
    NotificationAuthenticatedSocialPlatform(std::shared_ptr<Social::SocialPlatform> socialPlatform, bool authenticationSuccess)
        : SocialPlatform(std::move(socialPlatform)), AuthenticationSuccess(authenticationSuccess) {}

    // Has the same name as its class, so the type must be written Social::SocialPlatform in here.
    std::shared_ptr<Social::SocialPlatform> SocialPlatform;
    bool AuthenticationSuccess = false;
};

} // namespace Kestrune::Social
