/*
 * Enters the state and state machine types in the registry, under their reflected names. Plain
 * types are registered from their C++ class, open generics by name alone, since a template without
 * arguments is not a type. Base names given as text refer to entries made earlier in the same
 * function.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/statemanagement/BaseNotificationState.h"
#include "framework/core/statemanagement/BaseNotificationStateWithProxy.h"
#include "framework/core/statemanagement/BaseState.h"
#include "framework/core/statemanagement/BaseStateMachine.h"
#include "framework/core/statemanagement/ClassStateMachine.h"
#include "framework/core/statemanagement/EnumStateMachine.h"
#include "framework/core/statemanagement/IState.h"
#include "framework/core/statemanagement/IStateMachine.h"

namespace Kestrune {

void RegisterStateManagementTypes(Engine::Registry& registry) {
    using namespace StateManagement;
    registry.Interface<IState>();
    registry.Class<BaseState>();
    registry.Class<BaseNotificationState>();
    // The suffix `1 marks one type parameter. The compiler does not check these strings, so a
    // renamed base must be changed here as well.
    registry.GenericDefinition("Kestrune.StateManagement.BaseNotificationStateWithProxy`1", Engine::TypeKind::Class,
                               {.baseFullName = "Kestrune.StateManagement.BaseNotificationState", .isAbstract = true});
    registry.GenericDefinition("Kestrune.StateManagement.IStateMachine`1", Engine::TypeKind::Interface);
    registry.Class<BaseStateMachine<>>("Kestrune.StateManagement.BaseStateMachine").Abstract();
    registry.GenericDefinition("Kestrune.StateManagement.BaseStateMachine`1", Engine::TypeKind::Class,
                               {.baseFullName = "Kestrune.StateManagement.BaseStateMachine", .isAbstract = true});
    // This closed form is the direct base of ClassStateMachine; its name and GenericOf use IState,
    // although the C++ argument is a shared pointer to it.
    registry.Class<BaseStateMachine<std::shared_ptr<IState>>>("Kestrune.StateManagement.BaseStateMachine`1[Kestrune.StateManagement.IState]")
        .GenericOf<IState>("Kestrune.StateManagement.BaseStateMachine`1")
        .Abstract();
    registry.Class<ClassStateMachine>();
    registry.GenericDefinition("Kestrune.StateManagement.EnumStateMachine`1", Engine::TypeKind::Class,
                               {.baseFullName = "Kestrune.StateManagement.BaseStateMachine`1"});
}

} // namespace Kestrune
