/*
 * Passes one registry through the service folders' registration functions in turn; a new folder's
 * function needs a call here to take effect.
 */
#include "services/ServicesTypes.h"

#include "services/ServicesTypeLists.h"

namespace Template {

void RegisterServicesTypes(Engine::Registry& registry) {
    RegisterAnalyticsTypes(registry);
    RegisterExperimentTypes(registry);
    RegisterConfigurationTypes(registry);
    RegisterAdvertsTypes(registry);
    RegisterSocialTypes(registry);
    RegisterZephraHelperTypes(registry);
    RegisterLocalNotificationsTypes(registry);
}

} // namespace Template
