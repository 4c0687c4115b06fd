/*
 * Registers the event system's blocking enum and component classes with the registry in one call.
 */
#include "engine/ui/events/EventTypes.h"

#include "engine/lang/Registry.h"
#include "engine/ui/events/BaseInputModule.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/PhysicsRaycaster.h"
#include "engine/ui/events/StandaloneInputModule.h"

namespace Engine::UI {

void RegisterUiEventTypes(Registry& registry) {
    // Registered ahead of GraphicRaycaster, whose m_BlockingObjects field has this enum type;
    // likewise BaseRaycaster comes before the two raycasters derived from it.
    registry.Enum<GraphicRaycaster::BlockingObjects>(ENGINE_ENUM_NAMES(None, TwoD, ThreeD, All));
    registry.Class<EventSystem>();
    registry.Class<BaseInputModule>();
    registry.Class<StandaloneInputModule>();
    registry.Class<BaseRaycaster>();
    registry.Class<GraphicRaycaster>();
    registry.Class<PhysicsRaycaster>();
}

} // namespace Engine::UI
