/*
 * Enters the hierarchy types in the engine's registry, classes and interfaces through separate
 * calls, and describes the one reflected field of the exception handler.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/hierarchy/DummyLocator.h"
#include "framework/core/hierarchy/HierarchyHelper.h"
#include "framework/core/hierarchy/IComponentLocator.h"
#include "framework/core/hierarchy/ILocator.h"
#include "framework/core/hierarchy/IMutableLocator.h"
#include "framework/core/hierarchy/KestruneRoot.h"
#include "framework/core/hierarchy/SceneNestedObject.h"
#include "framework/core/hierarchy/UnhandledExceptionHandler.h"

namespace Kestrune {

void UnhandledExceptionHandler::Reflect(Engine::TypeBuilder<UnhandledExceptionHandler>& builder) {
    // Marked read-only to match the C++ member, which is a const string.
    builder.StaticField("logCategory", &UnhandledExceptionHandler::logCategory).ReadOnly();
}

void RegisterHierarchyTypes(Engine::Registry& registry) {
    using namespace Hierarchy;
    registry.Class<UnhandledExceptionHandler>();
    registry.Class<KestruneRoot>();
    registry.Class<HierarchyHelper>();
    // The locator interfaces are listed base first: ILocator, then IMutableLocator, then
    // IComponentLocator, with the class DummyLocator after them.
    registry.Interface<ILocator>();
    registry.Interface<IMutableLocator>();
    registry.Interface<IComponentLocator>();
    registry.Class<DummyLocator>();
    registry.Class<SceneNestedObject>();
}

} // namespace Kestrune
