/*
 * Adds KeyboardManager to the type registry passed in, through one call.
 */
#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/input/KeyboardManager.h"

namespace Kestrune {

void RegisterInputManagementTypes(Engine::Registry& registry) { registry.Class<KeyboardManager>(); }

} // namespace Kestrune
