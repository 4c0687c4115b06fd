#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/enginewrapper/BaseNotificationObject.h"
#include "framework/core/enginewrapper/BehaviourSetupHandler.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/core/enginewrapper/ExtendedSerialisationBehaviour.h"
#include "framework/core/enginewrapper/IBehaviourEvents.h"
#include "framework/core/enginewrapper/IBehaviourWrapperEvents.h"
#include "framework/core/enginewrapper/IObjectWrapperEvents.h"

namespace Kestrune {

void EngineWrapper::EngineBehaviour::Reflect(Engine::TypeBuilder<EngineBehaviour>& builder) {
    builder.Property("isQuittingApplication", &EngineBehaviour::isQuittingApplication);
}

void EngineWrapper::BehaviourSetupHandler::Reflect(Engine::TypeBuilder<BehaviourSetupHandler>& builder) {
    builder.StaticField("enableValidation", &BehaviourSetupHandler::enableValidation);
}

void RegisterEngineWrapperTypes(Engine::Registry& registry) {
    using namespace EngineWrapper;
    using Extended = ExtendedSerialisationBehaviour;
    registry.Interface<IObjectWrapperEvents>();
    registry.Interface<IBehaviourWrapperEvents>();
    registry.Interface<IBehaviourEvents>();
    registry.Class<EngineBehaviour>();
    registry.Class<EngineDataObject>();
    registry.Class<Extended>();
    registry.Class<Extended::ExtendedAttribute>();
    registry.Class<Extended::IgnoreArchetypeSerialisationAttribute>();
    registry.Class<Extended::NullArchetypeSerialisationAttribute>();
    registry.Interface<Extended::ISerialisationControl>();
    registry.GenericDefinition("Kestrune.EngineWrapper.ObjectWrapper`1");
    registry.GenericDefinition("Kestrune.EngineWrapper.BehaviourWrapper`1", Engine::TypeKind::Class,
                               {.baseFullName = "Kestrune.EngineWrapper.ObjectWrapper`1"});
}

void RegisterNotificationObjectTypes(Engine::Registry& registry) {
    using namespace EngineWrapper;
    registry.Class<BaseNotificationObject<>>("Kestrune.EngineWrapper.BaseNotificationObject").Abstract();
    registry.GenericDefinition("Kestrune.EngineWrapper.BaseNotificationObject`1", Engine::TypeKind::Class,
                               {.baseFullName = "Kestrune.EngineWrapper.BaseNotificationObject", .isAbstract = true});
    registry.Struct<BehaviourSetupHandler>();
}

} // namespace Kestrune
