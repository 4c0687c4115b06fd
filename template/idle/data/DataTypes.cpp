#include "engine/lang/Registry.h"
#include "template/TemplateTypeLists.h"
#include "template/idle/data/TemplateDataManager.h"

namespace Template {

void RegisterDataTypes(Engine::Registry& registry) {
    registry.Class<TemplateDataManager>();
}

} // namespace Template
