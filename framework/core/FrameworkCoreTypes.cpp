#include "framework/core/FrameworkCoreTypes.h"

#include "engine/lang/Registry.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "framework/core/async/IAsynchronousOperationFailure.h"
#include "framework/core/async/IError.h"
#include "framework/core/async/IHandle.h"
#include "framework/core/async/OperationLog.h"
#include "framework/core/error/ExceptionError.h"
#include "framework/core/error/LogError.h"
#include "framework/core/json/DefaultContractResolver.h"
#include "framework/core/json/IJsonHelperObject.h"
#include "framework/core/json/JsonConverter.h"
#include "framework/core/json/JsonLibraryHelper.h"
#include "framework/core/json/JsonTypeHandling.h"
#include "framework/core/json/SerialiseConstructorAttribute.h"
#include "framework/core/json/SerialiseEnumerationAsStringAttribute.h"
#include "framework/core/json/SerialiseIgnoreAttribute.h"
#include "framework/core/json/SerialiseIncludeAttribute.h"
#include "framework/core/json/SerialiseNameAttribute.h"
#include "framework/core/json/SerialiseOptInAttribute.h"
#include "framework/core/json/StringEnumConverter.h"
#include "framework/core/logging/DebugLogging.h"
#include "framework/core/logging/DebugLoggingConfiguration.h"
#include "framework/core/logging/IDebugLogType.h"
#include "framework/core/pattern/IReferenceCount.h"

namespace Kestrune {

void RegisterFrameworkCoreTypes(Engine::Registry& registry) {
    (void)registry;

    // Category-filtered logging, asynchronous operations, errors and handles, deferred collections.
    registry.Interface<IDebugLogType>("Kestrune.IDebugLogType");
    registry.Class<DebugLogging>("Kestrune.DebugLogging");
    registry.Class<DebugLogging::CategoryAttribute>("Kestrune.DebugLogging+CategoryAttribute");
    {
        auto b = registry.Struct<DebugLogging::LogTypeFlags>("Kestrune.DebugLogging+LogTypeFlags");
        b.Field("log", &DebugLogging::LogTypeFlags::log);
        b.Field("warning", &DebugLogging::LogTypeFlags::warning);
        b.Field("error", &DebugLogging::LogTypeFlags::error);
        b.Field("asset", &DebugLogging::LogTypeFlags::asset);
        b.Field("exception", &DebugLogging::LogTypeFlags::exception);
    }
    registry.Class<DebugLogging::Handler>("Kestrune.DebugLogging+Handler");
    registry.Class<DebugLoggingConfiguration>("Kestrune.DebugLoggingConfiguration");
    registry.Interface<IAsynchronousOperationFailure>("Kestrune.IAsynchronousOperationFailure");
    registry.Interface<IAsynchronousOperation<>>("Kestrune.IAsynchronousOperation").Implements<IAsynchronousOperationFailure>();
    registry.GenericDefinition("Kestrune.IAsynchronousOperation`1", Engine::TypeKind::Interface);
    registry.Struct<DefaultAsynchronousOperation<>>("Kestrune.DefaultAsynchronousOperation").Implements<IAsynchronousOperation<>>();
    registry.GenericDefinition("Kestrune.DefaultAsynchronousOperation`1", Engine::TypeKind::Struct);
    registry.Interface<IError>("Kestrune.IError");
    registry.Class<Error::ExceptionError>("Kestrune.Error.ExceptionError").Implements<IError>();
    registry.Class<Error::LogError>("Kestrune.Error.LogError").Implements<IError>();
    registry.Class<OperationLog>("Kestrune.OperationLog")
        .StaticField("Category", &OperationLog::Category)
        .ReadOnly()
        .With<DebugLogging::CategoryAttribute>();
    registry.Interface<IHandle>("Kestrune.IHandle");
    registry.Interface<Pattern::IReferenceCount>("Kestrune.Pattern.IReferenceCount");
    registry.GenericDefinition("Kestrune.Pattern.ReferenceCount`1");
    registry.GenericDefinition("Kestrune.Collections.Generic.IDeferredCollection`1", Engine::TypeKind::Interface);
    registry.GenericDefinition("Kestrune.Collections.Generic.BaseDeferredCollectionEnumerator`1");
    registry.GenericDefinition("Kestrune.Collections.Generic.DeferredList`1");
    registry.GenericDefinition("Kestrune.Collections.Generic.DeferredHashSet`1");
    registry.GenericDefinition("Kestrune.Collections.Generic.DeferredDictionary`2");
    registry.GenericDefinition("Kestrune.Collections.Generic.Tuple`2");

    // JSON helper and serialisation attributes.
    registry.Enum<JsonTypeHandling>("Kestrune.JsonTypeHandling",
                                    {{"Off", JsonTypeHandling::Off}, {"Auto", JsonTypeHandling::Auto}, {"On", JsonTypeHandling::On}});
    registry.Class<SerialiseIncludeAttribute>("Kestrune.SerialiseIncludeAttribute");
    registry.Class<SerialiseNameAttribute>("Kestrune.SerialiseNameAttribute")
        .Constructor<std::string>()
        .Field("Name", &SerialiseNameAttribute::Name);
    {
        auto b = registry.Class<SerialiseEnumerationAsStringAttribute>("Kestrune.SerialiseEnumerationAsStringAttribute");
        b.Constructor<std::string, bool>();
        b.Field("Name", &SerialiseEnumerationAsStringAttribute::Name);
        b.Field("LowerCase", &SerialiseEnumerationAsStringAttribute::LowerCase);
    }
    registry.Class<SerialiseIgnoreAttribute>("Kestrune.SerialiseIgnoreAttribute");
    registry.Class<SerialiseOptInAttribute>("Kestrune.SerialiseOptInAttribute");
    registry.Class<SerialiseConstructorAttribute>("Kestrune.SerialiseConstructorAttribute");
    registry.Class<Json::DefaultContractResolver>("Kestrune.Json.DefaultContractResolver");
    registry.Class<Json::JsonConverter>("Kestrune.Json.JsonConverter");
    registry.Class<Json::StringEnumConverter>("Kestrune.Json.StringEnumConverter");
    registry.Class<JsonLibraryHelper::CustomContractResolver>("Kestrune.JsonLibraryHelper+CustomContractResolver");
    registry.Class<JsonLibraryHelper::DataObjectContractResolver>("Kestrune.JsonLibraryHelper+DataObjectContractResolver");
    registry.Class<JsonLibraryHelper::DataObjectConverter>("Kestrune.JsonLibraryHelper+DataObjectConverter");
    registry.Class<JsonLibraryHelper::StringEnumerationConverter>("Kestrune.JsonLibraryHelper+StringEnumerationConverter");
    registry.Interface<IJsonHelperObject>("Kestrune.IJsonHelperObject");
    registry.Class<JsonLibraryHelper::JsonLibraryHelperObject>("Kestrune.JsonLibraryHelper+JsonLibraryHelperObject")
        .Implements<IJsonHelperObject>();
    // What a JSON value read as `object` becomes.
    registry.Ensure<std::map<std::string, Engine::Value>>();
    registry.Ensure<std::vector<Engine::Value>>();
}

} // namespace Kestrune
