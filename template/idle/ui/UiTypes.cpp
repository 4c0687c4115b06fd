#include "engine/lang/Registry.h"
#include "template/TemplateTypeLists.h"
#include "template/idle/ui/TemplateUiManager.h"

namespace Template {

void RegisterIdleUiTypes(Engine::Registry& registry) {
    registry.Class<TemplateUiManager>();
}

} // namespace Template
