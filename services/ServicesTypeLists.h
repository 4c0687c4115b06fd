#pragma once
// The services' registration list, one function per folder, called by RegisterServicesTypes in the
// order below, which is the registration order.

namespace Engine {
class Registry;
}

namespace Template {

void RegisterAnalyticsTypes(Engine::Registry& registry);
void RegisterExperimentTypes(Engine::Registry& registry);
/// The runtime configuration and its records.
void RegisterConfigurationTypes(Engine::Registry& registry);
/// The advert manager, its platform and notifications.
void RegisterAdvertsTypes(Engine::Registry& registry);
/// The social platforms' manager.
void RegisterSocialTypes(Engine::Registry& registry);
/// The publisher's SDK loader and cross-promotion.
void RegisterZephraHelperTypes(Engine::Registry& registry);
/// The local-notification hand-offs.
void RegisterLocalNotificationsTypes(Engine::Registry& registry);

} // namespace Template
