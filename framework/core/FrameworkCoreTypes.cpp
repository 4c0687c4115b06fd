#include "framework/core/FrameworkCoreTypes.h"

#include "engine/lang/Registry.h"
#include "framework/core/assetmanagement/NotificationDownloadOfAssetBundlesFailed.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "framework/core/async/IAsynchronousOperationFailure.h"
#include "framework/core/async/IError.h"
#include "framework/core/async/IHandle.h"
#include "framework/core/async/OperationLog.h"
#include "framework/core/audio/AudioClipProperties.h"
#include "framework/core/audio/NotificationPlayAudioClip.h"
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
#include "framework/core/maths/Angle.h"
#include "framework/core/maths/EulerAngles.h"
#include "framework/core/maths/Normal.h"
#include "framework/core/enginewrapper/BaseNotificationObject.h"
#include "framework/core/enginewrapper/BehaviourSetupHandler.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/core/enginewrapper/ExtendedSerialisationBehaviour.h"
#include "framework/core/enginewrapper/IBehaviourEvents.h"
#include "framework/core/enginewrapper/IBehaviourWrapperEvents.h"
#include "framework/core/enginewrapper/IObjectWrapperEvents.h"
#include "framework/core/execution/AsyncExecutorCollection.h"
#include "framework/core/execution/EngineAsyncExecution.h"
#include "framework/core/execution/ExecutionManager.h"
#include "framework/core/execution/ExecutionQueue.h"
#include "framework/core/execution/IAsyncExecutor.h"
#include "framework/core/execution/IAsyncExecutorCallbacks.h"
#include "framework/core/execution/IExecutable.h"
#include "framework/core/execution/UpdateCollection.h"
#include "framework/core/execution/UpdateExecutor.h"
#include "framework/core/execution/UpdateState.h"
#include "framework/core/execution/UpdateType.h"
#include "framework/core/hierarchy/DummyLocator.h"
#include "framework/core/hierarchy/HierarchyHelper.h"
#include "framework/core/hierarchy/IComponentLocator.h"
#include "framework/core/hierarchy/ILocator.h"
#include "framework/core/hierarchy/IMutableLocator.h"
#include "framework/core/hierarchy/KestruneRoot.h"
#include "framework/core/hierarchy/SceneNestedObject.h"
#include "framework/core/hierarchy/UnhandledExceptionHandler.h"
#include "framework/core/initialisation/IInitialiser.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/managers/BaseManager.h"
#include "framework/core/managers/IManaged.h"
#include "framework/core/managers/Manager.h"
#include "framework/core/notifications/BaseNotification.h"
#include "framework/core/notifications/IListenAndNotify.h"
#include "framework/core/notifications/INotification.h"
#include "framework/core/notifications/INotificationListener.h"
#include "framework/core/notifications/INotificationListenerComplete.h"
#include "framework/core/notifications/INotificationListenerPredicate.h"
#include "framework/core/notifications/INotificationListenerSimple.h"
#include "framework/core/notifications/INotificationTrigger.h"
#include "framework/core/notifications/INotifier.h"
#include "framework/core/notifications/NotificationManager.h"
#include "framework/core/pattern/BaseNotificationController.h"
#include "framework/core/pattern/ControllerGroup.h"
#include "framework/core/pattern/ControllerInitialisationWrapper.h"
#include "framework/core/pattern/IController.h"
#include "framework/core/pattern/IProxy.h"
#include "framework/core/pattern/IReferenceCount.h"
#include "framework/core/savegame/PreferencesHelper.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/core/savegame/SavedGameDataGameCenter.h"
#include "framework/core/scenemanagement/IScene.h"
#include "framework/core/scenemanagement/ISceneLoadHandle.h"
#include "framework/core/scenemanagement/NotificationBeforeLoadSceneAssets.h"
#include "framework/core/scenemanagement/NotificationLoadSceneAssetsComplete.h"
#include "framework/core/scenemanagement/NotificationSceneTransitionComplete.h"
#include "framework/core/scenemanagement/SceneLoadedNotification.h"
#include "framework/core/scenemanagement/SceneManager.h"
#include "framework/core/utilities/Base64String.h"
#include "framework/core/utilities/BitField.h"
#include "framework/core/utilities/DebugHelper.h"
#include "framework/core/utilities/DirectoryDuplicator.h"
#include "framework/core/versioning/VersionNumber.h"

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

    // Small utilities.
    registry.Class<BitField>("Kestrune.BitField");
    registry.Struct<Base64String>("Kestrune.Base64String");
    registry.Enum<DebugHelper::LineAttributes::Type>(
        "Kestrune.DebugHelper+LineAttributes+Type",
        {{"Default", DebugHelper::LineAttributes::Type::Default},
         {"Colour", DebugHelper::LineAttributes::Type::Colour},
         {"ColourDuration", DebugHelper::LineAttributes::Type::ColourDuration},
         {"ColourDurationDepthTest", DebugHelper::LineAttributes::Type::ColourDurationDepthTest}});
    registry.Class<DebugHelper::LineAttributes>("Kestrune.DebugHelper+LineAttributes");
    registry.Class<DirectoryDuplicator>("Kestrune.DirectoryDuplicator");

    // Angles, Euler angles and normals.
    registry.Struct<Maths::Angle>("Kestrune.Maths.Angle");
    registry.Struct<Maths::EulerAngles>("Kestrune.Maths.EulerAngles");
    registry.Struct<Maths::Normal>("Kestrune.Maths.Normal");

    // Engine behaviour and data-object bases, the update registry and its executors.
    {
        using namespace EngineWrapper;
        using namespace Execution;
        registry.Enum<UpdateType>("Kestrune.Execution.UpdateType", {{"Update", UpdateType::Update},
                                                                     {"LateUpdate", UpdateType::LateUpdate},
                                                                     {"FixedUpdate", UpdateType::FixedUpdate}});
        registry.Enum<UpdateState>("Kestrune.Execution.UpdateState",
                                   {{"Updating", UpdateState::Updating}, {"Finished", UpdateState::Finished}});
        registry.Interface<IObjectWrapperEvents>("Kestrune.EngineWrapper.IObjectWrapperEvents");
        registry.Interface<IBehaviourWrapperEvents>("Kestrune.EngineWrapper.IBehaviourWrapperEvents")
            .Implements<IObjectWrapperEvents>();
        registry.Interface<IBehaviourEvents>("Kestrune.EngineWrapper.IBehaviourEvents");
        registry.Class<EngineBehaviour>("Kestrune.EngineWrapper.EngineBehaviour")
            .Implements<IBehaviourEvents>()
            .Implements<IBehaviourWrapperEvents>()
            .Implements<IDebugLogType>()
            .Property("isQuittingApplication", &EngineBehaviour::isQuittingApplication);
        registry.Class<EngineDataObject>("Kestrune.EngineWrapper.EngineDataObject")
            .Implements<IObjectWrapperEvents>()
            .Implements<IDebugLogType>();
        registry.Class<ExtendedSerialisationBehaviour>("Kestrune.EngineWrapper.ExtendedSerialisationBehaviour");
        registry.Class<ExtendedSerialisationBehaviour::ExtendedAttribute>(
            "Kestrune.EngineWrapper.ExtendedSerialisationBehaviour+ExtendedAttribute");
        registry.Class<ExtendedSerialisationBehaviour::IgnoreArchetypeSerialisationAttribute>(
            "Kestrune.EngineWrapper.ExtendedSerialisationBehaviour+IgnoreArchetypeSerialisationAttribute");
        registry.Class<ExtendedSerialisationBehaviour::NullArchetypeSerialisationAttribute>(
            "Kestrune.EngineWrapper.ExtendedSerialisationBehaviour+NullArchetypeSerialisationAttribute");
        registry.Interface<ExtendedSerialisationBehaviour::ISerialisationControl>(
            "Kestrune.EngineWrapper.ExtendedSerialisationBehaviour+ISerialisationControl");
        registry.GenericDefinition("Kestrune.EngineWrapper.ObjectWrapper`1");
        registry.GenericDefinition("Kestrune.EngineWrapper.BehaviourWrapper`1", Engine::TypeKind::Class,
                                   {.baseFullName = "Kestrune.EngineWrapper.ObjectWrapper`1"});

        registry.Interface<IAsyncExecutor>("Kestrune.Execution.IAsyncExecutor")
            .Implements<IAsynchronousOperation<>>()
            .Implements<IHandle>();
        registry.GenericDefinition("Kestrune.Execution.IAsyncExecutorCallbacks`1", Engine::TypeKind::Interface);
        registry.Interface<IAsyncExecutorCallbacks<UpdateExecutor>>(
                    "Kestrune.Execution.IAsyncExecutorCallbacks`1[Kestrune.Execution.UpdateExecutor]")
            .GenericOf<UpdateExecutor>("Kestrune.Execution.IAsyncExecutorCallbacks`1");
        registry.GenericDefinition("Kestrune.Execution.BaseExecutor`1", Engine::TypeKind::Class,
                                   {.baseFullName = "Kestrune.EngineWrapper.EngineDataObject", .isAbstract = true});
        registry.Class<BaseExecutor<UpdateExecutor>>("Kestrune.Execution.BaseExecutor`1[Kestrune.Execution.UpdateExecutor]")
            .GenericOf<UpdateExecutor>("Kestrune.Execution.BaseExecutor`1")
            .Implements<IAsyncExecutor>()
            .Abstract();
        // Executors are made by their own Create only, never by class.
        registry.Class<UpdateExecutor>("Kestrune.Execution.UpdateExecutor").NoDefaultConstructor();
        registry.Class<UpdateCollection>("Kestrune.Execution.UpdateCollection");
        registry.Class<EngineAsyncExecution>("Kestrune.Execution.EngineAsyncExecution");
        registry.Class<AsyncExecutorCollection>("Kestrune.Execution.AsyncExecutorCollection");
    }

    // The persistent root object and the hierarchy helpers.
    {
        using namespace Hierarchy;
        registry.Class<UnhandledExceptionHandler>("Kestrune.UnhandledExceptionHandler")
            .StaticField("logCategory", &UnhandledExceptionHandler::logCategory)
            .ReadOnly();
        registry.Class<KestruneRoot>("Kestrune.KestruneRoot");
        registry.Class<HierarchyHelper>("Kestrune.Hierarchy.HierarchyHelper");
        registry.Interface<ILocator>("Kestrune.Hierarchy.ILocator");
        registry.Interface<IMutableLocator>("Kestrune.Hierarchy.IMutableLocator").Implements<ILocator>();
        registry.Interface<IComponentLocator>("Kestrune.Hierarchy.IComponentLocator").Implements<IMutableLocator>();
        registry.Class<DummyLocator>("Kestrune.Hierarchy.DummyLocator").Implements<IMutableLocator>().Implements<ILocator>();
        registry.Class<SceneNestedObject>("Kestrune.Hierarchy.SceneNestedObject");
    }

    // Notifications, managers and managed objects, the initialiser, the main-thread queue.
    {
        using namespace NotificationManagement;
        registry.Interface<INotification>("Kestrune.NotificationManagement.INotification");
        registry.Interface<INotificationListener>("Kestrune.NotificationManagement.INotificationListener");
        registry.Interface<INotifier>("Kestrune.NotificationManagement.INotifier");
        registry.Interface<INotificationListenerSimple>("Kestrune.NotificationManagement.INotificationListenerSimple")
            .Implements<INotificationListener>();
        registry.Interface<INotificationListenerPredicate>("Kestrune.NotificationManagement.INotificationListenerPredicate")
            .Implements<INotificationListenerSimple>();
        registry.Interface<INotificationListenerComplete>("Kestrune.NotificationManagement.INotificationListenerComplete")
            .Implements<INotificationListenerPredicate>();
        registry.Interface<IListenAndNotify>("Kestrune.NotificationManagement.IListenAndNotify")
            .Implements<INotificationListenerComplete>()
            .Implements<INotifier>();
        registry.Interface<INotificationTrigger<>>("Kestrune.NotificationManagement.INotificationTrigger");
        registry.GenericDefinition("Kestrune.NotificationManagement.INotificationTrigger`1", Engine::TypeKind::Interface);
        registry.Class<BaseNotification>("Kestrune.NotificationManagement.BaseNotification").Implements<INotification>().Abstract();
        registry.GenericDefinition("Kestrune.NotificationManagement.BaseNotificationTrigger`1", Engine::TypeKind::Class,
                                   {.baseFullName = "", .isAbstract = true});
        registry.GenericDefinition("Kestrune.NotificationManagement.NotificationTriggerAction`1", Engine::TypeKind::Class,
                                   {.baseFullName = "Kestrune.NotificationManagement.BaseNotificationTrigger`1"});
        registry.GenericDefinition("Kestrune.NotificationManagement.NotificationTriggerPredicate`2", Engine::TypeKind::Class,
                                   {.baseFullName = "Kestrune.NotificationManagement.NotificationTriggerAction`1"});

        registry.Interface<IManaged<>>("Kestrune.IManaged");
        registry.GenericDefinition("Kestrune.IManaged`1", Engine::TypeKind::Interface);
        registry.Class<BaseManager>("Kestrune.BaseManager").Implements<INotificationListener>().Abstract();
        registry.Class<BaseManager::Activation>("Kestrune.BaseManager+Activation");
        registry.Interface<BaseManager::IErrorHandler>("Kestrune.BaseManager+IErrorHandler");
        registry.Class<Manager>("Kestrune.Manager").Implements<IListenAndNotify>().Abstract();
        registry.GenericDefinition("Kestrune.ManagedObject`1");
        registry.GenericDefinition("Kestrune.ManagedBehaviour`1", Engine::TypeKind::Class,
                                   {.baseFullName = "Kestrune.EngineWrapper.EngineBehaviour"});
        registry.GenericDefinition("Kestrune.ManagedDataObject`1", Engine::TypeKind::Class,
                                   {.baseFullName = "Kestrune.EngineWrapper.EngineDataObject"});

        registry.Class<NotificationManager>("Kestrune.NotificationManagement.NotificationManager")
            .Implements<IListenAndNotify>()
            .StaticField("logCategory", &NotificationManager::logCategory)
            .ReadOnly();
        registry.Class<NotificationManager::TriggerMap>("Kestrune.NotificationManagement.NotificationManager+TriggerMap")
            .Property("numListeners", &NotificationManager::TriggerMap::numListeners);
        registry.Class<NotificationManager::TriggerMap::PriorityHighToLowComparer>(
            "Kestrune.NotificationManagement.NotificationManager+TriggerMap+PriorityHighToLowComparer");
        registry.Class<NotificationManager::ListenerMap>("Kestrune.NotificationManagement.NotificationManager+ListenerMap");

        registry.Interface<IInitialiser>("Kestrune.IInitialiser");
        registry.Class<Initialiser>("Kestrune.Initialiser").Implements<INotificationListener>().Implements<IInitialiser>();

        using namespace Execution;
        registry.Interface<IExecutable>("Kestrune.Execution.IExecutable");
        registry.Class<ExecutionQueue>("Kestrune.Execution.ExecutionQueue");
        registry.Class<ExecutionManager>("Kestrune.Execution.ExecutionManager");
        registry.Class<ExecutionManager::ExecutableAction<>>("Kestrune.Execution.ExecutionManager+ExecutableAction")
            .Implements<IExecutable>();
        registry.GenericDefinition("Kestrune.Execution.ExecutionManager+ExecutableAction`1");
        registry.GenericDefinition("Kestrune.Execution.ExecutionManager+ExecutableAction`2");
    }

    // The scene manager, its scenes and its notifications.
    {
        using namespace SceneManagement;
        registry.Interface<IScene>("Kestrune.SceneManager+IScene");
        registry.Interface<ISceneLoadHandle>("Kestrune.SceneManager+ISceneLoadHandle").Implements<IHandle>();
        registry.Class<SceneManager>("Kestrune.SceneManager").StaticField("LogCategory", &SceneManager::LogCategory).ReadOnly();
        registry.Enum<SceneManager::State>("Kestrune.SceneManager+State",
                                           {{"Idle", SceneManager::State::Idle},
                                            {"LoadingScene", SceneManager::State::LoadingScene},
                                            {"WaitingForActivation", SceneManager::State::WaitingForActivation},
                                            {"Activated", SceneManager::State::Activated},
                                            {"PreparingLoad", SceneManager::State::PreparingLoad},
                                            {"LoadingAssets", SceneManager::State::LoadingAssets}});
        registry.Class<ManagedObject<SceneManager>>("Kestrune.ManagedObject`1[Kestrune.SceneManager]")
            .GenericOf<SceneManager>("Kestrune.ManagedObject`1");
        registry.Class<SceneManager::Scene>("Kestrune.SceneManager+Scene").Implements<IScene>().Implements<ISceneLoadHandle>();
        registry.Enum<SceneManager::Scene::State>("Kestrune.SceneManager+Scene+State",
                                                  {{"Loading", SceneManager::Scene::State::Loading},
                                                   {"Loaded", SceneManager::Scene::State::Loaded},
                                                   {"Unloaded", SceneManager::Scene::State::Unloaded},
                                                   {"Cancelled", SceneManager::Scene::State::Cancelled},
                                                   {"Failed", SceneManager::Scene::State::Failed}});
        registry.Class<SceneManager::AdditiveSceneLoader>("Kestrune.SceneManager+AdditiveSceneLoader");
        registry.Class<SceneLoadedNotification>("Kestrune.SceneManagement.SceneLoadedNotification")
            .Implements<NotificationManagement::INotification>();
        registry.Class<NotificationBeforeLoadSceneAssets>("Kestrune.NotificationBeforeLoadSceneAssets");
        registry.Class<NotificationLoadSceneAssetsComplete>("Kestrune.NotificationLoadSceneAssetsComplete");
        {
            auto b = registry.Class<NotificationSceneTransitionComplete>("Kestrune.NotificationSceneTransitionComplete");
            b.Property("PreviousScene", &NotificationSceneTransitionComplete::PreviousScene);
            b.Property("LoadedScene", &NotificationSceneTransitionComplete::LoadedScene);
        }
    }

    // Version numbers.
    registry.Struct<VersionNumber>("Kestrune.VersionNumber");

    // Key-value save game.
    registry.Class<PreferencesHelper>("Kestrune.PreferencesHelper");
    registry.Class<SaveGameManager>("Kestrune.SaveGameManager").Abstract();
    {
        auto b = registry.Class<SavedGameDataGameCenter>("Kestrune.SavedGameDataGameCenter");
        b.Field("deviceName", &SavedGameDataGameCenter::deviceName);
        b.Field("name", &SavedGameDataGameCenter::name);
        b.Field("modificationDate", &SavedGameDataGameCenter::modificationDate);
    }

    // Notification objects and controllers, the setup guard, the shared notification records.
    {
        using namespace EngineWrapper;
        using namespace Pattern;
        using NotificationManagement::IListenAndNotify;
        registry.Class<BaseNotificationObject<>>("Kestrune.EngineWrapper.BaseNotificationObject").Implements<IListenAndNotify>().Abstract();
        registry.GenericDefinition("Kestrune.EngineWrapper.BaseNotificationObject`1", Engine::TypeKind::Class,
                                   {.baseFullName = "Kestrune.EngineWrapper.BaseNotificationObject", .isAbstract = true});
        registry.Struct<BehaviourSetupHandler>("Kestrune.EngineWrapper.BehaviourSetupHandler")
            .StaticField("enableValidation", &BehaviourSetupHandler::enableValidation);

        registry.Interface<IProxy>("Kestrune.Pattern.IProxy");
        registry.Interface<IController<>>("Kestrune.Pattern.IController");
        registry.GenericDefinition("Kestrune.Pattern.IController`1", Engine::TypeKind::Interface);
        registry.Class<BaseNotificationController<>>("Kestrune.Pattern.BaseNotificationController").Implements<IController<>>().Abstract();
        registry.GenericDefinition("Kestrune.Pattern.BaseNotificationController`1", Engine::TypeKind::Class,
                                   {.baseFullName = "Kestrune.EngineWrapper.BaseNotificationObject`1", .isAbstract = true});
        registry.GenericDefinition("Kestrune.Pattern.ControllerInitialisationWrapper`1");
        using ControllerWrapper = ControllerInitialisationWrapper<BaseNotificationController<>>;
        registry.Class<ControllerWrapper>("Kestrune.Pattern.ControllerInitialisationWrapper`1[Kestrune.Pattern.BaseNotificationController]")
            .GenericOf<BaseNotificationController<>>("Kestrune.Pattern.ControllerInitialisationWrapper`1");
        registry.Enum<ControllerWrapper::State>(
            "Kestrune.Pattern.ControllerInitialisationWrapper`1[Kestrune.Pattern.BaseNotificationController]+State",
            {{"Uninitialised", ControllerWrapper::State::Uninitialised},
             {"Initialising", ControllerWrapper::State::Initialising},
             {"Initialised", ControllerWrapper::State::Initialised}});
        registry.Class<ControllerGroup>("Kestrune.Pattern.ControllerGroup")
            .Property("allControllersInitialised", &ControllerGroup::allControllersInitialised);

        registry.Class<AudioManagement::AudioClipProperties>("Kestrune.AudioManagement.AudioClipProperties");
        registry.Class<AudioManagement::NotificationPlayAudioClip>("Kestrune.AudioManagement.NotificationPlayAudioClip");
        registry.Class<AssetManagement::NotificationDownloadOfAssetBundlesFailed>(
            "Kestrune.AssetManagement.NotificationDownloadOfAssetBundlesFailed");
    }
}

} // namespace Kestrune
