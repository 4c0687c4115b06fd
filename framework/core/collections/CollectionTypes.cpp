#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"

namespace Kestrune {

// Deferred collections are templates over the element type: only their definitions are registered.
void RegisterCollectionTypes(Engine::Registry& registry) {
    registry.GenericDefinition("Kestrune.Collections.Generic.IDeferredCollection`1", Engine::TypeKind::Interface);
    registry.GenericDefinition("Kestrune.Collections.Generic.BaseDeferredCollectionEnumerator`1");
    registry.GenericDefinition("Kestrune.Collections.Generic.DeferredList`1");
    registry.GenericDefinition("Kestrune.Collections.Generic.DeferredHashSet`1");
    registry.GenericDefinition("Kestrune.Collections.Generic.DeferredDictionary`2");
    registry.GenericDefinition("Kestrune.Collections.Generic.Tuple`2");
}

} // namespace Kestrune
