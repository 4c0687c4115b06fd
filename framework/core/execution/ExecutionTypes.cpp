/*
 * Describes the execution types to the engine's registry, in one function each for the update
 * enums, the executors and the queue. A generic type is entered in two steps: first its open
 * definition, by name alone, then each closed C++ instantiation used, tied back to that definition
 * through GenericOf. The names are plain strings, so the compiler does not notice when a
 * definition and its instantiations drift apart.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/execution/AsyncExecutorCollection.h"
#include "framework/core/execution/EngineAsyncExecution.h"
#include "framework/core/execution/ExecutionManager.h"
#include "framework/core/execution/ExecutionQueue.h"
#include "framework/core/execution/IAsyncExecutor.h"
#include "framework/core/execution/IAsyncExecutorCallbacks.h"
#include "framework/core/execution/IExecutable.h"
#include "framework/core/execution/RoutineExecutor.h"
#include "framework/core/execution/RoutineWrapper.h"
#include "framework/core/execution/UpdateCollection.h"
#include "framework/core/execution/UpdateExecutor.h"
#include "framework/core/execution/UpdateState.h"
#include "framework/core/execution/UpdateType.h"

namespace Kestrune {

void RegisterUpdateStateTypes(Engine::Registry& registry) {
    using namespace Execution;
    // The enumerators are listed by hand, so one added to UpdateType or UpdateState has to be
    // added here too.
    registry.Enum<UpdateType>(ENGINE_ENUM_NAMES(Update, LateUpdate, FixedUpdate));
    registry.Enum<UpdateState>(ENGINE_ENUM_NAMES(Updating, Finished));
}

void RegisterExecutorTypes(Engine::Registry& registry) {
    using namespace Execution;
    registry.Interface<IAsyncExecutor>();
    // An open generic has no C++ type to pass as a template argument, hence the bare name. The
    // number after the backtick is the count of type parameters, here 1.
    registry.GenericDefinition("Kestrune.Execution.IAsyncExecutorCallbacks`1", Engine::TypeKind::Interface);
    // The closed name is the definition's name followed by the argument's full name in brackets,
    // while GenericOf repeats the definition's name exactly as registered above.
    registry.Interface<IAsyncExecutorCallbacks<UpdateExecutor>>("Kestrune.Execution.IAsyncExecutorCallbacks`1[Kestrune.Execution.UpdateExecutor]")
        .GenericOf<UpdateExecutor>("Kestrune.Execution.IAsyncExecutorCallbacks`1");
    // Base and abstractness are given as data here because no C++ class stands behind the
    // definition; the instantiations below say the same with Abstract().
    registry.GenericDefinition("Kestrune.Execution.BaseExecutor`1", Engine::TypeKind::Class,
                               {.baseFullName = "Kestrune.EngineWrapper.EngineDataObject", .isAbstract = true});
    registry.Class<BaseExecutor<UpdateExecutor>>("Kestrune.Execution.BaseExecutor`1[Kestrune.Execution.UpdateExecutor]")
        .GenericOf<UpdateExecutor>("Kestrune.Execution.BaseExecutor`1")
        .Abstract();
    // Executors are made by their own Create only, never by class.
    registry.Class<UpdateExecutor>().NoDefaultConstructor();
    registry.Class<UpdateCollection>();
    registry.Class<EngineAsyncExecution>();
    registry.Class<AsyncExecutorCollection>();
    // The second instantiation refers to the definition already registered above, so only the
    // argument differs and no further GenericDefinition is needed.
    registry.Interface<IAsyncExecutorCallbacks<RoutineExecutor>>("Kestrune.Execution.IAsyncExecutorCallbacks`1[Kestrune.Execution.RoutineExecutor]")
        .GenericOf<RoutineExecutor>("Kestrune.Execution.IAsyncExecutorCallbacks`1");
    registry.Class<BaseExecutor<RoutineExecutor>>("Kestrune.Execution.BaseExecutor`1[Kestrune.Execution.RoutineExecutor]")
        .GenericOf<RoutineExecutor>("Kestrune.Execution.BaseExecutor`1")
        .Abstract();
    registry.Class<RoutineExecutor>().NoDefaultConstructor();
    registry.Class<RoutineWrapper>();
}

void RegisterExecutionQueueTypes(Engine::Registry& registry) {
    using namespace Execution;
    registry.Interface<IExecutable>();
    registry.Class<ExecutionQueue>();
    registry.Class<ExecutionManager>();
    // The form without type arguments is an ordinary class, so its name has no backtick suffix.
    // The forms with one and two arguments are entered as definitions only, with no instantiation
    // listed here.
    registry.Class<ExecutionManager::ExecutableAction<>>("Kestrune.Execution.ExecutionManager+ExecutableAction");
    registry.GenericDefinition("Kestrune.Execution.ExecutionManager+ExecutableAction`1");
    registry.GenericDefinition("Kestrune.Execution.ExecutionManager+ExecutableAction`2");
}

} // namespace Kestrune
