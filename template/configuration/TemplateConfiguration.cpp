/*
 * Reflects the two fields of the configuration asset, loads the asset by its fixed resource name
 * and registers its type.
 */
#include "template/configuration/TemplateConfiguration.h"

#include "engine/lang/Registry.h"
#include "engine/resources/Resources.h"
#include "template/TemplateTypeLists.h"

namespace Template {

void TemplateConfiguration::Reflect(Engine::TypeBuilder<TemplateConfiguration>& builder) {
    builder.Field("versionNumber", &TemplateConfiguration::versionNumber);
    builder.Field("adMobTestDevices", &TemplateConfiguration::adMobTestDevices);
}

// Keeps no reference here: each call asks Resources again, and
// BaseTemplateGameManager::TemplateConfiguration holds the cached one.
Engine::Ref<TemplateConfiguration> TemplateConfiguration::GetInstance() {
    return Engine::Resources::Load<TemplateConfiguration>(TemplateConfigurationName);
}

} // namespace Template

namespace Template {

void RegisterTemplateConfigurationTypes(Engine::Registry& registry) { registry.Class<TemplateConfiguration>(); }

} // namespace Template
