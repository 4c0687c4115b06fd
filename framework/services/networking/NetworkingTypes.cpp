/*
 * Registers the networking types with the engine's registry under their dotted names. Concrete
 * classes, interfaces and enums are registered from the C++ type itself, while open generics,
 * which are no C++ type until their arguments are given, are registered by name and kind. The
 * compiler checks none of the names written as strings, so a renamed class or a changed number of
 * type parameters has to be carried into them by hand. RestManager also publishes its log category
 * here, through Reflect.
 */
#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/networking/CommandSessionManager.h"
#include "framework/services/networking/DefaultNetworkOperation.h"
#include "framework/services/networking/INetworkOperation.h"
#include "framework/services/networking/INetworkOperationCommon.h"
#include "framework/services/networking/ISession.h"
#include "framework/services/networking/ISessionMessage.h"
#include "framework/services/networking/ISessionMessageResponse.h"
#include "framework/services/networking/ISessionSender.h"
#include "framework/services/networking/ITransportRequest.h"
#include "framework/services/networking/ITransportResponse.h"
#include "framework/services/networking/RestManager.h"
#include "framework/services/networking/SessionResponseOperation.h"

namespace Kestrune {

void Networking::RestManager::Reflect(Engine::TypeBuilder<RestManager>& builder) {
    // Binds the address of the static string defined in RestManager.cpp; it is marked read-only
    // because the field is const.
    builder.StaticField("LogCategory", &RestManager::LogCategory).ReadOnly();
}

void RegisterNetworkingTypes(Engine::Registry& registry) {
    using namespace Networking;
    using Engine::TypeKind;
    using Client = RestManager::DefaultClient;
    using Queue = RestManager::RequestQueue;
    using Session = CommandSessionManager::CommandSession;

    registry.Interface<ITransportRequest>();
    registry.Interface<ITransportResponse>();
    registry.Class<RestManager>();
    registry.Enum<RestManager::SubSystem>(ENGINE_ENUM_NAMES(Default));
    // The enumerators are listed by hand. One added to RequestMethod belongs here and also in
    // ToMethod in RestManager.cpp, whose switch otherwise ends in an exception for it.
    registry.Enum<RestManager::RequestMethod>(ENGINE_ENUM_NAMES(Get, Post, Put, Delete, Head, Options, Patch, Merge));
    registry.Enum<RestManager::RequestFormat>(ENGINE_ENUM_NAMES(Json, XML));
    registry.Enum<RestManager::ResponseStatus>(ENGINE_ENUM_NAMES(Completed, Exception, Error, TimedOut));
    registry.Class<RestManager::Error>();
    registry.Interface<RestManager::ISerialiser>();
    registry.Interface<RestManager::IJsonSerialiser>();
    registry.Interface<RestManager::IXmlSerialiser>();
    registry.Interface<RestManager::IRequest>();
    registry.Interface<RestManager::IClient>();
    // IResponse<> is the form without typed data and takes the plain name. The typed form follows
    // under the same name with the suffix `1, which stands for one type parameter.
    registry.Interface<RestManager::IResponse<>>("Kestrune.Networking.RestManager+IResponse");
    registry.GenericDefinition("Kestrune.Networking.RestManager+IResponse`1", TypeKind::Interface);
    registry.Class<RestManager::JsonSerialiserCommon>().Abstract();
    // A closed generic needs its full name spelled out, with the argument in brackets; GenericOf
    // ties it to the open definition's name and to that argument.
    registry.Class<ManagedObject<RestManager>>("Kestrune.ManagedObject`1[Kestrune.Networking.RestManager]").GenericOf<RestManager>("Kestrune.ManagedObject`1");
    registry.Class<Client>();
    registry.Class<Client::Request>();
    registry.GenericDefinition("Kestrune.Networking.RestManager+DefaultClient+ResponseCommon`1", TypeKind::Class, {.baseFullName = {}, .isAbstract = true});
    registry.Class<Client::Response<>>("Kestrune.Networking.RestManager+DefaultClient+Response");
    registry.GenericDefinition("Kestrune.Networking.RestManager+DefaultClient+Response`1");
    registry.Struct<Client::SerialiserAdapter>();
    registry.Class<Queue>();
    registry.Class<Queue::Request>();
    // The base is given as text, so it has to stay equal to the name under which Queue::Request is
    // known.
    registry.GenericDefinition("Kestrune.Networking.RestManager+RequestQueue+DataRequest`1", TypeKind::Class,
                               {.baseFullName = "Kestrune.Networking.RestManager+RequestQueue+Request", .isAbstract = false});

    registry.Interface<ISessionMessage>();
    registry.Interface<ISessionMessageResponse>();
    registry.Interface<ISession>();
    registry.Interface<ISessionSender>();
    registry.GenericDefinition("Kestrune.Networking.INetworkOperationCommon`1", TypeKind::Interface);
    registry.GenericDefinition("Kestrune.Networking.INetworkOperation`1", TypeKind::Interface);
    registry.GenericDefinition("Kestrune.Networking.INetworkOperation`2", TypeKind::Interface);
    registry.GenericDefinition("Kestrune.Networking.DefaultNetworkOperation`1", TypeKind::Struct);
    registry.GenericDefinition("Kestrune.Networking.DefaultNetworkOperation`2", TypeKind::Struct);
    // The open form counts three type parameters, while SessionResponseOperation<>, with its
    // default arguments filled in, is registered next as an ordinary class without a suffix.
    registry.GenericDefinition("Kestrune.Networking.SessionResponseOperation`3");
    registry.Class<SessionResponseOperation<>>("Kestrune.Networking.SessionResponseOperation");
    registry.Class<CommandSessionManager>();
    registry.Interface<CommandSessionManager::ISessionAccessor>();
    registry.Interface<CommandSessionManager::IApplicationCommandSession>();
    registry.Class<CommandSessionManager::StoredSession>();
    registry.Class<ManagedObject<CommandSessionManager>>("Kestrune.ManagedObject`1[Kestrune.Networking.CommandSessionManager]")
        .GenericOf<CommandSessionManager>("Kestrune.ManagedObject`1");
    registry.Class<Session>().Abstract();
    registry.Class<Session::Command>().Abstract();
    registry.Class<Session::RestCommand>().Abstract();
    registry.Class<Session::ActionNotification>();
    registry.Enum<Session::ActionNotification::Mode>(ENGINE_ENUM_NAMES(Invalid, Before, After));
}

} // namespace Kestrune
