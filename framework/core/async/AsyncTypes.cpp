/*
 * Registers the asynchronous types through two functions, one for operations and one for handles
 * and their log category, which lets the caller run other registrations between them.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "framework/core/async/IAsynchronousOperationFailure.h"
#include "framework/core/async/IHandle.h"
#include "framework/core/async/OperationLog.h"
#include "framework/core/logging/DebugLogging.h"

namespace Kestrune {

void OperationLog::Reflect(Engine::TypeBuilder<OperationLog>& builder) {
    DebugLogging::ReflectCategory(builder, "Category", &OperationLog::Category);
}

void RegisterAsyncOperationTypes(Engine::Registry& registry) {
    registry.Interface<IAsynchronousOperationFailure>();
    registry.Interface<IAsynchronousOperation<>>("Kestrune.IAsynchronousOperation");
    // The void form above is a concrete type and is registered as such; the form with a result is
    // a template, so just its name, with `1 for one type parameter, and its kind are entered.
    registry.GenericDefinition("Kestrune.IAsynchronousOperation`1", Engine::TypeKind::Interface);
    registry.Struct<DefaultAsynchronousOperation<>>("Kestrune.DefaultAsynchronousOperation");
    registry.GenericDefinition("Kestrune.DefaultAsynchronousOperation`1", Engine::TypeKind::Struct);
}

void RegisterAsyncHandleTypes(Engine::Registry& registry) {
    // OperationLog has a deleted constructor, so its Reflect adds no constructor, just the static
    // category.
    registry.Class<OperationLog>();
    registry.Interface<IHandle>();
}

} // namespace Kestrune
