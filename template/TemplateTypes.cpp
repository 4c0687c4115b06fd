/*
 * Runs the template's per-folder registration functions one after another on the same registry;
 * the order of the calls fixes the order of registration.
 */
#include "template/TemplateTypes.h"

#include "template/TemplateTypeLists.h"

namespace Template {

void RegisterTemplateTypes(Engine::Registry& registry) {
    RegisterIdleTypes(registry);
    RegisterIdleUiTypes(registry);
    RegisterSaveGameTypes(registry);
    RegisterDataTypes(registry);
    RegisterEconomyTypes(registry);
    RegisterLevelTypes(registry);
    RegisterTemplateConfigurationTypes(registry);
    // The idle main menu
    RegisterMenusTypes(registry);
}

} // namespace Template
