#include "framework/services/FrameworkServicesTypes.h"

#include "engine/lang/Registry.h"
#include "framework/core/logging/DebugLogging.h"
#include "framework/services/application/ApplicationConfiguration.h"
#include "framework/services/application/ApplicationHelper.h"
#include "framework/services/application/ApplicationInfo.h"
#include "framework/services/assetmanagement/AssetBundleManager.h"
#include "framework/services/assetmanagement/AssetBundleMapping.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "framework/services/datastorage/ApplicationDataStorage.h"
#include "framework/services/datastorage/ApplicationDataStorageAsset.h"
#include "framework/services/datastorage/ApplicationDataStorageNode.h"
#include "framework/services/datastorage/BaseDataManager.h"
#include "framework/services/datastorage/ConfigurationDataStorage.h"
#include "framework/services/datastorage/ConfigurationDataStorageAsset.h"
#include "framework/services/datastorage/ConfigurationDataStorageNode.h"
#include "framework/services/datastorage/DataStorage.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "framework/services/datastorage/DataStorageExportAsset.h"
#include "framework/services/datastorage/DataStorageNode.h"
#include "framework/services/datastorage/DataStorageNodeAttributes.h"
#include "framework/services/datastorage/DataStorageNodeIdentifierAttribute.h"
#include "framework/services/datastorage/GoogleSheetsDataStorageAsset.h"
#include "framework/services/datastorage/GoogleSheetsUrlAttribute.h"
#include "framework/services/datastorage/MetaDataStorage.h"
#include "framework/services/datastorage/MetaDataStorageAsset.h"
#include "framework/services/datastorage/MetaDataStorageNode.h"
#include "framework/services/debug/DebugManager.h"
#include "framework/services/debug/DummyStatusLogging.h"
#include "framework/services/debug/IStatusLogging.h"
#include "framework/services/debug/StatusLoggingManager.h"
#include "framework/services/device/DeviceHelper.h"
#include "framework/services/device/DeviceSettings.h"
#include "framework/services/device/ScreenSizeHelper.h"
#include "framework/services/files/Directory.h"
#include "framework/services/files/DirectoryInfo.h"
#include "framework/services/files/File.h"
#include "framework/services/files/FileAttributes.h"
#include "framework/services/files/FileManager.h"
#include "framework/services/initialisation/NotificationAssetSceneLoaded.h"
#include "framework/services/initialisation/NotificationAssetSceneUnloaded.h"
#include "framework/services/initialisation/NotificationLoadSceneAssets.h"
#include "framework/services/initialisation/SceneInitialiser.h"
#include "framework/services/locale/Locale.h"
#include "framework/services/localisation/ILocalisationConverter.h"
#include "framework/services/localisation/LocalisationDataStorage.h"
#include "framework/services/localisation/LocalisationDataStorageAsset.h"
#include "framework/services/localisation/LocalisationDataStorageBaseNode.h"
#include "framework/services/localisation/LocalisationDataStorageLanguage.h"
#include "framework/services/localisation/LocalisationDataStorageNode.h"
#include "framework/services/localisation/LocalisationHelper.h"
#include "framework/services/localisation/LocalisationString.h"
#include "framework/services/paths/BaseAbsolutePath.h"
#include "framework/services/paths/BasePath.h"
#include "framework/services/paths/BaseRelativePath.h"
#include "framework/services/paths/EnginePath.h"
#include "framework/services/paths/IPathManipulation.h"
#include "framework/services/paths/RelativePath.h"
#include "framework/services/paths/ResourcesPath.h"
#include "framework/services/paths/SystemPath.h"

namespace Kestrune {

void RegisterFrameworkServicesTypes(Engine::Registry& registry) {
    (void)registry;

    // Typed paths.
    registry.Class<BasePath>("Kestrune.BasePath");
    registry.GenericDefinition("Kestrune.IPathManipulation`1", Engine::TypeKind::Interface);
    registry.Interface<IPathManipulation<SystemPath>>("Kestrune.IPathManipulation`1[Kestrune.SystemPath]")
        .GenericOf<SystemPath>("Kestrune.IPathManipulation`1");
    registry.Interface<IPathManipulation<RelativePath>>("Kestrune.IPathManipulation`1[Kestrune.RelativePath]")
        .GenericOf<RelativePath>("Kestrune.IPathManipulation`1");
    registry.Interface<IPathManipulation<EnginePath>>("Kestrune.IPathManipulation`1[Kestrune.EnginePath]")
        .GenericOf<EnginePath>("Kestrune.IPathManipulation`1");
    registry.GenericDefinition("Kestrune.BaseAbsolutePath`1", Engine::TypeKind::Class, {"Kestrune.BasePath", true});
    registry.Class<BaseAbsolutePath<SystemPath>>("Kestrune.BaseAbsolutePath`1[Kestrune.SystemPath]")
        .GenericOf<SystemPath>("Kestrune.BaseAbsolutePath`1")
        .Implements<IPathManipulation<SystemPath>>();
    registry.Class<BaseRelativePath<>>("Kestrune.BaseRelativePath").Abstract();
    registry.GenericDefinition("Kestrune.BaseRelativePath`1", Engine::TypeKind::Class, {"Kestrune.BaseRelativePath", true});
    registry.Class<BaseRelativePath<RelativePath>>("Kestrune.BaseRelativePath`1[Kestrune.RelativePath]")
        .GenericOf<RelativePath>("Kestrune.BaseRelativePath`1")
        .Implements<IPathManipulation<RelativePath>>();
    registry.Class<BaseRelativePath<EnginePath>>("Kestrune.BaseRelativePath`1[Kestrune.EnginePath]")
        .GenericOf<EnginePath>("Kestrune.BaseRelativePath`1")
        .Implements<IPathManipulation<EnginePath>>();
    registry.Class<SystemPath>("Kestrune.SystemPath");
    registry.Class<RelativePath>("Kestrune.RelativePath");
    registry.Class<EnginePath>("Kestrune.EnginePath");
    registry.Class<ResourcesPath>("Kestrune.ResourcesPath");

    // File access and the background file manager.
    {
        using Io::FileAttributes;
        registry
            .Enum<FileAttributes>("Kestrune.Io.FileAttributes",
                                  {{"ReadOnly", FileAttributes::ReadOnly},
                                   {"Hidden", FileAttributes::Hidden},
                                   {"System", FileAttributes::System},
                                   {"Directory", FileAttributes::Directory},
                                   {"Archive", FileAttributes::Archive},
                                   {"Device", FileAttributes::Device},
                                   {"Normal", FileAttributes::Normal},
                                   {"Temporary", FileAttributes::Temporary},
                                   {"SparseFile", FileAttributes::SparseFile},
                                   {"ReparsePoint", FileAttributes::ReparsePoint},
                                   {"Compressed", FileAttributes::Compressed},
                                   {"Offline", FileAttributes::Offline},
                                   {"NotContentIndexed", FileAttributes::NotContentIndexed},
                                   {"Encrypted", FileAttributes::Encrypted}})
            .FlagsEnum();
        registry.Enum<Io::Directory::SearchOption>("Kestrune.Io.Directory+SearchOption",
                                                   {{"AllDirectories", Io::Directory::SearchOption::AllDirectories},
                                                    {"TopDirectoryOnly", Io::Directory::SearchOption::TopDirectoryOnly}});
        registry.Class<Io::File>("Kestrune.Io.File");
        registry.Class<Io::Directory>("Kestrune.Io.Directory");
        registry.Class<Io::DirectoryInfo>("Kestrune.Io.DirectoryInfo");
        registry.Class<FileManager>("Kestrune.FileManager");
        registry.Enum<FileManager::OperationState>("Kestrune.FileManager+OperationState",
                                                   {{"Active", FileManager::OperationState::Active},
                                                    {"Complete", FileManager::OperationState::Complete},
                                                    {"Failed", FileManager::OperationState::Failed},
                                                    {"Exception", FileManager::OperationState::Exception},
                                                    {"Done", FileManager::OperationState::Done},
                                                    {"Cancelled", FileManager::OperationState::Cancelled},
                                                    {"Released", FileManager::OperationState::Released}});
        registry.Class<ManagedObject<FileManager>>("Kestrune.ManagedObject`1[Kestrune.FileManager]")
            .GenericOf<FileManager>("Kestrune.ManagedObject`1");
        registry.Class<FileManager::Operation<>>("Kestrune.FileManager+Operation")
            .Implements<IHandle>()
            .Implements<Execution::IExecutable>();
        registry.GenericDefinition("Kestrune.FileManager+Operation`1", Engine::TypeKind::Class,
                                   {"Kestrune.ManagedObject`1[Kestrune.FileManager]"});
        registry.Class<FileManager::Operation<FileManager::Bytes>>("Kestrune.FileManager+Operation`1[System.Byte[]]")
            .GenericOf<FileManager::Bytes>("Kestrune.FileManager+Operation`1")
            .Implements<IHandle>()
            .Implements<Execution::IExecutable>();
    }

    // Application and device information.
    {
        using Helper::ApplicationConfiguration;
        registry.Enum<ApplicationConfiguration::Platform>("Kestrune.Helper.ApplicationConfiguration+Platform",
                                                          {{"Android", ApplicationConfiguration::Platform::Android},
                                                           {"iOS", ApplicationConfiguration::Platform::iOS},
                                                           {"OSX", ApplicationConfiguration::Platform::OSX},
                                                           {"Windows", ApplicationConfiguration::Platform::Windows},
                                                           {"Amazon", ApplicationConfiguration::Platform::Amazon}});
        {
            auto b = registry.Class<ApplicationConfiguration>("Kestrune.Helper.ApplicationConfiguration");
            b.Field("CurrentPlatform", &ApplicationConfiguration::CurrentPlatform);
            b.Field("CurrentPlatformIndex", &ApplicationConfiguration::CurrentPlatformIndex);
            b.Field("CurrentPlatformName", &ApplicationConfiguration::CurrentPlatformName);
            b.Field("branch", &ApplicationConfiguration::branch);
            b.Field("commitHash", &ApplicationConfiguration::commitHash);
        }
        // Registered so that unloading unused assets sees the kept configuration as used.
        registry.Class<ApplicationHelper>("Kestrune.ApplicationHelper")
            .StaticField("cachedConfiguration", &ApplicationHelper::cachedConfiguration)
            .Private();
        registry.Class<ApplicationInfo>("Kestrune.ApplicationInfo")
            .StaticField("LogCategory", &ApplicationInfo::LogCategory)
            .ReadOnly()
            .With<DebugLogging::CategoryAttribute>();
        registry.Class<Helper::DeviceHelper>("Kestrune.Helper.DeviceHelper");
        registry.Enum<Helper::ScreenSizeHelper::AspectRatio>(
            "Kestrune.Helper.ScreenSizeHelper+AspectRatio",
            {{"Unlisted", Helper::ScreenSizeHelper::AspectRatio::Unlisted},
             {"FourByThree", Helper::ScreenSizeHelper::AspectRatio::FourByThree},
             {"SixteenByNine", Helper::ScreenSizeHelper::AspectRatio::SixteenByNine},
             {"SixteenByTen", Helper::ScreenSizeHelper::AspectRatio::SixteenByTen}});
        registry.Class<Helper::ScreenSizeHelper>("Kestrune.Helper.ScreenSizeHelper");
        registry.Enum<DeviceSettings::Category>(
            "Kestrune.DeviceSettings+Category",
            {{"Application", DeviceSettings::Category::Application},
             {"Advertising", DeviceSettings::Category::Advertising}});
        registry.Class<DeviceSettings>("Kestrune.DeviceSettings")
            .StaticField("LogCategory", &DeviceSettings::LogCategory)
            .ReadOnly()
            .With<DebugLogging::CategoryAttribute>();
    }

    // Locale and privacy regions.
    registry.Class<Locale>("Kestrune.Locale")
        .StaticField("LogCategory", &Locale::LogCategory)
        .ReadOnly()
        .With<DebugLogging::CategoryAttribute>();

    // Data storage assets and nodes.
    registry.Class<DataStorageNode>("Kestrune.DataStorageNode");
    registry.Class<DataStorageNodeIdentifierAttribute>("Kestrune.DataStorageNodeIdentifierAttribute");
    registry.Class<DataStorageAsset::Entry>("Kestrune.DataStorageAsset+Entry");
    registry.Class<DataStorageAsset>("Kestrune.DataStorageAsset");
    registry.Class<DataStorage>("Kestrune.DataStorage");
    registry.Class<Json::DataStorageExportAsset>("Kestrune.Json.DataStorageExportAsset");

    // Storage kinds and the spreadsheet importer's records.
    {
        namespace Import = DataStorageNodeAttributes;
        registry.Class<Import::SourceAttribute>("Kestrune.DataStorageNode+SourceAttribute");
        registry.Class<Import::SheetAttribute>("Kestrune.DataStorageNode+SheetAttribute");
        registry.Class<Import::ApplicationSheetAttribute>("Kestrune.DataStorageNode+ApplicationSheetAttribute");
        registry.Class<Import::SheetConditionAttribute>("Kestrune.DataStorageNode+SheetConditionAttribute");
        registry.Class<Import::SheetGroupAttribute>("Kestrune.DataStorageNode+SheetGroupAttribute");
        registry.Class<Import::ColumnAttribute>("Kestrune.DataStorageNode+ColumnAttribute");
        registry.Class<Import::ColumnRangeAttribute>("Kestrune.DataStorageNode+ColumnRangeAttribute");
        registry.Class<Import::ColumnNameAttribute>("Kestrune.DataStorageNode+ColumnNameAttribute");
        registry.Class<Import::ColumnValueAttribute>("Kestrune.DataStorageNode+ColumnValueAttribute");
        registry.Class<Import::SelectColumnAttribute>("Kestrune.DataStorageNode+SelectColumnAttribute");
        registry.Class<Import::QueryAttribute>("Kestrune.DataStorageNode+QueryAttribute");
        registry.Enum<Import::SubstituteAttribute::ReplaceType>(
            "Kestrune.DataStorageNode+SubstituteAttribute+ReplaceType",
            {{"ApplicationIdentifier", Import::SubstituteAttribute::ReplaceType::ApplicationIdentifier}});
        registry.Class<Import::SubstituteAttribute>("Kestrune.DataStorageNode+SubstituteAttribute");
        registry.Class<Import::PrefixAttribute>("Kestrune.DataStorageNode+PrefixAttribute");
        registry.Class<Import::EmptyDefaultAttribute>("Kestrune.DataStorageNode+EmptyDefaultAttribute");
        registry.Class<Import::OptionalColumnAttribute>("Kestrune.DataStorageNode+OptionalColumnAttribute");
        registry.Class<Import::PreserveCaseAttribute>("Kestrune.DataStorageNode+PreserveCaseAttribute");
        registry.Class<Import::SingleElementAttribute>("Kestrune.DataStorageNode+SingleElementAttribute");
    }
    registry.Class<ApplicationDataStorageNode>("Kestrune.ApplicationDataStorageNode");
    registry.Class<ApplicationDataStorageAsset>("Kestrune.ApplicationDataStorageAsset");
    registry.Class<ApplicationDataStorage>("Kestrune.ApplicationDataStorage");
    registry.Class<ConfigurationDataStorageNode>("Kestrune.ConfigurationDataStorageNode");
    registry.Class<ConfigurationDataStorageAsset>("Kestrune.ConfigurationDataStorageAsset");
    registry.Class<ConfigurationDataStorage>("Kestrune.ConfigurationDataStorage");
    registry.Class<MetaDataStorageNode>("Kestrune.MetaDataStorageNode");
    registry.Class<MetaDataStorageAsset>("Kestrune.MetaDataStorageAsset");
    registry.Class<MetaDataStorage>("Kestrune.MetaDataStorage");
    registry.Class<GoogleSheetsUrlAttribute>("Kestrune.GoogleSheetsUrlAttribute");
    registry.Class<GoogleSheetsDataStorageAsset>("Kestrune.GoogleSheetsDataStorageAsset");
    registry.Class<BaseDataManager>("Kestrune.BaseDataManager");

    // Localisation tables and localised strings.
    registry.Interface<ILocalisationConverter>("Kestrune.ILocalisationConverter");
    registry.Class<LocalisationHelper>("Kestrune.LocalisationHelper");
    registry.Class<LocalisationString>("Kestrune.LocalisationString");
    registry.Class<LocalisationDataStorageBaseNode>("Kestrune.LocalisationDataStorageBaseNode");
    registry.Class<LocalisationDataStorageLanguage>("Kestrune.LocalisationDataStorageLanguage");
    registry.Class<LocalisationDataStorageNode::Localisation>("Kestrune.LocalisationDataStorageNode+Localisation");
    registry.Class<LocalisationDataStorageNode>("Kestrune.LocalisationDataStorageNode");
    registry.Class<LocalisationDataStorageAsset>("Kestrune.LocalisationDataStorageAsset");
    registry.Class<LocalisationDataStorage>("Kestrune.LocalisationDataStorage");

    // Debug manager and status logging.
    registry.Class<DebugManager>("Kestrune.DebugManager");
    registry
        .Enum<DebugManager::OptionFlag>("Kestrune.DebugManager+OptionFlag",
                                        {{"None", DebugManager::OptionFlag::None},
                                         {"HideValue", DebugManager::OptionFlag::HideValue},
                                         {"UseSubOption", DebugManager::OptionFlag::UseSubOption},
                                         {"CloseWhenPressed", DebugManager::OptionFlag::CloseWhenPressed}})
        .FlagsEnum();
    registry.Class<DebugManager::OptionAttribute>("Kestrune.DebugManager+OptionAttribute");
    registry.Class<DebugManager::RangeAttribute>("Kestrune.DebugManager+RangeAttribute");
    registry.Class<DebugManager::EditFieldAttribute>("Kestrune.DebugManager+EditFieldAttribute");
    registry.Interface<IStatusLogging>("Kestrune.IStatusLogging");
    registry.Class<StatusLoggingManager>("Kestrune.StatusLoggingManager").Implements<IStatusLogging>();
    registry.Class<DummyStatusLogging>("Kestrune.DummyStatusLogging").Implements<IStatusLogging>().Implements<IDebugLogType>();

    // Asset bundles.
    {
        using namespace AssetManagement;
        registry.Struct<AssetBundleMapping::Value>("Kestrune.AssetManagement.AssetBundleMapping+Value");
        registry.Class<AssetBundleMapping>("Kestrune.AssetManagement.AssetBundleMapping");
        registry.Class<AssetBundleManager>("Kestrune.AssetManagement.AssetBundleManager");
        registry.Interface<AssetBundleManager::IDownloader>("Kestrune.AssetManagement.AssetBundleManager+IDownloader");
        registry.Class<AssetBundleManager::DefaultDownloader>("Kestrune.AssetManagement.AssetBundleManager+DefaultDownloader")
            .Implements<AssetBundleManager::IDownloader>();
        registry.Class<AssetBundleManager::DefaultDownloader::Entry>("Kestrune.AssetManagement.AssetBundleManager+DefaultDownloader+Entry")
            .Implements<IHandle>();
        registry.Class<AssetBundleManager::DefaultDownloader::Entry::Error>(
                    "Kestrune.AssetManagement.AssetBundleManager+DefaultDownloader+Entry+Error")
            .Implements<IError>();
        registry.Class<AssetBundleManager::Error>("Kestrune.AssetManagement.AssetBundleManager+Error").Implements<IError>();
        registry.Interface<AssetBundleManager::ILoadEntry>("Kestrune.AssetManagement.AssetBundleManager+ILoadEntry").Implements<IHandle>();
        registry.GenericDefinition("Kestrune.AssetManagement.AssetBundleManager+LoadEntry`1");
        registry.Class<AssetBundleManager::LoadRequest>("Kestrune.AssetManagement.AssetBundleManager+LoadRequest");
        registry.Class<AssetBundleManager::LoadRequest::Error>("Kestrune.AssetManagement.AssetBundleManager+LoadRequest+Error")
            .Implements<IError>();

        // The asset manager and its loaders.
        registry.Class<AssetManager>("Kestrune.AssetManagement.AssetManager").StaticField("LogCategory", &AssetManager::LogCategory).ReadOnly();
        registry.Interface<IAssetManagerHandle>("Kestrune.AssetManagement.AssetManager+IHandle").Implements<IHandle>();
        registry.Class<ManagedObject<AssetManager>>("Kestrune.ManagedObject`1[Kestrune.AssetManagement.AssetManager]")
            .GenericOf<AssetManager>("Kestrune.ManagedObject`1");
        registry.Class<AssetManager::AssetLoader>("Kestrune.AssetManagement.AssetManager+AssetLoader").Implements<IAssetManagerHandle>().Abstract();
        registry.Class<AssetManager::ResourceAssetLoader>("Kestrune.AssetManagement.AssetManager+ResourceAssetLoader");
        registry.Class<AssetManager::GroupAssetLoader>("Kestrune.AssetManagement.AssetManager+GroupAssetLoader");
        registry.Class<AssetManager::BundleAssetLoader>("Kestrune.AssetManagement.AssetManager+BundleAssetLoader");
        registry.GenericDefinition("Kestrune.AssetManagement.AssetManager+BundleAssetLoader+Operation`1");
    }

    // The scene initialiser and its notifications.
    registry.Class<SceneInitialiser>("Kestrune.SceneInitialiser");
    registry.Class<SceneInitialiser::InitialiserScene>("Kestrune.SceneInitialiser+InitialiserScene").Implements<SceneManagement::IScene>();
    registry.Class<NotificationLoadSceneAssets>("Kestrune.NotificationLoadSceneAssets");
    registry.Class<NotificationAssetSceneLoaded>("Kestrune.NotificationAssetSceneLoaded");
    registry.Class<NotificationAssetSceneUnloaded>("Kestrune.NotificationAssetSceneUnloaded");
}

} // namespace Kestrune
