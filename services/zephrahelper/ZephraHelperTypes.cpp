/*
 * Adds two classes of this folder, QuillmarkLoader and then ZephraCrossPromo, to the registry it
 * is given.
 */
#include "engine/lang/Registry.h"
#include "services/ServicesTypeLists.h"
#include "services/zephrahelper/QuillmarkLoader.h"
#include "services/zephrahelper/ZephraCrossPromo.h"

namespace Template {

void RegisterZephraHelperTypes(Engine::Registry& registry) {
    registry.Class<ZephraHelper::QuillmarkLoader>();
    registry.Class<ZephraHelper::ZephraCrossPromo>();
}

} // namespace Template
