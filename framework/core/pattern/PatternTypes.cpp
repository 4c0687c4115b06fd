/*
 * Enters the controller, proxy and reference-count types in the type registry. Plain and generic
 * forms of a type are separate entries, told apart by the suffix that counts type parameters, and
 * reference counting has its own registration function.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/pattern/BaseNotificationController.h"
#include "framework/core/pattern/ControllerGroup.h"
#include "framework/core/pattern/ControllerInitialisationWrapper.h"
#include "framework/core/pattern/IController.h"
#include "framework/core/pattern/IProxy.h"
#include "framework/core/pattern/IReferenceCount.h"

namespace Kestrune {

void Pattern::ControllerGroup::Reflect(Engine::TypeBuilder<ControllerGroup>& builder) {
    // Only a getter is given; the flag itself changes inside the group, through its completion,
    // Reset and Dispose.
    builder.Property("allControllersInitialised", &ControllerGroup::allControllersInitialised);
}

void RegisterReferenceCountTypes(Engine::Registry& registry) {
    registry.Interface<Pattern::IReferenceCount>();
    registry.GenericDefinition("Kestrune.Pattern.ReferenceCount`1");
}

void RegisterPatternTypes(Engine::Registry& registry) {
    using namespace Pattern;
    using ControllerWrapper = ControllerInitialisationWrapper<BaseNotificationController<>>;
    registry.Interface<IProxy>();
    registry.Interface<IController<>>("Kestrune.Pattern.IController");
    registry.GenericDefinition("Kestrune.Pattern.IController`1", Engine::TypeKind::Interface);
    // Abstract because OnInitialisationComplete is pure virtual, so only subclasses can be
    // instantiated.
    registry.Class<BaseNotificationController<>>("Kestrune.Pattern.BaseNotificationController").Abstract();
    registry.GenericDefinition("Kestrune.Pattern.BaseNotificationController`1", Engine::TypeKind::Class,
                               {.baseFullName = "Kestrune.EngineWrapper.BaseNotificationObject`1", .isAbstract = true});
    registry.GenericDefinition("Kestrune.Pattern.ControllerInitialisationWrapper`1");
    // The wrapper closed over the plain controller is a concrete C++ type with its own entry;
    // GenericOf links it to the open definition by name, so both strings must stay the same.
    registry.Class<ControllerWrapper>("Kestrune.Pattern.ControllerInitialisationWrapper`1[Kestrune.Pattern.BaseNotificationController]")
        .GenericOf<BaseNotificationController<>>("Kestrune.Pattern.ControllerInitialisationWrapper`1");
    // State is nested in the closed wrapper, hence the plus sign after the wrapper's full name.
    // The names follow the enumerators' order, values 0 to 2.
    registry.Enum<ControllerWrapper::State>(
        "Kestrune.Pattern.ControllerInitialisationWrapper`1[Kestrune.Pattern.BaseNotificationController]+State",
        ENGINE_ENUM_NAMES(Uninitialised, Initialising, Initialised));
    registry.Class<ControllerGroup>();
}

} // namespace Kestrune
