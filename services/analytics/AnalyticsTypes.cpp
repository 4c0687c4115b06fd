/*
 * Registers the abstract analytics manager and its concrete template subclass with the engine's
 * type registry, base before subclass.
 */
#include "engine/lang/Registry.h"
#include "services/ServicesTypeLists.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"

namespace Template {

void RegisterAnalyticsTypes(Engine::Registry& registry) {
    registry.Class<Kestrune::Analytics::AnalyticsManager>().Abstract();
    registry.Class<TemplateAnalyticsManager>();
}

} // namespace Template
