/*
 * Enters the manager lookup interface and the class that implements it in the engine's registry,
 * interface first.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/initialisation/IInitialiser.h"
#include "framework/core/initialisation/Initialiser.h"

namespace Kestrune {

void RegisterInitialisationTypes(Engine::Registry& registry) {
    registry.Interface<IInitialiser>();
    registry.Class<Initialiser>();
}

} // namespace Kestrune
