/*
 * Enters the manager base classes, their nested types and the managed-object contracts in the type
 * registry, so that they can be described at run time.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/managers/BaseManager.h"
#include "framework/core/managers/IManaged.h"
#include "framework/core/managers/Manager.h"

namespace Kestrune {

void RegisterManagerTypes(Engine::Registry& registry) {
    registry.Interface<IManaged<>>("Kestrune.IManaged");
    // A class template is no type until it has its argument, so the open generic goes in by name;
    // the suffix `1 means one type parameter, as in .NET.
    registry.GenericDefinition("Kestrune.IManaged`1", Engine::TypeKind::Interface);
    registry.Class<BaseManager>().Abstract();
    registry.Class<BaseManager::Activation>();
    registry.Interface<BaseManager::IErrorHandler>();
    registry.Class<Manager>().Abstract();
    registry.GenericDefinition("Kestrune.ManagedObject`1");
    // The base is given as text and has to match that class's full name.
    registry.GenericDefinition("Kestrune.ManagedBehaviour`1", Engine::TypeKind::Class,
                               {.baseFullName = "Kestrune.EngineWrapper.EngineBehaviour"});
    registry.GenericDefinition("Kestrune.ManagedDataObject`1", Engine::TypeKind::Class,
                               {.baseFullName = "Kestrune.EngineWrapper.EngineDataObject"});
}

} // namespace Kestrune
