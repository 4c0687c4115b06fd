/*
 * Registers the two navigation flags with the engine's reflection under their own names; no other
 * behaviour is defined here.
 */
#include "ui/widgets/NavigationObject.h"

#include "engine/lang/Registry.h"

namespace Template::Navigation {

void NavigationObject::Reflect(Engine::TypeBuilder<NavigationObject>& builder) {
    builder.Field("IsObjectActiveByDefault", &NavigationObject::IsObjectActiveByDefault);
    builder.Field("IsObjectActiveDuringNavBake", &NavigationObject::IsObjectActiveDuringNavBake);
}

} // namespace Template::Navigation
