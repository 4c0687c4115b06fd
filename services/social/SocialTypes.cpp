/*
 * Registers the two reflected social types, the manager and the authentication notification, with
 * the registry the caller passes in.
 */
#include "engine/lang/Registry.h"
#include "services/ServicesTypeLists.h"
#include "services/social/NotificationAuthenticatedSocialPlatform.h"
#include "services/social/SocialManager.h"

namespace Template {

void RegisterSocialTypes(Engine::Registry& registry) {
    registry.Class<SocialManager>();
    registry.Class<Kestrune::Social::NotificationAuthenticatedSocialPlatform>();
}

} // namespace Template
